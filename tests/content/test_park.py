"""The park, read back as the app reads it, and the layouts that the build refuses."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content.core import ContentError
from content.steps import park

SOURCE = ROOT / "content/park/park.json"


class Park(unittest.TestCase):
    def test_every_hotspot_comes_back_from_its_coordinates_on_its_own_road_tile(self):
        map_reply, hotspots_reply = map(json.loads, park.make_replies(SOURCE))
        record = json.loads(map_reply["field_json"]["und"][0]["value"])
        columns, rows = (int(record[side] * record["dataScale"]) for side in ("width", "height"))
        hotspots = [entry["hotspot"] for entry in hotspots_reply["hotspots"]]
        self.assertEqual(sorted(hotspot["section"] for hotspot in hotspots), [0] * 47 + [1, 1, 2, 2])
        for hotspot, source in zip(hotspots, json.loads(SOURCE.read_text())["hotspots"]):
            lon, lat = json.loads(hotspot["geofield"])["coordinates"]
            x = int(columns * (lon - record["topLeftLon"]) / (record["bottomRightLon"] - record["topLeftLon"]))
            y = int(rows * (lat - record["topLeftLat"]) / (record["bottomRightLat"] - record["topLeftLat"]))
            self.assertEqual([x, y], source["at"])
            self.assertIn(x * rows + y, record["tiles"])

    def test_a_layout_that_would_strand_a_visitor_is_refused(self):
        road = {"name": "Long Road", "width": 5, "points": [[5, 10], [190, 10]]}
        ends = [{"nid": 1, "at": [10, 10]}, {"nid": 2, "at": [130, 10]}]
        cases = [
            ({"squares": [{"at": [50, 30], "radius": 4}]}, "2 nets"),
            ({"roads": [road | {"width": 2}]}, "'Long Road' is narrower"),
            ({"hotspots": [*ends, {"nid": 3, "at": [12, 30]}]}, "hotspot 3 is not on a road"),
            ({"hotspots": [*ends, {"nid": 3, "at": [70, 10]}]}, "hotspot 3 has no checkpoint"),
            ({"hotspots": [*ends, ends[0]]}, "hotspot 1 is listed twice"),
        ]
        source = Path(self.enterContext(tempfile.TemporaryDirectory())) / "park.json"
        for change, complaint in cases:
            with self.subTest(complaint):
                source.write_text(json.dumps({"size": [200, 40], "roads": [road], "squares": [], "hotspots": ends} | change))
                with self.assertRaisesRegex(ContentError, f"park.json: [^;]*{complaint}[^;]*$"):
                    park.make_replies(source)
