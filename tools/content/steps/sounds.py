"""The scripts of content/sounds become Ogg Vorbis files.

The `sounds()` of `sounds/FOLDER/script.py` yields (name, samples): one channel at 44.1 kHz, from -1 to 1.
"""

import numpy

from ..core import ContentError, Job, load_script, run_tool

RATE = 44100
QUALITY = 2
STREAM_SERIAL = 1  # the encoder would otherwise draw one at random


def encode(samples):
    pcm = numpy.round(samples * 32767).astype("<i2").tobytes()
    return run_tool("oggenc", "--quiet", "--raw", "--raw-chan", 1, "--raw-rate", RATE, "--quality", QUALITY,
                    "--serial", STREAM_SERIAL, "-", stdin=pcm)


def record(script):
    recordings = []
    for name, samples in load_script(script, script.parent.parent).sounds():
        if not 0 < numpy.abs(samples).max() <= 1:
            raise ContentError(script, f"'{name}' is silent or too loud")
        recordings.append((name, encode(samples)))
    return recordings


def build(build):
    scripts = build.sources("sounds", "*.py")
    shared = sorted((build.source / "sounds").rglob("_*.py"))
    for script, recordings in zip(scripts, build.run([Job(path, record, path, reads=shared) for path in scripts])):
        for name, data in recordings:
            build.write(f"assets/shared/{script.parent.name}/sounds/{name}.ogg", data)
