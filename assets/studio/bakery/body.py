"""A cake's solid: a footprint squashed into perspective and pulled down into walls.

Everything is drawn with the centre of the top face at the origin.
"""
import numpy as np

from studio.drawing.colours import PLUM, brighten, paleness, shade, toast, toned
from studio.drawing.paint import fill, line, linear, washed
from studio.drawing.svg import blurred, clipped, define

from .curves import loop, tapered, trace
from .footprints import resampled, smoothed

TILT = .38
TOWARDS_LIGHT = np.array([-.56, .83])
EDGE_WIDTH = 1


def cake_edge(colour):
    """Firmer round pale icing, so that a pale tier stands out from a pale base."""
    return shade(toast(colour, .95), .22 * paleness(colour))


def _stretches(flags):
    """The index arrays of each unbroken stretch of set flags round a closed outline, with one more at each end."""
    order = np.roll(np.arange(len(flags)), -int(np.argmin(flags)))
    pieces = np.split(order, np.flatnonzero(np.diff(flags[order])) + 1)
    return [np.arange(piece[0] - 1, piece[0] + len(piece) + 1) % len(flags) for piece in pieces if flags[piece[0]]]


class Wall:
    """One unbroken stretch of wall that faces the viewer.

    A spot on it is (u, z): how far along it from its left end, and how far below the rim. Its light depends on x
    alone, so one horizontal gradient shades it without seams."""

    def __init__(self, body, indices):
        self.body, self.indices, self.height = body, indices, body.height
        self.rim = body.rim[indices]
        self.outward = body.normals[indices] * (1, body.tilt)
        self.tones = body.tones[indices]
        steps = np.diff(body.footprint[indices], axis=0) * (1, .72)  # less than true depth keeps side details plump
        self.u = np.concatenate([[0], np.cumsum(np.hypot(*steps.T))])
        self.length = self.u[-1]

    def place(self, u, z, out=0):
        """Where spots are on screen, `out` units proud of the wall. What lies past an end folds onto that end."""
        u, z = np.broadcast_arrays(u, z)
        x, y = (np.interp(u, self.u, axis) for axis in (self.rim + self.outward * out).T)
        return np.stack([x, y + z], axis=-1)

    def wrap(self, curve, out=0):
        """A curve of (u, z) rows, wrapped round the wall."""
        return self.place(*np.transpose(curve), out)

    def level(self, z, out=0):
        """The line at depth `z` (one number, or one for each of `u`) from end to end."""
        return self.place(self.u, z, out)

    def band(self, top, bottom, out=0):
        return loop(np.vstack([self.level(top, out), self.level(bottom, out)[::-1]]))

    def spread(self, gap):
        """Evenly spread places about `gap` apart, both ends included."""
        return np.linspace(0, self.length, max(1, round(self.length / gap)) + 1)

    def stuck_on(self, u, z, scale=1):
        """The transform that lays a small flat drawing onto the wall."""
        left, centre, right = self.place([u - 3, u, u + 3], z)
        dx, dy = (right - left) / 6 * scale
        return f"matrix({max(dx, .4 * scale):.3f} {dy * .7:.3f} 0 {scale:.3f} {centre[0]:.2f} {centre[1]:.2f})"

    def lit(self, path, colour):
        """The path filled with the colour as this wall's light shows it."""
        left, right = self.rim[0, 0], self.rim[-1, 0]
        stops = "".join(f'<stop offset="{(x - left) / (right - left):.3f}" stop-color="{toned(colour, tone)}"/>'
                        for x, tone in zip(self.rim[::2, 0], self.tones[::2].tolist()))
        return washed(path, define("linearGradient",
                                   f'gradientUnits="userSpaceOnUse" x1="{left:.2f}" x2="{right:.2f}"', stops))

    def foot_shade(self, colour):
        """The dusk that gathers where the wall meets what it stands on."""
        return "".join(fill(self.band(self.height * share, self.height), toast(colour, .9), .04)
                       for share in (.72, .79, .85, .9, .94))

    def edge(self, colour):
        """The outline of both ends and the foot."""
        return line(trace(np.vstack([self.rim[:1], self.level(self.height), self.rim[-1:]])),
                    cake_edge(colour), EDGE_WIDTH)


class Body:
    def __init__(self, footprint, height, tilt=TILT, lift=0):
        self.footprint, self.height, self.tilt, self.lift = resampled(footprint), height, tilt, lift
        tangents = np.roll(self.footprint, -1, axis=0) - np.roll(self.footprint, 1, axis=0)
        self.normals = tangents[:, ::-1] * (1, -1) / np.hypot(*tangents.T)[:, None]
        self.radii = np.hypot(*self.footprint.T)
        self.radius = self.radii.max()
        self.is_large = height > 70  # a base cake, rather than a tier or an icon's model
        self.rim = self.flat(self.footprint)
        self.facing_light = self.normals @ TOWARDS_LIGHT
        hollow = np.clip((smoothed(self.radii, 12) - self.radii) / 22, 0, .3)
        tones = np.interp(self.facing_light, [-.6, -.25, .3, .8, 1], [-.44, -.54, -.3, -.02, .16]) - hollow
        self.tones = np.round(smoothed(tones, 2), 2)
        walls = [Wall(self, indices[::-1]) for indices in _stretches(self.normals[:, 1] > 0) if len(indices) > 4]
        self.walls = sorted(walls, key=lambda wall: wall.rim[:, 1].max())  # far to near

    def coated(self, thickness):
        """The solid that a coat of icing makes of this one."""
        return Body(self.footprint + self.normals * thickness, self.height + thickness, self.tilt, lift=thickness)

    def flat(self, spots):
        """Where spots of the footprint are on the top face."""
        return np.asarray(spots) * (1, self.tilt) - (0, self.lift)

    def inset(self, distance):
        return self.flat(self.footprint - self.normals * distance)

    def scatter(self, chance, count, nearest=0, farthest=.94):
        """Random spots on the top face, between two shares of the way from its centre to its rim."""
        spots = [chance.choice(self.footprint) * chance.uniform(nearest ** 2, farthest ** 2) ** .5
                 for _ in range(count)]
        return self.flat(spots)

    def silhouette(self):
        """Shapes that together cover the body. Lowered copies of the top close the hairlines where they meet."""
        tops = [loop(self.rim + (0, drop)) for drop in (0, 3, 9)]
        return "".join(f'<path d="{path}"/>' for path in tops + [wall.band(0, self.height) for wall in self.walls])

    def hiding(self, wall):
        """Paths of the parts of this body that stand before a wall of its coat.

        An icing is a picture of its own, so one that leaves sponge bare has to leave these out."""
        nearer = [own for own in self.walls if own.rim[:, 1].max() > wall.rim[:, 1].max() + wall.body.lift + 2]
        return [own.band(0, own.height) for own in nearer] + [loop(self.rim)] * bool(nearer)

    def shadow(self, opacity=.42):
        """The contact shadow on whatever the cake stands on."""
        drop = 1 if self.is_large else 3  # the base's picture has no room for more
        return blurred(fill(loop(self.inset(-2.5) + (1, self.height + drop)), PLUM, opacity), 1.4)

    def top(self, colour, detail=""):
        """The top face of an icing, with `detail` on it, rolling softly over into the walls."""
        face = washed(loop(self.rim), linear(*(brighten(colour, t) for t in (.42, .24, .04)), to=(1, .7)))
        shoulder = "".join(fill(tapered(wall.rim, width), brighten(colour, .3), .22)
                           for wall in self.walls for width in (9, 7, 5, 3.4, 2))
        return face + clipped(shoulder + detail, self.silhouette()) + self.far_edge(colour)

    def far_edge(self, colour):
        """The outline of the top face where no wall hangs below it."""
        path = "".join(trace(self.rim[indices]) for indices in _stretches(self.normals[:, 1] <= 0))
        return line(path, cake_edge(colour), EDGE_WIDTH)

    def glints(self, width, opacity):
        """Highlights wherever the rim turns to the light."""
        shoulder, path = self.inset(2), ""
        for indices in _stretches(self.facing_light > .9):
            if len(indices) > 7:
                path += tapered(shoulder[indices[len(indices) // 8:]], width)
        return fill(path, "#fff", opacity)
