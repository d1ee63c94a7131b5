"""The hero and what he picks up. Pitches are in the tune's key, G major, so they chime with it.

Each family has its own voice: coins are metal, diamonds glass, gems wood, peppers a rocket, bottles bubbles.
"""

import numpy as np
from _studio import (coin, echo, glass, glide, hertz, kick, marimba, mix, noise, peak, run, soften, times, trumpet,
                     wood_block)


def whoosh(seconds):
    return noise(seconds, 900, 4500) * np.sin(np.pi * times(seconds) / seconds) ** 2


def bubbles(pitches, step):
    return mix((index * step, glide(hertz(pitch) * 0.7, hertz(pitch) * 1.4, 0.09, harmonics=[1, 0.1]))
               for index, pitch in enumerate(pitches.split()))


def slide():
    """Boots on gravel. It loops, so everything in it repeats a whole number of times."""
    t = times(1)
    grit = 1 + 0.6 * noise(1, 15, 60, seed=4)
    return (noise(1, 500, 2600, seed=5) * grit + 0.5 * noise(1, 120, 400, seed=6)) * (1 + 0.15 * np.sin(10 * np.pi * t))


def fanfare():
    call = [(0, "D5", 0.11), (0.12, "G5", 0.11), (0.24, "B5", 0.11), (0.36, "D6", 0.22), (0.6, "B5", 0.11)]
    chord = [(0.72, pitch, 0.8) for pitch in ("G4", "D5", "B5", "D6")]
    return mix([*((start, trumpet(hertz(pitch), length)) for start, pitch, length in call),
                *((start, 0.45 * trumpet(hertz(pitch), length)) for start, pitch, length in chord),
                (0.72, 0.4 * run(glass, "G6 B6 D7 G7", 0.07, 0.7))])


def sounds():
    yield "JUMP", peak(glide(250, 620, 0.2, wobble=0.04), 0.5)
    yield "DOUBLE_JUMP", peak(mix([(0, glide(390, 780, 0.1)), (0.08, glide(580, 1250, 0.2, wobble=0.05)),
                                   (0, 0.3 * whoosh(0.25))]), 0.5)
    yield "SLIDE", peak(slide(), 0.8)
    yield "FAIL", peak(mix([(0, kick()), (0, 0.8 * wood_block(330)),
                            (0.06, glide(440, 165, 0.5, harmonics=[1, 0.6, 0.4, 0.2], wobble=0.06))]), 0.7)

    yield "COIN", peak(run(coin, "D6 G6", 0.045, 0.25), 0.35)
    yield "BIG_COIN", peak(echo(run(coin, "G5 D6 B5 G6 D6 B6", 0.05, 0.5), 0.2, 0.4), 0.55)
    yield "DIAMANT", peak(run(glass, "B6 E7", 0.03, 0.4), 0.35)
    yield "BIG_DIAMANT", peak(echo(run(glass, "E6 G6 B6 D7 E7 G7", 0.045, 0.7), 0.3, 0.5), 0.5)
    yield "GEM", peak(run(marimba, "D5 A5 D6", 0.05, 0.35), 0.5)
    yield "BIG_GEM", peak(echo(run(marimba, "G4 D5 G5 A5 D6 A5 D6 G6", 0.05, 0.6), 0.25, 0.4), 0.6)

    yield "SPEED", peak(mix([(0, whoosh(0.4)), (0, 0.6 * glide(300, 1500, 0.4, harmonics=[1, 0.5, 0.3]))]), 0.55)
    yield "BIG_SPEED", peak(mix([(0, kick()), (0, whoosh(0.85)),
                                 *((0.16 * index, 0.6 * glide(start, start * 4, 0.45, harmonics=[1, 0.5, 0.3]))
                                   for index, start in enumerate((196, 294, 490)))]), 0.65)
    yield "BOTTLE", peak(bubbles("D5 B4 G4", 0.1), 0.55)
    yield "BIG_BOTTLE", peak(mix([(0, bubbles("E5 D5 B4 A4 G4 E4", 0.09)),
                                  (0.55, glide(330, 200, 0.35, wobble=0.1))]), 0.65)
    yield "STAR", peak(soften(echo(fanfare(), 0.25, 0.7)), 0.75)
