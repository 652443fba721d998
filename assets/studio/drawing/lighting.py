"""Light and shadow. In every picture the light comes from the upper left."""
from .colours import PLUM, light, shade
from .paint import fading, halo, radial, washed
from .shapes import disc, oval
from .svg import styled


def plump(shapes, colour, outline=.9):
    """Each shape with a lit side, a shaded side and a darker edge."""
    defs, url = radial(light(colour, .38), colour, shade(colour, .22))
    return defs + styled(shapes, f'fill="{url}" stroke="{shade(colour, .42)}" stroke-width="{outline}" '
                                 'stroke-linejoin="round"')


def crescent(blur, dx, dy, tint, opacity, result):
    """Filter steps whose `result` is `tint` wherever a blurred and shifted copy of the drawing leaves it bare."""
    return (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:.2f}"/>'
            f'<feOffset dx="{dx:.2f}" dy="{dy:.2f}" result="spared"/>'
            f'<feFlood flood-color="{tint}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="spared" operator="out" result="{result}"/>')


def blush(x, y, rx, ry, colour, opacity=.6):
    """A patch of colour that fades away on every side."""
    return washed(oval(x, y, rx, ry), fading(colour, opacity, .6))


def contact_shadow(x, y, half_width, opacity=.34):
    return washed(oval(x, y, half_width, half_width * .3), fading(PLUM, opacity, .7))


def glow(x, y, radius, colour, strength):
    """A round light that dies away to nothing at `radius`."""
    falloff = ((0, 1), (.25, .72), (.5, .33), (.75, .09), (1, 0))
    stops = ((radius * part, colour, round(strength * level, 3)) for part, level in falloff)
    return washed(disc(x, y, radius), halo(x, y, *stops))
