"""The logo as a file of its own, for the first frame, when no atlas is loaded yet."""

from .. import images
from ..core import Job

SCALE = 3


def draw(source):
    return images.encode_palette_png(images.render_svg(source.read_text(encoding="utf-8"), SCALE))


def build(build):
    source = build.source / "art/preloader/Logo.svg"
    build.write("assets/shared/app/Logo.png", *build.run([Job(source, draw, source)]))
