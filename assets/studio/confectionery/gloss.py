"""Gives flat outlines volume and gloss, for the small things that stand on a cake."""
from studio.drawing.colours import WARM_WHITE, deep, edge, light
from studio.drawing.lighting import blush, crescent
from studio.drawing.outlines import blade, circle, oval
from studio.drawing.paint import line, linear, radial, washed
from studio.drawing.svg import at, clipped, define

LEAF, BARK = "#58bf4a", "#96603a"
# Filters and masks reach over this box, since an object's own bounds leave out its stroke.
REACH = 'x="-56" y="-96" width="112" height="120"'


def _moulded(body, colour, depth):
    """Rounds off `body` over `depth` units: a lit shoulder, a shaded flank and light thrown back on its rim."""
    def band(blur, dx, dy, tint, opacity, onto, result):
        return (crescent(blur * depth, dx * depth, dy * depth, tint, opacity, "band")
                + f'<feComposite in="band" in2="{onto}" operator="atop" result="{result}"/>')

    defs, url = define("filter", f'filterUnits="userSpaceOnUse" {REACH} color-interpolation-filters="sRGB"',
                       band(.55, -.6, -.8, deep(colour, .75), .72, "SourceGraphic", "shaded")
                       + band(.14, -.12, -.18, light(colour, .3), .45, "shaded", "rimmed")
                       + band(.25, .3, .42, light(colour, .8), .5, "rimmed", "lit"))
    return f'{defs}<g filter="{url}">{body}</g>'


def glossy(outline, colour, depth=3, pattern=""):
    """A plump body with a darker edge. `pattern` is painted on it and shares its shading."""
    skin = washed(outline, radial(light(colour, .26), colour, deep(colour, .14)))
    return line(outline, edge(colour), 1.3) + _moulded(skin + (pattern and clipped(pattern, outline)), colour, depth)


def roll(course, width, colour, pattern=""):
    """A round-ended roll laid along `course`. `pattern` is painted on it and shares its shading."""
    if pattern:
        defs, url = define("mask", f'maskUnits="userSpaceOnUse" {REACH}', line(course, "#fff", width))
        pattern = f'{defs}<g mask="{url}">{pattern}</g>'
    return _moulded(line(course, colour, width) + pattern, colour, width * .28)


def rope(course, width, colour, pattern=""):
    """A `roll` with a darker edge."""
    return line(course, edge(colour), width + 1.3) + roll(course, width, colour, pattern)


def chip(outline, colour):
    """A cheaper `glossy` for small parts."""
    return line(outline, edge(colour), .9) + washed(outline, radial(light(colour, .45), colour, deep(colour, .4)))


def stalk(course, width, colour):
    return (line(course, edge(colour), width + .9) + line(course, colour, width)
            + at(-width * .15, -width * .15, line(course, light(colour, .5), width * .35)))


def glint(x, y, size, turn=-40):
    """A wet highlight in its halo."""
    return at(x, y, blush(0, 0, size * 2.2, size * 1.6, WARM_WHITE, .4)
              + washed(oval(0, 0, size, size * .56), linear(("#ffffff", .98), (WARM_WHITE, .6))), turn=turn)


def gleam(course, width=1.3, opacity=.8):
    """A long highlight."""
    return line(course, WARM_WHITE, width * 2, opacity * .22) + line(course, "#fff", width, opacity)


def bead(x, y, radius, colour):
    """A small glossy ball."""
    ball = circle(x, y, radius)
    return (line(ball, edge(colour), min(1, radius * .4))
            + washed(ball, radial(light(colour, .45), colour, deep(colour, .5), deep(colour, .1), radius=.82))
            + glint(x - radius * .33, y - radius * .4, radius * .3))


def leaf(x, y, length, turn, plumpness=.3):
    """A veined leaf that grows from (x, y)."""
    outline, reach = blade(length, length * plumpness), length * plumpness * .6
    veins = f"M0 0V{-length * .82:.2f}" + "".join(
        f"M{-reach:.2f} {-length * share:.2f}l{reach:.2f} {reach:.2f}l{reach:.2f} {-reach:.2f}" for share in (.4, .62))
    halves = linear(light(LEAF, .35), LEAF, deep(LEAF, .45), to=(1, 0))
    return at(x, y, line(outline, edge(LEAF), 1) + washed(outline, halves)
              + line(veins, light(LEAF, .6), length * .035, .75), turn=turn)
