"""The runner games' tune, "The Quillmont Trot". A game lasts as long as it plays.

A section is a list of bars, each a chord and its melody. A note is PITCH:LENGTH in eighths, and - is a
rest. The bass, the guitar and the hooves are worked out from the chords.
"""

import functools

import numpy as np
import _studio as studio

BEATS_PER_MINUTE = 132
SWING = 0.07  # how late an off-beat eighth comes, in eighths

# The root and the other note of the bass, then the notes of the guitar.
CHORDS = {
    "G": ("G2 D3", "G3 B3 D4 G4"),
    "G7": ("G2 B2", "G3 B3 D4 F4"),
    "C": ("C3 G2", "G3 C4 E4 G4"),
    "D": ("D3 A2", "A3 D4 F#4 A4"),
    "D7": ("D3 A2", "A3 C4 D4 F#4"),
    "A7": ("A2 E3", "A3 C#4 E4 G4"),
    "B7": ("B2 F#2", "A3 B3 D#4 F#4"),
    "Am": ("A2 E3", "A3 C4 E4 A4"),
    "Em": ("E2 B2", "G3 B3 E4 G4"),
}

SADDLE_UP = [
    ("G", "-:8"),
    ("D7", "-:4 D5:1 E5:1 F#5:1 A5:1"),
]
SETTING_OUT = [
    ("G", "D5:2 G5:3 A5:1 B5:2"),
    ("G", "D6:3 B5:1 G5:2 B5:2"),
    ("C", "C6:2 E6:2 D6:1 C6:1 G5:2"),
    ("G", "B5:6 -:2"),
    ("G", "D5:2 G5:3 A5:1 B5:2"),
    ("Em", "E6:3 D6:1 B5:2 G5:2"),
    ("A7", "A5:2 B5:1 C#6:1 E6:2 C#6:2"),
    ("D7", "D6:6 -:2"),
]
HOMEWARD = [
    ("G", "D5:2 G5:3 A5:1 B5:2"),
    ("G7", "D6:3 B5:1 F6:2 D6:2"),
    ("C", "E6:2 G6:2 E6:1 D6:1 C6:2"),
    ("A7", "C#6:2 E6:2 A5:3 -:1"),
    ("G", "D6:3 B5:1 G5:2 B5:2"),
    ("D7", "A5:2 C6:1 B5:1 A5:2 F#5:2"),
    ("G", "G5:2 B5:1 A5:1 G5:4"),
    ("G", "-:4 G5:1 A5:1 B5:1 D6:1"),
]
CANYON = [
    ("Em", "E6:6 B5:2"),
    ("Em", "G6:3 F#6:1 E6:4"),
    ("D", "F#6:3 E6:1 D6:2 A5:2"),
    ("D", "D6:6 -:2"),
    ("C", "E6:3 D6:1 C6:2 G5:2"),
    ("G", "D6:3 C6:1 B5:2 G5:2"),
    ("Am", "A5:2 C6:2 E6:2 C6:2"),
    ("B7", "B5:4 D#6:2 F#6:2"),
]
HOEDOWN = [
    ("Em", "E6:1 B5:1 G5:1 B5:1 E6:1 G6:1 E6:1 B5:1"),
    ("C", "C6:1 G5:1 E5:1 G5:1 C6:1 E6:1 D6:1 C6:1"),
    ("A7", "C#6:1 A5:1 E5:1 A5:1 C#6:1 E6:1 G6:1 E6:1"),
    ("D7", "F#6:1 D6:1 C6:1 A5:1 F#5:1 A5:1 F#5:1 E5:1"),
]
LAST_FENCE = [
    ("C", "E6:2 C6:1 E6:1 G6:2 E6:2"),
    ("D7", "D6:2 A5:1 C6:1 D6:2 F#6:2"),
]
FINAL_CHORD, FINAL_NOTE = "G", "G5"

# Who plays the melody, as (instrument, semitones up, level).
WHISTLE = (studio.whistle, 0, 0.4)
BANJO = (studio.banjo, -12, 0.62)
HARMONICA = (studio.harmonica, -12, 0.42)
TRUMPET = (studio.trumpet, -12, 0.42)

# Each section with its players, and whether the drums and the banjo's rolls join in.
ARRANGEMENT = [
    (SADDLE_UP, [BANJO], False),
    (SETTING_OUT, [WHISTLE], False),
    (HOMEWARD, [HARMONICA], True),
    (CANYON, [TRUMPET], True),
    (HOEDOWN, [BANJO], False),
    (HOMEWARD, [WHISTLE, HARMONICA], True),
    (LAST_FENCE, [WHISTLE, TRUMPET], True),
]

EIGHTH = 30 / BEATS_PER_MINUTE
BANJO_ROLL = (0, 2, 3, 1, 2, 3, 1, 3)


@functools.cache
def note(instrument, pitch, eighths, transpose=0):
    return instrument(studio.hertz(pitch, transpose), eighths * EIGHTH)


def strum(chord, eighths):
    return studio.mix((0.009 * string, note(studio.guitar, pitch, eighths))
                      for string, pitch in enumerate(CHORDS[chord][1].split()))


def melody(bar, players):
    """Yields (eighth within the bar, sound), as `backing` does."""
    position = 0
    for word in bar.split():
        pitch, eighths = word.split(":")
        if pitch != "-":
            for instrument, transpose, level in players:
                yield position, level / len(players) ** 0.5 * note(instrument, pitch, int(eighths), transpose)
        position += int(eighths)
    if position != 8:
        raise ValueError(f"the bar '{bar}' has {position} eighths instead of 8")


def backing(chord, full_band):
    bass_notes, strings = (names.split() for names in CHORDS[chord])
    for half, pitch in zip((0, 4), bass_notes):
        yield half, 0.5 * note(studio.bass, pitch, 3)
        yield half + 2, 0.11 * strum(chord, 1)
        yield half + 3, 0.06 * strum(chord, 0.7)
        for eighth, frequency, level in ((0, 620, 0.2), (2, 880, 0.16), (3, 760, 0.12)):
            yield half + eighth, level * studio.wood_block(frequency)
        if full_band:
            yield half, 0.3 * studio.kick()
            yield half + 2, 0.2 * studio.brush()
    if full_band:
        for eighth, string in enumerate(BANJO_ROLL):
            yield eighth, 0.13 * note(studio.banjo, strings[string], 1)
            yield eighth, (0.09 if eighth % 2 else 0.05) * studio.spurs()


def performance():
    start = 0
    for section, players, full_band in ARRANGEMENT:
        for chord, bar in section:
            for eighth, sound in [*melody(bar, players), *backing(chord, full_band)]:
                yield (start + eighth + SWING * (eighth % 2)) * EIGHTH, sound
            start += 8
    for sound in (0.16 * strum(FINAL_CHORD, 6), 0.5 * note(studio.bass, CHORDS[FINAL_CHORD][0].split()[0], 6),
                  0.42 * note(studio.trumpet, FINAL_NOTE, 5), 0.3 * studio.kick()):
        yield start * EIGHTH, sound


def sounds():
    tune = studio.echo(studio.mix(performance()), 0.22, 1.1)
    # Rounding off the few highest peaks lets the whole be louder.
    yield "MUSIC", studio.peak(np.tanh(studio.peak(tune, 1.1)), 0.7)
