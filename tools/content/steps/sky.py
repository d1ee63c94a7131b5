"""The panorama of content/sky becomes the six faces of an OpenGL cube map."""

import numpy
from PIL import Image
from scipy import ndimage

from .. import images
from ..core import Job

FACE_SIDE = 512
PANORAMA_WIDTH = 8 * FACE_SIDE

# Where a face's pixel looks; s runs to the right and t downwards, both from -1 to 1.
FACES = {
    "px": lambda s, t: (1, -t, -s),
    "nx": lambda s, t: (-1, -t, s),
    "py": lambda s, t: (s, 1, t),
    "ny": lambda s, t: (s, -1, -t),
    "pz": lambda s, t: (s, -t, 1),
    "nz": lambda s, t: (-s, -t, -1),
}


def project(panorama, face):
    """One face, from an array of RGB rows that spans all longitudes and latitudes, +z in its middle."""
    # Drawn at twice the size, then halved, for smooth edges.
    steps = (numpy.arange(2 * FACE_SIDE) + 0.5) / FACE_SIDE - 1
    x, y, z = numpy.broadcast_arrays(*FACES[face](*numpy.meshgrid(steps, steps)))
    height, width, _ = panorama.shape
    columns = (numpy.arctan2(x, z) / (2 * numpy.pi) + 0.5) * width - 0.5
    rows = (numpy.arctan2(numpy.hypot(x, z), y) / numpy.pi * height - 0.5).clip(0, height - 1)
    channels = [ndimage.map_coordinates(panorama[..., channel], [rows, columns], order=1, mode="grid-wrap")
                for channel in range(3)]
    return Image.fromarray(numpy.dstack(channels)).reduce(2)


def make_faces(source):
    svg = source.read_text(encoding="utf-8")
    panorama = numpy.asarray(images.render_svg(svg, PANORAMA_WIDTH / images.svg_size(svg)[0]))
    return {face: images.encode_jpeg(project(panorama, face)) for face in FACES}


def build(build):
    for faces in build.run([Job(source, make_faces, source) for source in build.sources("sky", "panorama.svg")]):
        for face, jpeg in faces.items():
            build.write(f"assets/shared/sky/{face}.jpg", jpeg)
