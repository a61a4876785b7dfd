#!/usr/bin/env python3
"""Writes the sounds of the reward and item-result popups (assets/Audio/Result) as small
16-bit mono WAV files: the success fanfare (two takes), the fail tone, the box opening, and
placeholder voices (a cheer shared by all, then one short sung call per hero, each hero at
their own pitch and vowel).

Run from the repository root: python3 tools/sounds/result_sounds.py
The files are committed; the build does not run this.
"""
import math
import random
from pathlib import Path

from wav import RATE, mix, write as write_wav

OUT = Path(__file__).resolve().parents[2] / "assets" / "Audio" / "Result"


def write(name, samples):
    write_wav(OUT / name, samples, normalise=True)


def tone(f, seconds, decay=6.0, harmonics=(1.0, 0.4, 0.2)):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t * 200) * math.exp(-t * decay)
        out.append(env * sum(a * math.sin(2 * math.pi * f * (k + 1) * t) for k, a in enumerate(harmonics)))
    return out


def fanfare(root):
    # A rising major arpeggio ending on a held chord.
    notes = [root, root * 5 / 4, root * 3 / 2]
    parts = [(i * 0.09, tone(f, 0.3, 7)) for i, f in enumerate(notes)]
    parts += [(0.3, tone(f, 0.7, 3)) for f in (root * 2, root * 5 / 2, root * 3)]
    return mix(parts)


def fail():
    # Two falling, dull notes.
    return mix([(0.0, tone(330, 0.3, 6, (1.0, 0.6, 0.1))), (0.22, tone(247, 0.5, 4, (1.0, 0.6, 0.1)))])


def box_open():
    # A wooden creak (noisy falling pitch), then a chime.
    rnd = random.Random(3)
    n = int(RATE * 0.25)
    creak = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * (180 - 200 * t) / RATE
        creak.append((math.sin(phase) * 0.6 + (rnd.random() * 2 - 1) * 0.25) * math.exp(-t * 6))
    return mix([(0.0, creak), (0.2, tone(1568, 0.6, 5)), (0.26, tone(2093, 0.6, 5))])


# Rough vowel formants (Hz).
VOWELS = {"a": (800, 1200), "e": (500, 1900), "i": (300, 2300), "o": (500, 900), "u": (350, 800)}


def voice(pitch, vowel, seconds=0.55, rise=1.25):
    # A sung syllable: a buzzy source shaped by two formants, gliding up like a call.
    f1, f2 = VOWELS[vowel]
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f0 = pitch * (1 + (rise - 1) * min(1.0, t / (seconds * 0.6)))
        phase += 2 * math.pi * f0 / RATE
        s = 0.0
        for k in range(1, 24):
            fk = f0 * k
            if fk > RATE / 2:
                break
            g = math.exp(-((fk - f1) / 130) ** 2) + 0.6 * math.exp(-((fk - f2) / 180) ** 2) + 0.05
            s += g * math.sin(k * phase) / k
        env = min(1.0, t * 30) * min(1.0, (seconds - t) * 12)
        out.append(s * env)
    return out


HEROES = [(330, "a"), (392, "e"), (294, "o"), (440, "i"), (262, "u"), (370, "a")]

if __name__ == "__main__":
    write("GachaSuccess1.wav", fanfare(523))
    write("GachaSuccess2.wav", fanfare(587))
    write("MixFail.wav", fail())
    write("BoxOpen.wav", box_open())
    write("Voice0.wav", mix([(0.0, voice(349, "a", 0.3, 1.1)), (0.28, voice(440, "o", 0.45, 1.3))]))
    for i, (pitch, vowel) in enumerate(HEROES, start=1):
        write(f"Voice{i}.wav", voice(pitch, vowel))
