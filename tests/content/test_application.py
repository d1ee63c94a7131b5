"""The application directory that the build has made: what it must hold, and its budgets."""

import os
import re
import struct
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import numpy
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
APP = Path(os.environ.get("QUILLMONT_APP_DIR") or ROOT / "build/app")
ASSETS = APP / "assets"


def texture_bytes(folder):
    total = 0
    for path in (ASSETS / folder).iterdir():
        if path.suffix in (".png", ".jpg"):
            with Image.open(path) as image:
                total += 4 * image.width * image.height
    return total


class Budgets(unittest.TestCase):
    def test_a_phone_downloads_at_most_12_megabytes(self):
        files = [path for path in APP.rglob("*") if path.is_file() and not path.is_relative_to(ASSETS / "1x")]
        self.assertIn(APP / "data/config.json", files)
        self.assertLessEqual(sum(path.stat().st_size for path in files), 12e6)

    def test_the_app_and_any_one_game_fit_128_megabytes_of_textures(self):
        always = sum(map(texture_bytes, ["2x/preloader", "2x/app", "shared/app/fonts"]))
        for group, shared in (("missions", "2x/missions/shared"), ("runnerGames", "shared/runnerGames/fonts")):
            for game in ASSETS.glob(f"2x/{group}/*"):
                with self.subTest(game=f"{group}/{game.name}"):
                    self.assertLessEqual(always + texture_bytes(shared) + texture_bytes(game), 128e6)


class Textures(unittest.TestCase):
    def test_every_texture_that_the_code_names_exists_at_both_scales(self):
        code = "".join(path.read_text() for path in (ROOT / "src").rglob("*") if path.suffix in (".h", ".cpp"))
        wanted = set(re.findall(r'= "(\w+\$[\w$]+0000|\w+ instance 1)";', code))
        for scale in ("1x", "2x"):
            names = [path.stem for path in (ASSETS / scale).rglob("*.jpg")]
            for atlas in (ASSETS / scale).rglob("*.xml"):
                names += [entry.get("name") for entry in ElementTree.parse(atlas).getroot()]
            self.assertEqual([name for name in wanted if not any(found.startswith(name) for found in names)], [])


class Sounds(unittest.TestCase):
    def test_the_tune_makes_a_game_of_60_to_90_seconds(self):
        data = (ASSETS / "shared/runnerGames/sounds/MUSIC.ogg").read_bytes()
        rate, = struct.unpack_from("<I", data, data.index(b"\x01vorbis") + 12)
        samples, = struct.unpack_from("<q", data, data.rindex(b"OggS") + 6)
        self.assertTrue(60 <= samples / rate <= 90, samples / rate)


class DistanceFieldFonts(unittest.TestCase):
    def setUp(self):
        path = ASSETS / "shared/app/fonts/Subaccuz-Regular.fnt"
        self.font = ElementTree.parse(path).getroot()
        self.page = numpy.asarray(Image.open(path.with_suffix(".png")).convert("L"))
        self.size = int(self.font.find("info").get("size"))
        self.glyphs = {chr(int(glyph.get("id"))): {key: int(value) for key, value in glyph.items()}
                       for glyph in self.font.iter("char")}

    def test_the_longest_titles_fit_the_narrowest_phone(self):
        for title in ("Mission: Caribbean", "Mission\u00a0: Séquoias"):
            self.assertLess(sum(self.glyphs[letter]["xadvance"] for letter in title) * 36 / self.size, 300)

    def test_a_letter_stands_on_the_base_line_in_a_field_of_the_declared_range(self):
        glyph = self.glyphs["I"]
        column = self.page[glyph["y"]:glyph["y"] + glyph["height"], glyph["x"] + glyph["width"] // 2].astype(int)
        foot = numpy.flatnonzero(column >= 128)[-1] + 1
        self.assertAlmostEqual(glyph["yoffset"] + foot, int(self.font.find("common").get("base")), delta=1)
        reach = self.size // 4
        slope = (column[foot] - column[foot + reach]) / reach
        self.assertAlmostEqual(255 / slope, int(self.font.find("distanceField").get("distanceRange")), delta=0.5)
