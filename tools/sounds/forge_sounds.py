#!/usr/bin/env python3
"""Writes the smithy's sounds (assets/Audio/Upgrade) as small 16-bit mono WAV files: one
hammer strike on the anvil, four strikes in a row, and a slow loop of the forge (a low drone
with the fire's crackle) for the scene's music.

Run from the repository root: python3 tools/sounds/forge_sounds.py
The files are committed; the build does not run this.
"""
import math
import random
from pathlib import Path

from wav import RATE, write as write_wav

OUT = Path(__file__).resolve().parents[2] / "assets" / "Audio" / "Upgrade"


def strike(rng, seconds=0.9, pitch=1.0):
    # A metal ring: a few inharmonic partials that die at their own rates, and a thud.
    partials = [(820, 1.0, 7), (1310, 0.6, 9), (2250, 0.4, 12), (3120, 0.25, 16)]
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        ring = sum(a * math.exp(-t * d) * math.sin(2 * math.pi * f * pitch * t) for f, a, d in partials)
        thud = math.exp(-t * 40) * (rng.uniform(-1, 1) * 0.6 + math.sin(2 * math.pi * 90 * t))
        out.append(0.5 * ring + 0.6 * thud)
    return out


def mix(parts, length):
    out = [0.0] * int(RATE * length)
    for start, s in parts:
        o = int(RATE * start)
        for i, v in enumerate(s):
            if o + i < len(out):
                out[o + i] += v
    return out


def forge_loop(rng, seconds=8.0):
    # A loop of whole cycles, so it joins without a click.
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        drone = 0.25 * math.sin(2 * math.pi * 55 * t) + 0.12 * math.sin(2 * math.pi * 82.5 * t)
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * t / seconds)
        crackle = rng.uniform(-1, 1) * 0.5 if rng.random() < 0.002 else 0.0
        out.append(swell * drone + crackle)
    return out


def main():
    rng = random.Random(7)
    write_wav(OUT / "Hammer1.wav", strike(rng, 1.2, 0.9), normalise=True)
    four = [(0.0, strike(rng, 0.7)), (0.62, strike(rng, 0.7, 1.03)), (1.24, strike(rng, 0.7, 0.98)),
            (1.86, strike(rng, 0.8, 1.06))]
    write_wav(OUT / "Hammer4.wav", mix(four, 2.7), normalise=True)
    write_wav(OUT / "ForgeLoop.wav", forge_loop(rng), normalise=False)


if __name__ == "__main__":
    main()
