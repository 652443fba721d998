"""Shapes as path data. Joined by `+` they become one shape. Angles are degrees, clockwise from straight up."""
import math

from .svg import points


def polar(radius, angle, x=0, y=0):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def around(count, start=0):
    """`count` angles spread evenly over a full turn."""
    return [start + 360 * n / count for n in range(count)]


def oval(x, y, rx, ry):
    return f"M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def circle(x, y, radius):
    return oval(x, y, radius, radius)


def rounded(corners, radius):
    """A polygon whose corners start to bend `radius` before their point."""
    def towards(corner, other):
        share = min(.5, radius / math.dist(corner, other))
        return tuple(a + (b - a) * share for a, b in zip(corner, other))

    bends = [f"{points([towards(corner, before)])}Q{points([corner, towards(corner, after)])}"
             for before, corner, after in zip(corners[-1:] + corners, corners, corners[1:] + corners[:1])]
    return "M" + "L".join(bends) + "Z"


def slab(x, y, width, height, radius):
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def star(x, y, radius, turn=0):
    """A chubby five-pointed star."""
    return rounded([polar(radius * (.56 if n % 2 else 1.1), angle, x, y) for n, angle in enumerate(around(10, turn))],
                   radius * .24)


def sparkle(x, y, radius):
    """A four-pointed glint."""
    steps = [polar(radius * (.2 if n % 2 else 1), 45 * n, x, y) for n in range(9)]
    return f"M{points(steps[:1])}Q{points(steps[1:])}Z"


def heart(x, y, half_width):
    right = [(.22, -1.08), (1, -1), (1, -.28), (1, .26), (.45, .64), (.1, .88), (.04, .92), (-.04, .92), (-.1, .88)]
    left = [(-.45, .64), (-1, .26), (-1, -.28), (-1, -1), (-.22, -1.08), (0, -.52)]
    cleft, *curves = [(x + u * half_width, y + v * half_width) for u, v in left[-1:] + right + left]
    return f"M{points([cleft])}C{points(curves)}Z"


def wavy(x, y, rx, ry, lobes, swell):
    """An oval whose edge swells and sinks `lobes` times, by the share `swell` of its size."""
    edge = [polar(1 + swell * math.cos(math.radians(angle * lobes)), angle) for angle in around(lobes * 10)]
    return f"M{points((x + u * rx, y + v * ry) for u, v in edge)}Z"


def blade(length, half_width):
    """A pointed leaf or petal that grows upwards from the origin."""
    side = half_width * 1.35
    return (f"M0 0C{-side:.2f} {-length * .2:.2f} {-side:.2f} {-length * .68:.2f} 0 {-length}"
            f"C{side:.2f} {-length * .68:.2f} {side:.2f} {-length * .2:.2f} 0 0Z")


def paddle(length, half_width):
    """A round-ended petal that grows upwards from the origin."""
    side, widest = half_width, -length + half_width * 1.1
    return (f"M0 0C{-side * .5:.2f} {widest * .2:.2f} {-side} {widest * .6:.2f} {-side} {widest:.2f}"
            f"A{side} {side * 1.1:.2f} 0 0 1 {side} {widest:.2f}"
            f"C{side} {widest * .6:.2f} {side * .5:.2f} {widest * .2:.2f} 0 0Z")
