"""Words as outlines, so that no picture depends on the fonts that the renderer happens to find."""
import functools
from dataclasses import dataclass

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from . import fonts
from .shapes import path


@dataclass(frozen=True)
class Letter:
    """A glyph with its pen position on the baseline at the origin, y downward."""
    outline: str
    advance: float
    bounds: tuple  # left, top, right, bottom


@functools.cache
def _face(file):
    return TTFont(file)


def letter(character, size, font=None, x=0, y=0):
    face = _face(font or fonts.rounded_font())
    glyphs, scale = face.getGlyphSet(), size / face["head"].unitsPerEm
    glyph = glyphs[face.getBestCmap()[ord(character)]]
    outline, bounds = SVGPathPen(glyphs, ntos="{:.2f}".format), BoundsPen(glyphs)
    for pen in (outline, bounds):
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
    return Letter(path(outline.getCommands()), glyph.width * scale, bounds.bounds or (x, y, x, y))


def line_metrics(font, size):
    """The ascent and the height of a line."""
    face = _face(font)
    scale = size / face["head"].unitsPerEm
    return face["hhea"].ascent * scale, (face["hhea"].ascent - face["hhea"].descent) * scale


def spell(text, x, baseline, size, room):
    """The letters of a line centred on x, made smaller if they would be wider than `room`."""
    natural = sum(letter(character, size).advance for character in text)
    width = min(natural, room)
    pen, letters = x - width / 2, []
    for character in text:
        letters.append(letter(character, size * width / natural, x=pen, y=baseline))
        pen += letters[-1].advance
    return letters


def words(text, x, baseline, size, room):
    """As `spell`, but as unpainted shapes."""
    return "".join(each.outline for each in spell(text, x, baseline, size, room))
