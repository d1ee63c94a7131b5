"""Jedrow, the hero of the runner games: one puppet, posed for five clips of 30 frames a second.

A frame is the hero's 184 by 180 bounds. His body stands on the line x = 92 and touches the ground
at y = 170. Angles are degrees, clockwise. Equal poses give equal pictures, which share their place
in the atlas: that is why long clips hold each drawing for two frames.
"""

import math
from typing import NamedTuple

WIDTH, HEIGHT = 184, 180
THIGH = SHIN = 17
UPPER_ARM, FOREARM = 15, 14
INK = "#3b2016"

# Each part is drawn around the joint that it turns on, facing right.
PARTS = """
<g id="boot">
  <path d="M-6 3 l-5 1.5" stroke-width="2"/>
  <circle cx="-12" cy="5" r="2.6" fill="#fdce1e" stroke-width="1.4"/>
  <path d="M-8 -10 Q0 -6 8 -10 L7 0 Q12 3 19 2 Q21 10 13 11 H3 L1 9.5 V11 H-7 Z" fill="#a8693a"/>
  <path d="M-6 8.5 H16" stroke="#7a4526" stroke-width="2.4"/>
  <path d="M-4 -5 V2 M9 4 l5 .6" stroke="#cf9558" stroke-width="2"/>
</g>
<g id="hand">
  <circle r="6.4" fill="#f3b98a"/>
  <path d="M-3.5 -1 Q-3 -3.5 0 -3.8" stroke="#ffdcb8" stroke-width="1.8"/>
  <path d="M1 1 l3.5 1 M0 3.4 l2 1.6" stroke-width="1.1"/>
</g>
<g id="torso">
  <path d="M-14 4 Q-19 -18 -12 -34 Q0 -40 13 -34 Q21 -16 15 4 Q0 10 -14 4 Z" fill="#4fb0e0"/>
  <path d="M-15 -3 Q-19 -20 -12 -34 L1 -36 Q8 -20 5 -3 Z" fill="#96582e" stroke-width="2"/>
  <path d="M12 -34 Q20 -20 17 -4 L13.5 -5 Q14 -22 9 -34 Z" fill="#7a4526" stroke-width="1.6"/>
  <path d="M-15 -4 Q0 0 17 -4 L15.5 4 Q0 9 -14.5 4 Z" fill="#5a3220" stroke-width="2"/>
  <rect x="5" y="-3.5" width="9" height="9" rx="2.5" fill="#fdce1e" stroke-width="1.6"/>
</g>
<path id="badge" d="M0 -7.5 L2.2 -3.8 H6.5 L4.4 0 L6.5 3.8 H2.2 L0 7.5 L-2.2 3.8 H-6.5 L-4.4 0 L-6.5 -3.8 H-2.2 Z" fill="#fdce1e" stroke-width="1.3"/>
<g id="scarf">
  <path d="M-15 -4 Q0 -8 16 -4 Q17 5 9 13 Q-8 8 -15 2 Z" fill="#d63c2f" stroke-width="2.2"/>
  <path d="M-4 4 Q5 7 12 3" stroke="#9c2322" stroke-width="1.6"/>
</g>
<g id="scarf-tails" stroke-width="2.2">
  <path d="M0 0 Q-8 11 -21 8 Q-13 -1 0 0 Z" fill="#9c2322"/>
  <path d="M0 0 Q-10 -11 -26 -4 Q-13 5 0 0 Z" fill="#d63c2f"/>
</g>
<g id="head">
  <path d="M-18 -20 Q-33 -12 -31 2 L-27 0 Q-29 9 -24 14 L-14 10 Z" fill="#e0701f"/>
  <path d="M-22 -12 Q-20 -28 2 -28 Q24 -28 25 -12 C29 10 21 25 3 25 C-16 25 -24 10 -22 -12 Z" fill="#f3b98a"/>
  <path d="M-20 -18 H23 L23.5 -13 Q0 -17 -20 -10 Z" fill="#d68e60" stroke="none"/>
  <path d="M-22 -20 H-8 Q-9 -13 -13 -10 L-13 1 L-21 1 Z" fill="#e0701f" stroke-width="1.6"/>
  <circle cx="-20" cy="4" r="5.8" fill="#f3b98a" stroke-width="2.2"/>
  <path d="M-19 2 q-3 1 -1 4" stroke="#d68e60" stroke-width="1.6"/>
  <ellipse cx="-7" cy="6" rx="4.5" ry="3" fill="#f2947a" stroke="none"/>
</g>
<g id="moustache" stroke-width="1.8">
  <path d="M12 8 C5 5 1 13 -7 7 C-9 17 4 20 12 14 C20 19 33 16 32 5 C26 12 20 5 12 8 Z" fill="#f2862b"/>
  <path d="M0 12.5 Q4 12.5 7 10.5" stroke="#ffb35c" stroke-width="1.4"/>
  <ellipse cx="13" cy="5.5" rx="5.6" ry="4.4" fill="#f0a47c"/>
  <circle cx="11.5" cy="4.2" r="1.3" fill="#ffdcb8" stroke="none"/>
</g>
<g id="eyes" stroke-width="1.5">
  <ellipse cx="2" cy="-4" rx="5.8" ry="7" fill="#fff"/>
  <ellipse cx="17.5" cy="-4" rx="5" ry="6.6" fill="#fff"/>
  <ellipse cx="4" cy="-3.5" rx="3" ry="4" fill="#23395b" stroke="none"/>
  <ellipse cx="19" cy="-3.5" rx="2.8" ry="3.8" fill="#23395b" stroke="none"/>
  <path d="M3 -5.3 h.1 M18 -5.3 h.1" stroke="#fff" stroke-width="2.2"/>
</g>
<g id="face-smile">
  <use href="#eyes"/>
  <path d="M-4 -13 Q1 -16 7 -13.5 M14 -13.5 Q18 -15.5 22 -13" stroke="#a8480f" stroke-width="2.6"/>
  <path d="M4 16 Q10 26 18 16 Z" fill="#fffaf0" stroke-width="1.5"/>
</g>
<g id="face-keen">
  <use href="#eyes"/>
  <path d="M-4 -13.5 L8 -10.5 M13 -10.5 L23 -13" stroke="#a8480f" stroke-width="3"/>
  <path d="M4 16 Q10 26 18 16 Z" fill="#fffaf0" stroke-width="1.5"/>
</g>
<g id="face-cheer">
  <use href="#eyes"/>
  <path d="M-4 -13 Q1 -18 7 -14.5 M14 -14.5 Q18 -17.5 22 -13" stroke="#a8480f" stroke-width="2.6"/>
  <path d="M2 14 C3 27 18 27 19 14 Z" fill="#7d1d1d" stroke-width="1.5"/>
  <ellipse cx="10" cy="21" rx="4" ry="1.8" fill="#f48aa8" stroke="none"/>
</g>
<g id="face-ouch">
  <path d="M-3 -9 L6 -4 L-3 0 M23 -9 L15 -4 L23 -1" stroke-width="2.4"/>
  <path d="M-4 -12 L7 -16 M14 -16 L22 -12" stroke="#a8480f" stroke-width="2.6"/>
  <ellipse cx="11" cy="19" rx="4.5" ry="4.5" fill="#7d1d1d" stroke-width="1.5"/>
</g>
<g id="hat">
  <path d="M-22 -4 C-26 -20 -21 -34 -11 -34 C-5 -34 -3 -29 2 -29 C7 -29 8 -34 14 -33 C23 -32 26 -18 24 -4 Z" fill="#fbeccb"/>
  <path d="M15 -31 C22 -28 24 -18 22.5 -6 H15 Q19 -20 15 -31 Z" fill="#e3c99a" stroke="none"/>
  <path d="M-18 -17 Q-18 -27 -12 -29" stroke="#fff" stroke-width="2.6"/>
  <path d="M2 -28 Q3 -23 1 -19" stroke="#e3c99a" stroke-width="2"/>
  <path d="M-23 -12 Q0 -7 24.5 -12 L24 0 H-22 Z" fill="#a8693a" stroke-width="2"/>
  <path d="M-46 -13 C-36 -13 -30 -3 0 -3 C30 -3 38 -14 48 -15 C52 -2 30 5 0 5 C-28 5 -49 1 -46 -13 Z" fill="#fbeccb"/>
  <path d="M-26 1 Q10 5 34 -1 Q43 -4 46 -9" stroke="#e3c99a" stroke-width="2.6"/>
</g>
<path id="spark" d="M0 -7 L2 -2.5 L7 -2 L3.2 1.3 L4.3 6 L0 3.5 L-4.3 6 L-3.2 1.3 L-7 -2 L-2 -2.5 Z" fill="#fdce1e" stroke-width="1.4"/>
<path id="dust" d="M-11 0 A5 5 0 0 1 -7 -8 A7 7 0 0 1 6 -9 A5 5 0 0 1 11 0 Z" fill="#fffaf0" stroke="#e3c99a" stroke-width="1.5"/>
"""


class Pose(NamedTuple):
    hip: tuple = (92, 126)
    lean: float = 0
    nod: float = 0  # of the head, against the upright
    hat: tuple = (0, -4)  # how far it has left the head, and its tilt
    near_foot: tuple = (82, 159, 0)  # the ankle's x and y, and the boot's angle
    far_foot: tuple = (102, 159, 0)
    near_arm: tuple = (42, -42)  # upper arm and forearm, from hanging straight down
    far_arm: tuple = (-42, 20)
    scarf: float = -40
    face: str = "smile"
    dust: int = 0  # 0 for none, else which of the three drawings
    sparks: float = 0  # 0 for none, else how far they have circled


def mix(a, b, share):
    """The pose, or the piece of one, that lies a share of the way from a to b."""
    if isinstance(a, Pose):
        return Pose(*(mix(x, y, share) for x, y in zip(a, b)))._replace(dust=0)
    if isinstance(a, tuple):
        return tuple(mix(x, y, share) for x, y in zip(a, b))
    if isinstance(a, str):
        return a if share < 0.5 else b
    return a + (b - a) * share


def between(a, b, count):
    return [mix(a, b, (step + 1) / (count + 1)) for step in range(count)]


def on_twos(poses):
    return [pose for pose in poses for _ in range(2)]


def offset(origin, x, y, angle):
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return origin[0] + x * cos - y * sin, origin[1] + x * sin + y * cos


def part(name, at, angle=0, scale=1):
    return f'<use href="#{name}" transform="translate({at[0]:.1f} {at[1]:.1f}) rotate({angle:.1f}) scale({scale})"/>'


def limb(joints, width, colour, light):
    path = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in joints)
    return [
        f'<path d="{path}" stroke-width="{width + 5}"/>',
        f'<path d="{path}" stroke="{colour}" stroke-width="{width}"/>',
        f'<path d="{path}" stroke="{light}" stroke-width="{width - 4}" transform="translate(-1.2 -1.2)"/>',
    ]


def leg(hip, foot, colour, light):
    """The knee bends forwards by as much as the ankle's distance from the hip leaves it."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    bend = math.degrees(math.acos(min(1, math.hypot(dx, dy) / (THIGH + SHIN))))
    knee = offset(hip, THIGH, 0, math.degrees(math.atan2(dy, dx)) - bend)
    return limb([hip, knee, offset(foot, 0, -4, foot[2])], 12, colour, light) + [part("boot", foot, foot[2])]


def arm(shoulder, angles, colour, light):
    elbow = offset(shoulder, 0, UPPER_ARM, angles[0])
    hand = offset(elbow, 0, FOREARM, angles[1])
    return limb([shoulder, elbow, hand], 8.5, colour, light) + [part("hand", hand)]


def draw(pose):
    def on_body(x, y):
        return offset(pose.hip, x, y, pose.lean)

    head = offset(on_body(1, -35), 0, -21, pose.nod)
    lines = arm(on_body(10, -27), pose.far_arm, "#2f7cab", "#3f97c9")
    lines += leg(on_body(5, 2), pose.far_foot, "#23395b", "#2f4a72")
    lines += leg(on_body(-5, 2), pose.near_foot, "#2f4a72", "#46699a")
    lines += [part("scarf-tails", on_body(-13, -35), pose.scarf), part("torso", pose.hip, pose.lean)]
    lines += [part("badge", on_body(1, -16), pose.lean), part("scarf", on_body(0, -33), pose.lean)]
    lines += [part(name, head, pose.nod) for name in ("head", f"face-{pose.face}", "moustache")]
    lines += [part("hat", offset(head, 0, -21 - pose.hat[0], pose.nod), pose.nod + pose.hat[1])]
    lines += arm(on_body(-11, -26), pose.near_arm, "#3f97c9", "#62bfe8")
    if pose.dust:
        for puff, (x, size) in enumerate(((176, 0.6), (62, 0.6), (40, 0.9))):
            lines.append(part("dust", (x - 5 * pose.dust, 172), 0, size + 0.15 * ((pose.dust + puff) % 3)))
    if pose.sparks:
        for spark in range(3):
            turn = math.radians(pose.sparks + 120 * spark)
            lines.append(part("spark", (head[0] + 46 * math.cos(turn), head[1] - 24 + 13 * math.sin(turn)), pose.sparks))
    body = "\n".join(lines)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">\n<defs>{PARTS}</defs>\n'
        f'<g fill="none" stroke="{INK}" stroke-width="2.8" stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>\n</svg>'
    )


# One foot's way through a stride: it lands, carries, pushes off, swings through and reaches out.
STRIDE = [(112, 158, -14), (92, 159, 0), (69, 152, 42), (60, 134, 100), (80, 140, 70), (108, 141, 10), (121, 146, -32)]
RUN_FRAMES = 14


def running(phase):
    def foot(at):
        index, share = divmod(at % 1 * len(STRIDE), 1)
        return mix(STRIDE[int(index)], STRIDE[(int(index) + 1) % len(STRIDE)], share)

    swing = math.cos(2 * math.pi * (phase + 0.08))
    bounce = math.cos(4 * math.pi * (phase - 0.13))
    trailing = math.sin(4 * math.pi * (phase - 0.13))
    return Pose(
        hip=(88, 124 + 3.5 * bounce),
        lean=13,
        nod=4 + 2 * trailing,
        hat=(1 - trailing, -7 - 2 * trailing),
        near_foot=foot(phase),
        far_foot=foot(phase + 0.5),
        near_arm=(20 + 58 * swing, -62 + 62 * swing),
        far_arm=(-5 - 58 * swing, -75 - 50 * swing),
        scarf=8 + 14 * trailing,
    )


STAND = Pose()
READY = Pose((88, 133), 22, 6, (0, -2), (72, 157, 20), (104, 159, 0), (80, 10), (-50, -120), -10, "keen")
LAUNCH = Pose((90, 122), 4, -6, (-2, -4), (78, 158, 55), (98, 152, 35), (50, 20), (-110, -140), -50, "cheer")
SOAR = Pose((90, 122), 6, -8, (0, -8), (66, 148, 75), (116, 134, 5), (80, 40), (-105, -150), -25, "cheer")
TUCK = Pose((90, 126), 10, 0, (3, -10), (88, 147, 25), (117, 140, -15), (100, 80), (-90, -110), 5, "cheer")
FALL = Pose((90, 128), 2, 4, (9, -12), (82, 160, 22), (113, 154, -12), (105, 135), (-100, -135), 40, "cheer")
DUCK = Pose((90, 141), 10, 4, (0, -2), (82, 159, 0), (110, 159, -8), (70, 20), (-50, -90), 0, "keen")
GLIDE = Pose((106, 157), -66, -32, (-2, -10), (132, 160, -62), (141, 152, -70), (50, 85), (-110, -95), 5, "keen")
JOLT = Pose((96, 126), -16, -16, (8, -14), (104, 159, -15), (126, 142, -50), (95, 130), (-110, -140), 20, "ouch")
REEL = Pose((86, 130), 24, 14, (2, 10), (66, 148, 60), (104, 159, 0), (110, 70), (-70, -60), 10, "ouch")


def slide():
    """The game holds frame 18 for as long as the slide lasts; the frames after it get him up."""
    down = [mix(running(0), DUCK, 0.6), DUCK, *between(DUCK, GLIDE, 2)]
    low = [GLIDE._replace(dust=1 + step // 2 % 3, scarf=8 * (step // 2 % 3)) for step in range(15)]
    return down + low + [*reversed(down)]


def hit():
    poses = [mix(running(0), JOLT, 0.7), JOLT, *between(JOLT, REEL, 2), REEL, mix(REEL, running(0), 0.45)]
    return on_twos(pose._replace(sparks=20 + 35 * step) for step, pose in enumerate(poses))


def jump():
    """Lasts nearly the second that a jump on level ground takes."""
    rise = [LAUNCH, mix(LAUNCH, SOAR, 0.5), SOAR, SOAR._replace(scarf=-5), SOAR]
    drop = [FALL, FALL._replace(scarf=60), FALL, mix(FALL, running(0), 0.5)]
    return on_twos(rise + [mix(SOAR, TUCK, 0.5), TUCK, TUCK, *between(TUCK, FALL, 2)] + drop)


def pictures():
    clips = {
        "Start": [STAND, *on_twos([mix(STAND, READY, 0.5), READY]), running(0)],
        "Run": [running(frame / RUN_FRAMES) for frame in range(RUN_FRAMES)],
        "Hit": hit(),
        "Slide": slide(),
        "Jump": jump(),
    }
    for clip, poses in clips.items():
        for frame, pose in enumerate(poses):
            yield f"Jedrow{clip} instance 1{frame:04}", draw(pose)
