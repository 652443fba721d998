"""The background music: a skipping tune in C, played twice, and a singing middle part that leads back to it."""
import numpy as np

from studio.pipeline.products import Sound
from studio.sound.samples import RATE, band, layered, levelled, wav
from studio.sound.score import BASS, DRUM_KIT, FLUTE, GLOCKENSPIEL, MARIMBA, PIZZICATO, play

TEMPO, SWING, BARS = 135, .6, 24
LOUDNESS = -13.5  # well above the effects, because the game plays it at a fifth of full volume

TUNE = """E5:.5 G5:.5 G5 E5 C5 | A4:.5 C5:.5 F5 A5:2        | G5:.5 A5:.5 G5 E5 C5 | D5:.5 E5:.5 D5 G4:2 |
          E5:.5 G5:.5 G5 E5 C5 | A4:.5 C5:.5 F5 A5:1.5 G5:.5 | F5:.5 E5:.5 D5 G5 B4 | C5 E5:.5 D5:.5 C5 - |"""
MIDDLE = """A5:1.5 G5:.5 F5 A5 | G5:1.5 E5:.5 C5:2 | F5:1.5 E5:.5 D5 F5 | E5:1.5 C5:.5 A4:2 |
            A4 C5 F5 A5        | G5:1.5 E5:.5 C6:2 | A5 F#5 D5 F#5      | G5 F5:.5 E5:.5 D5 - |"""
MIDDLE_ANSWERS = """-:4 | -:2.5 E4:.5 G4:.5 C5:.5 | -:4 | -:2.5 C4:.5 E4:.5 A4:.5 |
                    -:4 | -:2.5 G4:.5 E4:.5 G4:.5 | -:4 | B4 A4 G4 - |"""
EIGHT_BARS_REST = "-:32 |"

# A chord to each half bar.
TUNE_CHORDS = "C C F F C C G G C C F F Dm G7 C C".split()
MIDDLE_CHORDS = "F F C C Dm Dm Am Am F F C C D7 D7 G7 G7".split()
VOICINGS = {"C": "G3+C4+E4", "F": "A3+C4+F4", "G": "G3+B3+D4", "G7": "G3+B3+F4", "Dm": "A3+D4+F4",
            "Am": "A3+C4+E4", "D7": "A3+C4+F#4"}
TUNE_BASS = """C3 - G2 - | F2 - A2 B2 | C3 - E3 - | G2 - A2 B2 |
               C3 - G2 - | F2 - A2 C3 | D3 - G2 - | C3 G2 C3 - |"""
MIDDLE_BASS = """F2:2 C3 F3 | E3:2 C3 E3 | D3:2 F3 D3  | A2:2 E3 A2  |
                 F2:2 A2 B2 | C3:2 E3 C3 | D3:2 A2 F#2 | G2 A2 B2 - |"""
WOOD_BLOCKS = "- tock - tock | " * 3 + "- tock tick:.5 tick:.5 tock | "


def off_beats(chords):
    return " ".join(f"- {VOICINGS[chord]}:.5 -:.5" for chord in chords)


# instrument, loudness in decibels, transposition, line
PARTS = [
    (MARIMBA, 0, 0, TUNE * 2 + MIDDLE_ANSWERS),
    (GLOCKENSPIEL, -8, 12, EIGHT_BARS_REST + TUNE),
    (FLUTE, -2, 0, EIGHT_BARS_REST * 2 + MIDDLE),
    (PIZZICATO, -6, 0, off_beats(TUNE_CHORDS * 2 + MIDDLE_CHORDS)),
    (BASS, -7, 0, TUNE_BASS * 2 + MIDDLE_BASS),
    (DRUM_KIT, -22, 0, "shaker shaker:.5 shaker:.5 " * 2 * BARS),
    (DRUM_KIT, -16, 0, EIGHT_BARS_REST + WOOD_BLOCKS * 4),
]


def folded(samples, length):
    """What rings on after the end is added to the start, so the loop has no seam."""
    return np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)


def background_music():
    mix = layered(*[(0, decibels, play(instrument, line, TEMPO, SWING, transpose))
                    for instrument, decibels, transpose, line in PARTS])
    loop = folded(band(mix, 55, 11000), round(BARS * 4 * 60 / TEMPO * RATE))
    return wav(levelled(loop, LOUDNESS))


def products():
    return [Sound("bg_music", background_music)]
