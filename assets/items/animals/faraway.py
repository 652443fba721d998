"""Animals from far away, long ago and fairy tales."""
from studio.drawing.colours import INK, LILAC, MINT, ORANGE, PINK, SKY, SUN, light, shade
from studio.drawing.paint import line
from studio.figurines.faces import brows, cheek, cheeks, eye, eyes, laugh, snout
from studio.figurines.polygons import both, limb, oval, ring_of, shaped, star, symmetric
from studio.figurines.solids import CHALK, CREAM, RED, ROSE, airbrushed, patch, placed, solid, standing, twins

from .parts import bow_tie, chubby_head, sole, toes


def party_hat():
    stripes = line("M-10 -3 q10 2 20 -6 M-8 -11 q8 1 16 -6", CHALK, 2.8)
    return [solid(symmetric("M0 -20 L9.5 1 Q5 4 0 4"), PINK, stripes), solid(oval(0, -20, 3.6), SUN, lift=.5)]


@standing(60, 62, footprint=42)
def elephant():
    """Sits in a party hat and swings his trunk."""
    hide = "#a3c2f0"
    ear = shaped("M16 -12 C24 -28 47 -26 47 -5 C47 12 36 24 27 20 C20 17 16 8 16 -12")
    trunk = limb((0, 5, 7), (0, 17, 6), (5, 29, 5), (16, 33, 4.4), (25, 28, 4), (28, 21, 4.4))
    wrinkles = line("M-3 12 q3 1.6 6 0 M-2.5 17 q3 1.4 6 -.6 M-1 22 q3 1 5.4 -1.4", shade(hide, .3), 1)
    nails = patch(oval(15, 81, 2.4) + oval(21, 80.4, 2.4) + oval(26.4, 83, 2.4), CHALK)
    head = [twins(ear, hide, patch(oval(32, -2, 10.5, 15, 12), "#ffc2d6")),
            solid(chubby_head(26, 23), hide, cheeks(0, 7, 18, 5.5)), laugh(-8, 13, 5, 6, 22),
            solid(trunk, hide, wrinkles + patch(oval(28.6, 18.6, 3, 1.8, 15), ROSE), depth=1.8, gloss=0, lift=.7),
            airbrushed(oval(0, 0, 15, 13), light(hide, .08)) * 4,  # smooths the trunk into the brow
            eyes(0, -2, 12.5), brows(0, -11, 12.5, shade(hide, .4)), placed(-4, -22, party_hat(), turn=-10)]
    return [solid(oval(0, 76, 23, 22), hide, patch(oval(0, 80, 14, 14), "#dbe8ff")),
            twins(limb((17, 63, 6.5), (26, 75, 6.5)), hide),
            twins(oval(20, 89, 11, 11.5), hide, patch(oval(19.5, 91, 6.6, 6), "#ffc2d6") + nails),
            placed(0, 38, head, turn=-4)]


@standing(48, 62, footprint=34)
def penguin():
    """Waves a flipper, wrapped up warm."""
    coat = "#5670b8"
    front = both(oval(9.5, 41, 12.5, 14)) + oval(0, 48, 22, 11) + oval(0, 76, 21, 19)
    body = symmetric("M0 16 C17 16 27 27 27 44 C27 54 30 62 30 74 C30 90 16 96 0 96")
    ribs = "".join(f"M{x} 14 v16" for x in range(-18, 19, 6))
    return [twins(oval(13, 96, 10, 5, 8), ORANGE, toes(16, 99, shade(ORANGE, .3))),
            solid(limb((-23, 64, 7), (-35, 56, 6.4), (-40, 44, 3.6)), coat),
            solid(limb((24, 61, 6), (33, 71, 6), (35, 82, 3.2)), coat),
            solid(body, coat, patch(front, CHALK) + cheeks(0, 48, 16, 5.5)),
            eyes(0, 41, 10, iris=SKY), laugh(0, 49, 4, 5),
            solid(symmetric("M0 43.5 Q5 44 6.4 47.5 Q3 51 0 51.5"), ORANGE, edge=.7, lift=.4, gloss=.7),
            solid(limb((14, 62, 4.4), (17, 77, 5)), RED, line("M10 70 l12 -2 M10 76 l14 -2", CHALK, 2.4)),
            solid(limb((-24, 57, 4), (0, 62.5, 4.4), (24, 57, 4)), RED,
                  line("M-16 55 l-2 10 M-5 57 l-1 10 M6 57 l1 10 M17 55 l2 10", CHALK, 2.4)),
            solid(symmetric("M0 6 C13 6 21 14 22 26 L0 24"), MINT, line(ribs, shade(MINT, .15), 1)),
            solid(limb((-21, 26, 4), (0, 22, 4.4), (21, 26, 4)), CREAM),
            solid(ring_of(oval(3.2, 0, 3), 8, 0, 3), SUN)]


@standing(56, 66, footprint=40)
def unicorn():
    """Trots along with a rainbow mane."""
    coat, hoof = "#fff8fc", LILAC

    def leg(colour, *joints):
        x, y, _ = joints[-1]
        return solid(limb(*joints), colour, patch(oval(x, y + 4, 9, 5.5), hoof), lift=.4)

    horn = solid(limb((-4, -21, 4.8), (-8, -43, 1.2)), SUN,
                 line("M-10 -23 l12 -4 M-10 -29 l10 -4 M-10 -35 l8 -3", shade(ORANGE, .1), 1.2), gloss=.7)
    head = [solid(shaped("M-20 -12 Q-26 -24 -21 -30 Q-11 -27 -9 -18 Z"), coat),
            solid(oval(0, -1, 23, 21) + oval(-9, 11, 18, 13), coat,
                  patch(oval(-13, 15, 17, 11, 12), "#ffd4e4") + cheek(13, 8), depth=4.5),
            solid(shaped("M10 -15 Q12 -28 22 -31 Q27 -21 20 -10 Z"), coat, patch(oval(18, -21, 2.6, 6, 22), ROSE)),
            solid(limb((8, -19, 4.4), (-5, -17, 5.6), (-17, -10, 2)), PINK),
            solid(limb((10, -18, 4), (6, -13, 4), (-1, -9, 1.4)), LILAC, lift=.5), horn,
            eye(7, 0, 4.6, LILAC), eye(-14, -2, 4, LILAC), line("M10.5 -3 l3.4 -2 M11.4 -.6 l3.4 -.4", INK, 1.1),
            patch(oval(-21, 10, 1.1, 1.5) + oval(-13, 11.5, 1.2, 1.6), "#c9688c"), laugh(-10, 16, 5.4, 5, -6)]
    return [solid(limb((24, 68, 3), (36, 68, 5.5), (38, 82, 5), (44, 90, 1.5)), SKY),
            solid(limb((24, 66, 3), (37, 63, 5), (43, 74, 4.4), (49, 80, 1.5)), SUN, lift=.5),
            solid(limb((24, 65, 3), (34, 57, 5), (44, 61, 4.4), (50, 68, 1.5)), PINK, lift=.5),
            leg(shade(coat, .1), (12, 80, 6), (11, 93, 5.4)),
            leg(shade(coat, .06), (-12, 73, 5.6), (-25, 76, 5), (-26, 85, 5)),
            solid(limb((-7, 73, 14), (16, 73, 13.5)) + limb((-8, 50, 10), (-8, 70, 12))
                  + limb((-7, 80, 7), (-8, 95, 5.8)) + limb((21, 78, 8), (24, 95, 5.8)), coat,
                  patch(oval(-8, 100, 9, 6.5) + oval(24, 100, 8, 6.5), hoof) + patch(star(18, 73, 6, 12), SUN),
                  depth=3.2),
            solid(limb((4, 44, 5), (9, 55, 6), (6, 66, 2)), MINT),
            solid(limb((4, 30, 5), (14, 42, 6.4), (16, 55, 2)), SUN, lift=.5),
            solid(limb((-4, 17, 5), (13, 25, 7), (20, 40, 2)), PINK, lift=.5),
            placed(-12, 36, head, turn=-3)]


@standing(52, 62, footprint=38)
def lion():
    """All mane, and a bow tie."""
    fur, mane = "#ffd062", "#ec7f35"
    head = [solid(ring_of(oval(27, 0, 9.6), 12, 0, -1) + oval(0, 0, 28), mane, depth=4),
            patch(ring_of(oval(23, 0, 7, 5.4), 12, 0, -1, 15), "#ff9f45"),
            twins(oval(17, -17, 7), fur, patch(oval(17.4, -17.4, 3.8), "#ffab91"), lift=.5),
            solid(chubby_head(24, 21), fur, patch(both(oval(5, 10, 7.4, 6)) + oval(0, 14, 7, 6), CREAM)
                  + cheeks(0, 7, 17, 5.2)),
            solid(shaped("M-8 -22 Q0 -27 8 -22 Q6 -14 -2 -13 Q1 -16 0 -18 Q-4 -16 -8 -22"), mane, edge=0, lift=.4),
            eyes(0, -2, 11), snout(0, 5.5, 4.4, "#9a4a38")]
    pads = oval(35, 67, 2.8) + oval(31.6, 63.4, 1.3) + oval(35.4, 62, 1.3) + oval(39, 64, 1.3)
    return [solid(limb((-16, 92, 2.6), (-33, 88, 2.4), (-37, 76, 2.2)), fur),
            solid(shaped("M-37 80 C-46 78 -44 69 -37 64 C-37 69 -28 77 -37 80"), mane),
            solid(oval(0, 80, 19, 19), fur, patch(oval(0, 85, 11, 12), CREAM)),
            solid(limb((14, 75, 5.4), (27, 74, 5.4), (35, 66, 6.4)), fur, patch(pads, "#ff9b8a")),
            solid(limb((-15, 73, 5.4), (-23, 81, 5.6)), fur),
            twins(oval(17, 93, 9.4, 10, 24), fur, sole(17, 93.4, "#ff9b8a", 24)),
            placed(0, 35, head, turn=-6), placed(2, 72, bow_tie(SKY), scale=.9, turn=-6)]


@standing(58, 60, footprint=38)
def dinosaur():
    """Stomps along with his spikes and a toothy laugh."""
    hide, spot = "#52d0b4", "#2fae9f"
    spike = symmetric("M0 -11 Q2 -11 7 2 L0 4")
    spikes = ((-8, 11, 1, 5), (6, 17, 1.1, 45), (12, 32, 1.1, 80), (13, 49, 1, 65), (21, 63, .95, 42),
              (33, 71, .75, 10))
    head = oval(-10, 30, 24, 21) + oval(-25, 37, 19, 14.5)
    body = shaped("M-20 44 C-26 60 -26 92 2 93 C26 94 48 86 52 62 Q52 57 48 60 C40 76 22 74 15 58 Q10 48 10 36 Z")
    marks = (patch(oval(-15, 73, 13, 21, -8), "#fff3b8") + line("M-26 65 q10 3 22 0 M-24 73 q10 3 21 0 "
             "M-21 81 q9 3 18 0", "#e8c878", 1.1) + patch(oval(12, 66, 3) + oval(24, 79, 2.6) + oval(34, 79, 2), spot))

    def leg(x, y, colour):
        claws = patch(oval(x - 10, y + 2, 2.2, 2.8) + oval(x - 5, y + 3.4, 2.2, 2.8), CREAM)
        return solid(oval(x + 2, y - 11, 9.5, 11) + oval(x - 2, y, 11, 5.6), colour, claws, lift=.6)

    return [[placed(x, y, solid(spike, ORANGE), scale=scale, turn=turn) for x, y, scale, turn in spikes],
            leg(-14, 94, shade(hide, .1)), solid(limb((-20, 60, 4), (-29, 62, 3.8), (-33, 58, 3.6)), hide),
            solid(body, hide, marks), leg(9, 96, hide),
            solid(limb((2, 60, 4.4), (-2, 67, 4), (-9, 67, 3.8)), hide, lift=.6),
            solid(head, hide, cheek(2, 38) + patch(oval(2, 17, 2.8) + oval(7, 24, 2) + oval(-5, 14, 1.6), spot)),
            eye(-5, 27, 4.8), eye(-24, 24, 4.1), patch(oval(-39, 33, 1.1, 1.4) + oval(-32, 33.6, 1.2, 1.5), "#237c78"),
            laugh(-19, 39.5, 11, 8.6, -5),
            patch(shaped("M-26 41 q2.4 4.6 4.6 0 Z M-17 40.6 q2.6 4.4 4.6 -.8 Z"), CHALK)]
