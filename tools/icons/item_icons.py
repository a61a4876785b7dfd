#!/usr/bin/env python3
"""Draws the item and hero icons as SVG files from the data tables.

Run from the repository root: python3 tools/icons/item_icons.py
Writes assets/Atlas/Weapon (one icon per weapon row), assets/Atlas/Acc (one per accessory
row) and assets/Atlas/Hero (hero portraits, large and small). The files are committed; the
build does not run this. Re-run it after the data generator adds or renames rows.

A weapon icon's code is icon_wpn<folder>_<type><class><variant>: the folder picks the shape
(5 daggers, 6 pistol, 7 book, 8 staff, 9 rod), the variant the gem colour. An accessory's is
icon_acc_<kind><class><variant>: the kind picks the shape (1 ring, 2 amulet, 3 bracelet,
4 charm, 5 medal, 6 coin). The class sets the frame: grey, green, blue, violet, gold, so the
class reads at a glance even at 60 pixels.
"""
import json
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
DATA = TOP / "assets" / "ItemInfo"
ATLAS = TOP / "assets" / "Atlas"

# Frame (fill, rim, glow) by class 1..5.
FRAMES = {
    1: ("#4a4f63", "#9aa0b5", "#6b7188"),
    2: ("#24573f", "#5fd39a", "#2f7a57"),
    3: ("#203f73", "#63a6ff", "#2c5aa3"),
    4: ("#4a2470", "#c07bff", "#6a35a0"),
    5: ("#6b4a12", "#ffd257", "#a0701c"),
}
# Gem colours by variant.
GEMS = ["#ff5a5a", "#7fd8ff", "#ffb03a", "#9dff6a", "#e07bff", "#ffe866", "#5affd2", "#ff7ac3"]

METAL = "#dfe3ea"
METAL_DARK = "#8a93a6"
WOOD = "#9a6232"
WOOD_DARK = "#5e3a1c"
GOLD = "#f2c14e"
GOLD_DARK = "#a8791f"
INK = "#1a1c28"


def frame(cls):
    fill, rim, glow = FRAMES.get(cls, FRAMES[1])
    stars = "".join(
        f'<circle cx="{18 + i * 11}" cy="112" r="4" fill="{rim}" stroke="{INK}" stroke-width="1.5"/>'
        for i in range(cls))
    return (f'<rect x="3" y="3" width="122" height="122" rx="20" fill="{fill}" stroke="{rim}" stroke-width="6"/>'
            f'<circle cx="64" cy="60" r="44" fill="{glow}" fill-opacity="0.55"/>' + stars)


def gem(x, y, r, colour):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#ffffff" fill-opacity="0.7"/>')


def staff(g):
    return (f'<path d="M40 104 L84 36" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M40 104 L84 36" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M74 30 Q90 14 100 30 Q104 46 88 48" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M74 30 Q90 14 100 30 Q104 46 88 48" fill="none" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>'
            + gem(88, 34, 11, g))


def daggers(g):
    def blade(flip):
        t = ' transform="translate(128 0) scale(-1 1)"' if flip else ""
        return (f'<g{t}><path d="M30 100 L44 86 L88 30 L96 24 L92 34 L50 92 Z" fill="{METAL}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
                f'<path d="M36 78 L58 100" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M36 78 L58 100" stroke="{GOLD}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M28 104 L40 92" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
                f'<path d="M28 104 L40 92" stroke="{WOOD}" stroke-width="6" stroke-linecap="round"/></g>')
    return blade(False) + blade(True) + gem(64, 94, 8, g)


def pistol(g):
    return (f'<path d="M22 44 H98 Q106 44 106 52 V60 H52 L46 96 Q45 102 38 102 H28 Q22 102 24 94 L30 62 H22 Z" '
            f'fill="{METAL_DARK}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<rect x="22" y="42" width="84" height="10" rx="4" fill="{METAL}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M30 66 L44 66 L38 98 L28 98 Z" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M54 60 Q58 76 48 76" fill="none" stroke="{INK}" stroke-width="4"/>'
            + gem(84, 54, 8, g))


def book(g):
    return (f'<path d="M26 30 Q46 22 64 32 Q82 22 102 30 V100 Q82 92 64 102 Q46 92 26 100 Z" fill="{g}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M32 36 Q48 30 62 38 V94 Q48 86 32 92 Z" fill="#f6ecd2" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M96 36 Q80 30 66 38 V94 Q80 86 96 92 Z" fill="#f6ecd2" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M38 50 H56 M38 60 H56 M38 70 H54 M72 50 H90 M72 60 H90 M72 70 H88" stroke="{METAL_DARK}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="64" cy="30" r="8" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>')


def rod(g):
    return (f'<path d="M36 106 L78 44" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M36 106 L78 44" stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M86 16 L104 40 L86 64 L68 40 Z" fill="{g}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M86 22 L96 40 L86 40 Z" fill="#ffffff" fill-opacity="0.55"/>'
            f'<path d="M62 52 Q78 62 94 52" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M62 52 Q78 62 94 52" fill="none" stroke="{GOLD_DARK}" stroke-width="4" stroke-linecap="round"/>')


def ring(g):
    return (f'<circle cx="64" cy="72" r="30" fill="none" stroke="{INK}" stroke-width="16"/>'
            f'<circle cx="64" cy="72" r="30" fill="none" stroke="{GOLD}" stroke-width="9"/>'
            + gem(64, 38, 15, g))


def amulet(g):
    return (f'<path d="M30 18 Q64 70 98 18" fill="none" stroke="{INK}" stroke-width="7"/>'
            f'<path d="M30 18 Q64 70 98 18" fill="none" stroke="{GOLD}" stroke-width="3.5"/>'
            f'<path d="M64 48 L90 74 L64 106 L38 74 Z" fill="{GOLD}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            + gem(64, 76, 13, g))


def bracelet(g):
    return (f'<ellipse cx="64" cy="66" rx="42" ry="26" fill="none" stroke="{INK}" stroke-width="22"/>'
            f'<ellipse cx="64" cy="66" rx="42" ry="26" fill="none" stroke="{METAL}" stroke-width="14"/>'
            f'<path d="M26 70 Q64 100 102 70" fill="none" stroke="{METAL_DARK}" stroke-width="5"/>'
            + gem(64, 92, 10, g) + gem(32, 78, 6, g) + gem(96, 78, 6, g))


def charm(g):
    return (f'<path d="M64 18 L100 32 V62 Q100 92 64 108 Q28 92 28 62 V32 Z" fill="{METAL}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M64 28 L90 38 V62 Q90 84 64 96 Z" fill="{METAL_DARK}" fill-opacity="0.5"/>'
            + gem(64, 60, 15, g))


def medal(g):
    return (f'<path d="M44 14 L58 56 L70 56 L56 14 Z" fill="#d9434b" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M84 14 L70 56 L58 56 L72 14 Z" fill="#3f6fd9" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="64" cy="76" r="28" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="64" cy="76" r="19" fill="none" stroke="{GOLD_DARK}" stroke-width="3"/>'
            + gem(64, 76, 9, g))


def coin(g):
    return (f'<circle cx="64" cy="64" r="38" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="64" cy="60" r="36" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M64 36 L70 52 L87 53 L74 63 L78 80 L64 71 L50 80 L54 63 L41 53 L58 52 Z" fill="{g}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')


WEAPON_SHAPES = {"5": daggers, "6": pistol, "7": book, "8": staff, "9": rod}
ACC_SHAPES = {"1": ring, "2": amulet, "3": bracelet, "4": charm, "5": medal, "6": coin}


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            + body + "</svg>\n")


def weapon_icon(code, cls):
    # icon_wpn8_1101: folder 8, type 1, class 1, variant 01
    folder = code[len("icon_wpn")]
    variant = int(code[-2:])
    draw = WEAPON_SHAPES.get(folder, staff)
    return svg(frame(cls) + draw(GEMS[(variant - 1 + int(folder)) % len(GEMS)]))


def acc_icon(code, cls):
    # icon_acc_1101: kind 1, class 1, variant 01
    digits = code[len("icon_acc_"):]
    draw = ACC_SHAPES.get(digits[0], ring)
    return svg(frame(cls) + draw(GEMS[(int(digits[0]) * 3 + int(digits[-2:])) % len(GEMS)]))


# Hero portraits: the hero's chip colour, a face and a hat or hair of their own.
HEROES = {
    "R": ("#e8484f", "#7a1d22", "hat"),
    "Y": ("#f5c53a", "#8a6410", "bun"),
    "G": ("#4fc467", "#1f6b30", "hood"),
    "O": ("#f58a35", "#8a4510", "tails"),
    "P": ("#a46bea", "#4e2a80", "crown"),
    "B": ("#4a8ff0", "#1d4a8a", "bob"),
}


def grey(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    v = round(0.3 * r + 0.59 * g + 0.11 * b)
    v = round(v * 0.75 + 40)
    return f"#{v:02x}{v:02x}{v:02x}"


def hero_icon(colour, dark, style, dead=False):
    # A hero who is down: the same face in grey, eyes shut as crosses.
    if dead:
        colour, dark = grey(colour), grey(dark)
    skin = "#c9c4c0" if dead else "#ffe1c8"
    hair = {
        "hat": f'<path d="M22 58 Q64 -10 106 58 Z" fill="{dark}" stroke="{INK}" stroke-width="4"/>'
               f'<rect x="14" y="52" width="100" height="12" rx="6" fill="{colour}" stroke="{INK}" stroke-width="4"/>',
        "bun": f'<circle cx="64" cy="22" r="16" fill="{dark}" stroke="{INK}" stroke-width="4"/>'
               f'<path d="M26 66 Q28 28 64 30 Q100 28 102 66 Z" fill="{dark}" stroke="{INK}" stroke-width="4"/>',
        "hood": f'<path d="M18 100 Q12 24 64 20 Q116 24 110 100 L96 100 Q98 44 64 42 Q30 44 32 100 Z" fill="{dark}" stroke="{INK}" stroke-width="4"/>',
        "tails": f'<path d="M26 66 Q28 28 64 30 Q100 28 102 66 Z" fill="{dark}" stroke="{INK}" stroke-width="4"/>'
                 f'<ellipse cx="20" cy="74" rx="10" ry="20" fill="{dark}" stroke="{INK}" stroke-width="4"/>'
                 f'<ellipse cx="108" cy="74" rx="10" ry="20" fill="{dark}" stroke="{INK}" stroke-width="4"/>',
        "crown": f'<path d="M26 66 Q28 30 64 32 Q100 30 102 66 Z" fill="{dark}" stroke="{INK}" stroke-width="4"/>'
                 f'<path d="M40 36 L44 14 L56 28 L64 10 L72 28 L84 14 L88 36 Z" fill="{GOLD}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        "bob": f'<path d="M22 86 Q18 28 64 28 Q110 28 106 86 L92 86 Q94 50 64 48 Q34 50 36 86 Z" fill="{dark}" stroke="{INK}" stroke-width="4"/>',
    }[style]
    eyes = (f'<ellipse cx="52" cy="74" rx="4" ry="6" fill="{INK}"/><ellipse cx="76" cy="74" rx="4" ry="6" fill="{INK}"/>'
            if not dead else
            f'<path d="M46 68 L58 80 M58 68 L46 80 M70 68 L82 80 M82 68 L70 80" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    mouth = ('M56 88 Q64 94 72 88' if not dead else 'M56 92 Q64 86 72 92')
    cheeks = ('' if dead else
              f'<circle cx="44" cy="86" r="5" fill="#ff9aa8" fill-opacity="0.7"/><circle cx="84" cy="86" r="5" fill="#ff9aa8" fill-opacity="0.7"/>')
    face = (f'<ellipse cx="64" cy="74" rx="32" ry="30" fill="{skin}" stroke="{INK}" stroke-width="4"/>'
            + eyes +
            f'<path d="{mouth}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            + cheeks)
    back = (f'<rect x="3" y="3" width="122" height="122" rx="24" fill="{colour}" stroke="{INK}" stroke-width="5"/>'
            f'<circle cx="64" cy="64" r="50" fill="#ffffff" fill-opacity="0.18"/>'
            f'<path d="M26 124 Q64 96 102 124 Z" fill="{dark}"/>')
    # Hair behind the face for hoods and bobs, on top for the others.
    behind = style in ("hood", "bob")
    return svg(back + (hair + face if behind else face + hair))


def main():
    arms = json.loads((DATA / "arms.json").read_text(encoding="utf-8"))
    accs = json.loads((DATA / "accessary.json").read_text(encoding="utf-8"))
    for folder, rows, draw in (("Weapon", arms, weapon_icon), ("Acc", accs, acc_icon)):
        out = ATLAS / folder
        out.mkdir(parents=True, exist_ok=True)
        for old in out.glob("icon_*.svg"):
            old.unlink()
        for row in rows:
            (out / f"{row['iiconindex']}.svg").write_text(draw(row["iiconindex"], int(row["iclass"])),
                                                          encoding="utf-8")
    out = ATLAS / "Hero"
    out.mkdir(parents=True, exist_ok=True)
    for letter, (colour, dark, style) in HEROES.items():
        picture = hero_icon(colour, dark, style)
        (out / f"Player_Icon_{letter}.svg").write_text(picture, encoding="utf-8")
        (out / f"Player_Icon_{letter}_small.svg").write_text(picture, encoding="utf-8")
        (out / f"Player_Icon_{letter}_Death.svg").write_text(hero_icon(colour, dark, style, dead=True),
                                                             encoding="utf-8")


if __name__ == "__main__":
    main()
