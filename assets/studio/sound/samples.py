"""Sound as arrays of mono samples: oscillators, noise, filters, mixing and the final levelling."""
import io
import math
import wave

import numpy as np

from studio.pipeline.products import Sound

RATE = 44100
EFFECT_LOUDNESS, PEAK_CEILING = -17, -2.5  # dBFS; the ceiling leaves room for the Vorbis encoder's overshoot


def gain(decibels):
    return 10 ** (decibels / 20)


def clock(seconds):
    """The time of each sample."""
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """A control signal that passes through evenly spread values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def struck(seconds, decay, attack=.002):
    """The envelope of something hit: up at once, then dying away with the time constant `decay`."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-time / decay) * np.minimum((seconds - time) / .01, 1)


def held(seconds, attack=.012, release=.04):
    """The envelope of something blown."""
    return np.interp(clock(seconds), [0, attack, seconds - release, seconds], [0, 1, 1, 0])


def wobble(seconds, hertz):
    return np.sin(2 * np.pi * hertz * clock(seconds))


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows the control signal `pitch`, in hertz."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, start=1))


def sawtooth(pitch, top=6000):
    return tone(pitch, [1 / n for n in range(1, int(top / pitch.max()) + 1)])


def noise(seconds, seed):
    return np.random.RandomState(seed).uniform(-1, 1, round(seconds * RATE))


def band(samples, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    size = 1 << (len(samples) + RATE // 20).bit_length()
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    response = ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6)) ** -.5
    return np.fft.irfft(np.fft.rfft(samples, size) * response)[:len(samples)]


def resonate(samples, centre, sharpness):
    """A band-pass filter whose centre is a frequency or a control signal."""
    steps = 2 * np.sin(math.pi * np.broadcast_to(centre, samples.shape) / RATE)
    low, middle, out = 0, 0, []
    for sample, step in zip(samples.tolist(), steps.tolist()):
        low += step * middle
        middle += step * (sample - low - middle / sharpness)
        out.append(middle / sharpness)
    return np.array(out)


def loudness(samples):
    """The level of the loudest fifth of a second, without the bass that a phone cannot play."""
    window = RATE // 5
    energy = np.cumsum(np.pad(band(samples, 150, 16000), window) ** 2)
    return math.sqrt((energy[window:] - energy[:-window]).max() / window)


def layered(*layers):
    """Mixes (start in seconds, loudness in decibels, samples) layers."""
    out = np.zeros(max(round(start * RATE) + len(samples) for start, _, samples in layers))
    for start, decibels, samples in layers:
        first = round(start * RATE)
        out[first:first + len(samples)] += samples * gain(decibels) / loudness(samples)
    return out


def in_room(samples, seconds=.35, decibels=-14):
    """Adds a soft reverberation that lasts `seconds`."""
    echo = band(noise(seconds, 99), 250, 4000) * struck(seconds, seconds / 6, attack=.015)
    length = len(samples) + len(echo)
    size = 1 << length.bit_length()
    wet = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(echo, size))[:length]
    return layered((0, 0, samples), (0, decibels, wet))


def levelled(samples, decibels):
    """Brings a sound to a loudness, and rounds off whatever would then reach the ceiling."""
    samples = samples * gain(decibels) / loudness(samples)
    knee = gain(PEAK_CEILING) * .6
    room = gain(PEAK_CEILING) - knee
    over = np.maximum(np.abs(samples) - knee, 0)
    return samples + np.sign(samples) * (room * np.tanh(over / room) - over)


def trimmed(samples):
    """Cuts the silence from both ends, and fades in and out."""
    level = np.abs(samples) / np.abs(samples).max()
    samples = samples[np.flatnonzero(level > .02)[0]:np.flatnonzero(level > .004)[-1]]
    seconds = len(samples) / RATE
    return samples * held(seconds, attack=.001, release=seconds * .15)


def wav(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, len(samples), "NONE", ""))
        writer.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
    return file.getvalue()


def effect(name, synthesise, trim=0):
    """The finished effect: as loud as its neighbours, give or take `trim` decibels."""
    return Sound(name, lambda: wav(levelled(trimmed(band(synthesise(), 60, 9000)), EFFECT_LOUDNESS + trim)))
