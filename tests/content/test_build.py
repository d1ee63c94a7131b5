"""The build as a whole, on a few tiny sources: atlases, repeat runs and broken sources."""

import json
import os
import random
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content import packing

RED = (255, 0, 0, 255)
RIG = """
from _colours import COLOURS

def pictures():
    for frame, colour in enumerate(COLOURS):
        yield f"blink{frame:04}", ('<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">'
                                   f'<rect width="8" height="8" fill="{colour}"/></svg>')
"""
BEEP = "import numpy\ndef sounds():\n    yield 'BEEP', LEVEL * numpy.sin(numpy.arange(4000) / 9)\n"


def svg(attributes="", width=40, box='x="10" y="6" width="12" height="8"'):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="30" {attributes}>'
            f'<rect {box} fill="red"/></svg>')


SOURCES = {
    "art/app/home/Flag.svg": svg('data-pivot="4 5"'),
    "art/app/blink.py": RIG,
    "art/_colours.py": "COLOURS = ['red', 'blue', 'red']",
    "art/missions/pirate/compass/Axis.svg": svg('data-trim="no"'),
    "sounds/app/beep.py": "from _mix import LEVEL\n" + BEEP,
    "sounds/_mix.py": "LEVEL = 0.5",
    "data/config.json": '{"serverURL": "@SERVER@/${name}"}',
}


class Project:
    def __init__(self, test, sources=SOURCES):
        self.source = Path(test.enterContext(tempfile.TemporaryDirectory())) / "content"
        self.out = self.source.with_name("app")
        self.write(sources)

    def write(self, sources):
        for name, text in sources.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text)

    def build(self, *options, check=True, **environment):
        command = [sys.executable, "-B", ROOT / "tools/build_content.py", "--source", self.source, "--out", self.out,
                   "--only", "data", "--only", "atlases", "--only", "sounds", "--jobs", "2", *options]
        return subprocess.run(command, capture_output=True, text=True, check=check,
                              env={**os.environ, "QUILLMONT_CONTENT_CACHE": "", **environment})

    def files(self, read=Path.read_bytes):
        return {str(path.relative_to(self.out)): read(path) for path in self.out.rglob("*") if path.is_file()}

    def texture(self, folder, name):
        """The numbers of a sub-texture, and its page."""
        for atlas in (self.out / "assets" / folder).glob("*.xml"):
            root = ElementTree.parse(atlas).getroot()
            if (entry := root.find(f"SubTexture[@name='{name}']")) is not None:
                numbers = {key: int(value) for key, value in entry.items() if key != "name"}
                return numbers, Image.open(atlas.with_name(root.get("imagePath"))).convert("RGBA")
        raise AssertionError(f"{folder} has no {name}")


class Atlases(unittest.TestCase):
    def setUp(self):
        self.project = Project(self)
        self.project.build()

    def test_a_trimmed_picture_keeps_its_size_place_and_pivot_at_both_scales(self):
        for scale in (1, 2):
            t, page = self.project.texture(f"{scale}x/app", "home$Flag0000")
            self.assertLess(t["width"], 20 * scale)
            frame = Image.new("RGBA", (t["frameWidth"], t["frameHeight"]))
            frame.paste(page.crop((t["x"], t["y"], t["x"] + t["width"], t["y"] + t["height"])),
                        (-t["frameX"], -t["frameY"]))
            self.assertEqual([*frame.size, *frame.getchannel("A").getbbox(), t["pivotX"], t["pivotY"]],
                             [points * scale for points in (40, 30, 10, 6, 22, 14, 4, 5)])
            whole, _ = self.project.texture(f"{scale}x/missions/pirate", "missions$pirate$compass$Axis0000")
            self.assertEqual((whole["width"], whole["height"]), (40 * scale, 30 * scale))

    def test_equal_frames_share_a_cell_whose_edge_is_repeated(self):
        (first, page), (second, _), (third, _) = (self.project.texture("1x/app", f"blink000{n}") for n in range(3))
        self.assertEqual(first, third)
        self.assertNotEqual(first, second)
        self.assertEqual([page.getpixel((first["x"] + step, first["y"] + step)) for step in (-1, 8)], [RED, RED])


class Packing(unittest.TestCase):
    def test_every_rectangle_lies_alone_inside_one_page(self):
        draw = random.Random(1).randint
        sizes = {index: (draw(1, 60), draw(1, 60)) for index in range(80)} | {80: (200, 10)}
        pages = packing.pack(sizes, 128)
        self.assertCountEqual([key for page in pages for key in page.places], sizes)
        for page in pages:
            cells = [(x + i, y + j) for key, (x, y) in page.places.items()
                     for i in range(sizes[key][0]) for j in range(sizes[key][1])]
            self.assertEqual(len(cells), len(set(cells)))
            self.assertTrue(all(x < page.width and y < page.height for x, y in cells))
            self.assertLessEqual(max(page.width, page.height), 200 if 80 in page.places else 128)


class RepeatRuns(unittest.TestCase):
    def test_two_checkouts_give_the_same_bytes(self):
        first, second = Project(self), Project(self)
        first.build(PYTHONHASHSEED="1")
        second.build("--jobs", "1", PYTHONHASHSEED="2")
        self.assertIn("assets/shared/app/sounds/BEEP.ogg", first.files())
        self.assertEqual(first.files(), second.files())

    def test_an_unchanged_build_runs_no_tool_and_touches_no_file(self):
        project = Project(self)
        project.build()
        before = project.files(lambda path: path.stat().st_ino)
        project.build(PATH="/nowhere")
        self.assertEqual(project.files(lambda path: path.stat().st_ino), before)

    def test_after_edits_the_result_is_that_of_a_clean_build(self):
        edits = {"art/_colours.py": "COLOURS = ['green']", "sounds/_mix.py": "LEVEL = 0.2"}
        removed = "art/missions/pirate/compass/Axis.svg"
        edited, clean = Project(self), Project(self, SOURCES | edits)
        edited.build()
        edited.write(edits)
        for project in (edited, clean):
            (project.source / removed).unlink()
            project.build("--server", "https://park.example/")
        self.assertEqual(edited.files(), clean.files())
        self.assertFalse((edited.out / "assets/2x/missions").exists())
        self.assertEqual(json.loads(edited.files()["data/config.json"]), {"serverURL": "https://park.example/${name}"})


class BrokenSources(unittest.TestCase):
    def test_the_build_fails_and_names_the_file(self):
        cases = [
            ("art/app/Cut.svg", svg()[:-3], "ParseError"),
            ("art/app/Sizeless.svg", '<svg xmlns="http://www.w3.org/2000/svg"/>', "width and a height"),
            ("art/app/Twin.svg", svg('data-name="blink0001"'), "also named"),
            ("art/app/Huge.svg", svg('data-trim="no"', width=2100), "does not fit"),
            ("art/app/Glass.svg", svg('data-format="jpeg"'), "opaque"),
            ("art/app/rig.py", "def pictures(): return 1 / 0", "ZeroDivisionError"),
            ("sounds/app/loud.py", "LEVEL = 2\n" + BEEP, "too loud"),
            ("data/other.json", "{", "JSONDecodeError"),
        ]
        project = Project(self)
        for name, text, complaint in cases:
            with self.subTest(name):
                project.write({name: text})
                result = project.build(check=False)
                (project.source / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(name, result.stderr)
                self.assertIn(complaint, result.stderr)
                self.assertNotIn("Traceback", result.stderr)
