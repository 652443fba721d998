"""Buttercream: a smooth coat with piped borders, a crown of swirls and a piped design on the walls."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

from studio.drawing.colours import LILAC, MINT, PINK, SKY, SUGAR, brighten, light, mix, toast
from studio.drawing.paint import fill, line, soft_line
from studio.drawing.svg import stamps

from .borders import border, chain, peak, pearl, rosette, shell, star_drop
from .curves import loop, tapered, trace

THICKNESS = 2.6


@dataclass(frozen=True)
class Cream:
    colour: str
    piping: str  # the borders
    swirls: str
    design: Callable  # (wall, cream) -> SVG
    accents: tuple = ()


def _size(wall):
    """Piping is a little finer on a smaller cake."""
    return (wall.height / 80) ** .55


def _garlands(wall, cream):
    size, (garland, knot) = _size(wall), cream.accents
    hooks, sag = wall.spread(52 * size), np.linspace(0, 1, 16)
    svg = ""
    for left, right in zip(hooks, hooks[1:]):
        u, droop = left + (right - left) * sag, 1 - (2 * sag - 1) ** 2
        swag = wall.place(u, wall.height * (.24 + .33 * droop), out=-2)
        svg += (line(trace(swag + (.6, 2.2)), toast(cream.colour, .8), 5 * size, .22)
                + border(shell(garland), chain(swag, 6.4 * size)[::-1], .62 * size)
                + border(pearl(knot), chain(wall.place(u, wall.height * (.22 + .16 * droop), out=-2), 5)[1:-1], .36))
    return svg + stamps((rosette(garland), wall.stuck_on(u, wall.height * .27, .6 * size)) for u in hooks[1:-1])


def _roses(wall, cream):
    rows = len(cream.accents) if wall.body.is_large else 2
    pitch = wall.height * .84 / rows
    places = wall.spread(pitch * .53)
    return stamps((rosette(cream.accents[row]), wall.stuck_on(u, wall.height * .1 + pitch * (row + .5), pitch / 20.5))
                  for row in reversed(range(rows)) for u in places[1 + row % 2:-1:2])


def _combed(wall, cream):
    svg = ""
    for depth in np.arange(10, wall.height - 5, 9 * _size(wall)):
        wave = depth + 2 * np.sin(wall.u / 5.5)
        svg += (soft_line(trace(wall.level(wave, out=-2)), toast(cream.colour, .9), 4.5, .7)
                + line(trace(wall.level(wave + 3, out=-1)), brighten(cream.colour, .6), 1.8, .6))
    return svg


def _ruffles(wall, cream):
    """Rows of frills that deepen in colour towards the foot."""
    rows = round(wall.height / 14)
    frills = len(wall.spread(15 * _size(wall))) - 1
    u, svg = np.linspace(0, wall.length, frills * 10 + 1), ""
    for row in reversed(range(rows)):
        colour, top = mix(light(cream.colour, .45), cream.accents[0], row / (rows - 1)), wall.height * row / rows * .9
        scallop = np.abs(np.sin(np.pi * (u / wall.length * frills + row / 2))) ** .7
        hem = top + wall.height / rows * (.55 + .5 * scallop)
        edge = wall.place(u, hem, out=.8)
        svg += (line(trace(wall.place(u, hem + 1.4, out=-1.5)), toast(colour, .9), 3, .3)
                + wall.lit(loop(np.vstack([edge, wall.level(max(0, top - 6))[::-1]])), colour)
                + line(trace(wall.place(u, hem - 1.3)), light(colour, .75), 1.5, .8)
                + line(trace(edge), toast(colour, .65), .6))
    return svg


def _stars(wall, cream):
    size = _size(wall)
    depths = np.linspace(.27, .72, 3 if wall.body.is_large else 2) * wall.height
    return stamps((star_drop(cream.accents[(n + 2 * row) % len(cream.accents)]), wall.stuck_on(u, z, 1.12 * size))
                  for row, z in enumerate(depths) for n, u in enumerate(wall.spread(13 * size)[1 + row % 2:-1:2]))


def _columns(wall, cream):
    """Upright ropes of cream in two colours."""
    svg, places, z = "", wall.spread(11 * _size(wall)), np.linspace(3, wall.height - 3, 8)
    for n, (left, right) in enumerate(zip(places, places[1:])):
        colour, u = cream.accents[n % 2], np.linspace(left, right, 6)
        rope = loop(np.vstack([wall.place(u, 0), wall.place(u[::-1], wall.height)]))
        width = np.ptp(wall.place(u, 0)[:, 0])
        svg += (wall.lit(rope, colour) + fill(tapered(wall.place(u[1] + .8, z), width * .2), "#fff", .55)
                + line(trace(wall.place(u[4] + .6, z)), toast(colour, .6), width * .28, .3)
                + line(trace(wall.place(u[3], z)), toast(colour, .6), .5, .4) + line(rope, toast(colour, .7), .6))
    return svg


CREAMS = {
    "vanilla": Cream("#fff1d8", SUGAR, "#ff9dbd", _garlands, ("#ff9dbd", "#ffc94d")),
    "rose": Cream("#ffb3cb", SUGAR, "#ff8fb3", _roses, ("#ffc0d4", "#ff9dbd", "#ff7fa8")),
    "chocolate": Cream("#8f5a3a", "#d6a06e", SUGAR, _combed),
    "sky": Cream("#a3e0f7", SUGAR, "#7fd0f2", _ruffles, ("#4ab4ea",)),
    "lemon": Cream("#ffe680", SUGAR, "#c5abf5", _stars, (PINK, SUGAR, SKY, LILAC, MINT)),
    "mint": Cream("#97e6cb", "#ffb3cb", SUGAR, _columns, ("#86e0c2", SUGAR)),
}


def _spatula_marks(coat, colour):
    """The faint rings that a turning spatula leaves on the top."""
    count, svg = len(coat.rim), ""
    for share, start in ((.72, .05), (.66, .55), (.5, .3), (.42, .8), (.26, .1)):
        arc = np.roll(coat.rim, -int(start * count), axis=0)[:int(count * .42):2] * share
        svg += (fill(tapered(arc, 2), toast(colour, .5), .22)
                + fill(tapered(arc + (0, 1.4), 1.8), brighten(colour, .7), .5))
    return svg


def _swirl_spots(coat, inset):
    """A spot in each corner, petal or lobe, or a ring of them on a round cake, far to near."""
    count = len(coat.radii)
    if np.ptp(coat.radii) < 3:
        indices = [count * n // 12 for n in range(1, 12, 2)]
    else:
        neighbours = [np.roll(coat.radii, shift) for shift in range(-12, 13)]
        indices = np.flatnonzero(coat.radii == np.max(neighbours, axis=0))
        indices = indices[np.diff(indices, append=indices[0] + count) > 2]
    spots = coat.flat([coat.footprint[index] * (1 - inset / coat.radii[index]) for index in indices])
    return sorted(spots.tolist(), key=lambda spot: spot[1])


def _ornament(coat, colour, x, y):
    """A tall swirl; but along the front a low rose, which neither hides the top nor runs into a tier."""
    size, place = _size(coat) * 1.08, f"translate({x:.2f} {y:.2f})"
    if y > 0 and abs(x) < coat.radius * .65:
        return rosette(colour), f"{place} scale({size:.2f} {size * .68:.2f}) translate(0 -3)"
    return peak(colour), f"{place} scale({size:.2f})"


def _crown(coat, cream):
    """Shells round the rim, and swirls within it."""
    size = _size(coat)
    rim = coat.inset(1.5) - (0, .5)
    links = chain(np.vstack([rim, rim[:1]]), 10 * size)
    links[:, 2] = (links[:, 2] + 90) % 180 - 90  # never upside down, so the light stays on top
    return (line(loop(rim + (0, 2.4)), toast(cream.colour, .9), 7 * size, .22)
            + border(shell(cream.piping), links, .92 * size)
            + stamps(_ornament(coat, cream.swirls, x, y) for x, y in _swirl_spots(coat, 17 * size)))


def creamed(body, cream):
    coat = body.coated(THICKNESS)
    size = _size(coat)
    svg = coat.shadow(.3)  # faint, because the sponge's own lies under it
    for wall in coat.walls:
        svg += (wall.lit(wall.band(-.3, wall.height), cream.colour) + wall.foot_shade(cream.colour)
                + wall.edge(cream.colour) + cream.design(wall, cream)
                + border(shell(cream.piping), chain(wall.level(wall.height - 3), 11 * size)[::-1], size * 1.05))
    return svg + coat.top(cream.colour, _spatula_marks(coat, cream.colour)) + _crown(coat, cream)
