"""Blows a flat drawing up like a balloon: a closed mesh that shows the drawing on its front and its back.

Lengths are pixels of the drawing, which is `SIDE` pixels square.
"""

import numpy
from PIL import Image, ImageColor
from scipy import ndimage, sparse, spatial
from scipy.sparse.linalg import spsolve

from .gltf import Mesh

SIDE = 256
NARROWEST_GAP = 4  # narrower gaps and notches are filled: triangles could not follow them
INK_LINE = 13  # the thickest that a drawing's outer line gets
INK_TOLERANCE = 24  # in each channel, of 255
RIM_INSET = 3  # the rim lies inside the drawing's ink line
STEEPEST_SLOPE = 2.1  # a steeper rim would smear the drawing's edge all over the side

# Vertices lie on rings inside the rim, as (distance from it, spacing), then on a loose net.
RIM_SPACING = 5.5
RINGS = ((4, 8), (11, 13))
NET_SPACING = 19


def _depths(image):
    """How far each pixel lies inside the rim; negative outside."""
    margin = NARROWEST_GAP
    drawn = numpy.pad(numpy.asarray(image.getchannel("A")) > 127, margin)
    if not drawn.any():
        raise ValueError("the picture is empty")
    grown = ndimage.distance_transform_edt(~drawn) <= NARROWEST_GAP / 2
    depths = ndimage.distance_transform_edt(grown) - NARROWEST_GAP / 2 - RIM_INSET
    return ndimage.gaussian_filter(depths, 1)[margin:-margin, margin:-margin]


def _heights(depths, plumpness):
    """The root of a membrane's bulge under even pressure, which gives a strip a round cross-section."""
    inside = depths > 0
    line = sparse.diags([-1, 2, -1], [-1, 0, 1], shape=(SIDE, SIDE))
    free = numpy.flatnonzero(inside)
    bulge = numpy.zeros(depths.shape)
    bulge[inside] = spsolve(sparse.kronsum(line, line, "csr")[free][:, free], numpy.full(len(free), 2.0))
    return numpy.minimum(plumpness * numpy.sqrt(bulge), STEEPEST_SLOPE * depths.clip(0))


def _sample(field, points):
    return ndimage.map_coordinates(field, points.T[::-1], order=1, mode="nearest")


def _contour(depths, level):
    """The points (x, y) at which the depth crosses the level between two neighbouring pixels."""
    found = []
    for step in ((0, 1), (1, 0)):
        here, there = depths[:SIDE - step[0], :SIDE - step[1]] - level, depths[step[0]:, step[1]:] - level
        crossing = (here > 0) != (there > 0)
        fraction = here[crossing] / (here - there)[crossing]
        found.append(numpy.argwhere(crossing) + numpy.outer(fraction, step))
    return numpy.vstack(found)[:, ::-1]


def _thin_out(points, spacing):
    """Keeps each point, in order, unless a kept one is within `spacing`."""
    tree, kept = spatial.KDTree(points), numpy.ones(len(points), bool)
    for index, point in enumerate(points):
        if kept[index]:
            kept[tree.query_ball_point(point, spacing)] = False
            kept[index] = True
    return points[kept]


def _scatter(depths):
    """Points of the rim, and points inside it."""
    rim = _contour(depths, 0)
    # Corners are chosen first, so that they stay sharp.
    bends = abs(_sample(ndimage.gaussian_filter((depths > 0).astype(float), 3), rim) - 0.5)
    rim = _thin_out(rim[numpy.argsort(-bends.round(1), kind="stable")], RIM_SPACING)
    inner = [_thin_out(_contour(depths, level), spacing) for level, spacing in RINGS]
    inner.append(_thin_out(numpy.argwhere(depths > RINGS[-1][0] + NET_SPACING / 2)[:, ::-1], NET_SPACING))
    # Parts too thin for the first ring get their body from a line of points along their middle.
    spine = (depths > 1) & (depths < RINGS[0][0]) & (depths > ndimage.maximum_filter(depths, 5) - 0.4)
    inner.append(_thin_out(numpy.argwhere(spine)[:, ::-1], RIM_SPACING))
    return rim, numpy.vstack(inner)


def inflate(image, plumpness):
    """The mesh of an RGBA drawing. At a plumpness of 1 a long part is as deep as it is wide."""
    depths = _depths(image)
    rim, inner = _scatter(depths)
    points = numpy.vstack([rim, inner])
    heights = _sample(_heights(depths, plumpness), points)

    triangles = spatial.Delaunay(points).simplices
    spans_gap = (triangles < len(rim)).all(axis=1) & (_sample(depths, points[triangles].mean(axis=1)) < 0.3)
    triangles = triangles[~spans_gap]

    # The two sides are sewn together along the edges that have one triangle only.
    edges, uses = numpy.unique(numpy.sort(triangles[:, [0, 1, 1, 2, 2, 0]].reshape(-1, 2)), axis=0, return_counts=True)
    seam = numpy.isin(numpy.arange(len(points)), edges[uses == 1])
    heights[seam] = 0
    twins = numpy.arange(len(points)) + numpy.where(seam, 0, len(points))

    front = numpy.column_stack([points[:, 0], -points[:, 1], heights])
    positions = numpy.vstack([front, front * (1, 1, -1)])
    uvs = (numpy.vstack([points, points]) + 0.5) / SIDE
    # y grows downwards in the drawing, which reverses the front's winding.
    used, corners = numpy.unique(numpy.vstack([triangles[:, ::-1], twins[triangles]]), return_inverse=True)
    return Mesh(positions[used], uvs[used], corners.reshape(-1, 3))


def texture(image, ink):
    """The drawing with its colours run out over its outer ink line, which would be a seam round the mesh.

    The scene draws that line instead. Parts that are all ink stay so, and so do gaps that the mesh bridges.
    """
    pixels = numpy.array(Image.alpha_composite(Image.new("RGBA", image.size, ink), image))
    inky = abs(pixels[..., :3].astype(int) - ImageColor.getrgb(ink)).max(axis=2) < INK_TOLERANCE
    near_edge = _depths(image) < INK_LINE - RIM_INSET
    outer_line = near_edge & ndimage.binary_dilation(inky, iterations=2)
    distances, (rows, columns) = ndimage.distance_transform_edt(outer_line, return_indices=True)
    return Image.fromarray(numpy.where((distances <= INK_LINE + RIM_INSET)[..., None], pixels[rows, columns], pixels))
