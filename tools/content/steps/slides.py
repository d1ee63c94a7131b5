"""content/slides becomes the tutorial slides and the help picture, once for each language.

A slide is an SVG that borrows the app's own pictures, so it never falls behind them:

    <image href="../art/app/islands/Highlight.svg" .../>      a picture
    <image href="../art/app/rig.py#TEXTURE NAME" .../>        one frame of a rig
    <text data-caption="welcome.title" .../>                  lines from captions.json, centred on `y`
"""

import base64
import functools
import json
import xml.etree.ElementTree as ElementTree

from .. import images, pictures
from ..core import SCALES, ContentError, Job, blame
from . import fonts, text

SVG = "{http://www.w3.org/2000/svg}"
ElementTree.register_namespace("", SVG.strip("{}"))

CAPTION_FONTS = ("Subaccuz-Regular", "AnimeAce")  # the app's names for the faces of titles and bodies
LINE_HEIGHT = 1.2  # in ems
QUALITY = 66  # fourteen full-screen pictures weigh heavily in the download


def draw_borrowed(svg, width, height):
    """A picture with enough pixels to cover that box, in points, at scale 2."""
    own_width, own_height = images.svg_size(svg)
    return images.encode_png(images.render_svg(svg, 2 * max(width / own_width, height / own_height)), effort=1)


def draw_slide(svg, suffix):
    """The slide's file at each scale."""
    double = images.render_svg(svg, 2)
    encode = images.encode_palette_png
    if suffix == ".jpg":
        encode = functools.partial(images.encode_jpeg, quality=QUALITY)
    return {1: encode(images.halve(double)), 2: encode(double)}


def borrow(slide, image, art):
    """The job that draws what an <image> element refers to."""
    file, _, name = image.get("href").partition("#")
    source = (slide.parent / file).resolve()
    if not source.is_file():
        raise ContentError(slide, f"there is no file {file}")
    if name:
        svg = next((picture.svg for picture in pictures.read(source, art) if picture.name == name), None)
        if not svg:
            raise ContentError(slide, f"{file} draws no picture named '{name}'")
    else:
        svg = source.read_text(encoding="utf-8")
    return Job(source, draw_borrowed, svg, float(image.get("width")), float(image.get("height")))


def embed_pictures(build, slides):
    """Replaces each reference by the picture itself. `slides` maps a source to its root element."""
    elements, jobs = [], []
    for source, root in slides.items():
        with blame(source):
            for image in root.iter(f"{SVG}image"):
                elements.append(image)
                jobs.append(borrow(source, image, build.source / "art"))
    for image, png in zip(elements, build.run(jobs)):
        image.set("href", "data:image/png;base64," + base64.b64encode(png).decode())


def fill_captions(root, lines_of):
    for element in root.iterfind(f".//{SVG}text[@data-caption]"):
        lines = lines_of(element.get("data-caption"))
        element.text, element[:] = None, []
        for index, line in enumerate(lines):
            step = LINE_HEIGHT if index else -LINE_HEIGHT * (len(lines) - 1) / 2
            ElementTree.SubElement(element, f"{SVG}tspan", x=element.get("x"), dy=f"{step:g}em").text = line


def build(build):
    captions_path = build.source / "slides/captions.json"
    with blame(captions_path):
        captions = json.loads(captions_path.read_text(encoding="utf-8"))
    repertoires = {name: fonts.characters(build.source, name) for name in CAPTION_FONTS}

    def lines_of(language, key):
        caption = captions.get(key, {}).get(language)
        if not caption:
            raise ContentError(captions_path, f"'{key}' has no text in '{language}'")
        text.check_characters(captions_path, caption, repertoires)
        return caption.split("\n")

    slides = {}
    for source in build.sources("slides", "*.svg"):
        with blame(source):
            slides[source] = ElementTree.parse(source).getroot()
    embed_pictures(build, slides)

    jobs = {}
    for source, root in slides.items():
        suffix = ".jpg" if root.get("data-format") == "jpeg" else ".png"
        has_captions = root.find(f".//{SVG}text[@data-caption]") is not None
        for language in text.LANGUAGES if has_captions else [""]:
            fill_captions(root, functools.partial(lines_of, language))
            name = "/".join(filter(None, [source.parent.name, language, source.stem + suffix]))
            jobs[name] = Job(source, draw_slide, ElementTree.tostring(root, encoding="unicode"), suffix)
    for name, files in zip(jobs, build.run(list(jobs.values()))):
        for scale in SCALES:
            build.write(f"assets/{scale}x/{name}", files[scale])
