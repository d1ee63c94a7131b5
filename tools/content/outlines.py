"""The picture of an item that is still to be found: its dark silhouette, edged in chalk."""

import numpy
from PIL import Image
from scipy import ndimage

CHALK = numpy.array([0xFB, 0xEC, 0xCB])
SHADOW = numpy.array([0x3B, 0x20, 0x16])
SHADOW_ALPHA = 0.6
EDGE_WIDTH = 2.6  # pixels at scale 2
DETAIL_STRENGTH = 0.3  # of the chalk that retraces the ink lines inside
INK_TOLERANCE = 70  # distance in RGB at which a colour no longer counts as ink
OVERSAMPLING = 4


def draw(image):
    large = image.resize((image.width * OVERSAMPLING, image.height * OVERSAMPLING), Image.BICUBIC)
    pixels = numpy.asarray(large, float)
    shape = pixels[..., 3] > 127
    depth = ndimage.distance_transform_edt(numpy.pad(shape, 1))[1:-1, 1:-1] / OVERSAMPLING
    ink = (1 - numpy.linalg.norm(pixels[..., :3] - SHADOW, axis=2) / INK_TOLERANCE).clip(0)
    chalk = numpy.where(depth <= EDGE_WIDTH, 1, DETAIL_STRENGTH * ink)
    colour = SHADOW + chalk[..., None] * (CHALK - SHADOW)
    alpha = 255 * shape * (SHADOW_ALPHA + chalk * (1 - SHADOW_ALPHA))
    return Image.fromarray(numpy.dstack([colour, alpha]).round().astype("u1")).reduce(OVERSAMPLING)
