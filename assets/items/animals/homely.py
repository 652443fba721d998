"""Animals from home, farm and garden."""
from studio.drawing.colours import GO_GREEN, INK, LILAC, MINT, ORANGE, PINK, SKY, SUN, light, shade
from studio.drawing.paint import line
from studio.figurines.faces import brows, cheeks, eyes, laugh, snout
from studio.figurines.polygons import both, heart, limb, moved, oval, ring_of, shaped, symmetric
from studio.figurines.solids import (CHALK, CREAM, RED, ROSE, airbrushed, patch, placed, solid, standing, twins,
                                     with_mirror_image)

from .parts import bow_tie, chubby_head, sole, toes


@standing(46, 60)
def bear():
    """Sits and hugs a heart."""
    fur, pale = "#d9995a", "#ffe3b8"
    head = [twins(oval(22, -19, 10.5), fur, patch(oval(22, -18.5, 6), "#ffc3ae")),
            solid(chubby_head(29, 25), fur, cheeks(0, 9, 19)),
            solid(oval(0, 10.5, 12, 10), pale, edge=0, lift=.5),
            eyes(0, -1, 13), brows(0, -10, 13, shade(fur, .4)), snout(0, 6)]
    return [solid(oval(0, 75, 22, 23), fur, patch(oval(0, 80, 14, 15), pale)),
            solid(heart(0, 72, 15), RED, gloss=.8),
            twins(limb((18, 60, 6.5), (21, 68, 6.6), (14, 72, 6)), fur),
            twins(oval(20, 89, 10.5, 12, 24), fur, sole(20, 89, pale, 24)),
            placed(-1, 32, head, turn=-7)]


def carrot():
    ridges = line("M-7 2 h6 M1 9 h6 M-5 15 h4", shade(ORANGE, .3), 1.1)
    return [[solid(oval(x, y, 3.2, 7, x * 5), GO_GREEN) for x, y in ((-4.5, -11), (4.5, -11), (0, -13))],
            solid(limb((0, 0, 7), (0, 12, 5.2), (0, 24, 2)), "#ff8f33", ridges)]


@standing(46, 68, footprint=36)
def bunny():
    """One ear up and one flopped, with a carrot."""
    fur = "#fbf3f6"
    head = [solid(limb((-10, -16, 5), (-14, -34, 8.5), (-15, -49, 6)), fur,
                  patch(limb((-10, -16, 2), (-14, -34, 4.6), (-15, -47, 3)), ROSE)),
            solid(limb((10, -16, 5), (13, -30, 7.8), (16, -40, 7)), fur, patch(limb((10, -16, 2), (14, -35, 4)), ROSE)),
            solid(limb((16, -41, 6.4), (25, -38, 7.4), (32, -29, 4.6)), fur),
            solid(chubby_head(27, 23), fur, cheeks(0, 9, 18)),
            eyes(0, 1, 12, iris="#6f8fe0"), brows(0, -8, 12, "#c9a3bb"), snout(0, 7, 3.3, PINK),
            patch(shaped("M-2.2 12.6 L0 11.9 2.2 12.6 V15.4 H-2.2 Z"), CHALK)]
    return [solid(ring_of(oval(4, 0, 4.4), 7, 22, 84), CHALK),
            solid(oval(0, 76, 19, 21), fur, airbrushed(oval(0, 80, 14, 16), "#ffd3e0")),
            twins(oval(13, 95, 11.5, 6.5, 8), fur, toes(17, 98, "#c9a3bb")),
            solid(limb((16, 66, 5), (15, 73, 5.2), (9, 76, 5)), fur),
            placed(0, 38, head, turn=4),
            placed(-29, 62, carrot(), scale=1.15, turn=-16),
            solid(limb((-13, 68, 4.6), (-20, 74, 5)), fur)]


@standing(50, 60, footprint=36)
def cat():
    """A ginger tabby with her tail in the air."""
    fur, stripe = "#ffb04f", "#ee8030"
    markings = (patch(limb((0, -26, 3), (0, -13, 1.2)) + both(limb((8, -25, 2.8), (6.5, -16, 1.1))
                      + limb((32, -3, 2.6), (24, -1, 1))), stripe)
                + patch(both(oval(6, 13, 10, 9)) + oval(0, 19, 14, 8), CREAM) + cheeks(0, 9, 19.5))
    head = [twins(shaped("M6 -20 Q14 -31 23 -34 Q26 -35 27 -31 Q30 -20 26 -8 Z"), fur,
                  patch(shaped("M12 -19 Q17 -26 23 -29 Q26 -21 23 -12 Z"), ROSE)),
            solid(chubby_head(30, 23), fur, markings),
            eyes(0, 0, 13, 4.8, iris=GO_GREEN), snout(0, 7, 3.4, "#f7648f"),
            with_mirror_image(line("M21 8 q7 -2.5 13 -1.5 M21 12 q6 0 12 2.5", shade(fur, .6), 1))]
    return [solid(limb((14, 91, 5), (32, 87, 5.2), (37, 73, 5.4), (37, 62, 5.6), (42, 56, 5.2)), fur,
                  line("M28 80 l12 5 M29 72 h14", stripe, 3.4) + patch(oval(42, 55, 10), CREAM)),
            twins(oval(15, 86, 10, 12), fur, line("M27 80 l-8 2 M27 87 l-7 1", stripe, 2.8)),
            twins(oval(20, 96, 7, 4.4), CREAM),
            solid(oval(0, 75, 17, 23), fur, patch(oval(0, 70, 10, 17), CREAM)),
            twins(limb((8, 77, 4.4), (7, 88, 5), (7, 95, 6)), fur,
                  patch(oval(7, 97, 9, 7), CREAM) + toes(7, 99, shade(fur, .3)), lift=.5),
            solid(limb((-13, 57, 3), (0, 61, 3), (13, 57, 3)), SKY),
            solid(oval(0, 66, 4.6), SUN, line("M0 67 v4", shade(SUN, .6), 1.3), gloss=.9),
            placed(0, 35, head, turn=6)]


@standing(58, 54, footprint=42)
def puppy():
    """On all fours, wagging, with a patch over one eye."""
    fur, brown = "#fff1dc", "#b9733f"
    tongue = solid(limb((0, 15, 3.8), (0, 20, 4.2)), "#ff8099", line("M0 14 v6", "#e0527a", 1), edge=.6, lift=.4)
    head = [solid(chubby_head(27, 24), fur, patch(oval(13, -3, 10.5, 12, -15), "#e3aa70") + cheeks(0, 10, 18)),
            twins(limb((19, -18, 5.5), (28, -8, 8), (30, 5, 8.4)), brown),
            eyes(0, -1, 11.5, 4.6), brows(0, -10.5, 11, brown), tongue,
            patch(both(oval(4.6, 11.6, 5.4, 4.4)), fur), line("M0 9 v3 q-4 7 -10 0 M0 12 q4 7 10 0", INK, 1.4),
            solid(oval(0, 7, 5.4, 4), INK, gloss=1, edge=0, lift=.4)]
    paws = toes(-14, 98, "#d1a58f") + toes(27, 98, "#d1a58f")
    return [solid(limb((28, 72, 4.6), (38, 64, 4.6), (39, 52, 2.8)), brown, patch(oval(39, 50, 7), fur)),
            solid(limb((16, 80, 6), (15, 92, 5.6)) + limb((-22, 76, 6), (-25, 92, 5.8)), shade(fur, .1)),
            solid(limb((-12, 73, 15), (19, 76, 14)) + limb((-10, 80, 7), (-12, 94, 6.4))
                  + limb((25, 80, 8), (28, 94, 6.4)), fur,
                  patch(oval(16, 65, 11, 9) + oval(30, 80, 4.5) + oval(5, 79, 3), "#d9995a") + paws, depth=3.2),
            solid(limb((-26, 62, 3.2), (-13, 67, 3.2), (2, 61, 3.2)), RED),
            solid(oval(-14, 73, 4), SUN, gloss=.9),
            placed(-14, 39, head, turn=-9)]


@standing(48, 62, footprint=28)
def piglet():
    """Dances on one trotter in a tutu."""
    skin, trotter = "#ffd0cf", "#c9688c"
    head = [twins(shaped("M9 -21 Q19 -33 30 -29 Q33 -28 32 -24 Q31 -14 24 -8 Z"), skin,
                  patch(shaped("M16 -19 Q22 -27 28 -25 Q27 -18 22 -13 Z"), PINK)),
            solid(chubby_head(28, 24), skin, cheeks(0, 8, 19)),
            eyes(0, -3, 13), brows(0, -12, 13, trotter), laugh(0, 14.5, 6, 6),
            solid(oval(0, 6, 9.4, 6.8), "#ffa0b4", patch(both(oval(3.4, 6, 1.6, 2.5)), "#a03a64"), edge=.8, gloss=.6),
            placed(-12, -22, bow_tie(MINT), scale=.8, turn=-22)]
    frill = sum((oval(x, 80 - x * x / 90, 6, 7.5, -x * 2) for x in range(-22, 23, 11)), ())
    return [solid(limb((-4, 80, 7), (-3, 99, 5.2)), skin, patch(oval(-3, 104, 8, 5.5), trotter)),
            solid(limb((8, 82, 7), (19, 92, 5.8), (30, 91, 5)), skin, patch(oval(35, 90, 5.5, 8), trotter)),
            solid(limb((-12, 61, 5.4), (-25, 58, 5), (-33, 50, 4.6)), skin, patch(oval(-36, 46, 8, 5, -40), trotter)),
            solid(limb((12, 60, 5.4), (24, 62, 5), (33, 60, 4.6)), skin, patch(oval(38, 59, 5, 8), trotter)),
            solid(moved(frill, 0, -3, 1.04), light(LILAC, .35)),
            solid(oval(0, 65, 16.5, 16), MINT, patch(oval(0, 55, 10, 7), skin) + patch(heart(0, 67, 3), CHALK)),
            solid(moved(frill, 0, 8, .86), light(MINT, .3),
                  line("M-14 73 l-3 7 M-5 75 l-1 7 M5 75 l1 7 M14 73 l3 7", shade(MINT, .25), 1)),
            placed(0, 32, head, turn=7)]


@standing(56, 54, footprint=52)
def frog():
    """A frog prince on his lily pad."""
    skin, belly = "#86d957", "#f2fab8"
    crown = symmetric("M0 -14 L4.5 -6 10 -11 8 2 Q4 3.4 0 3.4")
    foot = oval(27, 92, 7, 3.6) + oval(35, 89, 3.2) + oval(36, 94, 3.2) + oval(30, 96, 3.2)
    hand = limb((14, 68, 4.6), (13, 82, 4.2), (11, 92, 4)) + oval(6, 95, 3) + oval(11, 97, 3) + oval(16, 95, 3)
    head = [solid(oval(0, 3, 33, 20) + both(oval(19, -15, 12.5)), skin, cheeks(0, 5, 23, 7), depth=4.5),
            [solid(oval(x, -15, 8.6), CHALK, edge=0, lift=0) for x in (-19, 19)], eyes(0, -14.5, 18, 5),
            patch(both(oval(3, -2.5, 1, 1.2)), shade(skin, .6)), laugh(0, 4, 14, 11.5)]
    return [solid(shaped("M0 80 C64 80 62 104 5 105 L0 99 -7 105 C-62 103 -64 80 0 80"), "#4cc79c", depth=2),
            twins(oval(25, 80, 9.5, 14, 32), skin, patch(oval(29, 74, 2.8) + oval(30, 81, 1.9), "#55b84a")),
            twins(foot, skin), solid(oval(0, 76, 21, 19), skin, patch(oval(0, 79, 13, 15), belly)),
            twins(hand, skin, lift=.5),
            placed(0, 47, placed(0, -19, solid(crown + oval(0, -14, 2) + both(oval(10, -11, 2)), SUN,
                                               patch(oval(0, -3, 2.2), RED), gloss=.8), scale=1.1), head, turn=-4)]


@standing(56, 56, footprint=42)
def owl():
    """Spreads her wings on a log."""
    plumage, dark = "#ab88ec", "#8563d4"
    wing = (limb((22, 56, 9), (36, 51, 7.5), (45, 41, 4)) + limb((24, 62, 7), (37, 60, 6), (46, 54, 3.8))
            + limb((24, 68, 6), (34, 69, 5), (41, 66, 3.6)))
    body = symmetric("M0 15 C8 15 13 16 16 16 Q22 14 27 8 Q30 7 30 11 Q31 19 28 26 C36 42 34 60 30 70 "
                     "C25 84 14 89 0 89")
    down = "".join(f"M{x - 3} {y} q3 4.5 6 0" for x, y in ((-9, 66), (0, 67), (9, 66), (-5, 74), (5, 74), (0, 81)))
    leaf = shaped("M37 90 Q36 79 47 77 Q49 88 37 90")
    return [solid(leaf, GO_GREEN), solid(limb((-30, 93, 7), (32, 93, 7)), "#b9783f",
                                         line("M-22 96 h16 M8 97 h14 M20 92 h9", "#8f5433", 1.2)),
            solid(oval(-32, 93, 5, 6.8), "#f5cf94", line("M-32 90 a2 3 0 1 0 .1 0", "#c98f52", 1), lift=0),
            twins(wing, dark, line("M28 60 q10 -3 15 -10 M28 66 q7 0 12 -3", shade(dark, .3), 1)),
            solid(body, plumage, patch(oval(0, 76, 19, 18), "#f0e2ff") + line(down, plumage, 1.5)),
            solid(both(oval(12.5, 39, 15.5, 16)), CREAM, cheeks(0, 49, 19, 5.5), edge=0, lift=.5, depth=2.4),
            patch(both(oval(12.5, 38, 8.8, 9.6)), SUN), eyes(0, 38, 12.2, 6.4),
            solid(symmetric("M0 43 Q5 43 5 46 Q4 51 0 55"), ORANGE, edge=.8, gloss=.7, lift=.6),
            twins(oval(6, 89, 2.6, 4.2) + oval(10.5, 89, 2.6, 4.6) + oval(15, 88, 2.6, 4.2), ORANGE, edge=.8)]
