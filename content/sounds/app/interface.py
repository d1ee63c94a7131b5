"""What the buttons sound like."""

from _studio import glide, hertz, marimba, mix, peak, struck, wood_block


def rattle(frequency):
    return struck(frequency, 0.09, [(1, 1, 0.02), (1.47, 0.8, 0.015), (2.31, 0.6, 0.012), (3.4, 0.3, 0.008)])


def sounds():
    yield "CLIC", peak(mix([(0, wood_block(980)), (0, 0.4 * glide(420, 640, 0.06))]), 0.55)
    # A padlock is shaken, then two low notes say no.
    yield "LOCKED", peak(mix([(0, 0.4 * rattle(1900)), (0.05, 0.3 * rattle(2300)), (0.11, 0.35 * rattle(1700)),
                              (0.16, marimba(hertz("E4"), 0.3)), (0.34, marimba(hertz("C4"), 0.5))]), 0.65)
