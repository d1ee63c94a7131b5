"""Finds the pictures of content/art, with their texture names, and draws them."""

import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from . import images, outlines
from .core import ContentError, Job, blame, load_script

FIRST_FRAME = "0000"
FORMATS = ("palette", "full", "jpeg")

# Folders of art/ that hold one asset folder for each mission.
GROUPS = ("missions", "runnerGames")
# Folders of art/ whose own path is the start of their textures' names.
NAMED_FOLDERS = ("missions", "preloader")

# Pictures made from another. `data-derive="outline"` on the picture `NAME0000` adds `NAME_outline0000`,
# which the function draws from the first one's RGBA image at scale 2.
DERIVATIONS = {
    "outline": outlines.draw,
}


@dataclass(frozen=True)
class Picture:
    source: Path
    folder: str
    name: str
    svg: str
    pivot: tuple = None
    format: str = "palette"
    trim: bool = True
    derivation: str = None

    def job(self):
        """The job whose result is this picture as a PNG at scale 2."""
        if self.derivation:
            return Job(self.source, _draw_derived, self.svg, self.derivation)
        return Job(self.source, _draw, self.svg)


def _draw(svg):
    return images.encode_png(images.render_svg(svg, 2), effort=3)


def _draw_derived(svg, derivation):
    return images.encode_png(DERIVATIONS[derivation](images.render_svg(svg, 2)), effort=3)


def read(source, art):
    """The pictures of one SVG file or rig that lies under the folder `art`."""
    parts = source.relative_to(art).with_suffix("").parts
    depth = 2 if parts[0] in GROUPS else 1
    if len(parts) <= depth:
        raise ContentError(source, "a picture must lie in the folder of its atlas")
    folder = "/".join(parts[:depth])
    with blame(source):
        if source.suffix == ".py":
            drawings = list(load_script(source, art).pictures())
        else:
            name = "$".join(parts if parts[0] in NAMED_FOLDERS else parts[depth:]) + FIRST_FRAME
            drawings = [(name, source.read_text(encoding="utf-8"))]
        return [picture for name, svg in drawings for picture in _describe(source, folder, name, svg)]


def _describe(source, folder, name, svg):
    root = ElementTree.fromstring(svg)
    name = root.get("data-name", name)
    pivot = None
    if root.get("data-pivot"):
        x, y = root.get("data-pivot").split()
        pivot = (float(x), float(y))
    image_format = root.get("data-format", "palette")
    if image_format not in FORMATS:
        raise ContentError(source, f"data-format must be one of {', '.join(FORMATS)}")
    options = (pivot, image_format, root.get("data-trim") != "no")
    yield Picture(source, folder, name, svg, *options)
    for derivation in root.get("data-derive", "").split():
        if derivation not in DERIVATIONS:
            raise ContentError(source, f"no picture can be derived as '{derivation}'")
        derived_name = f"{name.removesuffix(FIRST_FRAME)}_{derivation}{FIRST_FRAME}"
        yield Picture(source, folder, derived_name, svg, *options, derivation)


def find(build):
    """Every picture of the build, in the order of their sources."""
    sources = [path for path in build.sources("art") if path.suffix in (".svg", ".py")]
    pictures = [picture for source in sources for picture in read(source, build.source / "art")]
    seen = {}
    for picture in pictures:
        first = seen.setdefault((picture.folder, picture.name), picture)
        if first is not picture:
            raise ContentError(picture.source, f"{first.source} is also named '{picture.name}'")
    return pictures
