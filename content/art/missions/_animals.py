"""What the rigs of the compass animals share. They are seen from above, heading up, round the origin."""

INK = "#3b2016"


def frame(width, height, parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}" '
            f'fill="none" stroke-linejoin="round" stroke-linecap="round">{"".join(parts)}</svg>')


def group(transform, *parts):
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def patch(path, colour):
    return f'<path d="{path}" fill="{colour}"/>'


def line(path, colour=INK, width=1.6):
    return f'<path d="{path}" stroke="{colour}" stroke-width="{width}"/>'


def oval(x, y, across, along):
    return f"M{x - across} {y}a{across} {along} 0 1 1 {2 * across} 0a{across} {along} 0 1 1 {-2 * across} 0Z"


def form(name, path, colours, *markings, shade=4, outline=3):
    """An inked shape with its light and its shade. The markings stay inside it; the name is unique in a frame."""
    light, colour, dark = colours
    return (f'<clipPath id="{name}"><path d="{path}"/></clipPath>{patch(path, dark)}<g clip-path="url(#{name})">'
            f'<g clip-path="url(#{name})" transform="translate({-shade} {-shade})">{patch(path, light)}'
            f'{group(f"translate({shade + 3} {shade + 3})", patch(path, colour))}</g>'
            f'{"".join(markings)}</g>{line(path, INK, outline)}')


def eye(x, y, radius):
    """Looks ahead."""
    white = oval(x, y, radius, radius * 1.2)
    return (patch(white, "#fff") + line(white) + patch(oval(x, y - radius * 0.3, radius * 0.68, radius * 0.8), INK)
            + patch(oval(x - radius * 0.25, y - radius * 0.6, radius * 0.26, radius * 0.26), "#fff"))
