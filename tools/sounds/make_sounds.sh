#!/usr/bin/env bash
# Regenerates the sample scene's sounds (small mono WAVs) with sox.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out="$top/assets/Sample/Audio"
mkdir -p "$out"
fmt=(-r 22050 -c 1 -b 16)
# A short tick for buttons.
sox -n "${fmt[@]}" "$out/click.wav" synth 0.05 sine 1800 fade q 0.002 0.05 0.04 vol 0.6
# Two bell tones, one after the other.
sox -n "${fmt[@]}" "$out/chime.wav" synth 0.6 sine 880 sine 1320 remix 1,2 fade h 0.005 0.6 0.5 vol 0.5 \
  pad 0 0.05
# A dull thump with a little noise.
sox -n "${fmt[@]}" "$out/hit.wav" synth 0.18 brownnoise synth 0.18 sine mix 120 fade q 0.002 0.18 0.15 vol 0.8
# A quiet loop for the music source.
sox -n "${fmt[@]}" "$out/loop.wav" synth 1.0 sine 220 sine 330 remix 1,2 tremolo 2 60 vol 0.3
