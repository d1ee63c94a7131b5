#!/usr/bin/python3
"""Builds the application directory from the sources in content/."""

import argparse
import importlib
import os
import sys
import time
from pathlib import Path

from content.core import Build, ContentError

ROOT = Path(__file__).resolve().parent.parent

# Modules of content/steps, each with a function `build(build)`. They do not depend on one another.
STEPS = [
    "data",
    "atlases",
    "launch_logo",
    "meshes",
    "sky",
    "levels",
    "fonts",
    "text",
    "slides",
    "park",
    "sounds",
]


def parse_arguments(arguments):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/app", help="the application directory")
    parser.add_argument("--source", type=Path, default=ROOT / "content", help="the folder of sources")
    parser.add_argument("--only", action="append", choices=STEPS, help="run this step alone; may be repeated")
    parser.add_argument("--server", default="https://localhost", help="base address of the game server")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many processes work at once")
    return parser.parse_args(arguments)


def main(arguments=None):
    options = parse_arguments(arguments)
    settings = {"server": options.server.rstrip("/")}
    try:
        with Build(options.source, options.out, settings, options.jobs) as build:
            for name in options.only or STEPS:
                started = time.monotonic()
                changed = build.run_step(name, importlib.import_module(f"content.steps.{name}").build)
                if changed:
                    print(f"{name}: {changed} files in {time.monotonic() - started:.1f} s", flush=True)
    except ContentError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
