"""The meshes and the sky: what the 3D scenes rely on."""

import json
import struct
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path

import numpy
from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content import inflation
from content.core import Build, ContentError
from content.steps import meshes, sky

ITEM = '<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" data-derive="outline">{}</svg>'
RING = ITEM.format('<circle cx="25" cy="25" r="18" fill="none" stroke="red" stroke-width="8"/>')
SETTINGS = {"size": 300, "loadScale": {"pirate": 0.3}, "plumpness": 1, "plumpnessOf": {}}


def read_mesh(path):
    """The name, positions and triangles of a binary glTF file."""
    data = path.read_bytes()
    length, = struct.unpack_from("<I", data, 12)
    document = json.loads(data[20:20 + length])

    def triples(index, kind):
        view = document["bufferViews"][document["accessors"][index]["bufferView"]]
        return numpy.frombuffer(data[28 + length + view["byteOffset"]:][:view["byteLength"]], kind).reshape(-1, 3)

    [mesh] = document["meshes"]
    [primitive] = mesh["primitives"]
    return mesh["name"], triples(primitive["attributes"]["POSITION"], "<f4"), triples(primitive["indices"], "<u2")


def volume(positions, triangles):
    """Negative for a mesh that is inside out."""
    return numpy.linalg.det(positions[triangles]).sum() / 6


class MeshStep(unittest.TestCase):
    def build(self, files, settings=SETTINGS):
        project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in {"meshes/items.json": json.dumps(settings), **files}.items():
            (project / "content" / name).parent.mkdir(parents=True, exist_ok=True)
            (project / "content" / name).write_text(text)
        with Build(project / "content", project / "app", processes=1) as build:
            build.run_step("meshes", meshes.build)
        return project / "app/assets/m3ds"

    def test_a_ring_becomes_a_closed_torus_sized_for_its_mission(self):
        folder = self.build({"art/missions/farwest/hoop.svg": RING, "art/missions/pirate/ring.svg": RING})
        for item, size in (("hoop", 300), ("ring", 1000)):
            with self.subTest(item):
                name, positions, triangles = read_mesh(folder / f"{item}.m3d")
                self.assertEqual(name, item)
                self.assertEqual(positions.min(axis=0).tolist(), [0, 0, 0])
                self.assertAlmostEqual(positions.max(), size, places=2)
                edges = Counter(map(tuple, triangles[:, [0, 1, 1, 2, 2, 0]].reshape(-1, 2)))
                self.assertEqual(edges, Counter({(b, a): count for (a, b), count in edges.items()}))
                thickness = positions[:, 2].max() / 2
                torus = 2 * numpy.pi ** 2 * (size / 2 - thickness) * thickness ** 2
                self.assertAlmostEqual(volume(positions, triangles) / torus, 1, delta=0.25)

    def test_a_texture_loses_its_outer_ink_line_and_keeps_the_inner_ones(self):
        drawing = Image.new("RGBA", (inflation.SIDE, inflation.SIDE))
        pen = ImageDraw.Draw(drawing)
        pen.ellipse((28, 28, 228, 228), "red", meshes.INK, 8)
        pen.line((128, 80, 128, 180), meshes.INK, 4)
        texture = inflation.texture(drawing, meshes.INK).convert("RGB")
        self.assertEqual(texture.getpixel((28 + inflation.RIM_INSET, 128)), (255, 0, 0))
        self.assertEqual(texture.getpixel((128, 128)), drawing.getpixel((128, 128))[:3])

    def test_the_cup_has_its_name_and_faces_outwards(self):
        files = {name: (ROOT / "content" / name).read_text() for name in ("meshes/cup.json", "meshes/cup.svg")}
        name, positions, triangles = read_mesh(self.build(files) / "cup.m3d")
        self.assertEqual(name, "Cup")
        self.assertGreater(volume(positions, triangles), 0)

    def test_a_fault_names_its_file(self):
        cases = [("hoop.svg", ITEM.format(""), SETTINGS),
                 ("hoop.svg", RING.replace('height="50"', 'height="60"'), SETTINGS),
                 ("items.json", RING, {**SETTINGS, "plumpnessOf": {"hop": 2}})]
        for culprit, picture, settings in cases:
            with self.subTest(culprit), self.assertRaisesRegex(ContentError, culprit):
                self.build({"art/missions/farwest/hoop.svg": picture}, settings)


class SkyStep(unittest.TestCase):
    def test_the_faces_meet_as_a_cube_map_does(self):
        # Each direction has its own colour, so a face that is turned or mirrored shows at its edges.
        down, around = numpy.meshgrid(numpy.linspace(0, numpy.pi, 180), numpy.linspace(-numpy.pi, numpy.pi, 360),
                                      indexing="ij")
        directions = [numpy.sin(down) * numpy.sin(around), numpy.cos(down), numpy.sin(down) * numpy.cos(around)]
        panorama = (127 * (numpy.dstack(directions) + 1)).astype("u1")
        px, nx, py, ny, pz, nz = (numpy.asarray(sky.project(panorama, face), int)
                                  for face in ("px", "nx", "py", "ny", "pz", "nz"))
        seams = [(pz[:, -1], px[:, 0]), (px[:, -1], nz[:, 0]), (nz[:, -1], nx[:, 0]), (nx[:, -1], pz[:, 0]),
                 (py[-1], pz[0]), (ny[0], pz[-1])]
        for one, other in seams:
            self.assertLess(abs(one - other).max(), 4)
        self.assertGreater(py[..., 1].min(), ny[..., 1].max())


if __name__ == "__main__":
    unittest.main()
