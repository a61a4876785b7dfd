#!/usr/bin/env python3
"""Writes the shared UI sounds (assets/Audio/UI) as small 16-bit mono WAV files.

Run from the repository root: python3 tools/sounds/ui_sounds.py
The files are committed; the build does not run this.
"""
import math
import random
from pathlib import Path

from wav import RATE, write as write_wav

OUT = Path(__file__).resolve().parents[2] / "assets" / "Audio" / "UI"


def write(name, samples):
    write_wav(OUT / name, samples, normalise=False)


def click():
    # A soft wooden tap: a falling sine with a short noise attack.
    rnd = random.Random(7)
    n = int(RATE * 0.06)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 70)
        f = 1500 - 700 * (i / n)
        tone = math.sin(2 * math.pi * f * t) * env
        noise = (rnd.random() * 2 - 1) * math.exp(-t * 400) * 0.35
        out.append((tone * 0.55 + noise) * 0.8)
    return out


def sell():
    # Two bright coin clinks, the second a little higher.
    out = []
    for start, f in ((0.0, 2600), (0.09, 3300)):
        pad = int(RATE * start) - len(out)
        out += [0.0] * max(0, pad)
        n = int(RATE * 0.22)
        for i in range(n):
            t = i / RATE
            env = math.exp(-t * 22)
            tone = math.sin(2 * math.pi * f * t) + 0.5 * math.sin(2 * math.pi * f * 2.76 * t)
            s = tone * env * 0.4
            j = int(RATE * start) + i
            if j < len(out):
                out[j] += s
            else:
                out.append(s)
    return out


if __name__ == "__main__":
    write("Click.wav", click())
    write("Sell.wav", sell())
