"""Lays rectangles out on pages."""


class Page:
    """A page filled by the maximal-rectangles method: each newcomer goes as high, then as far left, as it can."""

    def __init__(self, width, height):
        self.places = {}
        self.width = self.height = 0  # of the part in use
        self._free = [(0, 0, width, height)]  # left, top, right, bottom

    def add(self, key, width, height):
        """Places a rectangle and tells whether there was room."""
        corners = [(top, left) for left, top, right, bottom in self._free
                   if right - left >= width and bottom - top >= height]
        if not corners:
            return False
        y, x = min(corners)
        self.places[key] = (x, y)
        self.width, self.height = max(self.width, x + width), max(self.height, y + height)
        spaces = sorted({piece for space in self._free for piece in _around(space, (x, y, x + width, y + height))})
        self._free = [a for a in spaces if not any(a != b and _contains(b, a) for b in spaces)]
        return True


def _contains(a, b):
    return a[0] <= b[0] and a[1] <= b[1] and a[2] >= b[2] and a[3] >= b[3]


def _around(space, used):
    left, top, right, bottom = space
    if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
        return [space]
    pieces = [(left, top, used[0], bottom), (used[2], top, right, bottom),
              (left, top, right, used[1]), (left, used[3], right, bottom)]
    return [piece for piece in pieces if piece[0] < piece[2] and piece[1] < piece[3]]


def _fill(sizes, page_width, page_height):
    pages = []
    for key in sorted(sizes, key=lambda key: (-sizes[key][1], -sizes[key][0], key)):
        width, height = sizes[key]
        if not any(page.add(key, width, height) for page in pages):
            pages.append(Page(max(page_width, width), max(page_height, height)))
            pages[-1].add(key, width, height)
    return pages


def pack(sizes, side):
    """Pages for {key: (width, height)}, at most `side` wide and high unless one rectangle is larger."""
    layouts = [_fill(sizes, side * eighths // 8, side) for eighths in (8, 7, 6, 5, 4, 2)]
    page_cost = side * side // 16  # a page more is a texture switch more
    return min(layouts, key=lambda pages: sum(page.width * page.height + page_cost for page in pages))
