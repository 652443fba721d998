"""The ad library's own art: the banner strip, sample banners, and the rating's stars, user icon and bitmap font."""
import functools
import math

from studio.drawing import fonts
from studio.drawing.colours import LILAC, MINT, PINK, PLUM, SKY, SUN, WHITE, deep, light, shade
from studio.drawing.paint import fill, line, linear, ramp, washed
from studio.drawing.shapes import box, disc, path, rays, star
from studio.drawing.svg import at, clipped
from studio.drawing.words import letter, line_metrics, words
from studio.pipeline.products import Data, Picture
from studio.props import party
from studio.props.buttons import embossed

RATING_FOLDER = "lib_ads/lib_ads_zenori/"
FONT_FILE = fonts.OPEN_SANS_BOLD.with_name("OpenSans-Regular.ttf")
FONT_NAME, FONT_SIZE, FONT_SHEET = "open_sans_regular_64", 64, (1024, 512)


def strip():
    """Its top lies on the screen's edge and a banner covers its first 50 units."""
    return (washed(box(0, 0, 570, 60), ramp((0, shade(LILAC, .3)), (51, shade(LILAC, .1)), (51.4, WHITE), (54.5, WHITE),
                                            (55, PLUM, .3), (60, PLUM, 0))))


def banner(width, height, text):
    ground, middle = box(0, 0, width, height), height / 2
    ornaments = "".join(at(width / 2 + side * 122, middle, party.balloon(colour, party.STARS), height / 68, side * 10)
                        + at(width / 2 + side * 150, middle + 3, party.shiny_star(height / 5), turn=side * 15)
                        for side, colour in ((-1, PINK), (1, MINT)))
    return (washed(ground, linear(SKY, deep(SKY, .4))) + fill(rays(width / 2, middle, width, 24), WHITE, .1)
            + ornaments + embossed(words(text, width / 2, middle + 7, 21, 200), SKY))


def rating_stars():
    """Eleven frames, from empty to full by tenths."""
    shape, gold = star(10, 10.6, 9), linear(light(SUN, .2), "#ffab1f")
    left, width = 1.6, 16.8
    return "".join(at(2, 2 + 24 * tenths, fill(shape, "#d8d8dc")
                      + clipped(washed(box(0, 0, left + width * tenths / 10, 20), gold), shape)
                      + line(shape, "#b0a08c", .6))
                   for tenths in range(11))


def person():
    return fill(disc(5.5, 3.3, 2.5) + path("M1,10.4C1,5.3 10,5.3 10,10.4Z"), "#bfbfbf")


@functools.cache
def font_cells():
    """(code, letter, x, y, width, height, left, top): where each glyph lies on the sheet and from its pen position."""
    cells, x, y, row_height = [], 2, 2, 0
    for code in range(0x20, 0x7f):
        glyph = letter(chr(code), FONT_SIZE, FONT_FILE)
        left, top, right, bottom = glyph.bounds
        margin = 1 if right > left else 0
        left, top = math.floor(left) - margin, math.floor(top) - margin
        width, height = math.ceil(right) + margin - left, math.ceil(bottom) + margin - top
        if x + width + 2 > FONT_SHEET[0]:
            x, y, row_height = 2, y + row_height + 4, 0
        cells.append((code, glyph, x, y, width, height, left, top))
        x, row_height = x + width + 4, max(row_height, height)
    return cells


def font_sheet():
    glyphs = (at(x - left, y - top, glyph.outline) for _, glyph, x, y, _, _, left, top in font_cells())
    return fill("".join(glyphs), WHITE)


def font_description():
    base, line_height = map(round, line_metrics(FONT_FILE, FONT_SIZE))
    lines = [f'info face="Open Sans" size={FONT_SIZE}',
             f"common lineHeight={line_height} base={base} scaleW={FONT_SHEET[0]} scaleH={FONT_SHEET[1]} pages=1",
             f'page id=0 file="{FONT_NAME}.png"',
             f"chars count={len(font_cells())}"]
    lines += [f"char id={code} x={x} y={y} width={width} height={height} xoffset={left} yoffset={base + top} "
              f"xadvance={round(glyph.advance)}" for code, glyph, x, y, width, height, left, top in font_cells()]
    return "\n".join(lines + [""]).encode()


def products():
    banners = (("zenori_banner-vertical.png", 360, 50, "Sample banner"),
               ("lib_ads/house_banner_portrait.png", 360, 50, "More Zenori games!"),
               ("lib_ads/house_banner_landscape.png", 570, 42, "More Zenori games!"))
    return [Picture("lib_ads/lib_ads_banner.png", 570, 60, strip),
            *(Picture(name, width, height, functools.partial(banner, width, height, text))
              for name, width, height, text in banners),
            Picture(RATING_FOLDER + "star_rate.png", 22, 262, rating_stars),
            Picture(RATING_FOLDER + "person_icon.png", 11, 11, person),
            Picture(f"{RATING_FOLDER}{FONT_NAME}.png", *FONT_SHEET, font_sheet),
            Data(f"{RATING_FOLDER}{FONT_NAME}.fnt", font_description)]
