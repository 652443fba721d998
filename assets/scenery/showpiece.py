"""Cakes made of the catalogue's own things: the menu's showpiece and the window's icon."""
from items import candles, cream, fruit
from items.animals.faraway import unicorn
from items.animals.homely import bear, bunny
from studio import bakery
from studio.bakery.body import Body
from studio.drawing.colours import MINT, SKY, WHITE, mix
from studio.drawing.lighting import contact_shadow
from studio.drawing.outlines import polar
from studio.drawing.paint import fill, halo, radial, washed
from studio.drawing.shapes import box, disc, rays, sparkle
from studio.drawing.svg import at, clipped
from studio.pipeline.products import Picture
from studio.props.buttons import rimmed

from .room import gingham

DEPTH = .38  # a top face's depth as seen, for its width
TABLE_EDGE = 158


def burning(body):
    """The catalogue's candle with this body, lit."""
    _, width, height, shadow, _ = next(row for row in candles.CANDLES if row[0] is body)
    return candles.lit(candles.candle(body, width, height, shadow))


def ring(centre, radius, placings):
    """Decorations (angle, decoration, scale) round a top face, the farthest first. 180 is the front."""
    spots = sorted(((polar(radius, angle), thing, scale) for angle, thing, scale in placings),
                   key=lambda spot: spot[0][1])
    return "".join(thing.placed(centre[0] + x, centre[1] + y * DEPTH, scale) for (x, y), thing, scale in spots)


def figure(animal, x, y, scale):
    return at(x - animal.width * scale / 2, y - animal.height * scale, animal(), scale)


def party_cake():
    """In the game's own coordinates."""
    border = [(angle, fruit.strawberry if n % 2 else cream.whipped_cream, 1)
              for n, angle in enumerate(range(120, 241, 20))]
    lights = [(angle, burning(body), 1.15) for angle, body in (
        (-105, candles.dotted), (-52, candles.striped), (52, candles.banded), (105, candles.twisted))]
    berries = [(angle, fruit.raspberry if n % 2 else fruit.blueberries, .68)
               for n, angle in enumerate(range(126, 235, 27))]
    return (bakery.finished_cake(("round", "rainbow", ("glaze", "strawberry")),
                                 ("round", "chocolate", ("glaze", "vanilla")))
            + figure(bunny, 62, 296, 1.15) + figure(bear, 258, 296, 1.15) + ring(bakery.BASE_TOP, 107, border)
            + ring(bakery.TIER_TOP, 64, lights) + figure(unicorn, 164, 237, 1.6) + ring(bakery.TIER_TOP, 60, berries))


def showpiece():
    """Left of centre, to leave room for the Start button. The table's top runs on under the bottom strip."""
    scale = .68
    glints = sparkle(84, 52, 7) + sparkle(68, 74, 4) + sparkle(238, 40, 8) + sparkle(254, 66, 4.5)
    light_behind = washed(disc(160, 92, 92), halo(160, 92, (0, WHITE, .95), (55, WHITE, .6), (78, WHITE, .16),
                                                  (92, WHITE, 0)))
    return (light_behind + at(0, TABLE_EDGE, gingham(254 - TABLE_EDGE, MINT)) + fill(glints, WHITE)
            + at(160 - 160 * scale, 214 - 432 * scale, party_cake(), scale))


def window_icon():
    tile = box(6, 5, 116, 114.5, 27)
    cake = Body(bakery.tier_body("round").footprint, 62)
    berries = [(angle, fruit.strawberry, 1.15) for angle in (100, 260)]
    dressed = (contact_shadow(4, 68, 92) + bakery.layer(cake, "vanilla", ("glaze", "strawberry"))
               + burning(candles.striped).placed(0, 4, 1.3) + ring((0, 4), 42, berries))
    scene = (washed(tile, radial(mix(SKY, WHITE, .85), mix(SKY, WHITE, .3), SKY, centre=(.5, .5)))
             + fill(rays(64, 66, 100, 12), WHITE, .22) + at(64, 62, dressed, .58))
    return rimmed(tile, 3, 1.6) + clipped(scene, tile)


def products():
    return [Picture("menu/cake.png", 360, 254, showpiece), Picture("icon.png", 128, 128, window_icon)]
