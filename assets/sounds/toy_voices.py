"""What each toy says when it is put on the cake."""
from studio.sound.samples import (band, curve, effect, held, in_room, layered, noise, resonate, sawtooth, struck, tone,
                                  wobble)
from studio.sound.score import DRUM_KIT, TRUMPET, XYLOPHONE, play


def quack(seconds, pitch):
    """A rasping voice through a beak that opens and closes: "kwaak"."""
    voice = sawtooth(pitch * curve(seconds, .9, 1.08, 1.04, .95, .8)) * (1 + .3 * wobble(seconds, 70))
    voice += .2 * noise(seconds, 1)
    beak = curve(seconds, .55, 1, 1.05, 1, .75)
    formants = sum(level * resonate(voice, hertz * beak, 6) for hertz, level in ((1100, 1), (1800, 1.3), (2800, .9)))
    return band(formants, 450, 5000) * held(seconds, .008, .05)


def duck():
    return in_room(layered((0, 0, quack(.19, 290)), (.25, -1, quack(.25, 265))), .2, -18)


def steam_whistle(seconds):
    scoop = 1 - .07 * struck(seconds, .05, attack=1e-5)
    pipes = sum(tone(hertz * scoop, (1, .2, .12)) + 2.5 * resonate(noise(seconds, hertz), hertz, 14)
                for hertz in (523, 659, 784))
    return pipes * held(seconds, .03, .08)


def train():
    """Chuff-chuff-chuff-chuff, toot-toooot."""
    chuffs = [(n * .12, -4 - 4 * (n % 2), band(noise(.12, n), 500, 3200) * struck(.12, .035, .005)) for n in range(4)]
    return in_room(layered(*chuffs, (.48, -1, steam_whistle(.17)), (.71, 0, steam_whistle(.42))))


def horn(seconds, pitches, brightness):
    reeds = sum(sawtooth(hertz * (1 - .05 * struck(seconds, .02, attack=1e-5))) for hertz in pitches)
    return band(reeds, 250, brightness) * held(seconds)


def car():
    return in_room(layered((0, 0, horn(.13, (415, 523), 2400)), (.19, 0, horn(.24, (415, 523), 2400))), .25, -17)


def boat():
    """A tug's deep horn, and water lapping."""
    bubbles = [(.7 + n * .08, -12, tone(curve(.07, hertz, hertz * 1.9)) * struck(.07, .025))
               for n, hertz in enumerate((420, 560, 470, 680))]
    return in_room(layered((0, 0, horn(.7, (147, 220.5), 1000)), *bubbles), .6, -9)


def drum():
    return play(DRUM_KIT, "snare:.25 snare:.25 snare:.25 snare:.25 snare:.5 snare:.5 snare+tom", 170, ring=.3)


def trumpet():
    return play(TRUMPET, "G4:.5 G4:.25 G4:.25 C5:.5 E5:.5 G5:1.5", 180, ring=.3)


def xylophone():
    return play(XYLOPHONE, "C5 D5 E5 F5 G5 A5 B5 C6:3", 800, ring=.3)


def robot():
    """Beep-boop-bip-beep, and a questioning warble."""
    hollow = (1, 0, .25, 0, .08)
    beeps = [(n * .1, 0, tone(curve(.08, hertz, hertz), hollow) * held(.08, .004, .015))
             for n, hertz in enumerate((880, 440, 1175, 659))]
    warble = tone(curve(.28, 520, 480, 1050) * (1 + .08 * wobble(.28, 28)), hollow) * held(.28, .004, .07)
    return in_room(layered(*beeps, (.42, 3, warble)), .2, -18)


def rocket():
    """A rumble, then up and away with a space-age warble."""
    envelope = curve(1.1, .6, 1, .9, .6, .25, 0) * held(1.1, .006)
    exhaust = band(resonate(noise(1.1, 2), curve(1.1, 250, 450, 1100, 2400), 1.6), 100, 3500)
    warble = tone(curve(1.1, 200, 300, 620, 1400) * (1 + .05 * wobble(1.1, 13)), (1, .3))
    return in_room(layered((0, 0, exhaust * envelope), (0, -4, warble * envelope)))


def boing(seconds, pitch):
    spring = 1 + .2 * wobble(seconds, 19) * struck(seconds, .15)
    return tone(pitch * curve(seconds, .7, 1.25, 1.45, 1.55) * spring, (1, .5, .2, .08)) * struck(seconds, seconds / 3)


def ball():
    """Bounces, each smaller and sooner than the last."""
    bounces = ((0, .36), (.36, .25), (.61, .17), (.78, .12))
    return in_room(layered(*[(start, -4 * n, boing(seconds, 250 + 35 * n))
                             for n, (start, seconds) in enumerate(bounces)]), .2, -18)


def spinning_top():
    """A humming top's chord, which winds up, wavers and runs down."""
    speed = curve(1.2, .75, .97, 1, 1, .98, .9)
    chord = sum(tone(hertz * speed, (1, .25, .1)) for hertz in (392, 494, 587))
    whirl = 1 + .5 * tone(curve(1.2, 9, 17, 13, 6))
    return in_room(chord * whirl * curve(1.2, .6, 1, 1, .7, .35, 0) * held(1.2, .005))


def plane():
    """A propeller that comes near and flies past."""
    passing = curve(1.3, 1, 1.14, 1.2, 1.15, .92, .82, .78)
    engine = (sawtooth(150 * passing) + .5 * noise(1.3, 3)) * (1 + .7 * tone(27 * passing))
    return band(resonate(engine, curve(1.3, 600, 1200, 900, 450), 1), 150, 3000) * (
        curve(1.3, .35, .7, 1, .8, .3, 0) * held(1.3, .005))


def products():
    voices = (duck, train, car, boat, drum, trumpet, xylophone, robot, rocket, ball, spinning_top, plane)
    return [effect(voice.__name__, voice, -1) for voice in voices]
