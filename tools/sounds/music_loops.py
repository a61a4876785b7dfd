#!/usr/bin/env python3
"""Writes the music loops (assets/Audio/BGM) as 16-bit mono WAV files: the lobby's two and the
level's battle loop.

Run from the repository root: python3 tools/sounds/music_loops.py
The files are committed; the build does not run this. Each loop is a whole number of bars,
and every note's tail wraps round to the start, so the loop joins without a click.
"""
import math
import random
from pathlib import Path

from wav import RATE, write as write_wav

OUT = Path(__file__).resolve().parents[2] / "assets" / "Audio" / "BGM"


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def pluck(buf, start, freq, length, volume, bright):
    # A soft plucked tone: a few harmonics under a falling envelope.
    n = len(buf)
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        env = math.exp(-t * (3.0 / length)) * min(1.0, t * 200)
        s = math.sin(2 * math.pi * freq * t)
        s += bright * 0.35 * math.sin(4 * math.pi * freq * t)
        s += bright * 0.12 * math.sin(6 * math.pi * freq * t)
        buf[(start + i) % n] += s * env * volume


def song(bpm, chords, melody_scale, seed, bars_per_chord=1):
    beat = 60.0 / bpm
    bar = 4 * beat
    total = int(round(bar * bars_per_chord * len(chords) * RATE))
    buf = [0.0] * total
    rnd = random.Random(seed)
    pos = 0.0
    for root, third, fifth in chords:
        for b in range(bars_per_chord * 4):
            at = int(round((pos + b * beat) * RATE))
            if b % 4 == 0:
                pluck(buf, at, midi(root - 12), bar * 0.9, 0.28, 0.2)  # bass
            for k, note in enumerate((root, third, fifth)):
                pluck(buf, at + int(k * 0.04 * RATE), midi(note), beat * 1.6, 0.07, 0.5)  # strum
            if rnd.random() < 0.75:
                note = rnd.choice(melody_scale)
                pluck(buf, at + (int(beat * RATE / 2) if rnd.random() < 0.3 else 0), midi(note), beat * 1.2, 0.16, 0.8)
        pos += bar * bars_per_chord
    peak = max(abs(s) for s in buf) or 1
    return [s / peak * 0.7 for s in buf]


def kick(buf, start, volume):
    # A short falling thump that marks the beat under the fight.
    n = len(buf)
    count = int(0.18 * RATE)
    for i in range(count):
        t = i / RATE
        freq = 110 * math.exp(-t * 18) + 45
        buf[(start + i) % n] += math.sin(2 * math.pi * freq * t) * math.exp(-t * 22) * volume


def battle(bpm, chords, melody_scale, seed):
    # Driving: a strummed chord on every beat, eighth-note bass, a kick on one and three,
    # and a melody that runs in eighths.
    beat = 60.0 / bpm
    bar = 4 * beat
    total = int(round(bar * len(chords) * RATE))
    buf = [0.0] * total
    rnd = random.Random(seed)
    for c, (root, third, fifth) in enumerate(chords):
        start = c * bar
        for b in range(4):
            at = int(round((start + b * beat) * RATE))
            if b % 2 == 0:
                kick(buf, at, 0.5)
            for k, note in enumerate((root, third, fifth)):
                pluck(buf, at + int(k * 0.02 * RATE), midi(note), beat * 0.9, 0.06, 0.7)
            for half in (0, 1):
                at2 = at + int(half * beat * RATE / 2)
                pluck(buf, at2, midi(root - 24 + (7 if half else 0)), beat * 0.6, 0.22, 0.3)
                if rnd.random() < 0.6:
                    pluck(buf, at2, midi(rnd.choice(melody_scale)), beat * 0.7, 0.13, 0.9)
    peak = max(abs(s) for s in buf) or 1
    return [s / peak * 0.7 for s in buf]


def write(name, samples):
    write_wav(OUT / name, samples)


if __name__ == "__main__":
    # The map: bright and walking, C major, I vi IV V.
    write("LobbyMain.wav", song(96, [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)],
                                [72, 74, 76, 79, 81, 84], seed=3, bars_per_chord=2))
    # The heroes' room: calmer, A minor, i VI III VII.
    write("LobbyInventory.wav", song(80, [(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)],
                                     [69, 72, 74, 76, 79], seed=5, bars_per_chord=1))
    # The level: a quick fight in D minor, i VI III VII twice over.
    write("Battle.wav", battle(132, [(62, 65, 69), (58, 62, 65), (53, 57, 60), (60, 64, 67)] * 2,
                               [74, 76, 77, 79, 81, 84, 86], seed=7))
