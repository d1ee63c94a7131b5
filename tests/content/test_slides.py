"""The slides step: borrowed pictures, a file for each language, and the faults that stop it."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content.core import Build, ContentError
from content.steps import slides

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">{}</svg>'
RED = SVG.format('<rect width="60" height="40" fill="#f00"/>')
RIG = f"def pictures():\n    yield 'hero0000', {SVG.format('')!r}\n    yield 'hero0001', {RED!r}\n"
CAPTIONS = {"hello": {"en": "Hello", "fr": "Salut"}}


class SlidesStep(unittest.TestCase):
    def build(self, href="../../art/app/rig.py#hero0001", captions=CAPTIONS):
        """Builds one captioned slide and one without a caption, and returns the assets folder."""
        project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ROOT / "content/fonts", project / "content/fonts")
        files = {
            "art/app/rig.py": RIG,
            "slides/captions.json": json.dumps(captions),
            "slides/help/page.svg": SVG.format(f'<image href="{href}" width="15" height="10"/>'
                                               '<text data-caption="hello" x="5" y="30"/>'),
            "slides/help/background.svg": RED,
        }
        for name, source in files.items():
            (project / "content" / name).parent.mkdir(parents=True, exist_ok=True)
            (project / "content" / name).write_text(source)
        with Build(project / "content", project / "app", processes=1) as build:
            build.run_step("slides", slides.build)
        return project / "app/assets"

    def test_each_language_gets_the_borrowed_picture_and_its_own_caption(self):
        assets = self.build()
        english, french = (assets / f"2x/help/{language}/page.png" for language in ("en", "fr"))
        self.assertNotEqual(english.read_bytes(), french.read_bytes())
        with Image.open(french) as page:
            self.assertEqual((page.size, page.convert("RGBA").getpixel((10, 10))), ((120, 80), (255, 0, 0, 255)))
        self.assertTrue((assets / "1x/help/background.png").exists())

    def test_faults_stop_the_build_and_name_the_file(self):
        cases = {
            "missing picture": ({"href": "../../art/app/Gone.svg"}, "page.svg"),
            "missing frame": ({"href": "../../art/app/rig.py#hero0002"}, "page.svg"),
            "missing French": ({"captions": {"hello": {"en": "Hello"}}}, "captions.json"),
            "missing glyph": ({"captions": {"hello": {"en": "Hello", "fr": "→"}}}, "captions.json"),
        }
        for name, (sources, file) in cases.items():
            with self.subTest(name):
                with self.assertRaises(ContentError) as raised:
                    self.build(**sources)
                self.assertEqual(raised.exception.path.name, file)


if __name__ == "__main__":
    unittest.main()
