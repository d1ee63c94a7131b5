"""Triangle meshes, and writing one as binary glTF 2.0."""

import json
import struct
from dataclasses import dataclass, replace

import numpy

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
LINEAR, CLAMP_TO_EDGE = 9729, 33071


@dataclass(frozen=True)
class Mesh:
    """y is up, front faces run counter-clockwise, and a texture's origin is its top left corner."""

    positions: numpy.ndarray
    uvs: numpy.ndarray
    triangles: numpy.ndarray

    def fitted(self, size):
        """The mesh with a bounding box that starts at the origin and whose longest side is `size`."""
        positions = self.positions - self.positions.min(axis=0)
        return replace(self, positions=positions * size / positions.max())

    def normals(self):
        """Smooth normals. Vertices that share a place, as along a seam of the texture, share theirs."""
        _, places = numpy.unique(self.positions.round(4) + 0.0, axis=0, return_inverse=True)
        places = places.ravel()
        a, b, c = self.positions[self.triangles.T]
        sums = numpy.zeros_like(self.positions)
        for corners in self.triangles.T:
            numpy.add.at(sums, places[corners], numpy.cross(b - a, c - a))
        sums = sums[places]
        sums[~sums.any(axis=1)] = (0, 0, 1)
        return sums / numpy.linalg.norm(sums, axis=1, keepdims=True)


def join(meshes):
    starts = numpy.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    return Mesh(numpy.vstack([mesh.positions for mesh in meshes]), numpy.vstack([mesh.uvs for mesh in meshes]),
                numpy.vstack([mesh.triangles + start for mesh, start in zip(meshes, starts)]))


def _padded(data, filler=b"\0"):
    return data + filler * (-len(data) % 4)


def encode(name, mesh, jpeg):
    """A file with one node, whose mesh has the same name and wears the picture."""
    if len(mesh.positions) >= 0xFFFF:
        raise ValueError("the mesh has too many vertices for 16-bit indices")
    buffer, views, accessors = bytearray(), [], []

    def add_view(data, **details):
        views.append({"buffer": 0, "byteOffset": len(buffer), "byteLength": len(data), **details})
        buffer.extend(_padded(data))
        return len(views) - 1

    def add_accessor(values, kind, component=FLOAT, target=VERTEX_BUFFER, **details):
        data = values.astype("<f4" if component == FLOAT else "<u2").tobytes()
        accessors.append({"bufferView": add_view(data, target=target), "componentType": component,
                          "count": len(values), "type": kind, **details})
        return len(accessors) - 1

    positions = mesh.positions.astype("f4")
    primitive = {
        "attributes": {
            "POSITION": add_accessor(positions, "VEC3", min=positions.min(axis=0).tolist(),
                                     max=positions.max(axis=0).tolist()),
            "NORMAL": add_accessor(mesh.normals(), "VEC3"),
            "TEXCOORD_0": add_accessor(mesh.uvs, "VEC2"),
        },
        "indices": add_accessor(mesh.triangles.ravel(), "SCALAR", UNSIGNED_SHORT, INDEX_BUFFER),
        "material": 0,
    }
    image = {"bufferView": add_view(jpeg), "mimeType": "image/jpeg"}
    document = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [primitive]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "metallicFactor": 0}}],
        "textures": [{"source": 0, "sampler": 0}],
        "samplers": [{"magFilter": LINEAR, "wrapS": CLAMP_TO_EDGE, "wrapT": CLAMP_TO_EDGE}],
        "images": [image],
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(buffer)}],
    }
    text = _padded(json.dumps(document, separators=(",", ":")).encode(), b" ")
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(buffer), b"BIN\0") + buffer
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
