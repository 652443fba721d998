"""The palette, and SVG helpers that keep every family under the same light (from the upper left)."""
import hashlib

PLUM, WARM_WHITE, INK = "#5a2248", "#fffaf0", "#3d2230"
PINK, SUN, MINT, SKY, LILAC, GO_GREEN, ORANGE = (
    "#ff7fa8", "#ffc94d", "#6fd3b8", "#4fc3e8", "#b79af0", "#5fcf7a", "#ffa63d")


def mix(a, b, t):
    pairs = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in pairs)


def light(colour, t):
    return mix(colour, WARM_WHITE, t)


def shade(colour, t):
    return mix(colour, PLUM, t)


def points(pairs):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in pairs)


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.4f})">{body}</g>'


def define(tag, attributes, content):
    """A definition named after its own content, so drawings combine without clashing ids.

    Answers (the element to put into the drawing, the url that refers to it)."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    return f'<defs><{tag} id="{name}" {attributes}>{content}</{tag}></defs>', f"url(#{name})"


def _stops(colours):
    """Evenly spread stops; a colour may be a (colour, opacity) pair."""
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    return "".join(f'<stop offset="{i / (len(pairs) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                   for i, (colour, opacity) in enumerate(pairs))


def radial(*colours, centre=(.38, .32), radius=.75):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(colours))


def linear(*colours, to=(0, 1)):
    return define("linearGradient", f'x1="0" y1="0" x2="{to[0]}" y2="{to[1]}"', _stops(colours))


def blurred(body, radius):
    defs, url = define("filter", 'x="-100%" y="-150%" width="300%" height="400%" color-interpolation-filters="sRGB"',
                       f'<feGaussianBlur stdDeviation="{radius}"/>')
    return f'{defs}<g filter="{url}">{body}</g>'


def clipped(body, outline):
    """`body` cut to the shapes in `outline`."""
    defs, url = define("clipPath", "", outline)
    return f'{defs}<g clip-path="{url}">{body}</g>'


def plump(shapes, colour, outline=.9):
    """Unfilled shapes, each given a lit side, a shaded side and a darker edge."""
    defs, url = radial(light(colour, .38), colour, shade(colour, .22))
    return (f'{defs}<g fill="{url}" stroke="{shade(colour, .42)}" stroke-width="{outline}" '
            f'stroke-linejoin="round">{shapes}</g>')


def contact_shadow(x, y, half_width, opacity=.34):
    defs, url = radial((PLUM, opacity), (PLUM, opacity * .7), (PLUM, 0), centre=(.5, .5), radius=.5)
    return f'{defs}<ellipse cx="{x}" cy="{y}" rx="{half_width}" ry="{half_width * .3:.2f}" fill="{url}"/>'
