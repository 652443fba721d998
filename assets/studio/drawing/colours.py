"""The palette, and ways of making a colour lighter or darker. A colour is "#rrggbb", and `t` runs from 0 to 1."""
import colorsys
import functools

PLUM, WARM_WHITE, WHITE, INK = "#5a2248", "#fffaf0", "#ffffff", "#3d2230"
PINK, SUN, MINT, SKY, LILAC, GO_GREEN, ORANGE = (
    "#ff7fa8", "#ffc94d", "#6fd3b8", "#4fc3e8", "#b79af0", "#5fcf7a", "#ffa63d")
CHERRY, SUGAR, TOFFEE = "#f0476b", "#fff6ee", "#f0a878"
PARTY_COLOURS = (PINK, SUN, MINT, SKY, LILAC, ORANGE)


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#%02x%02x%02x" % tuple(round(255 * value) for value in channels)


def mix(a, b, t):
    return _colour(x + (y - x) * t for x, y in zip(_channels(a), _channels(b)))


def light(colour, t):
    return mix(colour, WARM_WHITE, t)


def shade(colour, t):
    return mix(colour, PLUM, t)


def paleness(colour):
    """1 for white, falling quickly to 0 for anything with a colour of its own."""
    return min(_channels(colour)) ** 4


def deep(colour, t):
    """A darker, richer `colour`. Yellows turn to amber and greens to teal, where plain plum would muddy them."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    yellowness = max(0, 1 - abs(hue - .135) / .06) * min(1, saturation * 2)
    hue += t * (.06 if .19 < hue < .8 else -.04 - .035 * yellowness if hue < .19 else -.02)
    darkening = t * (1 - .75 * yellowness)
    rich = colorsys.hsv_to_rgb(hue % 1, saturation + (1 - saturation) * t * min(.8, .15 + saturation * 1.2),
                               value * (1 - .26 * darkening))
    return shade(_colour(rich), t * darkening * .3)


def edge(colour):
    """The outline of a thing of this colour; firmer round a pale thing, which may stand on pale icing."""
    return shade(deep(colour, .75), .24 + .24 * paleness(colour))


@functools.cache
def toast(colour, t):
    """A darker colour for what is baked or iced: unlike `deep` it keeps its hue, and browns what is white."""
    channels = _channels(colour)
    richer = _colour(value * (value / max(channels)) ** (.9 * t * max(channels)) for value in channels)
    return shade(mix(richer, TOFFEE, min(1, t * paleness(colour) * .7)), .36 * t)


def brighten(colour, t):
    """A lighter colour that stays rich, where white alone would turn chocolate grey."""
    channels = _channels(colour)
    gain = 1 + (1 / max(channels) - 1) * t * .8
    return light(_colour(value * gain for value in channels), t * max(channels) ** 2)


@functools.cache
def toned(colour, tone):
    """The colour in the light (tone above 0) or in the shade (below 0)."""
    return brighten(colour, tone) if tone > 0 else toast(colour, -tone)
