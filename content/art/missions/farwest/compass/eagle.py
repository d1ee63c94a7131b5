"""The eagle that shows the way: one wing beat a second."""

from math import cos, sin, tau

from _animals import INK, eye, form, frame, group, line, oval, patch

FRAMES = 12
WIDTH, HEIGHT = 280, 200

BROWN = ("#cf9558", "#a8693a", "#7a4526")
DARK = ("#a8693a", "#7a4526", "#56301b")
WHITE = ("#ffffff", "#fffaf0", "#e3c99a")
GOLD = ("#ffeb8f", "#fdce1e", "#e0940f")

COVERTS = ("M0 -26C24 -34 44 -46 66 -42Q88 -38 84 -26Q88 -14 74 -14Q74 0 60 -4Q56 10 44 4Q38 16 26 8"
           "Q16 20 0 12Z")
# Where each flight feather grows (x, y), its angle from straight outwards, its length, and how much it fans.
FLIGHT_FEATHERS = [
    (10, -4, 88, 42, 0), (24, -6, 82, 46, 0.1), (38, -10, 73, 50, 0.2), (50, -15, 60, 54, 0.4),
    (58, -20, 44, 58, 0.6), (62, -25, 27, 62, 0.8), (64, -29, 10, 63, 1), (64, -33, -7, 58, 1.2),
]


def feather(name, length, colours):
    path = f"M0 -6L{length - 14} -9Q{length} -8 {length} 0Q{length - 2} 8 {length - 14} 9L0 6Z"
    return form(name, path, colours, line(f"M0 0H{length - 12}", colours[2]), shade=2, outline=2.5)


def wing(side, phase):
    # From above, a raised wing looks shorter. The tips trail behind the arm.
    span, sweep, trail = 0.86 + 0.14 * cos(phase), 8 * sin(phase), 10 * sin(phase - 1)
    feathers = [group(f"translate({x} {y}) rotate({angle + trail * fan:.1f})",
                      feather(f"flight{side}-{index}", length, DARK))
                for index, (x, y, angle, length, fan) in enumerate(FLIGHT_FEATHERS)]
    scallops = line("M22 -18q4 8 11 3M38 -24q5 8 12 2M55 -29q6 7 12 0M28 -5q5 6 10 1M46 -11q5 6 10 0", BROWN[2])
    return group(f"scale({side} 1) translate(9 0) rotate({sweep:.1f}) scale({span:.3f} 1)",
                 *feathers, form(f"coverts{side}", COVERTS, BROWN, scallops))


def tail(phase):
    spread = 13 + 2 * cos(phase)
    return [group(f"translate(0 34) rotate({90 + place * spread:.1f})", feather(f"tail{place}", 54, WHITE))
            for place in (-2, 2, -1, 1, 0)]


def body():
    return form("body", "M0 -44C28 -40 27 10 13 46L7 42L0 52L-7 42L-13 46C-27 10 -28 -40 0 -44Z", BROWN,
                line("M-11 -4q5 8 10 0M2 -4q5 8 10 0M-5 10q5 8 10 0M-5 25q5 8 10 0", BROWN[2]))


def head():
    """Rolled to one side, to show the hooked beak."""
    return [
        form("head", "M-2 -76C20 -76 22 -50 24 -24L14 -30L10 -18L3 -26L0 -15L-3 -26L-10 -18L-14 -30L-24 -24"
             "C-27 -48 -26 -76 -2 -76Z", WHITE, shade=3),
        form("beak", "M-13 -71C-16 -92 2 -99 19 -90Q11 -87 12 -80Q16 -72 13 -60Q2 -74 -13 -71Z", GOLD,
             line("M12 -83Q5 -80 8 -66"), patch(oval(-5, -79, 1.3, 2), GOLD[2]), shade=2, outline=2.6),
        eye(-5, -57, 7), line("M-11 -68Q-17 -60 -16 -48", INK, 3),
    ]


def pictures():
    for index in range(FRAMES):
        phase = tau * index / FRAMES
        bird = group(f"translate(0 {2 + 2 * sin(phase):.1f})",
                     *tail(phase), wing(-1, phase), wing(1, phase), body(), *head())
        yield f"eagle_{index:04}", frame(WIDTH, HEIGHT, [bird])
