"""Turning SVG into pixels, and pixels into files."""

import io
import math
import xml.etree.ElementTree as ElementTree

from PIL import Image

from .core import run_tool


def svg_size(svg):
    """Width and height of an SVG text, in whole points."""
    root = ElementTree.fromstring(svg)
    if "width" not in root.attrib or "height" not in root.attrib:
        raise ValueError("the root element needs a width and a height")
    return tuple(math.ceil(float(root.get(side).removesuffix("px"))) for side in ("width", "height"))


def render_svg(svg, scale=1):
    """An SVG text as an RGBA image with `scale` pixels to the point."""
    width, height = (round(side * scale) for side in svg_size(svg))
    return decode(run_tool("rsvg-convert", "--width", width, "--height", height, stdin=svg.encode()))


def decode(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def halve(image):
    """Scale 1 from scale 2. Colours are weighted by their alpha, so edges do not darken."""
    return image.convert("RGBa").reduce(2).convert("RGBA")


def encode_png(image, effort=9):
    output = io.BytesIO()
    image.save(output, "PNG", compress_level=effort)
    return output.getvalue()


def encode_palette_png(image):
    """A PNG of 256 colours: a third of the size, and the same to the eye for flat artwork."""
    return run_tool("pngquant", "--speed", 5, "--floyd=0.5", "--strip", "-", stdin=encode_png(image, effort=1))


def encode_jpeg(image, quality=82):
    """Colour is kept at half the resolution of brightness, which cannot be seen at a phone's density."""
    output = io.BytesIO()
    image.convert("RGB").save(output, "JPEG", quality=quality, subsampling="4:2:0", optimize=True)
    return output.getvalue()
