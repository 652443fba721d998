"""Fondant: a patterned sheet laid over the whole picture. The shape's mask trims it to the cake."""
from dataclasses import dataclass

import numpy as np

from studio.drawing.colours import SUGAR, SUN, light, toast
from studio.drawing.paint import fill, line
from studio.drawing.svg import stamps

from .body import cake_edge
from .borders import border, chain, pearl
from .curves import loop, trace
from .footprints import cleft_heart

THICKNESS = 2.8
PEARL_GAP = 7.4
SHEET = '<rect x="-200" y="-200" width="400" height="400" fill="{}"/>'

_TURN = np.linspace(0, 2 * np.pi, 60, endpoint=False)
DOT = np.column_stack([np.sin(_TURN), -np.cos(_TURN)])
STAR = DOT * np.interp(np.arange(60) % 12, [0, 1, 3, 6, 9, 11], [1.2, 1.12, .8, .64, .8, 1.12])[:, None]
DAISY = DOT * (.55 + .7 * np.abs(np.cos(3 * _TURN)) ** .6)[:, None]
HEART = cleft_heart(1.08, .42)[::2] * (1, .92)


@dataclass(frozen=True)
class CutOuts:
    """Shapes cut from thin fondant and pressed on in staggered rows."""
    outline: np.ndarray
    colours: tuple
    size: float
    middle: str = ""  # the colour of a dot on each

    def _pieces(self, ground, spots, project, paint):
        svg = ""
        for n, colour in enumerate(self.colours):
            curves = [project(self.outline * self.size + spot) for spot, kind in spots if kind % len(self.colours) == n]
            path = "".join(map(loop, curves))
            svg += (fill("".join(loop(curve + (.5, 1)) for curve in curves), toast(ground, .9), .45)
                    + line(path, toast(colour, .4), .8) + paint(path, colour))
        if self.middle:
            svg += paint("".join(loop(project(DOT * self.size * .38 + spot)) for spot, _ in spots), self.middle)
        return svg

    def on_wall(self, wall, ground):
        depths = np.linspace(.2, .74, 3) if wall.body.is_large else (.28, .66)
        spots = [((u, depth * wall.height), n + row) for row, depth in enumerate(depths)
                 for n, u in enumerate(wall.spread(self.size * 2.1)[row % 2::2])]
        return self._pieces(ground, spots, wall.wrap, wall.lit)

    def on_top(self, coat, ground):
        """A wreath near the rim; the middle stays plain for what will stand there."""
        wreath = coat.footprint * (1 - (self.size * 2 + 5) / coat.radii[:, None])
        count = len(self.colours) * round(len(wreath) / (self.size * 4.4) / len(self.colours))
        spots = [(wreath[len(wreath) * n // count], n) for n in range(count)]
        return self._pieces(ground, spots, coat.flat, lambda path, colour: fill(path, light(colour, .15)))


@dataclass(frozen=True)
class Stripes:
    """Stripes that spread from under a plain cap and run down the walls, like a circus tent's."""
    colours: tuple

    def _sectors(self, coat):
        count = len(self.colours) * round(len(coat.rim) / 24 / len(self.colours))
        cuts = np.linspace(0, len(coat.rim), 2 * count + 1).round().astype(int)
        return [(self.colours[n % len(self.colours)], np.arange(cuts[2 * n], cuts[2 * n + 1] + 1))
                for n in range(count)]

    def on_wall(self, wall, ground):
        paths = dict.fromkeys(self.colours, "")
        for colour, indices in self._sectors(wall.body):
            u = wall.u[np.isin(wall.indices, indices)]
            if len(u) > 1:
                paths[colour] += loop(np.vstack([wall.place(u, -.3), wall.place(u[::-1], wall.height)]))
        return "".join(wall.lit(path, colour) + line(path, toast(ground, .7), .5, .4)
                       for colour, path in paths.items())

    def on_top(self, coat, ground):
        centre = coat.flat([(0, 0)])
        wedges = "".join(fill(loop(np.vstack([centre, coat.rim[indices]])), light(colour, .22))
                         for colour, indices in self._sectors(coat))
        cap = coat.flat(coat.footprint * .62)
        return (wedges + fill(loop(cap + (.4, 1.4)), toast(ground, .9), .5)
                + line(loop(cap), toast(ground, .7), 1.2) + fill(loop(cap), light(ground, .4)))


@dataclass(frozen=True)
class Quilt:
    """Padded diamonds with a sugar pearl at each crossing."""
    pearls: str

    @staticmethod
    def _seams(curves, ground):
        return (line("".join(trace(curve + (0, 1.2)) for curve in curves), light(ground, .6), 1.4, .7)
                + line("".join(map(trace, curves)), toast(ground, .6), 3.4, .16)
                + line("".join(map(trace, curves)), toast(ground, .6), .9, .75))

    def on_wall(self, wall, ground):
        rows, places = (6 if wall.body.is_large else 4), wall.spread(12.5)
        step, down = places[1], np.linspace(0, 1, 16)
        curves = [wall.place((start + side * rows * down) * step, down * (wall.height - 3))
                  for start in range(-rows, len(places) + rows, 2) for side in (-1, 1)]
        return self._seams(curves, ground) + stamps(
            (pearl(self.pearls), wall.stuck_on(u, row / rows * (wall.height - 3), .55))
            for row in range(1, rows) for u in places[2 - row % 2:-1:2])

    def on_top(self, coat, ground):
        ring = coat.inset(4) * .9
        return self._seams([np.vstack([ring, ring[:1]])], ground)


@dataclass(frozen=True)
class Fondant:
    colour: str
    pattern: object  # offers on_wall(wall, ground colour) and on_top(coat, ground colour)
    pearls: str


FONDANTS = {
    "dots": Fondant("#ff8db3", CutOuts(DOT, (SUGAR,), 6.4), SUGAR),
    "stars": Fondant("#5db4f0", CutOuts(STAR, ("#ffd84f", "#fff3b8"), 7.6), SUN),
    "stripes": Fondant("#fff4e4", Stripes(("#ff7f9f", "#ffc94d", "#6fd3b8", "#62c3f0", "#b79af0")), "#ff9dbd"),
    "daisies": Fondant("#82d78c", CutOuts(DAISY, (SUGAR, "#ffc4d8"), 7.4, middle="#ffc02e"), "#ffe27a"),
    "hearts": Fondant("#ffeedd", CutOuts(HEART, ("#f5476b", "#ff9dbd"), 7.2), "#f5577a"),
    "quilt": Fondant("#c2a4f2", Quilt("#ffd764"), SUGAR),
}


def _pearl_string(wall):
    return chain(wall.level(wall.height - 3), PEARL_GAP) * (1, 1, 0)


def fondant_sheet(body, fondant):
    """The untrimmed sheet. Beyond the cake it has the colour of the cake's edge, so the trim leaves an outline."""
    coat, colour = body.coated(THICKNESS), fondant.colour
    svg = SHEET.format(cake_edge(colour))
    for wall in coat.walls:
        links = _pearl_string(wall)
        svg += (wall.lit(wall.band(-.3, wall.height), colour) + fondant.pattern.on_wall(wall, colour)
                + wall.foot_shade(colour) + wall.edge(colour)
                + border(pearl(fondant.pearls), links[np.argsort(links[:, 1], kind="stable")], 1))
    return svg + coat.top(colour, fondant.pattern.on_top(coat, colour)) + coat.glints(3.4, .5)


def fondant_outline(body):
    """The shapes that together make what the mask lets through."""
    coat = body.coated(THICKNESS)
    return body.coated(THICKNESS + .5).silhouette() + "".join(
        f'<circle cx="{x:.2f}" cy="{y:.2f}" r="4.3"/>' for wall in coat.walls for x, y, _ in _pearl_string(wall))


def fondant_mask(body):
    return SHEET.format("#000") + f'<g fill="#fff" stroke="#fff" stroke-width=".3">{fondant_outline(body)}</g>'
