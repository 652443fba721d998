"""Toys to squeeze, spin, bounce and make music with."""
from studio.drawing.colours import GO_GREEN, LILAC, MINT, ORANGE, PINK, SKY, SUN, shade
from studio.drawing.paint import line
from studio.figurines.faces import cheek, cheeks, eye, eyes, laugh
from studio.figurines.polygons import block, both, heart, limb, oval, shaped, star, symmetric
from studio.figurines.solids import BLUE, CHALK, CREAM, RED, patch, placed, shine, solid, standing, twins

WOOD, STEEL = "#f0c184", "#c9d3ee"


def beater(x, y, head_x, head_y, colour):
    return [solid(limb((x, y, 1.9), (head_x, head_y, 1.7)), WOOD, edge=.9),
            solid(oval(head_x, head_y, 6), colour, gloss=.9)]


def quaver(x, y, colour, turn=0):
    shape = oval(0, 0, 4.6, 3.7, -20) + limb((3.2, -1, 1.2), (3.2, -15, 1.2)) + limb((3.6, -14.4, 1.7), (9, -10, 1.2))
    return placed(x, y, solid(shape, colour, edge=.8, lift=0), turn=turn)


@standing(49, 52, footprint=42)
def duck():
    """The rubber duck."""
    yellow, bill = "#ffd93d", "#ff8a33"
    body = shaped("M-36 74 C-36 58 -22 52 -6 54 C10 58 24 60 34 47 Q39 42 42 50 "
                  "C48 76 36 98 2 98 C-22 98 -36 90 -36 74")
    wing = shaped("M-6 72 C-4 62 12 66 27 64 Q31 66 26 72 Q29 75 23 79 Q24 83 16 85 C4 88 -8 83 -6 72")
    return [solid(body, yellow, shine("M-30 72 q1 -7 6 -10")), solid(wing, "#ffcb2e", edge=.8, gloss=.6),
            solid(limb((-10, 14, 3), (-11, 7, 2.6), (-15, 4, 1.4)) + limb((-7, 14, 3), (-3, 6, 1.8)), yellow),
            solid(oval(-10, 35, 25, 24), yellow, cheek(3, 43, 6.5) + shine("M-27 22 q4 -6 11 -7"), gloss=.5),
            eye(-6, 30, 4.9), eye(-26, 27, 3.9),
            solid(shaped("M-15 42 C-18 52 -32 54 -40 48 Q-41 45 -36 43 Z"), bill,
                  patch(shaped("M-17 42 Q-26 51 -37 46 V41 Z"), "#b83a4c"), edge=.8, lift=.5),
            solid(shaped("M-46 37 Q-46 34 -41 35 Q-33 37 -27 34 Q-22 33 -19 38 Q-16 41 -13 40 C-16 46 -43 47 -46 37"),
                  bill, gloss=.8, edge=.8, lift=0)]


@standing(52, 56, footprint=46)
def drum():
    """A marching drum with its two sticks."""
    def hoop(y):
        return solid(shaped(f"M-37 {y} A37 13 0 0 0 37 {y} v6 A37 13 0 0 1 -37 {y + 6} Z"), BLUE, depth=2, lift=.6)

    knots = ((-35, 58), (-27, 88), (-17, 65), (0, 93), (17, 65), (27, 88), (35, 58))
    cord = line("M" + " ".join(f"{x} {y}" for x, y in knots), CREAM, 2.4)
    return [solid(shaped("M-35 48 H35 V84 A35 12 0 0 1 -35 84 Z"), RED, cord + shine("M-27 64 v10", 3)),
            hoop(80), solid(oval(0, 47, 37, 13), BLUE, lift=0), hoop(47),
            solid(oval(0, 47, 33, 10.5), CREAM, edge=0, lift=0, depth=2),
            [solid(oval(x, y, 2.6), SUN, edge=.6, lift=.3, gloss=.9) for x, y in knots[1:-1]],
            beater(-38, 12, -9, 41, SUN), beater(37, 8, 10, 36, MINT)]


@standing(62, 50, footprint=40)
def trumpet():
    """A golden trumpet that toots two notes."""
    brass = "#ffc93d"
    loop = limb((18, 62, 3.4), (20, 76, 3.4), (8, 83, 3.4), (-14, 83, 3.4), (-27, 76, 3.4), (-24, 63, 3.4))
    bell = shaped("M-42 57 H4 C20 57 30 50 38 39 V83 C30 72 20 65 4 65 H-42 Z")
    valves = [[solid(block(x, 48, 3, 10, 1), STEEL, edge=.8),
               solid(block(x, 66, 6.4, 28, 2.6), brass, edge=.9, lift=.6),
               solid(oval(x, 44, 4.2, 3), colour, gloss=.9, edge=.8)]
              for x, colour in ((-15, RED), (-5, GO_GREEN), (5, BLUE))]
    return [placed(0, 0, solid(loop, brass, depth=1.8), solid(bell, brass, shine("M-36 59.4 H6 Q22 59 31 49", 1.8)),
                   solid(shaped("M-40 59 Q-44 58 -48 54 Q-51 61 -48 68 Q-44 64 -40 63 Z"), RED, gloss=.7), valves,
                   solid(oval(39, 61, 10, 23), "#ffdd70", gloss=.7),
                   solid(oval(40, 61, 6.6, 18), "#e8912c", patch(oval(38, 61, 3.6, 9), "#a85430"),
                         edge=0, lift=0, gloss=0), turn=-10),
            quaver(4, 31, PINK, -10), quaver(22, 25, SKY, 8)]


@standing(62, 50, footprint=54)
def xylophone():
    """Rainbow bars on a wooden frame."""
    bars = []
    for n, colour in enumerate((RED, ORANGE, SUN, GO_GREEN, SKY, LILAC)):
        x, length = -36 + n * 14.6, 54 - n * 5
        pins = patch(oval(x, 70 - length / 2 + 7, 1.8) + oval(x, 70 + length / 2 - 7, 1.8), CHALK)
        bars += [solid(block(x + .4, 73, 11.6, length, 4.4), shade(colour, .22)),
                 solid(block(x, 70, 11.6, length, 4.4), colour, pins, gloss=.7, edge=0, lift=0)]
    return [solid(limb((-46, 51, 4), (47, 66, 4)), WOOD), solid(limb((-46, 94, 4), (47, 79, 4)), WOOD), bars,
            beater(40, 34, -3, 46, PINK), quaver(-22, 36, BLUE, -10)]


@standing(48, 62, footprint=34)
def robot():
    """Waves hello; there is a heart on his chest."""
    tin = "#7fcdf0"
    claw = limb((-4.5, -5, 2.2), (-5, 1, 2.6), (0, 4, 2.8), (5, 1, 2.6), (4.5, -5, 2.2))
    return [twins(block(9, 88, 8, 14, 2), STEEL, line("M4 86 h10 M4 90 h10", shade(STEEL, .3), 1)),
            twins(shaped("M3 100 V97 Q3 91 12 91 Q22 91 22 100 Z"), RED, gloss=.6),
            solid(limb((-17, 62, 3.4), (-29, 60, 3.4), (-34, 51, 3.4)), STEEL),
            solid(limb((17, 62, 3.4), (27, 66, 3.4), (30, 74, 3.4)), STEEL),
            placed(-35, 46, solid(claw, ORANGE), turn=-12), placed(31, 79, solid(claw, ORANGE), turn=172),
            solid(block(0, 69, 38, 30, 8), tin),
            solid(block(0, 67, 24, 17, 5), CREAM, patch(heart(0, 67, 6.4), RED), edge=.7, lift=0),
            [patch(oval(x, 79.5, 2), colour) for x, colour in ((-7, RED), (0, SUN), (7, CHALK))],
            solid(block(0, 53, 14, 6, 2), STEEL),
            placed(1, 33, solid(limb((0, -16, 1.6), (0, -27, 1.4)), STEEL), solid(oval(0, -29, 4.6), RED, gloss=1),
                   twins(block(26, 1, 8, 15, 3.6), SUN),
                   solid(block(0, 0, 50, 37, 12), tin, shine("M-20 -11 q2 -4 8 -4")),
                   solid(block(0, 1.5, 39, 26, 9), "#f4fcff", cheeks(0, 7, 13.5, 4.6), edge=.7, lift=0),
                   eyes(0, -1.5, 9.5, 4.2, iris=SKY), laugh(0, 6, 5, 5.4), turn=6)]


@standing(46, 48, footprint=38)
def ball():
    """A beach ball."""
    gores = ((RED, "M-12 -22 Q-34 -22 -48 -6 L-44 34 Q-34 -4 -12 -22"),
             (SUN, "M-12 -22 Q-26 12 -10 46 L24 44 Q8 4 -12 -22"),
             (BLUE, "M-12 -22 Q24 -8 40 26 L48 -14 Q16 -34 -12 -22"),
             (GO_GREEN, "M-12 -22 Q0 -38 22 -42 L-16 -48 Q-16 -34 -12 -22"))
    paint = "".join(patch(shaped(data), colour) for colour, data in gores)
    return [solid(oval(0, 0, 40), CHALK, paint + shine("M-33 -10 Q-31 -19 -25 -25", 3.2), gloss=.5),
            solid(oval(-12, -22, 8, 6.6, -25), CHALK, patch(star(-12, -22, 5), PINK), edge=.6, lift=.3)]


@standing(48, 56, footprint=30)
def spinning_top():
    """A humming top, leaning as it spins."""
    body = symmetric("M0 -26 C12 -26 18 -16 38 -6 Q43 0 38 7 C26 20 10 24 3 36 Q2 38 0 38")
    bands = (patch(oval(0, -10, 50, 30), SKY) + patch(oval(0, -13, 43, 18), SUN) + patch(oval(0, -20, 26, 12), RED)
             + patch(both(star(10, -1.5, 4) + star(26, -6, 3.4)), CHALK) + shine("M-11 -20 Q-16 -16 -24 -12"))
    return [placed(4, 60, solid(limb((0, 32, 3), (0, 41, 1.6)), STEEL), solid(body, LILAC, bands),
                   solid(limb((-39, 1, 3), (-22, 8, 3.2), (0, 10, 3.2), (22, 8, 3.2), (39, 1, 3)), PINK, depth=1.6),
                   solid(block(0, -32, 6, 22, 2), STEEL, line("M-3 -26 l6 -3 M-3 -31 l6 -3", shade(STEEL, .35), 1.1)),
                   solid(oval(0, -45, 10, 8), GO_GREEN, gloss=.9), turn=10)]
