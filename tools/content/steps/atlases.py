"""content/art becomes texture atlases, with the same layout at both scales."""

from collections import defaultdict, namedtuple
from xml.sax.saxutils import quoteattr

import numpy
from PIL import Image

from .. import images, packing, pictures
from ..core import SCALES, ContentError, Job

# All in points.
PAGE_SIDE = 1024  # small pages waste little, and each has a palette of its own
LARGEST_SIDE = 2048
BORDER = 1  # repeats a picture's edge, so that filtering never reaches its neighbour

WORTH_TRIMMING = 0.85  # a frame that would keep more of its area than this stays whole

# The part of a picture that is stored, and the size of the whole.
Region = namedtuple("Region", "left top width height frame_width frame_height")


def measure(png, trim):
    image = images.decode(png)
    width, height = image.width // 2, image.height // 2
    if trim:
        box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        # One clear point stays around the drawing: a cut edge would look hard when the picture turns.
        left, top = max(box[0] // 2 - 1, 0), max(box[1] // 2 - 1, 0)
        right, bottom = min((box[2] + 1) // 2 + 1, width), min((box[3] + 1) // 2 + 1, height)
        if (right - left) * (bottom - top) < WORTH_TRIMMING * width * height:
            return (left, top, right - left, bottom - top, width, height)
    return (0, 0, width, height, width, height)


def draw_page(size, cells, scale, image_format):
    page = Image.new("RGBA", (size[0] * scale, size[1] * scale))
    for png, (left, top, width, height, *_), (x, y) in cells:
        image = images.decode(png).crop((2 * left, 2 * top, 2 * (left + width), 2 * (top + height)))
        pixels = numpy.asarray(images.halve(image) if scale == 1 else image)
        border = (BORDER * scale, BORDER * scale)
        page.paste(Image.fromarray(numpy.pad(pixels, (border, border, (0, 0)), "edge")), (x * scale, y * scale))
    return images.encode_png(page) if image_format == "full" else images.encode_palette_png(page)


def draw_jpeg(png, scale):
    image = images.decode(png)
    if image.getchannel("A").getextrema()[0] < 250:
        raise ValueError("a JPEG picture must be opaque")
    return images.encode_jpeg(images.halve(image) if scale == 1 else image)


def describe(picture, region, place, scale):
    numbers = {"x": place[0] + BORDER, "y": place[1] + BORDER, "width": region.width, "height": region.height}
    if (region.width, region.height) != (region.frame_width, region.frame_height):
        numbers.update(frameX=-region.left, frameY=-region.top,
                       frameWidth=region.frame_width, frameHeight=region.frame_height)
    if picture.pivot:
        numbers.update(pivotX=picture.pivot[0], pivotY=picture.pivot[1])
    attributes = " ".join(f'{key}="{value * scale:g}"' for key, value in numbers.items())
    return f"  <SubTexture name={quoteattr(picture.name)} {attributes}/>\n"


def plan_atlases(folder, image_format, entries):
    """Yields (file name, text or job) for the pages of (picture, png, region) entries."""
    # Identical frames of an animation share one cell.
    cells = defaultdict(list)
    for picture, png, region in entries:
        if max(region.width, region.height) + 2 * BORDER > LARGEST_SIDE:
            raise ContentError(picture.source, f"'{picture.name}' does not fit an atlas of {LARGEST_SIDE} points")
        cells[png, region].append(picture)
    cells = list(cells.items())
    sizes = {index: (region.width + 2 * BORDER, region.height + 2 * BORDER)
             for index, ((_, region), _) in enumerate(cells)}

    for number, page in enumerate(packing.pack(sizes, PAGE_SIDE)):
        name = f"{folder.replace('/', '-')}-{image_format}-{number}"
        placed = [(*cells[index][0], cells[index][1], place) for index, place in sorted(page.places.items())]
        drawn = [(png, region, place) for png, region, _, place in placed]
        for scale in SCALES:
            lines = sorted(describe(picture, region, place, scale)
                           for _, region, users, place in placed for picture in users)
            path = f"assets/{scale}x/{folder}/{name}"
            yield f"{path}.xml", f'<TextureAtlas imagePath="{name}.png">\n{"".join(lines)}</TextureAtlas>\n'
            yield f"{path}.png", Job(placed[0][2][0].source, draw_page, (page.width, page.height), drawn, scale,
                                     image_format)


def build(build):
    found = pictures.find(build)
    pngs = build.run([picture.job() for picture in found])
    regions = build.run([Job(picture.source, measure, png, picture.trim) for picture, png in zip(found, pngs)])

    files, groups = [], defaultdict(list)
    for picture, png, region in zip(found, pngs, regions):
        if picture.format == "jpeg":
            files += [(f"assets/{scale}x/{picture.folder}/{picture.name}.jpg",
                       Job(picture.source, draw_jpeg, png, scale)) for scale in SCALES]
        else:
            groups[picture.folder, picture.format].append((picture, png, Region(*region)))
    for (folder, image_format), entries in groups.items():
        files += plan_atlases(folder, image_format, entries)

    results = iter(build.run([content for _, content in files if isinstance(content, Job)]))
    for name, content in files:
        build.write(name, next(results) if isinstance(content, Job) else content)
