"""What several of the animals have."""
from studio.drawing.colours import shade
from studio.drawing.paint import line
from studio.drawing.svg import at
from studio.figurines.polygons import oval, shaped, symmetric
from studio.figurines.solids import patch, solid, twins


def chubby_head(rx, ry):
    """An oval about the origin that is widest at the cheeks."""
    return symmetric(f"M0 {-ry} C{rx * .6} {-ry} {rx} {-ry * .45} {rx} {ry * .18} "
                     f"C{rx} {ry * .76} {rx * .54} {ry} 0 {ry}")


def sole(x, y, colour, turn=0):
    pads = oval(0, 3, 5.4, 4.8) + oval(-4.8, -3.6, 2) + oval(0, -6, 2.1) + oval(4.8, -3.6, 2)
    return at(x, y, patch(pads, colour), turn=turn)


def toes(x, y, colour):
    return line(f"M{x - 2} {y - 2} v5 M{x + 2} {y - 2} v5", colour, 1)


def bow_tie(colour):
    wing = shaped("M0 0 C4 -7 12 -9 12 0 C12 9 4 7 0 0")
    return [twins(wing, colour, line("M3 0 h4", shade(colour, .3), 1), lift=.5),
            solid(oval(0, 0, 3.2), colour, lift=.4)]
