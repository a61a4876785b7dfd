#!/usr/bin/env python3
"""Writes the stage map's art (assets/Atlas/Map) as SVG: one picture per location of each
world, with the road through its level slots, and the shared button pieces.

Run from anywhere: python3 tools/mapart/make_map_art.py
The files are committed; the build does not run this. The road follows the slot formula
of content/lobby/MapTemplates.cpp (kSlotStep, kRoadSwing, kRoadPace, the lead-in and
lead-out); keep them in step.
"""
import math
import random
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "Atlas" / "Map"
WORLDS = 7
LOCATIONS = 5
SLOTS = 15
HEIGHT = 16.0      # world units of one location
WIDTH = 10.24      # world units of the map
SLOT_FIRST = 0.55
SLOT_STEP = (HEIGHT - 2 * SLOT_FIRST) / (SLOTS - 1)
ROAD_SWING = 3.0
ROAD_PACE = 0.52
# Room below the first level and above the last, clear of the menu and the resource bar.
LEAD_IN = 3.8
LEAD_OUT = 1.8

# Ground, its two shades, the road, its edge, and the decoration kind of each world.
THEMES = [
    ("#79c06a", "#6bb25f", "#8ccd78", "#f1dfb0", "#c9a86e", "tree"),     # meadow
    ("#3f7d4f", "#366f45", "#4a8b59", "#d9c49a", "#9b8258", "pine"),     # forest
    ("#e6c07a", "#d9b06a", "#efcd8d", "#fff0c9", "#c79a55", "cactus"),   # desert
    ("#dfe9f2", "#cfdce8", "#eef4f9", "#a9c2d8", "#7f9bb6", "snowpine"), # snowfield
    ("#5b3b36", "#4f322e", "#6a4640", "#d08a4c", "#8a4a2a", "rock"),     # volcano
    ("#4fb0d6", "#48a3c8", "#62bde0", "#f0dcaa", "#c4a46a", "isle"),     # coast
    ("#a99ad9", "#9a8ace", "#b8abe3", "#f4eefe", "#b7a4e0", "cloud"),    # sky
]


def location_height(location):
    return HEIGHT + (LEAD_IN if location == 0 else 0) + (LEAD_OUT if location == LOCATIONS - 1 else 0)


def slot_base(location):
    return LEAD_IN if location == 0 else 0


def road_x(t):
    return ROAD_SWING * math.sin(t * ROAD_PACE)


def to_px(x, y, height):
    return 512 + x * 100, height * 100 - y * 100


def slot_points(location):
    pts = []
    for s in range(SLOTS):
        t = location * SLOTS + s
        pts.append((road_x(t), slot_base(location) + SLOT_FIRST + s * SLOT_STEP))
    return pts


def road_path(location):
    height = location_height(location)
    base = slot_base(location)
    start = location * SLOTS - SLOT_FIRST / SLOT_STEP
    end = location * SLOTS + SLOTS - 1 + SLOT_FIRST / SLOT_STEP
    if location == LOCATIONS - 1:
        end = location * SLOTS + SLOTS - 1  # the road ends at the last level
    n = 120
    pts = []
    if location == 0:
        pts.append(to_px(road_x(start), 0, height))  # straight in from the bottom
    for i in range(n + 1):
        t = start + (end - start) * i / n
        y = base + SLOT_FIRST + (t - location * SLOTS) * SLOT_STEP
        pts.append(to_px(road_x(t), y, height))
    return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts)


def near_road(location, x, y, margin):
    for sx, sy in slot_points(location):
        if abs(sy - y) < 1.2 and abs(sx - x) < margin:
            return True
    t = location * SLOTS + (y - slot_base(location) - SLOT_FIRST) / SLOT_STEP
    t = max(location * SLOTS - 0.6, min(t, location * SLOTS + SLOTS - 0.4))
    return abs(road_x(t) - x) < margin


def decoration(kind, x, y, s, rnd, height):
    px, py = to_px(x, y, height)
    if kind == "tree":
        return (f'<ellipse cx="{px:.0f}" cy="{py + 34 * s:.0f}" rx="{30 * s:.0f}" ry="{9 * s:.0f}" fill="#000" fill-opacity="0.12"/>'
                f'<rect x="{px - 6 * s:.0f}" y="{py:.0f}" width="{12 * s:.0f}" height="{34 * s:.0f}" fill="#7a5233"/>'
                f'<circle cx="{px:.0f}" cy="{py - 12 * s:.0f}" r="{32 * s:.0f}" fill="#3f8f4a"/>'
                f'<circle cx="{px - 10 * s:.0f}" cy="{py - 22 * s:.0f}" r="{14 * s:.0f}" fill="#5aa85c"/>')
    if kind in ("pine", "snowpine"):
        body = "#2d6040" if kind == "pine" else "#5f8aa6"
        top = "#3c7a52" if kind == "pine" else "#ffffff"
        return (f'<ellipse cx="{px:.0f}" cy="{py + 40 * s:.0f}" rx="{26 * s:.0f}" ry="{8 * s:.0f}" fill="#000" fill-opacity="0.12"/>'
                f'<polygon points="{px:.0f},{py - 50 * s:.0f} {px + 30 * s:.0f},{py + 36 * s:.0f} {px - 30 * s:.0f},{py + 36 * s:.0f}" fill="{body}"/>'
                f'<polygon points="{px:.0f},{py - 50 * s:.0f} {px + 14 * s:.0f},{py - 10 * s:.0f} {px - 14 * s:.0f},{py - 10 * s:.0f}" fill="{top}"/>')
    if kind == "cactus":
        return (f'<rect x="{px - 9 * s:.0f}" y="{py - 40 * s:.0f}" width="{18 * s:.0f}" height="{70 * s:.0f}" rx="{9 * s:.0f}" fill="#4f9a55"/>'
                f'<rect x="{px - 30 * s:.0f}" y="{py - 20 * s:.0f}" width="{14 * s:.0f}" height="{30 * s:.0f}" rx="{7 * s:.0f}" fill="#4f9a55"/>'
                f'<rect x="{px + 16 * s:.0f}" y="{py - 30 * s:.0f}" width="{14 * s:.0f}" height="{30 * s:.0f}" rx="{7 * s:.0f}" fill="#4f9a55"/>'
                f'<rect x="{px - 30 * s:.0f}" y="{py:.0f}" width="{60 * s:.0f}" height="{8 * s:.0f}" rx="{4 * s:.0f}" fill="#4f9a55"/>')
    if kind == "rock":
        lava = rnd.random() < 0.3
        out = (f'<polygon points="{px - 36 * s:.0f},{py + 20 * s:.0f} {px - 12 * s:.0f},{py - 30 * s:.0f} {px + 20 * s:.0f},{py - 20 * s:.0f} {px + 38 * s:.0f},{py + 20 * s:.0f}" fill="#3a2523"/>'
               f'<polygon points="{px - 12 * s:.0f},{py - 30 * s:.0f} {px + 20 * s:.0f},{py - 20 * s:.0f} {px + 6 * s:.0f},{py:.0f}" fill="#6f4a44"/>')
        if lava:
            out += f'<ellipse cx="{px:.0f}" cy="{py + 34 * s:.0f}" rx="{34 * s:.0f}" ry="{10 * s:.0f}" fill="#ff8a3d" fill-opacity="0.85"/>'
        return out
    if kind == "isle":
        return (f'<ellipse cx="{px:.0f}" cy="{py:.0f}" rx="{50 * s:.0f}" ry="{22 * s:.0f}" fill="#f0dcaa"/>'
                f'<ellipse cx="{px:.0f}" cy="{py - 4 * s:.0f}" rx="{34 * s:.0f}" ry="{13 * s:.0f}" fill="#7cc36a"/>'
                f'<path d="M {px - 62 * s:.0f} {py + 30 * s:.0f} q {12 * s:.0f} -8 {24 * s:.0f} 0 t {24 * s:.0f} 0" stroke="#ffffff" stroke-opacity="0.6" stroke-width="{4 * s:.0f}" fill="none"/>')
    # cloud
    return (f'<ellipse cx="{px:.0f}" cy="{py:.0f}" rx="{56 * s:.0f}" ry="{22 * s:.0f}" fill="#ffffff" fill-opacity="0.85"/>'
            f'<circle cx="{px - 18 * s:.0f}" cy="{py - 14 * s:.0f}" r="{22 * s:.0f}" fill="#ffffff" fill-opacity="0.85"/>'
            f'<circle cx="{px + 16 * s:.0f}" cy="{py - 18 * s:.0f}" r="{26 * s:.0f}" fill="#ffffff" fill-opacity="0.85"/>')


def location_svg(world, location):
    ground, dark, light, road, edge, kind = THEMES[world]
    rnd = random.Random(world * 100 + location)
    height = location_height(location)
    vh = round(height * 100)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="512" height="{round(vh / 2)}" viewBox="0 0 1024 {vh}">',
             f'<rect x="0" y="0" width="1024" height="{vh}" fill="{ground}"/>']
    # Soft patches of the two shades, kept inside so the joints meet cleanly.
    for _ in range(round(14 * height / HEIGHT)):
        cx, cy = rnd.uniform(0, 1024), rnd.uniform(120, vh - 120)
        rx, ry = rnd.uniform(120, 260), rnd.uniform(50, 110)
        shade = dark if rnd.random() < 0.5 else light
        parts.append(f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="{shade}"/>')
    path = road_path(location)
    parts.append(f'<path d="{path}" stroke="{edge}" stroke-width="96" fill="none" stroke-linejoin="round"/>')
    parts.append(f'<path d="{path}" stroke="{road}" stroke-width="74" fill="none" stroke-linejoin="round"/>')
    parts.append(f'<path d="{path}" stroke="{edge}" stroke-opacity="0.45" stroke-width="8" stroke-dasharray="26 30" fill="none"/>')
    placed = 0
    tries = 0
    while placed < round(16 * height / HEIGHT) and tries < 400:
        tries += 1
        x, y = rnd.uniform(-4.8, 4.8), rnd.uniform(1.0, height - 1.0)
        if near_road(location, x, y, 1.4):
            continue
        parts.append(decoration(kind, x, y, rnd.uniform(0.8, 1.25), rnd, height))
        placed += 1
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


BUTTONS = {
    # The open level: a round gem-like badge.
    "LevelOpen": '''<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<ellipse cx="80" cy="142" rx="52" ry="12" fill="#000" fill-opacity="0.25"/>
<circle cx="80" cy="80" r="70" fill="#2e6fb8"/>
<circle cx="80" cy="76" r="62" fill="#4f95e0"/>
<circle cx="80" cy="76" r="50" fill="#3a7fcc"/>
<ellipse cx="80" cy="46" rx="40" ry="16" fill="#ffffff" fill-opacity="0.28"/>
<circle cx="80" cy="80" r="70" fill="none" stroke="#f3d27c" stroke-width="6"/>
</svg>
''',
    # A locked level: grey stone with a padlock.
    "LevelLocked": '''<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<ellipse cx="80" cy="142" rx="52" ry="12" fill="#000" fill-opacity="0.25"/>
<circle cx="80" cy="80" r="70" fill="#5b6170"/>
<circle cx="80" cy="76" r="62" fill="#7d8494"/>
<path d="M 58 78 v -14 a 22 22 0 0 1 44 0 v 14" stroke="#3b404c" stroke-width="10" fill="none"/>
<rect x="50" y="74" width="60" height="44" rx="8" fill="#e8c36a"/>
<rect x="50" y="74" width="60" height="44" rx="8" fill="none" stroke="#9a7a33" stroke-width="4"/>
<circle cx="80" cy="92" r="7" fill="#6b5220"/>
<rect x="77" y="94" width="6" height="14" fill="#6b5220"/>
</svg>
''',
    # A cleared level's mark: a gold star.
    "LevelStar": '''<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<polygon points="48,6 60,34 90,36 66,56 74,86 48,70 22,86 30,56 6,36 36,34" fill="#f7c948" stroke="#a8741a" stroke-width="5" stroke-linejoin="round"/>
<polygon points="48,18 56,36 40,36" fill="#fff4c2" fill-opacity="0.8"/>
</svg>
''',
    # The ring that pulses around the current level.
    "LevelRing": '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<circle cx="100" cy="100" r="88" fill="none" stroke="#fff6c8" stroke-width="12"/>
<circle cx="100" cy="100" r="74" fill="none" stroke="#f7c948" stroke-width="6" stroke-opacity="0.8"/>
</svg>
''',
    # The sign that leads to the next or the previous world.
    "WorldGate": '''<svg xmlns="http://www.w3.org/2000/svg" width="260" height="120" viewBox="0 0 260 120">
<ellipse cx="130" cy="108" rx="110" ry="10" fill="#000" fill-opacity="0.25"/>
<rect x="10" y="10" width="240" height="90" rx="45" fill="#2b2f4a"/>
<rect x="16" y="16" width="228" height="78" rx="39" fill="#3c4470" stroke="#f3d27c" stroke-width="5"/>
</svg>
''',
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for w in range(WORLDS):
        for i in range(LOCATIONS):
            (OUT / f"W{w}L{i}.svg").write_text(location_svg(w, i))
    for name, text in BUTTONS.items():
        (OUT / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
