"""Instruments and mixing. A sound is an array of samples; times are in seconds, pitches are names such as F#5."""

import numpy as np
from scipy import signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(pitch, transpose=0):
    semitone = SEMITONES[pitch[0]] + pitch.count("#") - pitch.count("b") + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone + transpose - 57) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def soften(sound, attack=0.002, release=0.03):
    """Fades both ends, which would click otherwise."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)


def noise(seconds, low, high, seed=0):
    """A band of noise whose end runs into its start, so that it can loop."""
    count = len(times(seconds))
    frequency = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))
    sound = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).randn(count)) * band, count)
    return sound / np.abs(sound).max()


def wave(frequencies, harmonics):
    """A tone that follows one frequency for each sample."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1)) / sum(harmonics)


def struck(frequency, seconds, partials):
    """A body left to ring. Each partial is (multiple of the frequency, level, seconds to fade by 1/e)."""
    t = times(seconds)
    sound = sum(level * np.sin(2 * np.pi * frequency * multiple * t) * np.exp(-t / fade)
                for multiple, level, fade in partials if frequency * multiple < RATE * 0.4)
    return soften(sound / np.abs(sound).max(), attack=0.001)


def plucked(frequency, seconds, place, fade, dullness):
    """A string, plucked at `place` along its length. High partials die first."""
    return struck(frequency, seconds, [(n, np.sin(n * np.pi * place) / n ** dullness, fade / n ** 0.7)
                                       for n in range(1, 15)])


def banjo(frequency, seconds):
    return plucked(frequency, seconds + 0.2, place=0.12, fade=0.28, dullness=0.9)


def guitar(frequency, seconds):
    return plucked(frequency, seconds + 0.05, place=0.21, fade=0.5, dullness=1.3)


def bass(frequency, seconds):
    # Rich enough in overtones to be heard on a phone's speaker, which cannot play its lowest one.
    return plucked(frequency, seconds, place=0.17, fade=0.45, dullness=1.35)


def _breathed(frequency, seconds, harmonics, vibrato, scoop):
    t = times(seconds)
    bend = 1 + vibrato * np.sin(2 * np.pi * 5.6 * t) * np.minimum(t / 0.35, 1) - scoop * np.exp(-t / 0.03)
    return soften(wave(frequency * bend, harmonics) * (0.75 + 0.25 * np.exp(-t / 0.25)), 0.025, 0.06)


def whistle(frequency, seconds):
    breath = 0.03 * soften(noise(seconds, frequency, frequency * 2), 0.02, 0.06)
    return _breathed(frequency, seconds, [1, 0.05, 0.015], vibrato=0.011, scoop=0.04) + breath


def harmonica(frequency, seconds):
    return 1.6 * _breathed(frequency, seconds, [1, 0.55, 0.7, 0.3, 0.3, 0.12, 0.08, 0.04], vibrato=0.005, scoop=0.025)


def trumpet(frequency, seconds):
    return 1.6 * _breathed(frequency, seconds, [0.7, 1, 0.8, 0.55, 0.35, 0.2, 0.1], vibrato=0.008, scoop=0.015)


def coin(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, seconds / 4), (2, 0.35, seconds / 6), (3.01, 0.2, seconds / 9)])


def glass(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, seconds / 4), (1.004, 0.6, seconds / 4), (2.76, 0.3, seconds / 10)])


def marimba(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, seconds / 4), (4, 0.4, seconds / 14), (9.2, 0.1, seconds / 30)])


def wood_block(frequency):
    return struck(frequency, 0.1, [(1, 1, 0.016), (1.58, 0.5, 0.009), (2.7, 0.3, 0.005)])


def glide(start, end, seconds, harmonics=(1, 0.25, 0.1), wobble=0):
    """A tone that slides from one frequency to another as it fades."""
    t = times(seconds)
    frequencies = start * (end / start) ** (t / seconds) * (1 + wobble * np.sin(2 * np.pi * 22 * t))
    return soften(wave(frequencies, harmonics) * np.exp(-1.5 * t / seconds), 0.004, seconds / 4)


def kick():
    t = times(0.2)
    return soften(wave(55 + 110 * np.exp(-t / 0.025), [1, 0.2]) * np.exp(-t / 0.06))


def brush():
    return soften(noise(0.16, 1200, 6000, seed=1) * np.exp(-times(0.16) / 0.04))


def spurs():
    return soften(noise(0.07, 6000, 11000, seed=2) * np.exp(-times(0.07) / 0.018))


def mix(events):
    """Adds up (start, sound) pairs."""
    events = [(round(start * RATE), sound) for start, sound in events]
    total = np.zeros(max(start + len(sound) for start, sound in events))
    for start, sound in events:
        total[start:start + len(sound)] += sound
    return total


def run(instrument, pitches, step, last):
    """Quick notes, `step` apart; the final one rings for `last` seconds."""
    *leading, final = pitches.split()
    notes = [(index * step, 0.8 * instrument(hertz(pitch), 3 * step)) for index, pitch in enumerate(leading)]
    return mix([*notes, (len(leading) * step, instrument(hertz(final), last))])


def echo(sound, amount, seconds):
    """The sound of a canyon."""
    reflections = noise(seconds, 300, 3500, seed=3) * np.exp(-6 * times(seconds) / seconds)
    reflections *= amount / np.sqrt(np.sum(reflections ** 2))
    return soften(mix([(0, sound), (0.025, signal.fftconvolve(sound, reflections))]), attack=0.0005)


def peak(sound, level):
    return sound * level / np.abs(sound).max()
