"""Meshes made of rings: shapes turned on a lathe, and bent tubes."""

import numpy
from scipy.interpolate import CubicSpline

from .gltf import Mesh


def _skin(rings, rows):
    """Joins rings whose last point repeats their first. Each is wrapped in one row (0 to 1) of the texture."""
    count, around, _ = rings.shape
    grid = numpy.arange(count * around).reshape(count, around)
    a, b, c, d = (corner.ravel() for corner in (grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[1:, :-1]))
    u, v = numpy.meshgrid(numpy.linspace(0, 1, around), rows)
    return Mesh(rings.reshape(-1, 3), numpy.column_stack([u.ravel(), v.ravel()]),
                numpy.vstack([numpy.column_stack([a, d, c]), numpy.column_stack([a, c, b])]))


def lathe(radii, heights, rows, sides=32):
    """Turns a profile, given from the top down, about the y axis. The texture's first half faces +z."""
    angles = numpy.linspace(0, 2 * numpy.pi, sides + 1)
    x, z = numpy.outer(radii, -numpy.cos(angles)), numpy.outer(radii, numpy.sin(angles))
    return _skin(numpy.dstack([x, numpy.outer(heights, numpy.ones(sides + 1)), z]), rows)


def tube(path, row, steps=20, sides=8):
    """An open tube in the plane z = 0 that runs smoothly through the points (x, y, radius)."""
    curve = CubicSpline(numpy.linspace(0, 1, len(path)), path)
    along = numpy.linspace(0, 1, steps + 1)
    x, y, radius = curve(along).T[:, :, None]
    dx, dy, _ = curve(along, 1).T[:, :, None]
    angles = numpy.linspace(0, 2 * numpy.pi, sides + 1)
    outward = radius * numpy.cos(angles) / numpy.hypot(dx, dy)
    rings = numpy.dstack([x + dy * outward, y - dx * outward, radius * numpy.sin(angles)])
    return _skin(rings, numpy.full(steps + 1, row))
