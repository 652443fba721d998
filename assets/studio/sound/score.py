"""Written notes, played on the General MIDI sound font by FluidSynth.

A line of music is words such as "C5", "F#4:.5", "C4+E4+G4:2" or "-:1": a note, a chord or a rest, then its
length in beats (one, when not given). Drums are written by name. Bar lines "|" are only for the reader.
"""
import tempfile
from pathlib import Path

import mido
import numpy as np

from studio.pipeline.products import run

from .samples import RATE

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
GLOCKENSPIEL, MARIMBA, XYLOPHONE, BASS, PIZZICATO, TRUMPET, FLUTE, APPLAUSE = 9, 12, 13, 32, 45, 56, 73, 126
DRUM_KIT = None  # has a channel of its own instead of a program
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "tom": 48, "shaker": 70, "tick": 76, "tock": 77}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TICKS_PER_BEAT = 480


def _key(name):
    return DRUMS.get(name) or SEMITONES[name[0]] + ("#" in name) + 12 * (int(name[-1]) + 1)


def _notes(line):
    """Yields (first beat, last beat, key)."""
    beat = 0
    for word in line.replace("|", " ").split():
        names, _, length = word.partition(":")
        end = beat + float(length or 1)
        if names != "-":
            yield from ((beat, end, _key(name)) for name in names.split("+"))
        beat = end


def _tick(beat, swing):
    return round((beat // 1 + np.interp(beat % 1, [0, .5, 1], [0, swing, 1])) * TICKS_PER_BEAT)


def _track(instrument, line, tempo, swing, transpose, ring):
    channel = 9 if instrument is DRUM_KIT else 0
    events = []
    for start, end, key in _notes(line):
        velocity = 96 if start % 2 == 0 else 88 if start % 1 == 0 else 78
        events += [(_tick(start, swing), velocity, key), (_tick(end, swing) - TICKS_PER_BEAT // 12, 0, key)]
    track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo)),
                            mido.Message("program_change", channel=channel, program=instrument or 0),
                            mido.Message("control_change", channel=channel, control=91, value=50)])
    now = 0
    for tick, velocity, key in sorted(events):
        track.append(mido.Message("note_on", channel=channel, note=key + transpose, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=round(ring * tempo / 60 * TICKS_PER_BEAT)))
    return track


def play(instrument, line, tempo, swing=.5, transpose=0, ring=1.5):
    """The samples of one instrument's line, left to ring on. `swing` is where in the beat its second half falls."""
    track = _track(instrument, line, tempo, swing, transpose, ring)
    with tempfile.TemporaryDirectory() as folder:
        notes, samples = Path(folder) / "notes.mid", Path(folder) / "samples.raw"
        mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track]).save(notes)
        run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "--chorus=0", "-r", RATE,
            "-T", "raw", "-O", "float", "-E", "little", "-F", samples, SOUND_FONT, notes)
        mono = np.fromfile(samples, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)
    if np.abs(mono).max() < 1e-4:  # FluidSynth reports success even without its sound font
        raise RuntimeError(f"FluidSynth played nothing: is {SOUND_FONT} installed?")
    return mono
