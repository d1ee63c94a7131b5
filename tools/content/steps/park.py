"""content/park becomes the park's map and hotspots, in the forms that the server sends, and its picture.

Positions in park.json are in tiles of one metre from the north-west corner. A road is a smooth curve
through its points.
"""

import json
import math

import numpy
from scipy import ndimage, spatial

from .. import images
from ..core import ContentError, Job

PIXELS_PER_TILE = 2
METRES_PER_DEGREE = 111_195
NARROWEST_ROAD = 4
# The compass looks for the next checkpoint this many tiles away.
NEXT_CHECKPOINT = (100, 150)
ROADS_MARK = "<!-- roads -->"


def curves(road):
    """The cubic Bézier segments of a Catmull-Rom spline through the road's points."""
    points = numpy.array(road["points"], float)
    before, after = (points[-2], points[1]) if (points[0] == points[-1]).all() else (points[0], points[-1])
    p = numpy.vstack([before, points, after])
    return [(p[i], p[i] + (p[i + 1] - p[i - 1]) / 6, p[i + 1] - (p[i + 2] - p[i]) / 6, p[i + 1])
            for i in range(1, len(points))]


def centre_line(road):
    t = numpy.linspace(0, 1, 200)[:, None]
    return numpy.vstack([(1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d
                         for a, b, c, d in curves(road)])


def walkable_tiles(park):
    """A grid of Booleans, indexed [x, y]."""
    tiles = numpy.indices(park["size"]).reshape(2, -1).T
    walkable = numpy.zeros(len(tiles), bool)
    for road in park["roads"]:
        distances, _ = spatial.cKDTree(centre_line(road)).query(tiles, distance_upper_bound=road["width"] / 2)
        walkable |= numpy.isfinite(distances)
    for square in park["squares"]:
        walkable |= numpy.hypot(*(tiles - square["at"]).T) < square["radius"]
    return walkable.reshape(park["size"])


def faults(park, walkable):
    """Yields whatever would strand a visitor who follows the compass."""
    for road in park["roads"]:
        if road["width"] < NARROWEST_ROAD:
            yield f"the road '{road['name']}' is narrower than {NARROWEST_ROAD} tiles"
    _, nets = ndimage.label(walkable)
    if nets != 1:
        yield f"the roads form {nets} nets instead of one"
    checkpoints = [hotspot["at"] for hotspot in park["hotspots"] if not hotspot.get("section")]
    numbers = [hotspot["nid"] for hotspot in park["hotspots"]]
    for hotspot in park["hotspots"]:
        (x, y), name = hotspot["at"], f"hotspot {hotspot['nid']}"
        if numbers.count(hotspot["nid"]) > 1:
            yield f"{name} is listed twice"
        if not (0 <= x < walkable.shape[0] and 0 <= y < walkable.shape[1] and walkable[x, y]):
            yield f"{name} is not on a road"
        if not any(NEXT_CHECKPOINT[0] <= math.dist((x, y), other) <= NEXT_CHECKPOINT[1] for other in checkpoints):
            yield f"{name} has no checkpoint {NEXT_CHECKPOINT[0]} to {NEXT_CHECKPOINT[1]} tiles away"


def geo_position(park, x, y):
    """Longitude and latitude."""
    north, west = park["northWest"]["lat"], park["northWest"]["lon"]
    return (round(west + x / (METRES_PER_DEGREE * math.cos(math.radians(north))), 8),
            round(north - y / METRES_PER_DEGREE, 8))


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def map_reply(park, walkable):
    (west, north), (east, south) = geo_position(park, 0, 0), geo_position(park, *park["size"])
    record = {"name": park["name"],
              "width": park["size"][0] * PIXELS_PER_TILE, "height": park["size"][1] * PIXELS_PER_TILE,
              "dataScale": 1 / PIXELS_PER_TILE,
              "topLeftLat": north, "topLeftLon": west, "bottomRightLat": south, "bottomRightLon": east,
              "imageURL": "app:/debug/map.png",
              "tiles": numpy.flatnonzero(walkable).tolist()}
    return compact({"field_json": {"und": [{"value": compact(record)}]}})


def hotspots_reply(park):
    def node(hotspot):
        # A quarter of the way in, the position is this tile whether the app rounds it or cuts it.
        point = {"type": "Point", "coordinates": geo_position(park, *(side + 0.25 for side in hotspot["at"]))}
        return {"nid": hotspot["nid"], "geofield": compact(point), "updated": park["updated"],
                "section": hotspot.get("section", 0)}

    return json.dumps({"hotspots": [{"hotspot": node(hotspot)} for hotspot in park["hotspots"]]}, indent=1)


def make_replies(source):
    park = json.loads(source.read_text(encoding="utf-8"))
    walkable = walkable_tiles(park)
    if found := dict.fromkeys(faults(park, walkable)):
        raise ContentError(source, "; ".join(found))
    return map_reply(park, walkable), hotspots_reply(park)


def draw_roads(park):
    elements = []
    for colour, extra in (("#7a4526", 1.8), ("#e3c99a", 0.2), ("#fbeccb", -1.8)):
        for road in park["roads"]:
            segments = ["C" + " ".join(f"{x:.1f},{y:.1f}" for x, y in curve[1:]) for curve in curves(road)]
            elements.append(f'<path d="M{road["points"][0][0]},{road["points"][0][1]}{"".join(segments)}" '
                            f'fill="none" stroke="{colour}" stroke-width="{road["width"] + extra}"/>')
        elements += [f'<circle cx="{square["at"][0]}" cy="{square["at"][1]}" r="{square["radius"] + extra / 2}" '
                     f'fill="{colour}" stroke="none"/>' for square in park["squares"]]
    return f'<g stroke-linecap="round" transform="translate(0.5 0.5)">{"".join(elements)}</g>'


def make_picture(scenery, source):
    svg = scenery.read_text(encoding="utf-8")
    if ROADS_MARK not in svg:
        raise ValueError(f"{ROADS_MARK} must tell where the roads are drawn")
    roads = draw_roads(json.loads(source.read_text(encoding="utf-8")))
    return images.encode_palette_png(images.render_svg(svg.replace(ROADS_MARK, roads), PIXELS_PER_TILE))


def build(build):
    source, scenery = build.source / "park/park.json", build.source / "park/scenery.svg"
    (map_text, hotspots_text), picture = build.run([Job(source, make_replies, source),
                                                    Job(scenery, make_picture, scenery, source)])
    build.write("data/map.json", map_text)
    build.write("data/hotspots.json", hotspots_text)
    build.write("debug/map.png", picture)
