"""The sounds of the buttons, the party and the puzzle."""
import random

from studio.sound.samples import band, curve, effect, held, in_room, layered, noise, resonate, struck, tone, wobble
from studio.sound.score import APPLAUSE, GLOCKENSPIEL, MARIMBA, PIZZICATO, TRUMPET, play


def click():
    """A small wooden bubble."""
    body = tone(curve(.12, 620, 860, 900, 900, 900), (1, .12)) * struck(.12, .022)
    tap = band(noise(.02, 1), 1500, 4000) * struck(.02, .003, attack=.0005)
    return in_room(layered((0, 0, body), (0, -20, tap)), .15, -20)


def floop():
    """Something pressed into cream: a dip, then a round upward bloop."""
    bloop = tone(curve(.2, 380, 270, 340, 520, 760, 940), (1, .25, .06)) * curve(.2, .6, .7, 1, .8, .35, 0)
    squish = resonate(noise(.07, 2), curve(.07, 1800, 700), 3) * struck(.07, .02)
    return in_room(layered((0, 0, bloop * held(.2, attack=.005)), (0, -17, squish)), .2, -19)


def crackle(seconds, count, seed, low, high):
    """Tiny snaps, dense at first and thinning out."""
    chance = random.Random(seed)
    snaps = []
    for n in range(count):
        progress = (n + chance.random()) / count
        snap = resonate(noise(.02, seed + n) * struck(.02, .002, attack=.0003), chance.uniform(low, high), 2.5)
        snaps.append((seconds * progress ** 1.5, -12 * progress - chance.uniform(0, 6), snap))
    return layered(*snaps)


def munch(seconds, seed, brightness):
    jaw = tone(curve(.1, 260, 150), (1, .4)) * struck(.1, .03)
    sponge = resonate(noise(seconds, seed), curve(seconds, brightness * .6, 500), 1.5) * struck(seconds, seconds / 3)
    return layered((0, 0, crackle(seconds, 36, seed, 900, brightness)), (0, -5, jaw), (0, -3, sponge))


def eat():
    """A bite and two smaller chews."""
    return band(layered((0, 0, munch(.17, 100, 3800)), (.23, -5, munch(.12, 200, 2600)),
                        (.42, -8, munch(.11, 300, 2000))), 100, 6000)


def blow():
    """A puff through pursed lips."""
    air = noise(.6, 3)
    breath = resonate(air, curve(.6, 1000, 1350, 1150, 900, 700), 2) + .25 * band(air, 1800, 4500)
    puff = band(noise(.12, 4), 120, 600) * struck(.12, .04, attack=.005)
    return layered((0, 0, breath * curve(.6, .55, 1, .85, .55, .25, .08, 0) * held(.6, .006)), (0, -8, puff))


def clapper(seed, seconds):
    """One pair of hands, with its own pitch and pace."""
    chance = random.Random(seed)
    pitch, pace = chance.uniform(850, 2200), chance.uniform(.17, .26)
    claps, time = [], seed * .023
    while time < seconds:
        slap = noise(.05, chance.randrange(10000)) * struck(.05, .007, attack=.0005)
        claps.append((time, chance.uniform(-4, 0), resonate(slap, pitch * chance.uniform(.92, 1.08), 2.5)))
        time += pace * chance.uniform(.9, 1.1)
    return layered(*claps)


def applause():
    """A few guests close by, more behind them, and a sparkle."""
    guests = in_room(layered(*[(0, -seed * .5, clapper(seed, 3)) for seed in range(10)]), .5, -7)
    crowd = layered((0, 0, guests), (0, -3, play(APPLAUSE, "C4:3", 60)),
                    (.05, -5, play(GLOCKENSPIEL, "C6 E6 G6 C7:6", 640)))
    envelope = held(3.3, attack=.002, release=1.7)
    return crowd[:len(envelope)] * envelope


def fireworks_launch():
    """A soft thump, then a whoosh and a whistle that climb away."""
    fading = curve(1, .7, 1, .8, .5, .2, 0) * held(1, .005)
    whoosh = band(resonate(noise(1, 5), curve(1, 600, 1700, 2600, 3200), 2.5), 300, 5000) * fading
    whistle = tone(curve(1, 700, 1250, 1650, 1900) * (1 + .012 * wobble(1, 17))) * fading * held(1, .15)
    thump = tone(curve(.12, 260, 110), (1, .3)) * struck(.12, .035)
    return in_room(layered((0, 0, whoosh), (0, -6, whistle), (0, -4, thump)))


def fireworks_explode():
    """A round, faraway boom and a shower of sparks."""
    boom = band(noise(.9, 6), 90, 750) * struck(.9, .13, attack=.005)
    thud = tone(curve(.4, 210, 110, 80, 70), (1, .4, .15)) * struck(.4, .08, attack=.004)
    return in_room(layered((0, 0, boom), (0, -3, thud), (.16, -10, crackle(1, 55, 400, 2000, 4800)),
                           (.14, -15, play(GLOCKENSPIEL, "G7 E7 C7 G6:3", 560, ring=.5))), .7, -10)


def win():
    """A run up to a bright chord."""
    run = "C5:.5 E5:.5 G5:.5 C6 G5:.5 "
    return layered((0, 0, play(MARIMBA, run + "E5+G5+C6:3", 250)),
                   (0, -6, play(GLOCKENSPIEL, run + "C6:.5 E6:.5 G6:.5 C7:2", 250)),
                   (0, -3, play(TRUMPET, "-:1.5 E4+G4 D4+G4:.5 E4+G4+C5:3", 250)),
                   (0, -5, play(PIZZICATO, "C3:1.5 G3:1.5 C3+G3+C4:2", 250)))


def slide():
    """A wooden tile that slides and knocks home; repeated, it rattles like shuffling."""
    swish = band(resonate(noise(.15, 7), curve(.15, 800, 1700), 2), 300, 4000) * curve(.15, .5, 1, .8, .3)
    knock = tone(curve(.08, 560, 500), (1, 0, .2)) * struck(.08, .014, attack=.001)
    return layered((0, 0, swish * held(.15, .004, .02)), (.13, -2, knock))


def products():
    return [effect("snd_generic", click, -4), effect("floop", floop, -1), effect("eat", eat, -3),
            effect("blow", blow, -2), effect("applause", applause, -1),
            effect("fireworks_launch", fireworks_launch, -4), effect("fireworks_explode", fireworks_explode, -2),
            effect("win", win, 2), effect("slide_short", slide, -4)]
