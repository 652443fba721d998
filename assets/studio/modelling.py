"""Gives flat outlines volume and gloss, for the small things that stand on a cake."""
import colorsys
import math

from .outlines import blade, circle, oval
from .paint import INK, WARM_WHITE, at, clipped, define, light, linear, radial, shade

LEAF, BARK, SUGAR = "#58bf4a", "#96603a", "#fff6ee"
# Filters and masks reach over this box, since an object's own bounds leave out its stroke.
REACH = 'x="-56" y="-96" width="112" height="120"'


def deep(colour, t):
    """A darker, richer `colour`. Yellows turn to amber and greens to teal, where plain plum would muddy them."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))
    yellowness = max(0, 1 - abs(hue - .135) / .06) * min(1, saturation * 2)
    hue += t * (.06 if .19 < hue < .8 else -.04 - .035 * yellowness if hue < .19 else -.02)
    darkening = t * (1 - .75 * yellowness)
    rich = colorsys.hsv_to_rgb(hue % 1, saturation + (1 - saturation) * t * min(.8, .15 + saturation * 1.2),
                               value * (1 - .26 * darkening))
    return shade("#%02x%02x%02x" % tuple(round(part * 255) for part in rich), t * darkening * .3)


def edge(colour):
    return shade(deep(colour, .75), .24)


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" opacity="{opacity}"/>'


def line(course, colour, width, opacity=1):
    return (f'<path d="{course}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" opacity="{opacity}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def washed(outline, gradient):
    defs, url = gradient
    return defs + fill(outline, url)


def within(outline, body):
    return clipped(body, f'<path d="{outline}"/>')


def squashed(body, share):
    return f'<g transform="scale(1 {share})">{body}</g>'


def mirrored(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def moulded(body, colour, depth):
    """Rounds off `body` over `depth` units: a lit shoulder, a shaded flank and light thrown back on its rim."""
    def band(blur, dx, dy, tint, opacity, onto, result):
        return (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur * depth:.2f}"/>'
                f'<feOffset dx="{dx * depth:.2f}" dy="{dy * depth:.2f}" result="moved"/>'
                f'<feFlood flood-color="{tint}" flood-opacity="{opacity}"/><feComposite in2="moved" operator="out"/>'
                f'<feComposite in2="{onto}" operator="atop" result="{result}"/>')

    defs, url = define("filter", f'filterUnits="userSpaceOnUse" {REACH} color-interpolation-filters="sRGB"',
                       band(.55, -.6, -.8, deep(colour, .75), .72, "SourceGraphic", "shaded")
                       + band(.14, -.12, -.18, light(colour, .3), .45, "shaded", "rimmed")
                       + band(.25, .3, .42, light(colour, .8), .5, "rimmed", "lit"))
    return f'{defs}<g filter="{url}">{body}</g>'


def solid(outline, colour, depth=3, pattern=""):
    """A plump body with a darker edge. `pattern` is painted on it and shares its shading."""
    skin = washed(outline, radial(light(colour, .26), colour, deep(colour, .14)))
    return line(outline, edge(colour), 1.3) + moulded(skin + (pattern and within(outline, pattern)), colour, depth)


def roll(course, width, colour, pattern=""):
    """A round-ended roll laid along `course`. `pattern` is painted on it and shares its shading."""
    if pattern:
        defs, url = define("mask", f'maskUnits="userSpaceOnUse" {REACH}', line(course, "#fff", width))
        pattern = f'{defs}<g mask="{url}">{pattern}</g>'
    return moulded(line(course, colour, width) + pattern, colour, width * .28)


def rope(course, width, colour, pattern=""):
    """A `roll` with a darker edge."""
    return line(course, edge(colour), width + 1.3) + roll(course, width, colour, pattern)


def chip(outline, colour):
    """A cheaper `solid` for small parts."""
    return line(outline, edge(colour), .9) + washed(outline, radial(light(colour, .45), colour, deep(colour, .4)))


def stalk(course, width, colour):
    return (line(course, edge(colour), width + .9) + line(course, colour, width)
            + at(-width * .15, -width * .15, line(course, light(colour, .5), width * .35)))


def blush(x, y, rx, ry, colour, opacity=.6):
    """A patch of colour that fades away on every side."""
    return washed(oval(x, y, rx, ry),
                  radial((colour, opacity), (colour, opacity * .6), (colour, 0), centre=(.5, .5), radius=.5))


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


def leaf(x, y, length, turn, colour=LEAF, plumpness=.3):
    """A veined leaf that grows from (x, y)."""
    outline, reach = blade(length, length * plumpness), length * plumpness * .6
    veins = f"M0 0V{-length * .82:.2f}" + "".join(
        f"M{-reach:.2f} {-length * share:.2f}l{reach:.2f} {reach:.2f}l{reach:.2f} {-reach:.2f}" for share in (.4, .62))
    halves = linear(light(colour, .35), colour, deep(colour, .45), to=(1, 0))
    return at(x, y, line(outline, edge(colour), 1) + washed(outline, halves)
              + line(veins, light(colour, .6), length * .035, .75), turn=turn)


def sparkle(x, y, size, colour="#fff"):
    return at(x, y, fill("M0-1Q.15-.15 1 0Q.15.15 0 1Q-.15.15-1 0Q-.15-.15 0-1Z", colour), size)


def sprinkles(places, colours, length=2.2):
    """Sugar strands at `places`, each lying its own way."""
    strands = ""
    for n, (x, y) in enumerate(places):
        dx, dy = length * math.cos(n * 2.1), length * math.sin(n * 2.1) * .7
        course, colour = f"M{x - dx / 2:.2f} {y - dy / 2:.2f}l{dx:.2f} {dy:.2f}", colours[n % len(colours)]
        strands += at(.15, .3, line(course, edge(colour), 1.3, .55)) + line(course, colour, 1.15)
    return strands


def smile(x, y, scale=1):
    """Shining eyes, cheeks and an open smile, 16 units wide."""
    eyes = "".join(blush(side * 6.4, 2.6, 3, 2.2, "#ff5f8f", .75) + fill(oval(side * 4, -.4, 1.45, 1.85), INK)
                   + fill(circle(side * 4 - .45, -1.1, .62) + circle(side * 4 + .5, .4, .28), "#fff")
                   for side in (-1, 1))
    mouth = "M-2 1.8Q0 2.2 2 1.8Q2.5 1.8 2.4 2.4C1.8 5.6-1.8 5.6-2.4 2.4Q-2.5 1.8-2 1.8Z"
    return at(x, y, eyes + fill(mouth, "#72213a") + fill(oval(0, 3.85, 1.2, .62), "#ff7f98"), scale)
