"""Writes 16-bit mono WAV files for the sound scripts beside it, and mixes their parts."""
import struct
import wave
from pathlib import Path

RATE = 22050


def write(path: Path, samples, normalise=False):
    """Samples are floats in -1..1; with normalise the loudest is brought to 0.9."""
    scale = 1.0
    if normalise:
        peak = max(1e-6, max(abs(s) for s in samples))
        scale = min(1.0, 0.9 / peak)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32000)) for s in samples))


def mix(parts):
    """Sums (start seconds, samples) parts into one take as long as the last part's end."""
    length = max(int(RATE * start) + len(s) for start, s in parts)
    out = [0.0] * length
    for start, s in parts:
        o = int(RATE * start)
        for i, v in enumerate(s):
            out[o + i] += v
    return out
