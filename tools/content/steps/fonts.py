"""content/fonts/fonts.json puts a free font behind each of the app's font names.

An outline font is cut down to the characters that the app uses, and one whose letters are small for
their size may be enlarged (`scale`, a factor). A distance-field font may be narrowed (`width`, a factor)
and made heavier (`embolden`, in ems on each side of a stroke). Its `reach`, in pixels of the page, is how
far the field goes from a letter's edge, and so the thickest that an outline can get.
"""

import functools
import io
import json
import logging
import math
from pathlib import Path

import numpy
from fontTools import subset
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from .. import images, packing
from ..core import ContentError, Job, blame

SYSTEM_FONTS = Path("/usr/share/fonts")

CHARACTERS = "".join(map(chr, [*range(0x20, 0x7F), *range(0xA0, 0xAD), *range(0xAE, 0x100)])) + "œŒŸ‘’“”–—…•€"
NO_BREAK_SPACES = "\u00a0\u202f"  # drawn as a plain space, whatever the font has there

# In pixels of a distance-field page.
SIZE = 48
USUAL_REACH = 14  # over a quarter of an em
LINE_HEIGHT = 55
CAPITALS_MIDDLE = 27  # capitals sit in the middle of the line, so labels look centred on their buttons
PAGE_SIDE = 1024

OVERSAMPLING = 6

# Open Sans has a kerning table longer than its header can say. It is read correctly all the same.
logging.getLogger("fontTools.ttLib.tables._k_e_r_n").setLevel(logging.ERROR)


def _catalogue(source):
    path = Path(source) / "fonts/fonts.json"
    with blame(path):
        return path, json.loads(path.read_text(encoding="utf-8"))


def _locate(path, catalogue, font):
    with blame(path):
        found = sorted(SYSTEM_FONTS.rglob(font["file"]))
        if not found:
            package = catalogue["families"][font["family"]]["package"]
            raise ContentError(path, f"{font['file']} is not installed; it comes with the package {package}")
        return found[0]


@functools.cache
def _characters_of(file):
    with TTFont(file, lazy=True) as font:
        present = font.getBestCmap()
    return frozenset(character for character in CHARACTERS if ord(character) in present) | set(NO_BREAK_SPACES)


def names(source):
    """The names of the app's fonts. `source` is the content folder."""
    _, catalogue = _catalogue(source)
    return [*catalogue["outline"], *catalogue["distanceField"]]


def characters(source, name):
    """The set of characters that the app can draw in the font of that name. `source` is the content folder."""
    path, catalogue = _catalogue(source)
    font = catalogue["outline"].get(name) or catalogue["distanceField"].get(name)
    if not font:
        raise ContentError(path, f"there is no font named '{name}'")
    return _characters_of(_locate(path, catalogue, font))


def make_outline_font(file, scale):
    font = TTFont(file, recalcTimestamp=False)
    options = subset.Options(layout_features=["kern"], legacy_kern=True, hinting=False, desubroutinize=True,
                             name_IDs=["*"], notdef_outline=True)
    options.drop_tables.append("FFTM")
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=CHARACTERS)
    subsetter.subset(font)
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap.update({ord(space): table.cmap[ord(" ")] for space in NO_BREAK_SPACES})
    font["head"].unitsPerEm = round(font["head"].unitsPerEm / scale)
    output = io.BytesIO()
    font.save(output)
    return output.getvalue()


def _distance_field(font, character, width, embolden, reach):
    """A glyph's field, and where its corner lies from the pen, in page pixels. None for a blank."""
    left, top, right, bottom = font.getbbox(character, anchor="ls")
    if character.isspace() or right <= left or bottom <= top:
        return None
    margin = reach + embolden
    x0, x1 = math.floor(left * width / OVERSAMPLING - margin), math.ceil(right * width / OVERSAMPLING + margin)
    y0, y1 = math.floor(top / OVERSAMPLING - margin), math.ceil(bottom / OVERSAMPLING + margin)
    size = ((x1 - x0) * OVERSAMPLING, (y1 - y0) * OVERSAMPLING)

    pen = math.ceil(-x0 * OVERSAMPLING / width)
    start = max(pen + x0 * OVERSAMPLING / width, 0)
    wide = Image.new("L", (math.ceil(size[0] / width) + 2, size[1]))
    ImageDraw.Draw(wide).text((pen, -y0 * OVERSAMPLING), character, 255, font, anchor="ls")
    inside = numpy.asarray(wide.resize(size, Image.BILINEAR, (start, 0, start + size[0] / width, size[1]))) >= 128

    distance = numpy.where(inside, ndimage.distance_transform_edt(inside) - 0.5,
                           0.5 - ndimage.distance_transform_edt(~inside))
    distance = distance.reshape(y1 - y0, OVERSAMPLING, x1 - x0, OVERSAMPLING).mean(axis=(1, 3)) / OVERSAMPLING
    values = numpy.clip(0.5 + (distance + embolden) / (2 * reach), 0, 1)
    return Image.fromarray(numpy.round(values * 255).astype(numpy.uint8)), x0, y0


def _kerning(font, advances, scale):
    letters = [character for character in advances if character.isalpha() or character in ".,'’-"]
    for first in letters:
        for second in letters:
            pair = font.getlength(first + second, features=["-liga", "-calt"])
            amount = round((pair - advances[first] - advances[second]) * scale)
            if amount:
                yield f'<kerning first="{ord(first)}" second="{ord(second)}" amount="{amount}"/>'


def make_distance_field_font(name, file, width, embolden, reach):
    """The BMFont XML and its page. The page is grey: the same field in all three channels."""
    font = ImageFont.truetype(str(file), SIZE * OVERSAMPLING)
    embolden *= SIZE
    advances = {character: font.getlength(" " if character.isspace() else character)
                for character in sorted(_characters_of(file))}
    fields = {character: field for character in advances
              if (field := _distance_field(font, character, width, embolden, reach))}
    layout, = packing.pack({character: field[0].size for character, field in fields.items()}, PAGE_SIDE)
    base = round(CAPITALS_MIDDLE - font.getbbox("H", anchor="ls")[1] / OVERSAMPLING / 2)

    page, glyphs = Image.new("L", (layout.width, layout.height)), []
    for character, advance in advances.items():
        field, left, top = fields.get(character) or (Image.new("L", (0, 0)), 0, 0)
        x, y = layout.places.get(character, (0, 0))
        page.paste(field, (x, y))
        glyphs.append(f'<char id="{ord(character)}" x="{x}" y="{y}" width="{field.width}" height="{field.height}" '
                      f'xoffset="{left + round(embolden)}" yoffset="{base + top}" '
                      f'xadvance="{round(advance * width / OVERSAMPLING + 2 * embolden)}" page="0" chnl="15"/>')
    kernings = list(_kerning(font, advances, width / OVERSAMPLING))
    padding = ",".join([str(reach)] * 4)
    lines = ["<font>",
             f'<info face="{name}" size="{SIZE}" unicode="1" smooth="1" padding="{padding}"/>',
             f'<common lineHeight="{LINE_HEIGHT}" base="{base}" scaleW="{page.width}" scaleH="{page.height}" pages="1"/>',
             f'<pages><page id="0" file="{name}.png"/></pages>',
             f'<distanceField fieldType="msdf" distanceRange="{2 * reach}"/>',
             f'<chars count="{len(glyphs)}">', *glyphs, "</chars>",
             f'<kernings count="{len(kernings)}">', *kernings, "</kernings>",
             "</font>\n"]
    return "\n".join(lines), images.encode_png(page)


def build(build):
    path, catalogue = _catalogue(build.source)
    with blame(path):
        outlines = {f"fonts/{name}.ttf": Job(path, make_outline_font, _locate(path, catalogue, font),
                                             font.get("scale", 1))
                    for name, font in catalogue["outline"].items()}
        fields = {f"assets/shared/{font['folder']}/fonts/{name}":
                  Job(path, make_distance_field_font, name, _locate(path, catalogue, font), font.get("width", 1),
                      font.get("embolden", 0), font.get("reach", USUAL_REACH))
                  for name, font in catalogue["distanceField"].items()}
        credits = [f"{name}, by {family['author']}: {family['licence']}\n"
                   for name, family in catalogue["families"].items()]
    for name, (description, page) in zip(fields, build.run(list(fields.values()))):
        build.write(f"{name}.fnt", description)
        build.write(f"{name}.png", page)
    for name, data in zip(outlines, build.run(list(outlines.values()))):
        build.write(name, data)
    build.write("fonts/CREDITS.txt", "".join(credits))
