"""Toys that drive, sail and fly."""
from studio.drawing.colours import GO_GREEN, LILAC, MINT, ORANGE, PINK, SKY, SUN, shade
from studio.drawing.paint import line
from studio.figurines.faces import cheek, cheeks, eye, eyes, laugh
from studio.figurines.polygons import block, heart, limb, oval, shaped, star, symmetric
from studio.figurines.solids import BLUE, CHALK, CREAM, RED, patch, placed, shine, solid, standing, twins

GLASS, TYRE = "#d4f3ff", "#62527d"


def wheel(x, y, radius, tyre=TYRE, hub=SUN):
    return [solid(oval(x, y, radius), tyre, lift=.7),
            solid(oval(x, y, radius * .55), hub, patch(oval(x, y, radius * .18), shade(hub, .35)),
                  edge=0, lift=.3, gloss=.8)]


def window(shape, marks=""):
    return solid(shape, GLASS, marks, gloss=.9, lift=0, edge=.8)


@standing(60, 60, footprint=52)
def train():
    """A steam engine with a chick for a driver."""
    steam = oval(-21, 14, 6) + oval(-13, 9, 7.5) + oval(-4, 11, 6) + oval(-12, 15, 5.5)
    chick = (patch(oval(27, 49, 11, 11.5) + oval(27, 37, 1.6, 3), "#ffd93d") + eyes(26, 46, 4.8, 2.3)
             + cheeks(26, 51, 7.4, 3) + patch(shaped("M23 49 q3 -2 6 0 q-3 5 -6 0"), "#f9772b"))
    return [solid(steam, CHALK), solid(oval(9, 8, 3.6), CHALK),
            solid(shaped("M-24 50 L-28 30 H-10 L-14 50 Z"), ORANGE), solid(block(-19, 28, 23, 7, 3.5), SUN, gloss=.7),
            solid(oval(1, 47, 6, 8), SUN, gloss=.8),
            solid(block(28, 55, 36, 54, 4), RED, patch(heart(28, 64, 4.4), CHALK)),
            window(block(28, 45, 26, 22, 7), chick), solid(block(28, 27, 46, 9, 4.5), BLUE, gloss=.6),
            solid(oval(-38, 61, 5, 6.5), "#ffe680", gloss=1),
            solid(shaped("M10 45 H-24 C-40 45 -40 79 -24 79 H10 Z"), GO_GREEN,
                  line("M-23 44 q-6 18 0 36 M-9 44 q-6 18 0 36 M5 44 q-6 18 0 36", SUN, 3) + shine("M-26 51 H4")),
            solid(block(5, 81, 86, 9, 4), BLUE), solid(shaped("M-33 79 H-40 L-48 93 Q-48 95 -45 95 H-33 Z"), SUN),
            wheel(-20, 91, 9, RED), wheel(1, 91, 9, RED), wheel(28, 86, 14, RED),
            solid(limb((-20, 91, 1.8), (1, 91, 1.8), (28, 89, 1.8)), CHALK, edge=.7, lift=.5)]


@standing(62, 46, footprint=56)
def car():
    """A round little car, seen from its front corner, with eyes for headlamps."""
    paint = "#45b8f0"
    body = shaped("M-48 78 C-49 64 -42 58 -31 55 C-28 38 -18 29 4 29 C26 29 36 40 40 55 C48 58 50 68 49 78 "
                  "Q49 89 40 89 H-38 Q-48 89 -48 78")
    livery = (patch(oval(4, 36, 46, 22), CHALK) + line("M10 60 V82 H24 M14 64 h5", shade(paint, .35), 1.3)
              + patch(star(27, 69, 6), SUN))
    return [wheel(-31, 90, 9.5, hub=RED), solid(body, paint, livery + cheeks(-23, 78, 15, 4.6) * 2),
            window(shaped("M-25 54 Q-22 38 -12 37 H3 Q7 37 7 41 L5 52 Q5 55 1 55 Z"),
                   shine("M-16 51 l7 -10 M-9 51 l4 -6")),
            window(shaped("M12 52 L13 41 Q13 37 17 38 Q30 41 33 52 Q33 55 30 55 H15 Q12 55 12 52"),
                   shine("M18 51 l6 -7")),
            [[solid(oval(x, 66, rx, 8), "#fff6cf", lift=.4), eye(x - .4, 66.4)] for x, rx in ((-39, 7), (-9, 7.6))],
            laugh(-24, 73, 7, 7), solid(limb((-47, 86, 3.4), (-28, 88, 3.6), (-8, 87, 3.4)), SUN, gloss=.8),
            wheel(7, 91, 11.5, hub=RED), wheel(37, 89, 11, hub=RED)]


@standing(56, 60, footprint=50)
def boat():
    """A sailing boat on its own wave."""
    wave = shaped("M-44 94 Q-44 86 -36 85 Q-27 92 -18 85 Q-9 92 0 85 Q9 92 18 85 Q27 92 36 85 Q44 86 44 94 "
                  "C40 102 -40 102 -44 94")
    return [solid(shaped("M-2 1 Q6 -2 10 2 Q14 5 19 4 Q11 13 -2 11 Z"), RED),
            solid(limb((-3, 1, 2), (-3, 68, 2.2)), "#d9995a"),
            solid(shaped("M2 14 C22 24 36 42 37 60 Q20 57 2 61 Q6 38 2 14"), CHALK,
                  line("M0 29 Q14 26 30 27 M0 43 Q20 39 40 42 M0 57 Q20 53 42 56", PINK, 6.5)),
            solid(shaped("M-8 19 C-22 30 -33 46 -35 60 Q-22 57 -8 61 Q-11 40 -8 19"), MINT,
                  patch(star(-19, 48, 6), CHALK)),
            solid(shaped("M-43 67 H43 C40 86 30 95 16 95 H-16 C-30 95 -40 86 -43 67"), ORANGE, cheeks(0, 81, 18, 5)),
            solid(limb((-43, 65, 3.2), (0, 68, 3.2), (43, 65, 3.2)), CREAM),
            eyes(0, 78, 11, 3.7), laugh(0, 79, 4.4, 5),
            placed(0, 4, solid(wave, SKY, line("M-34 93 q4 2 8 0 M-4 95 q4 2 8 0 M24 93 q4 2 8 0", CHALK, 1.4)))]


@standing(62, 50, footprint=42)
def plane():
    """A propeller plane on its wheels."""
    body = shaped("M-38 60 C-38 43 -22 39 -8 40 C12 41 28 48 44 49 Q50 52 45 58 "
                  "C30 72 8 81 -12 81 C-28 81 -38 74 -38 60")
    return [solid(shaped("M-4 50 L2 28 Q4 22 12 22 Q20 22 19 28 L18 50 Z"), RED, patch(star(11, 29, 4), CHALK)),
            solid(limb((36, 49, 7), (45, 33, 5.5)), BLUE, line("M34 34 l18 4", CHALK, 3)),
            solid(limb((-20, 76, 2), (-23, 88, 2)) + limb((0, 76, 2), (1, 90, 2)), "#c9c6e0"),
            wheel(-23, 89, 6.5, hub=CHALK), wheel(1, 91, 7.5, hub=CHALK),
            window(oval(-9, 42, 14, 12), shine("M-17 38 q2 -4 7 -4")),
            solid(body, SUN, line("M28 44 q5 12 0 26", SKY, 5) + cheek(-6, 65, 5) + shine("M-27 47 q6 -4 14 -3.4")),
            eye(-12, 56, 4), eye(-26, 55, 3.6), laugh(-19, 65, 5.4, 6),
            solid(limb((38, 55, 3.6), (51, 60, 3.6)), BLUE),
            solid(shaped("M2 63 Q12 58 21 61 L38 77 Q42 85 32 86 Q22 86 18 82 Z"), RED,
                  patch(star(25, 76, 5.4), CHALK), gloss=.6),
            [solid(oval(-41 + side * 2, 61 + side * 14, 4.4, 13, -8), SKY, gloss=.7) for side in (-1, 1)],
            solid(oval(-42, 61, 5.4, 6), RED, gloss=.9)]


@standing(42, 64, footprint=34)
def rocket():
    """On its fins, with a small green pilot at the porthole."""
    hull = symmetric("M0 0 C3 0 22 16 22 46 C22 62 18 74 14 82 Q7 84 0 84")
    paint = (patch(oval(0, 4, 34, 20), RED) + line("M-24 66 Q0 75 24 66", BLUE, 5) + shine("M-5 8 Q-10 13 -12 18"))
    pilot = (patch(oval(0, 48, 10, 10), GO_GREEN) + line("M-3 40 l-2 -4 M3 40 l2 -4", GO_GREEN, 1.8)
             + eyes(0, 45, 4, 2.2) + laugh(0, 49, 2.4, 2.8))
    return [solid(symmetric("M0 84 H9 Q12 94 0 101"), ORANGE, patch(oval(0, 88, 5, 8), "#ffe680")),
            solid(block(0, 84, 22, 8, 3), LILAC),
            twins(shaped("M18 56 C33 62 36 80 33 97 Q31 101 28 97 Q24 84 12 79 Z"), RED, gloss=.6),
            solid(hull, "#f6f6ff", paint), solid(oval(0, 44, 15), SUN, gloss=.8, lift=.6),
            window(oval(0, 44, 11), pilot), solid(limb((0, 68, 2.4), (0, 78, 3.4), (0, 88, 2)), RED, lift=.6)]
