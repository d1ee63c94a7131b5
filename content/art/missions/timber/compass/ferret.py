"""The ferret that shows the way: it scampers on the spot, two strides a second."""

from math import cos, sin, tau

from _animals import INK, eye, form, frame, group, line, oval, patch

FRAMES = 12
WIDTH, HEIGHT = 130, 320

FUR = ("#cf9558", "#a8693a", "#7a4526")
DARK = ("#8d5633", "#6b3c22", "#4d2a18")
CREAM = ("#ffffff", "#fbeccb", "#e3c99a")
PINK = ("#ffc4d2", "#f48aa8", "#cc5a83")
RED = ("#f2705a", "#d63c2f", "#9c2322")

# Half widths along the spine, as (y, half width).
BODY = [(-96, 14), (-76, 20), (-54, 25), (-28, 23), (0, 24), (28, 30), (52, 28), (68, 12)]
TAIL = [(52, 7), (72, 9), (92, 14), (114, 16), (134, 11), (154, 1)]
# Shoulders and hips: y, side, and the share of a stride by which the leg lags.
LEGS = [(-52, -1, 0), (-52, 1, 0.5), (40, -1, 0.5), (40, 1, 0)]


def sway(y, phase):
    """A wave runs down the spine and grows towards the tail; the head keeps its aim."""
    return (y + 110) * 0.05 * sin(phase - y / 45)


def silhouette(widths, phase):
    points = [(sway(y, phase) + half, y) for y, half in widths]
    points += [(sway(y, phase) - half, y) for y, half in reversed(widths)]
    curves = [(x, y, (x + next_x) / 2, (y + next_y) / 2)
              for (x, y), (next_x, next_y) in zip(points, points[1:] + points[:1])]
    return "M{2:.1f} {3:.1f}".format(*curves[-1]) + "".join(
        "Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*curve) for curve in curves) + "Z"


def leg(y, side, lag, phase):
    angle = 72 + 42 * cos(phase + lag * tau)
    paw = form(f"leg{y}{side}", "M-9 4L-7 -22C-14 -42 14 -42 7 -22L9 4Z", DARK,
               line("M-3 -37V-31M3 -37V-31", CREAM[2]), shade=2)
    return group(f"translate({sway(y, phase) + side * 16:.1f} {y}) scale({side} 1) rotate({angle:.1f})", paw)


def trunk(phase):
    tufts = [line(f"M{sway(y, phase) + x - 4:.1f} {y}l4 7l4 -7", FUR[0])
             for x, y in ((0, -40), (-2, -18), (3, 4), (-6, 24), (8, 34))]
    saddle = silhouette([(y, half * 0.5) for y, half in BODY], phase)
    return [form("tail", silhouette(TAIL, phase), DARK),
            form("body", silhouette(BODY, phase), FUR, patch(saddle, "#8d5633"), *tufts, shade=5)]


def head(phase):
    sniff = sin(2 * phase)
    ears = [form(f"ear{side}", oval(side * 27, -91, 11, 11), CREAM, patch(oval(side * 28, -92, 6, 6), PINK[1]), shade=2)
            for side in (-1, 1)]
    mask = patch("M-34 -104Q-30 -128 -10 -125Q0 -120 10 -125Q30 -128 34 -104Q14 -96 0 -110Q-14 -96 -34 -104Z", DARK[1])
    whiskers = [group(f"scale({side} 1) rotate({4 * sniff:.1f} 8 -134)",
                      line("M10 -135L34 -146M12 -132L38 -136", INK, 1.3)) for side in (-1, 1)]
    return [
        form("scarf", "M-24 -88H24Q22 -68 0 -54Q-22 -68 -24 -88Z", RED, shade=2),
        *ears,
        form("head", "M0 -147C12 -147 15 -134 23 -125C40 -104 28 -78 0 -78C-28 -78 -40 -104 -23 -125"
             "C-15 -134 -12 -147 0 -147Z", CREAM, patch(oval(0, -76, 22, 18), FUR[0]), mask, shade=3),
        eye(-13, -113, 7), eye(13, -113, 7), *whiskers,
        form("nose", oval(0, round(-146 - sniff, 1), 7, 5.5), PINK, shade=1, outline=2.2),
    ]


def pictures():
    for index in range(FRAMES):
        phase = tau * index / FRAMES
        legs = [leg(*joint, phase) for joint in LEGS]
        yield f"ferret_{index:04}", frame(WIDTH, HEIGHT, [*legs, *trunk(phase), *head(phase)])
