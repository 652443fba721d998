"""The more-games button and panel, and the sample games that the panel shows when it gets no list."""
import json
from functools import partial

from studio.drawing.colours import (CHERRY, GO_GREEN, LILAC, MINT, ORANGE, PARTY_COLOURS, PINK, PLUM, SKY, SUN, WHITE,
                                    light, shade)
from studio.drawing.lighting import plump
from studio.drawing.outlines import polar
from studio.drawing.paint import fill, radial, ramp, swollen, washed
from studio.drawing.shapes import box, disc, heart, path, rays, scalloped, sparkle, star
from studio.drawing.svg import at, clipped
from studio.drawing.words import spell, words
from studio.pipeline.products import Data, Picture
from studio.props import buttons, party
from studio.props.buttons import bearing, button, embossed

FOLDER = "cross_v3/"
STORES = ("play", "itunes", "amazon")
BLUE = "#3f8fdc"
LOADING_FRAMES = 18


def pattern():
    """Nothing touches the tile's edge, so it repeats without a seam."""
    motifs = (star(24, 22, 11, -12) + heart(88, 28, 9) + heart(28, 92, 8) + star(92, 88, 12, 15) + sparkle(58, 58, 7)
              + sparkle(118, 58, 5) + sparkle(58, 118, 5) + disc(56, 10, 2.5) + disc(10, 56, 2.5) + disc(118, 118, 3))
    return fill(box(0, 0, 128, 128), BLUE) + fill(motifs, WHITE, .11)


def header():
    lip = "#e9f1fb"
    return washed(box(0, 0, 64, 53), ramp((44, WHITE), (45, lip), (48, lip), (48.2, PLUM, .3), (53, PLUM, 0)))


def maker():
    letters = zip(spell("Zenori", 35, 30, 22, 64), PARTY_COLOURS)
    return "".join(at(0, -(n % 2) * 1.5, at(0, .8, swollen(each.outline, shade(colour, .4), .7))
                      + plump(each.outline, colour, .5))
                   for n, (each, colour) in enumerate(letters))


def gamepad():
    """28 x 19."""
    shell = path("M-7,-9H7C13,-9 15,3 13.5,7C12,11 8,9 5,4.5H-5C-8,9 -12,11 -13.5,7C-15,3 -13,-9 -7,-9Z")
    keys = "".join(fill(disc(7 + dx, -2.4 + dy, 1.45), colour)
                   for (dx, dy), colour in zip((polar(2.6, 90 * n) for n in range(4)), (SUN, CHERRY, GO_GREEN, SKY)))
    return (at(0, .9, swollen(shell, shade(LILAC, .4), .6)) + washed(shell, ramp((-4, WHITE), (10, light(LILAC, .6))))
            + fill(box(-10.6, -3.6, 7.2, 2.4, .7) + box(-8.2, -6, 2.4, 7.2, .7), shade(LILAC, .4)) + keys)


def more_games_face(colour):
    """Set high, since the button's foot hangs below the screen."""
    return at(0, -16, gamepad(), 1.35) + embossed(words("More", 0, 9, 13, 60) + words("games", 0, 20, 13, 60), colour)


def rosette(side, sign):
    scale = side / 36
    seal = scalloped(0, 0, 13, 13, 12)
    badge = (at(0, 1.2, swollen(seal, shade(PINK, .5), 1.5)) + swollen(seal, WHITE, 1.5) + plump(seal, CHERRY, .5)
             + at(0, 0, embossed(sign(), CHERRY), turn=-12))
    return at(side / 2, side / 2 - .5 * scale, badge, scale)


def loading_frame(index):
    """A ring of sweets with a swelling that runs round it."""
    ring, ball = "", disc(0, 0, 10)
    for n in range(9):
        behind = (index / LOADING_FRAMES - n / 9) % 1
        size = 4 + 6 * max(1 - behind * 1.4, (behind - .89) / .11, 0)
        ring += at(*polar(33, 40 * n), swollen(ball, WHITE, 1.8) + plump(ball, (PINK, SUN, MINT)[n % 3], .6)
                   + fill(disc(-3.5, -4, 2.4), WHITE, .75), size / 10)
    return at(50, 50, ring + at(0, 0, party.shiny_star(13), turn=72 * index / LOADING_FRAMES))


def loading():
    return "".join(at(2 + 104 * (index % 2), 2 + 104 * (index // 2), loading_frame(index))
                   for index in range(LOADING_FRAMES))


def balloons():
    return party.balloon_bunch((0, 50), ((-19, -4, .8, -14, SUN, party.STARS), (19, -6, .8, 14, MINT, party.DOTS),
                                         (0, -10, .95, 0, PINK, "")))


def rainbow():
    return (at(0, 18, party.rainbow(37, 4.4, 0)) + at(-24, 20, party.cloud(), .55) + at(24, 20, party.cloud(), .55))


# name: (ground, drawing about the origin)
SAMPLE_GAMES = {
    "balloons": (SKY, balloons),
    "bears": (MINT, lambda: at(0, 4, party.bear_head("#d99a5b"), 1.4)),
    "cupcakes": (SUN, lambda: at(0, 8, party.cupcake(), .88)),
    "presents": (PINK, lambda: at(0, 32, party.gift(40, 34, SKY, SUN, party.STARS), 1.35)),
    "rainbows": (LILAC, rainbow),
    "rockets": (ORANGE, lambda: at(0, 0, embossed(buttons.FIREWORK, ORANGE), 1.75)),
}


def sample_icon(name):
    ground, draw = SAMPLE_GAMES[name]
    tile = box(4, 4, 88, 88, 19)
    scene = washed(tile, radial(light(ground, .65), ground, centre=(.5, .5))) + fill(rays(48, 48, 70, 10), WHITE, .18)
    return (buttons.rimmed(tile, 2.4, 1.6) + clipped(scene + at(48, 48, draw()), tile)
            + embossed(words("Sample", 48, 111, 14, 88) + words(name, 48, 124.5, 14, 88), BLUE))


def fallback_list(store):
    games = [{"app_id": f"sample_{name}", "app_name": f"Sample {name}",
              "url_icon": f"games.example/icons/sample_{name}.png",
              "url_icon_hd": f"games.example/icons/sample_{name}-hd.png",
              "url_icon_xhd": f"games.example/icons/sample_{name}-hd.png",
              "url_store": f"{store}.store.example/sample_{name}"} for name in SAMPLE_GAMES]
    return json.dumps(games, indent=1).encode()


def products():
    pictures = (("pattern", 128, 128, pattern), ("white_bg", 64, 53, header), ("zenori", 70, 40, maker),
                ("console_icon", 30, 28, lambda: at(15, 13.5, gamepad(), .96)), ("loading", 206, 934, loading),
                ("new_big", 36, 36, partial(rosette, 36, partial(words, "NEW", 0, 3.6, 10, 22))),
                ("new_mini", 25, 25, partial(rosette, 25, partial(words, "!", 0, 7, 20, 22))),
                *((f"sample_{name}", 96, 130, partial(sample_icon, name)) for name in SAMPLE_GAMES))
    return [*(Picture(f"{FOLDER}{name}.png", width, height, draw) for name, width, height, draw in pictures),
            button(FOLDER + "close_button.png", 38, 38, CHERRY, bearing(buttons.CROSS, .78)),
            button(FOLDER + "download_button.png", 30, 30, GO_GREEN,
                   bearing(at(0, 0, buttons.ARROW_RIGHT, turn=90), .58)),
            button(FOLDER + "more_zenori_games.png", 88, 83, BLUE, more_games_face, corner=20),
            button(FOLDER + "more_zenori_mini.png", 55, 33, BLUE, lambda _: at(0, -.5, gamepad(), .92), corner=10),
            *(Data(f"{FOLDER}crosspromo_v3_{store}.json", partial(fallback_list, store)) for store in STORES)]
