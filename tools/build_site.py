#!/usr/bin/python3
"""Puts the page, the program and the content together into a folder of static files."""

import argparse
import hashlib
import io
import json
import re
import shutil
import sys
from collections import defaultdict
from pathlib import Path

from PIL import Image, ImageOps

PAGE = Path(__file__).resolve().parent.parent / "src/hosts/web/page"
LOGO = "assets/shared/app/Logo.png"
ICON_SIDE = 192
ICON_GROUND = "#7fcdec"
LARGEST_DOWNLOAD = 15_000_000  # bytes, for all that one phone fetches

# A browser fetches this one by itself, and never through the cache that it fills.
SERVICE_WORKER = "service-worker.js"


def pack_of(name):
    """Each scale has a pack of its own, since a phone uses only one. The debug tools' files go into none."""
    if name.startswith("debug/"):
        return None
    scale = re.match(r"assets/(\dx)/", name)
    return f"{scale[1] if scale else 'shared'}.pack"


def draw_icon(logo):
    icon = Image.new("RGBA", (ICON_SIDE, ICON_SIDE), ICON_GROUND)
    icon.alpha_composite(ImageOps.pad(Image.open(logo).convert("RGBA"), icon.size, Image.LANCZOS))
    png = io.BytesIO()
    icon.save(png, "PNG", optimize=True)
    return png.getvalue()


def gather(program, app):
    """Returns the site's files by name, and for each pack the names and sizes of the files that follow one another in it."""
    files = {path.name: path.read_bytes() for path in [*sorted(PAGE.iterdir()), program, program.with_suffix(".wasm")]}
    files["logo.png"] = (app / LOGO).read_bytes()
    files["icon.png"] = draw_icon(app / LOGO)

    packs = defaultdict(list)
    for path in sorted(path for path in app.rglob("*") if path.is_file()):
        name = path.relative_to(app).as_posix()
        if pack := pack_of(name):
            packs[pack].append((name, path.stat().st_size))
    for pack, entries in packs.items():
        files[pack] = b"".join((app / name).read_bytes() for name, _ in entries)
    return files, packs


def describe_release(files, packs):
    version = hashlib.sha256(json.dumps(packs).encode() + b"".join(files.values())).hexdigest()[:16]
    sizes = {name: len(content) for name, content in files.items() if name != SERVICE_WORKER}
    release = {"cache": f"quillmont-{version}", "sizes": sizes, "packs": packs}
    return f"const RELEASE = {json.dumps(release, separators=(',', ':'))};\n".encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", type=Path, required=True, help="the script that Emscripten has made")
    parser.add_argument("--app", type=Path, required=True, help="the application directory")
    parser.add_argument("--out", type=Path, required=True, help="the folder to make")
    options = parser.parse_args()

    files, packs = gather(options.program, options.app)
    files["release.js"] = describe_release(files, packs)

    download = sum(map(len, files.values())) - len(files["1x.pack"])
    print(f"A phone downloads {download / 1e6:.1f} MB")
    if download > LARGEST_DOWNLOAD:
        sys.exit(f"error: that is more than {LARGEST_DOWNLOAD / 1e6:.0f} MB")

    shutil.rmtree(options.out, ignore_errors=True)
    options.out.mkdir(parents=True)
    for name, content in files.items():
        (options.out / name).write_bytes(content)


if __name__ == "__main__":
    main()
