#!/usr/bin/env python3
"""Writes the board's sounds (assets/Audio/Board) as small 16-bit mono WAV files, one file
per take: <Name>1.wav, <Name>2.wav, ... The board player picks one take at random each time,
so the sounds heard most (a chip's crush, a swap, a hit) have a few takes.

The names and take counts must match the level's sound table (content/level/BoardSounds.cpp).

Run from the repository root: python3 tools/sounds/board_sounds.py
The files are committed; the build does not run this.
"""
import math
import random
from pathlib import Path

from wav import RATE, mix, write as write_wav

OUT = Path(__file__).resolve().parents[2] / "assets" / "Audio" / "Board"

# A major pentatonic on C6 and its neighbours: any two takes sound well together.
PENTA = [1047, 1175, 1319, 1568, 1760, 2093]


def write(name, samples, level):
    # Each take's peak is set to its level: blasts loud, the frequent small sounds soft.
    peak = max(1e-6, max(abs(s) for s in samples))
    write_wav(OUT / name, [s * level / peak for s in samples])


def scaled(samples, gain):
    return [s * gain for s in samples]


def faded(samples, seconds=0.01):
    # A short fade at the end, so no take stops with a click.
    n = min(len(samples), int(RATE * seconds))
    out = list(samples)
    for i in range(n):
        out[len(out) - 1 - i] *= i / n
    return out


def tone(f, seconds, decay=8.0, harmonics=(1.0, 0.3, 0.1), attack=300.0, glide=0.0):
    # A bell-like note; glide bends the pitch by that fraction over the note.
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * f * (1 + glide * t / seconds) / RATE
        env = min(1.0, t * attack) * math.exp(-t * decay)
        out.append(env * sum(a * math.sin((k + 1) * phase) for k, a in enumerate(harmonics)))
    return out


def noise(rng, seconds, decay=20.0, smooth=0.0, attack=2000.0):
    # White noise through a one-pole low-pass: smooth near 1 is dull, 0 is bright.
    n = int(RATE * seconds)
    out = []
    y = 0.0
    for i in range(n):
        t = i / RATE
        y = smooth * y + (1 - smooth) * rng.uniform(-1, 1)
        out.append(y * min(1.0, t * attack) * math.exp(-t * decay))
    return out


def thump(f0, f1, seconds, decay=14.0):
    # A sine whose pitch falls from f0 to f1: the body of a knock or a blast.
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f1 + (f0 - f1) * math.exp(-t * 25)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * min(1.0, t * 1000) * math.exp(-t * decay))
    return out


def sweep(f0, f1, seconds, decay=4.0, vibrato=0.0, rate=0.0):
    # A sine gliding from f0 to f1 (on a log scale), with an optional wobble.
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (t / seconds)
        f *= 1 + vibrato * math.sin(2 * math.pi * rate * t)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * min(1.0, t * 400) * math.exp(-t * decay))
    return out


def chip_crush(note):
    # A round pop with a bright ring: the everyday sound of a match.
    return mix([(0.0, tone(note, 0.18, 22, (1.0, 0.25, 0.08))), (0.0, scaled(thump(500, 220, 0.06, 50), 0.5))])


def chip_hit(rng, f):
    return mix([(0.0, scaled(noise(rng, 0.05, 90, 0.3), 0.4)), (0.0, tone(f, 0.07, 60, (1.0, 0.2)))])


def swap(rng, f0, f1):
    # A short airy swish that rises as the chips slide past each other.
    return mix([(0.0, scaled(noise(rng, 0.18, 18, 0.85, 60), 0.8)), (0.02, scaled(sweep(f0, f1, 0.16, 12), 0.35))])


def swap_failed():
    # Two dull notes falling back: the chips slide home.
    dull = (1.0, 0.5, 0.05)
    return mix([(0.0, tone(392, 0.12, 18, dull)), (0.1, tone(311, 0.16, 16, dull))])


def bomb(rng, low):
    # A soft boom: a falling thump under a dull burst of noise.
    return mix([(0.0, thump(low * 2.5, low, 0.5, 7)), (0.0, scaled(noise(rng, 0.45, 9, 0.93), 1.4))])


def cross_bomb(rng):
    # Two zaps running out in opposite directions, over a small thump.
    return mix([(0.0, scaled(sweep(1800, 500, 0.32, 6), 0.5)), (0.0, scaled(sweep(900, 2600, 0.32, 6), 0.35)),
                (0.0, scaled(thump(220, 80, 0.3, 10), 0.6)), (0.0, scaled(noise(rng, 0.2, 16, 0.7), 0.4))])


def color_bomb(rng):
    # A falling cascade of sparkles over a low swell: every chip of a colour goes at once.
    parts = [(0.0, scaled(thump(180, 70, 0.6, 5), 0.6))]
    for i in range(8):
        parts.append((i * 0.06, scaled(tone(PENTA[(5 - i) % 6] * (2 if i < 3 else 1), 0.25, 14), 0.35)))
    parts.append((0.0, scaled(noise(rng, 0.5, 6, 0.4, 40), 0.15)))
    return mix(parts)


def weed_crush(rng):
    # A leafy rustle and a snap.
    return mix([(0.0, scaled(noise(rng, 0.25, 14, 0.6, 200), 0.7)), (0.0, scaled(thump(700, 300, 0.05, 60), 0.5))])


def weed_create(rng):
    # The weed creeps over a cell: a rising rustle that ends on a soft pop.
    n = int(RATE * 0.3)
    rustle = noise(rng, 0.3, 0, 0.7)
    rustle = [s * (i / n) ** 2 for i, s in enumerate(rustle)]
    return mix([(0.0, scaled(rustle, 0.6)), (0.26, scaled(thump(400, 250, 0.06, 50), 0.6))])


def time_warning():
    # Two short beeps: the time is running out.
    beep = tone(988, 0.09, 10, (1.0, 0.15), attack=500)
    return mix([(0.0, beep), (0.14, beep)])


def sugar_crush(rng):
    # Crystal breaking: high inharmonic tinkles.
    parts = [(0.0, scaled(noise(rng, 0.08, 50, 0.0), 0.3))]
    for i, f in enumerate((2637, 3520, 3136, 4186)):
        parts.append((i * 0.04, scaled(tone(f, 0.2, 16, (1.0, 0.3)), 0.4)))
    return mix(parts)


def sugar_create():
    # A sweet rising sparkle.
    return mix([(i * 0.05, scaled(tone(f, 0.18, 14, (1.0, 0.2)), 0.5)) for i, f in enumerate((1568, 2093, 2637, 3136))])


def stone_crush(rng):
    # A gritty crack with falling grit.
    parts = [(0.0, thump(300, 90, 0.25, 14)), (0.0, scaled(noise(rng, 0.15, 20, 0.5), 1.0))]
    for i in range(5):
        parts.append((0.05 + i * 0.045 + rng.uniform(0, 0.02), scaled(noise(rng, 0.03, 80, 0.3), 0.35)))
    return mix(parts)


def shuffle(rng):
    # The board is mixed: a flutter of quick soft ticks, like cards shuffled.
    parts = []
    t = 0.0
    while t < 0.5:
        parts.append((t, scaled(noise(rng, 0.03, 90, 0.5), 0.5 + 0.3 * math.sin(t * 6))))
        t += 0.028 + rng.uniform(0, 0.01)
    parts.append((0.0, scaled(noise(rng, 0.55, 3, 0.9, 8), 0.4)))
    return mix(parts)


def rainbow_crush():
    # A bright major chord swept upwards.
    chord = (1047, 1319, 1568, 2093, 2637)
    return mix([(i * 0.035, scaled(tone(f, 0.5, 6, (1.0, 0.35, 0.12)), 0.35)) for i, f in enumerate(chord)])


def rainbow_create():
    return mix([(0.0, scaled(sweep(700, 2100, 0.35, 3, 0.02, 12), 0.5)), (0.22, scaled(tone(2093, 0.2, 12), 0.4))])


def magic_finger(rng):
    # A twinkling glissando down onto the chosen chip.
    parts = [(i * 0.04, scaled(tone(PENTA[(5 - i) % 6] * 2, 0.16, 18, (1.0, 0.2)), 0.35)) for i in range(8)]
    parts.append((0.3, scaled(thump(600, 250, 0.08, 40), 0.5)))
    parts.append((0.0, scaled(noise(rng, 0.4, 6, 0.2, 30), 0.06)))
    return mix(parts)


def chirp(f, seconds=0.08):
    return sweep(f, f * 1.5, seconds, 20)


def ladybird_crush():
    # A pop and a happy chirp as the ladybird flies off.
    return mix([(0.0, scaled(thump(600, 250, 0.07, 40), 0.6)), (0.05, scaled(chirp(2200), 0.45)),
                (0.15, scaled(chirp(2600), 0.4))])


def ladybird_create(rng):
    # Quick wing buzz, then a chirp.
    n = int(RATE * 0.25)
    buzz = [math.sin(2 * math.pi * 180 * i / RATE) * (0.5 + 0.5 * math.sin(2 * math.pi * 30 * i / RATE)) *
            math.sin(math.pi * i / n) for i in range(n)]
    return mix([(0.0, scaled(buzz, 0.35)), (0.0, scaled(noise(rng, 0.25, 4, 0.8), 0.2)),
                (0.22, scaled(chirp(2000), 0.45))])


def jelly_hit(f):
    # A squishy wobble.
    return mix([(0.0, sweep(f, f * 0.7, 0.18, 14, 0.08, 28))])


def jelly_crush(rng):
    # A wet splat: a wobble falling away and a dull burst.
    return mix([(0.0, scaled(sweep(320, 140, 0.3, 10, 0.1, 22), 0.8)), (0.0, scaled(noise(rng, 0.2, 18, 0.88), 0.9))])


def block_hit(rng, f):
    # A wooden knock.
    return mix([(0.0, thump(f * 1.6, f, 0.12, 35)), (0.0, scaled(tone(f * 2.7, 0.08, 50, (1.0,)), 0.3)),
                (0.0, scaled(noise(rng, 0.02, 150, 0.4), 0.3))])


def block_crush(rng):
    # The block splits, and splinters fall.
    parts = [(0.0, block_hit(rng, 260)), (0.0, scaled(noise(rng, 0.2, 14, 0.75), 0.8))]
    for i in range(4):
        parts.append((0.08 + i * 0.06, scaled(block_hit(rng, 420 + 90 * i), 0.3)))
    return mix(parts)


def buy():
    # Coins: two clinks, the second higher, and a small chime.
    clink = lambda f: tone(f, 0.22, 22, (1.0, 0.0, 0.0))
    return mix([(0.0, scaled(clink(2600), 0.4)), (0.0, scaled(clink(2600 * 2.76), 0.15)),
                (0.08, scaled(clink(3300), 0.4)), (0.08, scaled(clink(3300 * 2.76), 0.15)),
                (0.14, scaled(tone(1568, 0.25, 10), 0.35))])


def ui_button(rng):
    # A soft tap.
    return mix([(0.0, scaled(tone(1200, 0.06, 70, (1.0,), glide=-0.4), 0.6)), (0.0, scaled(noise(rng, 0.02, 300, 0.2), 0.3))])


def power_up(notes):
    # A new power-up forms: a quick rising pair of chimes over a soft swell.
    parts = [(0.0, scaled(sweep(400, 900, 0.2, 6), 0.25))]
    parts += [(0.04 + i * 0.07, scaled(tone(f, 0.22, 12, (1.0, 0.3)), 0.45)) for i, f in enumerate(notes)]
    return mix(parts)


def main():
    rng = random.Random(11)
    takes = {
        "ChipCrush": [chip_crush(f) for f in (1047, 1319, 1568)],
        "ChipHit": [chip_hit(rng, f) for f in (1400, 1650)],
        "SwapSuccess": [swap(rng, 500, 1100), swap(rng, 560, 1250)],
        "SwapFailed": [swap_failed()],
        "BombCrush": [bomb(rng, 55), bomb(rng, 62)],
        "CrossBombCrush": [cross_bomb(rng)],
        "ColorBombCrush": [color_bomb(rng)],
        "WeedCrush": [weed_crush(rng)],
        "WeedCreate": [weed_create(rng)],
        "TimeWarrning": [time_warning()],
        "SugarCrush": [sugar_crush(rng)],
        "SugarCreate": [sugar_create()],
        "StoneCrush": [stone_crush(rng)],
        "Shuffle": [shuffle(rng)],
        "RainbowHeartCrush": [rainbow_crush()],
        "RainbowHeartCreate": [rainbow_create()],
        "MagicFinger": [magic_finger(rng)],
        "LadybirdCrush": [ladybird_crush()],
        "LadybirdCreate": [ladybird_create(rng)],
        "JellyrHit": [jelly_hit(f) for f in (260, 300)],
        "JellyCrush": [jelly_crush(rng)],
        "BlockHit": [block_hit(rng, f) for f in (300, 340)],
        "BlockCrush": [block_crush(rng)],
        "Buy": [buy()],
        "UIButton": [ui_button(rng)],
        "CreateBomb": [power_up((1319, 1568))],
        "CreateCrossBomb": [power_up((1568, 2093))],
        "CreateColorBomb": [power_up((1319, 1760, 2637))],
    }
    for old in OUT.glob("*.wav"):
        old.unlink()
    soft = {"ChipHit", "JellyrHit", "BlockHit", "UIButton", "SwapSuccess", "SwapFailed", "Shuffle", "TimeWarrning"}
    loud = {"BombCrush", "CrossBombCrush", "ColorBombCrush", "RainbowHeartCrush"}
    for name, samples in takes.items():
        level = 0.5 if name in soft else 0.85 if name in loud else 0.65
        for i, s in enumerate(samples, start=1):
            write(f"{name}{i}.wav", faded(s), level)


if __name__ == "__main__":
    main()
