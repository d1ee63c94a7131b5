#!/usr/bin/python3
"""Draws pictures side by side, with their names, to judge them together.

    tools/contact_sheet.py build/islands.png content/art/app/islands --cell 400
"""

import argparse
import math
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

from content import images, pictures
from content.core import ContentError

ART = Path(__file__).resolve().parent.parent / "content/art"
GAP = 8
LABEL_HEIGHT = 14


def collect(path):
    """Yields (name, function that returns a PNG or JPEG) for a file, or for all under a folder."""
    if path.is_dir():
        for child in sorted(path.iterdir()):
            if not child.name.startswith(("_", ".")):
                yield from collect(child)
    elif path.suffix in (".svg", ".py") and path.is_relative_to(ART):
        yield from ((picture.name, picture.job()) for picture in pictures.read(path, ART))
    elif path.suffix == ".svg":
        yield path.stem, lambda: images.encode_png(images.render_svg(path.read_text(), 2), effort=1)
    elif path.suffix in (".png", ".jpg"):
        yield path.stem, path.read_bytes


def draw(entries, cell, columns, background, labels):
    with ThreadPoolExecutor() as pool:
        tiles = list(pool.map(lambda entry: images.decode(entry[1]()), entries))
    for tile in tiles:
        tile.thumbnail((cell, cell), Image.LANCZOS)
    rows = [range(start, min(start + columns, len(tiles))) for start in range(0, len(tiles), columns)]
    heights = [max(tiles[index].height for index in row) for row in rows]
    below = GAP + (LABEL_HEIGHT if labels else 0)
    sheet = Image.new("RGBA", (columns * (cell + GAP) + GAP, sum(heights) + below * len(rows) + GAP), background)
    y = GAP
    for row, height in zip(rows, heights):
        for column, index in enumerate(row):
            tile, x = tiles[index], GAP + column * (cell + GAP)
            sheet.alpha_composite(tile, (x + (cell - tile.width) // 2, y + (height - tile.height) // 2))
            if labels:
                ImageDraw.Draw(sheet).text((x, y + height + 2), entries[index][0][-(cell // 6):], "black")
        y += height + below
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sheet", type=Path, help="the picture to write")
    parser.add_argument("sources", type=Path, nargs="+", help="SVG files, rigs, PNG or JPEG files, or folders")
    parser.add_argument("--match", default="", help="keep only names in which this expression is found")
    parser.add_argument("--cell", type=int, default=200, help="largest side of a picture, in pixels")
    parser.add_argument("--columns", type=int)
    parser.add_argument("--background", default="#9cc3c9")
    parser.add_argument("--no-labels", action="store_true")
    options = parser.parse_args()
    try:
        entries = [entry for source in options.sources for entry in collect(source.resolve())
                   if re.search(options.match, entry[0])]
        if not entries:
            sys.exit("error: no picture found")
        columns = options.columns or math.ceil(math.sqrt(len(entries)))
        sheet = draw(entries, options.cell, columns, options.background, not options.no_labels)
    except ContentError as error:
        sys.exit(f"error: {error}")
    options.sheet.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(options.sheet)


if __name__ == "__main__":
    main()
