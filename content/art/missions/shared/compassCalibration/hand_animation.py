"""A hand that swings and tips a phone along the figure of eight of InfiniteSign.svg."""

import math
from pathlib import Path

FRAMES = 12  # three seconds at four frames a second
WIDTH, HEIGHT = 300, 160
REACH_X, REACH_Y = 97, 26
TILT = 24  # degrees


def pictures():
    root, *drawing, _ = Path(__file__).with_name("_hand.svg").read_text().splitlines()
    style = root[root.index(" stroke="):]
    for frame in range(FRAMES):
        phase = 2 * math.pi * frame / FRAMES
        x = WIDTH / 2 + REACH_X * math.sin(phase)
        y = HEIGHT / 2 - REACH_Y * math.sin(2 * phase)
        turned_away = 1 - 0.2 * abs(math.sin(phase))
        pose = f"translate({x:.1f} {y:.1f}) rotate({TILT * math.sin(phase):.1f}) scale({turned_away:.2f} 1)"
        yield (f"missions$compassCalibration$HandAnimation{frame:04}",
               f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"{style}'
               f'<g transform="{pose}">{"".join(drawing)}</g></svg>')
