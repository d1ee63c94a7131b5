"""Every mission item is inflated from its picture; the prize cup is turned on a lathe."""

import json

import numpy

from .. import gltf, images, inflation, turning
from ..core import ContentError, Job, blame

INK = "#3b2016"
TEXTURE_QUALITY = 76


def make_item(source, size, plumpness):
    svg = source.read_text(encoding="utf-8")
    width, height = images.svg_size(svg)
    if width != height:
        raise ValueError("an item's picture must be square")
    drawing = images.render_svg(svg, inflation.SIDE / width)
    return gltf.encode(source.stem, inflation.inflate(drawing, plumpness).fitted(size),
                       images.encode_jpeg(inflation.texture(drawing, INK), TEXTURE_QUALITY))


def make_cup(source, jpeg, texture_height):
    cup = json.loads(source.read_bytes())
    radii, heights, rows = numpy.array(cup["profile"], float).T
    path, handle_row = numpy.array(cup["handle"]["path"]), cup["handle"]["textureRow"] / texture_height
    parts = [turning.lathe(radii, heights, rows / texture_height)]
    parts += [turning.tube(path * (side, 1, 1), handle_row) for side in (-1, 1)]
    return gltf.encode(cup["name"], gltf.join(parts).fitted(cup["size"] / cup["loadScale"]), jpeg)


def paint_cup(source):
    """The cup's texture as a JPEG, and its height."""
    picture = images.render_svg(source.read_text(encoding="utf-8"))
    return images.encode_jpeg(picture, TEXTURE_QUALITY), picture.height


def item_jobs(build, source):
    # Items lie directly in their mission's folder, and are the pictures there that have an outline.
    items = [path for path in build.sources("art/missions", "*.svg")
             if path.parent.parent.name == "missions" and b'data-derive="outline"' in path.read_bytes()]
    with blame(source):
        settings = json.loads(source.read_bytes())
        for name in settings["plumpnessOf"].keys() - {item.stem for item in items}:
            raise ContentError(source, f"there is no item '{name}'")
        return [Job(item, make_item, item, settings["size"] / settings["loadScale"].get(item.parent.name, 1),
                    settings["plumpnessOf"].get(item.stem, settings["plumpness"])) for item in items]


def build(build):
    jobs = [job for source in build.sources("meshes", "items.json") for job in item_jobs(build, source)]
    for source in build.sources("meshes", "cup.json"):
        picture = source.with_suffix(".svg")
        [texture] = build.run([Job(picture, paint_cup, picture)])
        jobs.append(Job(source, make_cup, source, *texture))
    for job, data in zip(jobs, build.run(jobs)):
        build.write(f"assets/m3ds/{job.source.stem}.m3d", data)
