"""content/levels/THEME.level becomes the runner's level file. content/levels/README.md describes the source.

In a source, heights count up from the floor. In the game y counts down, and the floor lies at FLOOR_Y.
"""

import json
import math
import xml.etree.ElementTree as ElementTree
from collections import namedtuple
from contextlib import contextmanager

from .. import pictures
from ..core import ContentError

FLOOR_Y = 700
WORLD_BOTTOM = 900
FIRST, LAST = "firstPattern", "lastPattern"

# How the pictures meet the physics, in game units.
FLOOR_RISE = 16  # a floor picture begins this far above the surface
FLOOR_DEPTH = 400  # so that a falling hero cannot slip under the far side of a gap
EDGE_INSET = 18  # the floor's tiles end under the edge picture
TILE_OVERLAP = 1
FOOTING = 8  # what stands on a surface sinks this far into its picture
LEDGE_THICKNESS = 14
LEDGE_POSTS = 40  # from a ledge's end
BLOCK_HEIGHT = 104
SLIDE_CLEARANCE = 118  # the hero is 160 high, and 50 while he slides
CHEST_HEIGHT = 80  # of a collectible, over the feet of the hero who takes it
ROW_STEP = 80
JUMP_HEIGHT, JUMP_LENGTH = 290, 450
ARC_OFFSETS = (-175, -105, 0, 105, 175)

# What keeps a level fair. Equal speed factors count once, so the hero never runs slower than SLOW
# (a jump is then 330 long) nor faster than FAST (550 long).
SLOW, FAST = 0.75, 1.2
STUMBLE_SECONDS = 1.2
WIDEST_HOLE = 220
BREATHING_SPACE = 600  # between two hazards; half of it lies at each end of a pattern
LANDING_SPACE = 500  # without a hazard, after the end of a high ledge
SHORTEST_TREAD = 480  # of a stair of blocks: room to land and to jump again without stopping
HIGHEST_BRIDGE = 100  # a ledge up to this height is a way across a gap
START_STRETCH = 1400  # the hero starts at 437, and needs two seconds to gather speed

Collectible = namedtuple("Collectible", "picture speed seconds", defaults=(1, 0))
COLLECTIBLES = {
    "silverCoin": Collectible("SilverCoinImage"),
    "coin": Collectible("CoinImageFront"),
    "coinBig": Collectible("CoinBigImageFront"),
    "diamond": Collectible("DiamondItemImageFront"),
    "diamondBig": Collectible("DiamondBigItemImageFront"),
    "gem": Collectible("GemImage"),
    "gemBig": Collectible("GemBigImage"),
    "pepper": Collectible("PepperImage", FAST, 4),
    "pepperBig": Collectible("PepperBigImage", FAST, 8),
    "poison": Collectible("PoisonImage", SLOW, 3),
    "poisonBig": Collectible("PoisonBigImage", SLOW, 6),
}

# The game draws items in the order of the file.
POSTS, DECOR, FLOOR, PLATFORMS, OBSTACLES, PICKUPS = range(6)

Art = namedtuple("Art", "name width height")
Obstacle = namedtuple("Obstacle", "art lift left right low high")
Span = namedtuple("Span", "left right")


def placed(art, x, y, width=None, height=None):
    bounds = {"x": x, "y": y, "width": width or art.width, "height": height or art.height}
    return {"name": art.name, "bounds": {key: round(value, 2) for key, value in bounds.items()}}


def box(left, top, right, bottom):
    return {"type": "Rectangle", "x": round((left + right) / 2, 2), "y": round((top + bottom) / 2, 2),
            "width": round(right - left, 2), "height": round(bottom - top, 2), "rotation": 0}


def item(x, y, width, height, back, front=(), shape=None, kind="", collectible="", speed=1, seconds=0):
    return {"shapes": [shape] if shape else [], "bodyType": "static" if shape else "", "itemType": kind,
            "collectibleType": collectible, "x": round(x, 2), "y": round(y, 2), "width": width, "height": height,
            "rotation": 0, "name": None, "playerSpeedMultiplier": speed, "effectTime": seconds, "collectScore": 0,
            "tapScore": 0, "frontTextures": list(front), "backTextures": list(back)}


def number(text):
    if not math.isfinite(float(text)):
        raise ValueError(f"'{text}' is not a number")
    return int(text) if text.lstrip("-").isdigit() else float(text)


def number_range(text):
    low, high = (number(end) for end in text.split(".."))
    if low > high:
        raise ValueError(f"the range {text} runs backwards")
    return low, high


def without(spans, cut):
    pieces = [Span(*piece) for span in spans
              for piece in ((span.left, min(span.right, cut.left)), (max(span.left, cut.right), span.right))]
    return [piece for piece in pieces if piece.left < piece.right]


class Pattern:
    """A slice of level. The methods named in COMMANDS are the words of its source."""

    COMMANDS = ("gap", "ledge", "blocks", "obstacle", "decor", "one", "row", "arc")

    def __init__(self, level, name, width):
        self.level, self.name, self.width = level, name, width
        self.items = []  # (layer, item)
        self.gaps, self.bridges, self.walls, self.obstacles, self.drops = [], [], [], [], []
        self.storey_starts = {}  # of the blocks laid last on each storey

    def gap(self, x, width):
        self.gaps.append(Span(x, x + width))

    def ledge(self, x, height, count=1):
        art, post = self.level.art("level$Ledge"), self.level.art("level$Post")
        width, y = count * art.width, FLOOR_Y - height
        boards = [placed(art, index * art.width, -FOOTING) for index in range(count)]
        posts = [placed(post, at - post.width / 2, LEDGE_THICKNESS, height=WORLD_BOTTOM - y)
                 for at in (LEDGE_POSTS, width - LEDGE_POSTS)]
        self.items.append((POSTS, item(x, y, width, WORLD_BOTTOM - y, posts)))
        self.items.append((PLATFORMS, item(x, y, width, LEDGE_THICKNESS, boards,
                                           shape=box(0, 0, width, LEDGE_THICKNESS), kind="oneWayPlatform")))
        if height <= HIGHEST_BRIDGE:
            self.bridges.append(Span(x, x + width))
        else:
            self.drops.append(x + width)

    def blocks(self, x, count, storey=1):
        if storey > 1 and x - self.storey_starts.get(storey - 1, x) < SHORTEST_TREAD:
            raise ValueError(f"storey {storey} must begin {SHORTEST_TREAD} after the one below")
        self.storey_starts[storey] = x
        art = self.level.art("level$Block")
        width = count * art.width
        stack = [placed(art, index * art.width, BLOCK_HEIGHT + 2 - art.height) for index in range(count)]
        self.items.append((PLATFORMS, item(x, FLOOR_Y - storey * BLOCK_HEIGHT, width, BLOCK_HEIGHT, stack,
                                           shape=box(0, 0, width, BLOCK_HEIGHT), kind="platform")))
        if storey == 1:
            self.walls.append(Span(x, x + width))

    def obstacle(self, name, x):
        if name not in self.level.obstacles:
            raise ValueError(f"no hurdle or overhead is named '{name}'")
        art, lift, left, right, low, high = self.level.obstacles[name]
        origin, top = x - (left + right) / 2, lift + art.height - FOOTING
        self.items.append((OBSTACLES, item(origin, FLOOR_Y - top, art.width, art.height, [placed(art, 0, 0)],
                                           shape=box(left, top - high, right, top - low), kind="obstacle",
                                           speed=SLOW, seconds=STUMBLE_SECONDS)))
        self.obstacles.append(Span(origin + left, origin + right))

    def decor(self, name, x):
        art = self.level.art(f"decor${name}")
        self.items.append((DECOR, item(x - art.width / 2, FLOOR_Y - art.height, art.width, art.height,
                                       [placed(art, 0, 0)])))

    def one(self, kind, x, height=0):
        if kind not in COLLECTIBLES:
            raise ValueError(f"no collectible is named '{kind}'")
        picture, speed, seconds = COLLECTIBLES[kind]
        art = self.level.art(f"collectibles$images${picture}")
        side, halo = art.width, art.width * 0.35
        glow = placed(self.level.art("collectibles$images$ItemHighlight"), -halo, -halo, *[side + 2 * halo] * 2)
        shape = {"type": "Circle", "x": side / 2, "y": side / 2, "radius": side / 2}
        self.items.append((PICKUPS, item(x - side / 2, FLOOR_Y - height - CHEST_HEIGHT - side / 2, side, side, [glow],
                                         [placed(art, 0, 0)], shape, "collectible", kind, speed, seconds)))

    def row(self, kind, x, height, count):
        for index in range(count):
            self.one(kind, x + index * ROW_STEP, height)

    def arc(self, kind, x, height=0, summit=None):
        for offset in ARC_OFFSETS:
            rise = JUMP_HEIGHT * (1 - (2 * offset / JUMP_LENGTH) ** 2)
            self.one(summit if summit and offset == 0 else kind, x + offset, height + rise)

    def floors(self):
        spans = [Span(0, self.width)]
        for gap in self.gaps:
            spans = without(spans, gap)
        return spans

    def floor_item(self, span):
        tile, left_edge, right_edge = (self.level.art(f"level${name}") for name in ("Floor", "EdgeLeft", "EdgeRight"))
        width = span.right - span.left
        start = EDGE_INSET if span.left > 0 else 0
        end = width - (EDGE_INSET if span.right < self.width else 0)
        count = max(1, round((end - start) / tile.width))
        step = (end - start) / count
        back = [placed(tile, start + index * step, -FLOOR_RISE, step + TILE_OVERLAP) for index in range(count)]
        if span.left > 0:
            back.append(placed(left_edge, 0, -FLOOR_RISE))
        if span.right < self.width:
            back.append(placed(right_edge, width - right_edge.width, -FLOOR_RISE))
        return item(span.left, FLOOR_Y, width, FLOOR_DEPTH, back, shape=box(0, 0, width, FLOOR_DEPTH), kind="platform")

    def check(self):
        """Refuses what a child could not pass, whichever patterns come before and after."""
        holes = self.gaps
        for bridge in self.bridges:
            holes = without(holes, bridge)
        for hole in holes:
            if hole.right - hole.left > WIDEST_HOLE:
                raise ValueError(f"the hole at {hole.left:g} is wider than {WIDEST_HOLE}")

        hazards = sorted(holes + self.walls + self.obstacles)
        if self.name == LAST and (hazards or self.gaps):
            raise ValueError("the last pattern must be flat and safe")
        if self.name == FIRST and min([self.width] + [hazard.left for hazard in hazards]) < START_STRETCH:
            raise ValueError(f"the first pattern must be safe up to {START_STRETCH}")
        margin = BREATHING_SPACE / 2
        before, after = Span(-margin, -margin), Span(self.width + margin, self.width + margin)
        for first, second in zip([before] + hazards, hazards + [after]):
            if second.left - first.right < BREATHING_SPACE:
                raise ValueError(f"less than {BREATHING_SPACE} lies between {first.right:g} and {second.left:g}")
        for drop in self.drops:
            if any(hazard.right > drop and hazard.left < drop + LANDING_SPACE for hazard in hazards + [after]):
                raise ValueError(f"the ledge that ends at {drop:g} drops the hero into danger")

        for layer, entry in self.items:
            left, right = entry["x"], entry["x"] + entry["width"]
            if left < 0 or right > self.width:
                raise ValueError(f"the item at {left:g} reaches out of the pattern")
            if layer == DECOR and not any(floor.left <= left and right <= floor.right for floor in self.floors()):
                raise ValueError(f"the decoration at {left:g} hangs over a gap")

    def to_json(self):
        self.check()
        layered = self.items + [(FLOOR, self.floor_item(span)) for span in self.floors()]
        items = [entry for _, entry in sorted(layered, key=lambda pair: pair[0])]
        return {"name": self.name, "items": items, "joints": [], "width": self.width}


class Level:
    """One theme. The methods named in COMMANDS are the words of its source; `sizes` is {picture: Art}."""

    COMMANDS = ("fills", "cave", "line", "front", "scatter", "hurdle", "overhead", "pattern", "rare")

    def __init__(self, sizes):
        self.sizes = sizes
        self.background = {"playerY": FLOOR_Y, "foregroundColor": 0, "backgroundColor": 0, "isCave": False, "lines": []}
        self.obstacles = {}
        self.patterns, self.rare_patterns = [], []

    def art(self, name):
        if name not in self.sizes:
            raise ValueError(f"there is no picture '{name}'")
        return self.sizes[name]

    def fills(self, above, below):
        self.background.update(backgroundColor=int(above[1:], 16), foregroundColor=int(below[1:], 16))

    def cave(self):
        self.background["isCave"] = True

    def line(self, name, y, ratio):
        self.background["lines"].append({
            "y": y, "textureName": self.art(f"lines${name}").name, "ratio": ratio, "maxItemsPerTile": 0,
            "allowOverlap": True, "itemMinScale": 1, "itemMaxScale": 1, "foreground": False,
            "scaleDependsOnY": False, "itemMinY": 0, "itemMaxY": 0, "items": []})

    def front(self, name, y, ratio):
        self.line(name, y, ratio)
        self.background["lines"][-1]["foreground"] = True

    def scatter(self, most, tops, scales, *names):
        line = self.background["lines"][-1]
        line["itemMinY"], line["itemMaxY"] = (top - line["y"] for top in number_range(tops))
        line["itemMinScale"], line["itemMaxScale"] = number_range(scales)
        line.update(maxItemsPerTile=most, items=[self.art(f"scenery${name}").name for name in names])

    def hurdle(self, name):
        # Only its core hurts: a near miss should feel like a success.
        art = self.art(f"obstacles${name}")
        self.obstacles[name] = Obstacle(art, 0, art.width * 0.25, art.width * 0.75, 0, art.height * 0.7)

    def overhead(self, name, lift, span):
        art = self.art(f"obstacles${name}")
        self.obstacles[name] = Obstacle(art, lift, *number_range(span), SLIDE_CLEARANCE, lift + art.height * 0.8)

    def pattern(self, name, width):
        self.patterns.append(Pattern(self, name, width))
        return self.patterns[-1]

    def rare(self, name, width):
        self.rare_patterns.append(Pattern(self, name, width))
        return self.rare_patterns[-1]


@contextmanager
def at(source, place):
    try:
        yield
    except (ValueError, TypeError, IndexError) as error:
        raise ContentError(source, f"{place}: {error}") from error


def compile_level(source, sizes):
    """The level file's object for a source, given the pictures that its game can see."""
    level, pattern = Level(sizes), None
    for count, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        for statement in filter(str.strip, line.partition("//")[0].split(";")):
            command, *words = statement.split()
            with at(source, f"line {count}"):
                values = [number(word) if word[0] in "-0123456789" and ".." not in word else word for word in words]
                if command in Level.COMMANDS:
                    pattern = getattr(level, command)(*values)
                elif pattern and command in Pattern.COMMANDS:
                    getattr(pattern, command)(*values)
                else:
                    raise ValueError(f"'{command}' means nothing here")

    names = [pattern.name for pattern in level.patterns]
    if names.count(FIRST) != 1 or names.count(LAST) != 1 or len(names) < 3:
        raise ContentError(source, f"a level needs one {FIRST}, one {LAST} and at least one pattern more")

    def checked(pattern):
        with at(source, f"pattern {pattern.name}"):
            return pattern.to_json()

    return {"patterns": [checked(pattern) for pattern in level.patterns],
            "rarePatterns": [checked(pattern) for pattern in level.rare_patterns], "background": level.background}


def measure(picture):
    """A picture's size in the game is that of its view box; its texture may be smaller, to save memory."""
    root = ElementTree.fromstring(picture.svg)
    width, height = root.get("viewBox", "").split()[2:] or (root.get("width"), root.get("height"))
    return Art(picture.name.removesuffix(pictures.FIRST_FRAME), number(width), number(height))


def build(build):
    def sizes(folder):
        found = [picture for source in build.sources(f"art/{folder}", "*.svg")
                 for picture in pictures.read(source, build.source / "art")]
        return {art.name: art for art in map(measure, found)}

    shared = sizes("app/collectibles")
    for source in build.sources("levels", "*.level"):
        level = compile_level(source, shared | sizes(f"runnerGames/{source.stem}"))
        build.write(f"data/runnerGames/{source.stem}/game.json", json.dumps(level, separators=(",", ":")))
