"""The levels step: the geometry that it makes of a source, and the unfair or broken sources that it refuses."""

import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content.core import ContentError
from content.steps import levels

SIZES = {name: levels.Art(name, width, height) for name, width, height in [
    ("level$Floor", 200, 232), ("level$EdgeLeft", 56, 232), ("level$EdgeRight", 56, 232),
    ("level$Ledge", 240, 56), ("level$Post", 20, 16), ("level$Block", 120, 112),
    ("obstacles$Cactus", 100, 100), ("obstacles$Bird", 150, 120), ("decor$Fence", 220, 100),
    ("collectibles$images$PoisonImage", 68, 68), ("collectibles$images$ItemHighlight", 112, 112)]}
HEADER = "hurdle Cactus; overhead Bird 104 20..130\npattern firstPattern 1400\npattern lastPattern 800\n"


def extent(item):
    """Left, top, right and bottom of an item's box in its pattern."""
    (shape,) = item["shapes"]
    x, y = item["x"] + shape["x"], item["y"] + shape["y"]
    return x - shape["width"] / 2, y - shape["height"] / 2, x + shape["width"] / 2, y + shape["height"] / 2


class LevelsStep(unittest.TestCase):
    def compile(self, statements, header=HEADER):
        """The items of a pattern 2000 wide, by their type."""
        source = Path(self.enterContext(tempfile.TemporaryDirectory())) / "test.level"
        source.write_text(f"{header}pattern trial 2000\n{statements}")
        items = {}
        for item in levels.compile_level(source, SIZES)["patterns"][-1]["items"]:
            items.setdefault(item["itemType"], []).append(item)
        return items

    def test_a_bridged_gap_cuts_the_floor_and_the_ledge_lies_level_with_it(self):
        items = self.compile("gap 500 900; ledge 500 0 3")
        self.assertEqual([extent(floor)[:3] for floor in items["platform"]], [(0, 700, 500), (1400, 700, 2000)])
        self.assertEqual(extent(items["oneWayPlatform"][0])[:3], (500, 700, 1220))

    def test_a_hurdle_stops_a_slide_and_an_overhead_only_a_standing_hero(self):
        cactus, bird = map(extent, self.compile("obstacle Cactus 500; obstacle Bird 1400")["obstacle"])
        standing_head, sliding_head = 700 - 160, 700 - 50
        self.assertTrue(cactus[1] < sliding_head < cactus[3])
        self.assertTrue(bird[1] < standing_head < bird[3] < sliding_head)

    def test_a_stumble_does_not_add_to_a_poison(self):
        items = self.compile("obstacle Cactus 500; one poison 200")
        self.assertLess(items["obstacle"][0]["playerSpeedMultiplier"], 1)
        self.assertEqual(items["obstacle"][0]["playerSpeedMultiplier"], items["collectible"][0]["playerSpeedMultiplier"])

    def test_faults_name_the_file_and_the_place(self):
        for statements, message in [
            ("decor Barn 500", "line 5: there is no picture 'decor$Barn'"),
            ("one ruby 500", "line 5: no collectible"),
            ("gap 500", "line 5"),
            ("jump 500", "line 5: 'jump' means nothing"),
            ("gap 500 221", "pattern trial: the hole at 500 is wider"),
            ("gap 500 900; ledge 500 200 3", "the hole at 500 is wider"),
            ("obstacle Cactus 500; gap 1100 150", "between 525 and 1100"),
            ("blocks 200 2", "and 200"),
            ("blocks 400 6; blocks 640 2 2", "storey 2 must begin"),
            ("gap 1600 150", "between 1750 and"),
            ("ledge 300 200 2; gap 1200 150", "ends at 780 drops the hero"),
            ("gap 500 200; decor Fence 450", "hangs over a gap"),
            ("one poison 1990", "reaches out of the pattern"),
        ]:
            with self.subTest(statements), self.assertRaises(ContentError) as raised:
                self.compile(statements)
            self.assertEqual(raised.exception.path.name, "test.level")
            self.assertIn(message, raised.exception.message)

    def test_the_start_and_the_end_must_be_there_and_safe(self):
        for header, message in [
            ("pattern lastPattern 800\n", "needs one firstPattern"),
            ("pattern firstPattern 1400; gap 600 100; pattern lastPattern 800\n", "must be safe up to"),
            ("pattern firstPattern 1400; pattern lastPattern 900; blocks 400 1\n", "flat and safe"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                self.compile("", header)


if __name__ == "__main__":
    unittest.main()
