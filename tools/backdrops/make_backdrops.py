#!/usr/bin/env python3
"""Writes the level backdrops (assets/Object/Background) as SVG: one picture per part of the
first world and one per later world, plus the plain base drawn under them.

Run from anywhere: python3 tools/backdrops/make_backdrops.py
The files are committed; the build does not run this. A picture is 1024 x 640 UI pixels,
wider than the 720-pixel screen, and fills the top half of it: the fight stands on its ground
band, and its foot fades into the plain dark base that fills the whole screen under it, where
the board stands, so the chips read on a quiet ground and the window draws the screen once
and a half, not twice.
"""
import math
import random
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "Object" / "Background"
W, H = 1024, 640
HORIZON = 300      # where the far land meets the sky
GROUND = 420       # where the fight's ground band begins
BOARD_TOP = 520    # the board's top edge on a 9 x 9 level
BASE = "#131a30"   # the base's colour, which the picture's foot fades into


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def bands(top, bottom, c0, c1, steps):
    # A gradient as flat bands, which every SVG reader draws the same.
    out = []
    h = (bottom - top) / steps
    for i in range(steps):
        out.append(f'<rect x="0" y="{top + i * h:.1f}" width="{W}" height="{h + 1.5:.1f}" fill="{mix(c0, c1, i / (steps - 1))}"/>')
    return out


def ridge(rnd, base, amp, count, colour, opacity=1.0, jag=0.0):
    pts = [(0, H)]
    n = count * 6
    phase = rnd.uniform(0, 6.3)
    for i in range(n + 1):
        x = W * i / n
        y = base - amp * (0.5 + 0.5 * math.sin(i / 6 * math.pi * 2 / count * 3 + phase)) - rnd.uniform(0, amp * 0.25)
        if jag and i % 2:
            y -= jag * rnd.uniform(0.5, 1)
        pts.append((x, y))
    pts.append((W, H))
    d = " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)
    return f'<polygon points="{d}" fill="{colour}" fill-opacity="{opacity}"/>'


def tree(x, y, s, leaf, trunk="#6b4a2e"):
    return (f'<ellipse cx="{x:.0f}" cy="{y + 4 * s:.0f}" rx="{26 * s:.0f}" ry="{6 * s:.0f}" fill="#000" fill-opacity="0.18"/>'
            f'<rect x="{x - 5 * s:.0f}" y="{y - 26 * s:.0f}" width="{10 * s:.0f}" height="{30 * s:.0f}" fill="{trunk}"/>'
            f'<circle cx="{x:.0f}" cy="{y - 40 * s:.0f}" r="{26 * s:.0f}" fill="{leaf}"/>'
            f'<circle cx="{x - 9 * s:.0f}" cy="{y - 48 * s:.0f}" r="{11 * s:.0f}" fill="#ffffff" fill-opacity="0.18"/>')


def pine(x, y, s, body, top):
    return (f'<ellipse cx="{x:.0f}" cy="{y + 3 * s:.0f}" rx="{22 * s:.0f}" ry="{5 * s:.0f}" fill="#000" fill-opacity="0.18"/>'
            f'<polygon points="{x:.0f},{y - 80 * s:.0f} {x + 26 * s:.0f},{y:.0f} {x - 26 * s:.0f},{y:.0f}" fill="{body}"/>'
            f'<polygon points="{x:.0f},{y - 80 * s:.0f} {x + 12 * s:.0f},{y - 42 * s:.0f} {x - 12 * s:.0f},{y - 42 * s:.0f}" fill="{top}"/>')


def cactus(x, y, s):
    c = "#4f9a55"
    return (f'<rect x="{x - 8 * s:.0f}" y="{y - 64 * s:.0f}" width="{16 * s:.0f}" height="{64 * s:.0f}" rx="{8 * s:.0f}" fill="{c}"/>'
            f'<rect x="{x - 26 * s:.0f}" y="{y - 46 * s:.0f}" width="{12 * s:.0f}" height="{26 * s:.0f}" rx="{6 * s:.0f}" fill="{c}"/>'
            f'<rect x="{x + 14 * s:.0f}" y="{y - 54 * s:.0f}" width="{12 * s:.0f}" height="{26 * s:.0f}" rx="{6 * s:.0f}" fill="{c}"/>'
            f'<rect x="{x - 26 * s:.0f}" y="{y - 24 * s:.0f}" width="{52 * s:.0f}" height="{7 * s:.0f}" rx="{3 * s:.0f}" fill="{c}"/>')


def rock(x, y, s, colour, light):
    return (f'<polygon points="{x - 34 * s:.0f},{y:.0f} {x - 14 * s:.0f},{y - 40 * s:.0f} {x + 16 * s:.0f},{y - 30 * s:.0f} {x + 36 * s:.0f},{y:.0f}" fill="{colour}"/>'
            f'<polygon points="{x - 14 * s:.0f},{y - 40 * s:.0f} {x + 16 * s:.0f},{y - 30 * s:.0f} {x + 2 * s:.0f},{y - 12 * s:.0f}" fill="{light}"/>')


def palm(x, y, s):
    out = [f'<path d="M {x:.0f} {y:.0f} q {10 * s:.0f} {-50 * s:.0f} {-4 * s:.0f} {-100 * s:.0f}" stroke="#8a6238" stroke-width="{9 * s:.0f}" fill="none"/>']
    tx, ty = x - 4 * s, y - 100 * s
    for a in (-150, -110, -70, -30, 10):
        r = math.radians(a)
        ex, ey = tx + math.cos(r) * 50 * s, ty + math.sin(r) * 26 * s + 14 * s
        out.append(f'<path d="M {tx:.0f} {ty:.0f} Q {(tx + ex) / 2:.0f} {ty - 18 * s:.0f} {ex:.0f} {ey:.0f}" stroke="#3f9a4f" stroke-width="{10 * s:.0f}" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def cloud(x, y, s, opacity=0.85, colour="#ffffff"):
    return (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{70 * s:.0f}" ry="{22 * s:.0f}" fill="{colour}" fill-opacity="{opacity}"/>'
            f'<circle cx="{x - 24 * s:.0f}" cy="{y - 14 * s:.0f}" r="{26 * s:.0f}" fill="{colour}" fill-opacity="{opacity}"/>'
            f'<circle cx="{x + 20 * s:.0f}" cy="{y - 20 * s:.0f}" r="{32 * s:.0f}" fill="{colour}" fill-opacity="{opacity}"/>')


def castle(x, y, s, colour):
    out = [f'<rect x="{x - 60 * s:.0f}" y="{y - 60 * s:.0f}" width="{120 * s:.0f}" height="{60 * s:.0f}" fill="{colour}"/>']
    for dx in (-70, 50):
        out.append(f'<rect x="{x + dx * s:.0f}" y="{y - 100 * s:.0f}" width="{20 * s:.0f}" height="{100 * s:.0f}" fill="{colour}"/>')
        out.append(f'<polygon points="{x + (dx - 4) * s:.0f},{y - 100 * s:.0f} {x + (dx + 10) * s:.0f},{y - 128 * s:.0f} {x + (dx + 24) * s:.0f},{y - 100 * s:.0f}" fill="{colour}"/>')
    out.append(f'<rect x="{x - 14 * s:.0f}" y="{y - 96 * s:.0f}" width="{28 * s:.0f}" height="{40 * s:.0f}" fill="{colour}"/>')
    out.append(f'<polygon points="{x - 18 * s:.0f},{y - 96 * s:.0f} {x:.0f},{y - 130 * s:.0f} {x + 18 * s:.0f},{y - 96 * s:.0f}" fill="{colour}"/>')
    return "".join(out)


def windmill(x, y, s, colour):
    out = [f'<polygon points="{x - 22 * s:.0f},{y:.0f} {x - 12 * s:.0f},{y - 90 * s:.0f} {x + 12 * s:.0f},{y - 90 * s:.0f} {x + 22 * s:.0f},{y:.0f}" fill="{colour}"/>']
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        out.append(f'<line x1="{x:.0f}" y1="{y - 86 * s:.0f}" x2="{x + math.cos(r) * 64 * s:.0f}" y2="{y - 86 * s + math.sin(r) * 64 * s:.0f}" stroke="{colour}" stroke-width="{9 * s:.0f}"/>')
    return "".join(out)


# Sky top and bottom, sun (x, y, colour or None), far ridge, near ridge, ground top and
# bottom, what stands on the land, and a seed.
THEMES = {
    "Stage_map_Top_01": dict(sky=("#6fb6ec", "#cbe9f7"), sun=(330, 120, "#fff3b0"), far="#8fbf9a", near="#6fae6a",
                             ground=("#7cbf5e", "#4f8f44"), kind="meadow", seed=1),
    "Stage_map_Top_02": dict(sky=("#5aa6e0", "#bfe3f5"), sun=(220, 140, "#fff6c4"), far="#86a9c9", near="#5f9e64",
                             ground=("#6db35a", "#417c3d"), kind="lake", seed=2),
    "Stage_map_Top_04": dict(sky=("#7fb4e8", "#f4d9b0"), sun=(640, 190, "#ffe08a"), far="#b49ac4", near="#7fae5c",
                             ground=("#98c05a", "#5d8a3a"), kind="windmill", seed=4),
    "Stage_map_Top_05": dict(sky=("#8fb0d8", "#d9e4ee"), sun=None, far="#8a93a8", near="#6f8a6a",
                             ground=("#8a9a6a", "#58663f"), kind="crag", seed=5),
    "Stage_map_Top_06": dict(sky=("#3c3f86", "#f0a57a"), sun=(700, 250, "#ffd27a"), far="#6a4f7e", near="#4f5f4f",
                             ground=("#5f7f46", "#34502e"), kind="castle", seed=6),
    "Stage_map_Top_07": dict(sky=("#5f9fc6", "#bfe0d8"), sun=None, far="#3f6f5a", near="#2f5a44",
                             ground=("#3f7d4f", "#28533a"), kind="forest", seed=7),
    "Stage_map_Top_11": dict(sky=("#f2b25e", "#fbe3b0"), sun=(660, 150, "#fff1c0"), far="#d99b5c", near="#e0b06e",
                             ground=("#e6c07a", "#b88a4c"), kind="desert", seed=11),
    "Stage_map_Top_12": dict(sky=("#9cc3e6", "#eef5fb"), sun=(240, 120, "#ffffff"), far="#c4d6ea", near="#e4edf5",
                             ground=("#eef4f9", "#b9cde0"), kind="snow", seed=12),
    "Stage_map_Top_13": dict(sky=("#2a1b2a", "#c2543a"), sun=None, far="#4a2a2a", near="#3a2523",
                             ground=("#5b3b36", "#3a2523"), kind="volcano", seed=13),
    "Stage_map_Top_14": dict(sky=("#4fb4e6", "#c6ecf8"), sun=(300, 130, "#fff6c4"), far="#2f8fc0", near="#f0dcaa",
                             ground=("#f0dcaa", "#c9a86e"), kind="coast", seed=14),
    "Stage_map_Top_15": dict(sky=("#6a5ab8", "#e6defa"), sun=(512, 160, "#fff8e0"), far="#b8abe3", near="#d8d0f4",
                             ground=("#f4eefe", "#b7a4e0"), kind="sky", seed=15),
}


def scenery(kind, rnd, t):
    out = []
    land = range(HORIZON + 10, GROUND + 40)
    if kind == "lake":
        out.append(f'<ellipse cx="{W / 2:.0f}" cy="{HORIZON + 50}" rx="420" ry="46" fill="#6cb8e6"/>')
        out.append(f'<ellipse cx="{W / 2:.0f}" cy="{HORIZON + 42}" rx="360" ry="20" fill="#ffffff" fill-opacity="0.25"/>')
    if kind == "castle":
        out.append(castle(300, HORIZON + 6, 1.1, "#3c3050"))
    if kind == "windmill":
        out.append(windmill(760, HORIZON + 20, 1.0, "#6a5a70"))
    if kind == "volcano":
        out.append(f'<polygon points="300,{HORIZON + 20} 470,{HORIZON - 170} 560,{HORIZON - 170} 740,{HORIZON + 20}" fill="#2b1a1a"/>')
        out.append(f'<polygon points="470,{HORIZON - 170} 560,{HORIZON - 170} 540,{HORIZON - 120} 500,{HORIZON - 130}" fill="#ff7a2f"/>')
        for i in range(5):
            out.append(cloud(515 + i * 30, HORIZON - 210 - i * 40, 0.6 + i * 0.15, 0.5, "#5a4040"))
    if kind == "coast":
        out.append(f'<rect x="0" y="{HORIZON - 10}" width="{W}" height="90" fill="#3aa0d8"/>')
        for i in range(7):
            x = 80 + i * 150
            out.append(f'<path d="M {x} {HORIZON + 30} q 20 -10 40 0 t 40 0" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" fill="none"/>')
    if kind == "sky":
        for i in range(9):
            out.append(cloud(rnd.uniform(60, W - 60), rnd.uniform(HORIZON - 60, GROUND + 60), rnd.uniform(0.9, 1.6), 0.9))
    # Things on the land, at the back first, kept off the middle where the fight stands.
    count = {"meadow": 9, "lake": 7, "windmill": 7, "crag": 8, "castle": 6, "forest": 16, "desert": 6, "snow": 10,
             "volcano": 7, "coast": 4, "sky": 0}[kind]
    items = []
    for _ in range(count):
        x = rnd.uniform(20, W - 20)
        if 380 < x < 644:
            x += 300 if x > 512 else -300
        items.append((rnd.uniform(HORIZON + 30, GROUND + 30), x))
    for y, x in sorted(items):
        s = 0.7 + (y - HORIZON) / (GROUND - HORIZON) * 0.6
        if kind in ("meadow", "lake", "windmill", "castle"):
            out.append(tree(x, y, s, rnd.choice(["#3f8f4a", "#4a9a52", "#357d40"])))
        elif kind == "forest":
            out.append(pine(x, y, s * 1.2, "#1f4f34", "#2f6a48"))
        elif kind == "snow":
            out.append(pine(x, y, s * 1.1, "#5f8aa6", "#ffffff"))
        elif kind == "desert":
            out.append(cactus(x, y, s))
        elif kind == "crag":
            out.append(rock(x, y, s * 1.3, "#6a6f7c", "#9aa0ad"))
        elif kind == "volcano":
            out.append(rock(x, y, s * 1.2, "#3a2523", "#6f4a44"))
        elif kind == "coast":
            out.append(palm(x, y, s))
    return out


def backdrop(name, t):
    rnd = random.Random(t["seed"])
    p = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    p += bands(0, HORIZON + 40, t["sky"][0], t["sky"][1], 16)
    if t["sun"]:
        x, y, c = t["sun"]
        p.append(f'<circle cx="{x}" cy="{y}" r="90" fill="{c}" fill-opacity="0.25"/>')
        p.append(f'<circle cx="{x}" cy="{y}" r="56" fill="{c}"/>')
    if t["kind"] not in ("sky", "volcano"):
        for _ in range(3):
            p.append(cloud(rnd.uniform(80, W - 80), rnd.uniform(60, HORIZON - 120), rnd.uniform(0.7, 1.2), 0.75))
    jag = 60 if t["kind"] in ("snow", "crag", "volcano") else 0
    p.append(ridge(rnd, HORIZON - 20, 110, 3, t["far"], 1.0, jag))
    if t["kind"] != "coast":
        p.append(ridge(rnd, HORIZON + 30, 60, 4, t["near"]))
    p += bands(GROUND - 20, BOARD_TOP, t["ground"][0], t["ground"][1], 16)
    if t["kind"] == "coast":
        p.append(f'<rect x="0" y="{HORIZON + 80}" width="{W}" height="{GROUND - HORIZON - 60}" fill="{t["near"]}"/>')
    p += scenery(t["kind"], rnd, t)
    # The fight's ground: a lighter path across, where heroes and monsters stand.
    p.append(f'<ellipse cx="{W / 2:.0f}" cy="{GROUND + 50}" rx="470" ry="34" fill="#ffffff" fill-opacity="0.10"/>')
    # The foot fades into the base under the board.
    p += bands(BOARD_TOP - 40, H, t["ground"][1], BASE, 16)
    p.append("</svg>")
    return "\n".join(p) + "\n"


# The base under the picture: the whole screen, plain, darkening a little downwards.
BASE_SVG = '''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="128" viewBox="0 0 64 128">
<rect x="0" y="0" width="64" height="128" fill="#131a30"/>
<rect x="0" y="96" width="64" height="32" fill="#10162a"/>
<rect x="0" y="112" width="64" height="16" fill="#0d1224"/>
</svg>
'''


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, theme in THEMES.items():
        (OUT / f"{name}.svg").write_text(backdrop(name, theme))
    (OUT / "FieldBase.svg").write_text(BASE_SVG)


if __name__ == "__main__":
    main()
