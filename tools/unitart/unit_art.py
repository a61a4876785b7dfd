#!/usr/bin/env python3
"""Draws the battle units as SVG: a figure per hero and costume, the weapon kinds, a body
per monster model, the power ball and the shot. Output: assets/Atlas/Battle/. Each model's
face is the same drawing framed on its head, for the board pieces that wear it: output
assets/Icon/MonsterFace/face_<name>.svg.

Run from the repository root: python3 tools/unitart/unit_art.py
"""
import os

OUT = os.path.join("assets", "Atlas", "Battle")
FACE_OUT = os.path.join("assets", "Icon", "MonsterFace")

# Hero index -> (name, outfit, outfit dark, hair, skin). The outfit is the hero's colour.
HEROES = {
    1: ("Violet", "#e0403c", "#7a1018", "#5b2a86", "#f6d2b8"),
    2: ("Ely", "#f2c230", "#8a6208", "#f5e6b0", "#f3d0b0"),
    3: ("Ayan", "#4cbc3c", "#1c5e18", "#3a2416", "#d9a67c"),
    4: ("Emma", "#f28a24", "#8a4206", "#b8442a", "#f6d6bc"),
    5: ("Sansa", "#a45cd8", "#4e2078", "#e8e8f0", "#f3cfb4"),
    6: ("Chloe", "#3f86e8", "#163e86", "#2a2a40", "#f4d4bc"),
}

# Costume -> (trim colour, cape, crown/hat level).
COSTUMES = {1: ("#c9b48a", False, 0), 2: ("#e8d070", False, 1), 3: ("#f0e0a0", True, 1), 4: ("#fff1b0", True, 2)}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def hero(idx, costume):
    name, cloth, dark, hair, skin = HEROES[idx]
    trim, cape, hat = COSTUMES[costume]
    p = []
    p.append('<ellipse cx="96" cy="236" rx="52" ry="10" fill="#000" fill-opacity="0.28"/>')
    if cape:
        p.append(f'<path d="M66 118 Q40 190 50 226 L116 226 Q104 170 108 118 Z" fill="{dark}" stroke="#1a1420" stroke-width="4"/>')
    # legs and boots
    p.append('<rect x="76" y="190" width="16" height="36" rx="6" fill="#3a2c3a"/>')
    p.append('<rect x="100" y="190" width="16" height="36" rx="6" fill="#3a2c3a"/>')
    p.append(f'<rect x="72" y="216" width="24" height="14" rx="6" fill="{dark}" stroke="#1a1420" stroke-width="3"/>')
    p.append(f'<rect x="98" y="216" width="24" height="14" rx="6" fill="{dark}" stroke="#1a1420" stroke-width="3"/>')
    # tunic
    p.append(f'<path d="M70 116 Q96 104 122 116 L132 198 Q96 210 60 198 Z" fill="{cloth}" stroke="#1a1420" stroke-width="5" stroke-linejoin="round"/>')
    p.append(f'<path d="M64 186 Q96 198 128 186 L131 198 Q96 210 61 198 Z" fill="{trim}"/>')
    p.append(f'<rect x="66" y="150" width="60" height="9" rx="4" fill="{trim}" stroke="#1a1420" stroke-width="2"/>')
    # back arm
    p.append(f'<path d="M74 124 Q58 150 66 172" stroke="{dark}" stroke-width="14" fill="none" stroke-linecap="round"/>')
    # head
    p.append(f'<circle cx="98" cy="76" r="44" fill="{skin}" stroke="#1a1420" stroke-width="5"/>')
    p.append(f'<path d="M54 74 Q56 26 100 28 Q146 30 142 80 Q130 52 100 50 Q74 52 62 88 Z" fill="{hair}" stroke="#1a1420" stroke-width="4" stroke-linejoin="round"/>')
    if idx in (1, 4, 5):  # long hair
        p.append(f'<path d="M58 78 Q48 120 62 140 L74 134 Q64 110 70 86 Z" fill="{hair}" stroke="#1a1420" stroke-width="3"/>')
    if idx in (2, 6):  # tied hair
        p.append(f'<circle cx="54" cy="56" r="14" fill="{hair}" stroke="#1a1420" stroke-width="3"/>')
    # face, looking right
    p.append('<ellipse cx="112" cy="80" rx="6" ry="9" fill="#1a1420"/>')
    p.append('<ellipse cx="132" cy="80" rx="5" ry="8" fill="#1a1420"/>')
    p.append('<circle cx="114" cy="77" r="2.5" fill="#fff"/><circle cx="134" cy="77" r="2" fill="#fff"/>')
    p.append('<path d="M118 100 Q124 104 130 100" stroke="#7a3030" stroke-width="3" fill="none" stroke-linecap="round"/>')
    p.append('<ellipse cx="106" cy="96" rx="7" ry="4" fill="#f08080" fill-opacity="0.5"/>')
    if hat >= 1:
        p.append(f'<path d="M70 40 Q98 8 128 38 Q100 30 70 40 Z" fill="{trim}" stroke="#1a1420" stroke-width="3"/>')
    if hat >= 2:
        p.append('<path d="M84 30 L90 12 L98 26 L106 10 L112 28 Z" fill="#ffd84a" stroke="#7a5a08" stroke-width="3" stroke-linejoin="round"/>')
    # front arm reaching for the weapon hand
    p.append(f'<path d="M112 126 Q132 140 142 158" stroke="{cloth}" stroke-width="15" fill="none" stroke-linecap="round"/>')
    p.append(f'<circle cx="144" cy="160" r="9" fill="{skin}" stroke="#1a1420" stroke-width="3"/>')
    return svg(192, 248, "\n".join(p))


GEM = {1: "#b0b0b8", 2: "#5ad05a", 3: "#4aa0f0", 4: "#b060e8", 5: "#f0b030"}


def weapon(kind, cls):
    g = GEM[cls]
    if kind == "Staff":
        body = (f'<rect x="28" y="30" width="10" height="96" rx="4" fill="#8a5a2a" stroke="#3a2410" stroke-width="3"/>'
                f'<path d="M18 36 Q33 4 48 36 Q33 26 18 36 Z" fill="#6a4420" stroke="#3a2410" stroke-width="3"/>'
                f'<circle cx="33" cy="22" r="11" fill="{g}" stroke="#1a1420" stroke-width="3"/>'
                '<circle cx="29" cy="18" r="3" fill="#fff" fill-opacity="0.8"/>')
    elif kind == "Rod":
        body = (f'<rect x="29" y="36" width="8" height="90" rx="3" fill="#c8ccd8" stroke="#40445a" stroke-width="3"/>'
                f'<path d="M20 38 L46 38 L40 30 L26 30 Z" fill="#e8c050" stroke="#6a5010" stroke-width="3"/>'
                f'<circle cx="33" cy="18" r="13" fill="{g}" stroke="#1a1420" stroke-width="3"/>'
                '<circle cx="28" cy="13" r="4" fill="#fff" fill-opacity="0.8"/>')
    elif kind == "MagicBook":
        body = (f'<rect x="6" y="40" width="54" height="64" rx="6" fill="{g}" stroke="#1a1420" stroke-width="4"/>'
                '<rect x="12" y="44" width="42" height="56" rx="3" fill="#f4ecd8"/>'
                f'<rect x="6" y="40" width="12" height="64" rx="4" fill="{g}" stroke="#1a1420" stroke-width="3"/>'
                '<path d="M28 60 L44 60 M28 70 L44 70 M28 80 L40 80" stroke="#8a7a5a" stroke-width="3"/>'
                '<circle cx="36" cy="90" r="5" fill="#ffd84a"/>')
    elif kind == "Dagger":
        body = (f'<path d="M33 8 L42 70 L24 70 Z" fill="#dfe4ee" stroke="#40445a" stroke-width="3" stroke-linejoin="round"/>'
                '<path d="M33 14 L35 64" stroke="#fff" stroke-width="2"/>'
                f'<rect x="16" y="70" width="34" height="8" rx="3" fill="{g}" stroke="#1a1420" stroke-width="3"/>'
                '<rect x="28" y="78" width="10" height="26" rx="3" fill="#6a4420" stroke="#3a2410" stroke-width="3"/>')
    else:  # Gun
        body = (f'<rect x="4" y="44" width="58" height="16" rx="5" fill="#5a5e70" stroke="#1a1420" stroke-width="3"/>'
                f'<rect x="8" y="40" width="30" height="8" rx="3" fill="{g}" stroke="#1a1420" stroke-width="2"/>'
                '<path d="M36 58 L48 58 L44 92 L30 92 Z" fill="#6a4420" stroke="#3a2410" stroke-width="3" stroke-linejoin="round"/>'
                '<circle cx="60" cy="52" r="4" fill="#1a1420"/>')
    return svg(66, 130, body)


# Monster model -> (shape, main colour, dark colour, accent).
MONSTERS = {
    "mob_slime": ("slime", "#5ad05a", "#1e6a1e", "#c8f8b0"),
    "mob_kingslime": ("slime", "#4aa0f0", "#16407a", "#ffd84a"),
    "mob_lavaslime": ("slime", "#f06030", "#7a1e08", "#ffd060"),
    "mob_bee": ("insect", "#f2c230", "#3a2c10", "#fff6c0"),
    "mob_spider": ("insect", "#5a4a6a", "#1e1628", "#e04040"),
    "mob_scorpion": ("insect", "#c07a30", "#5a3208", "#f0d090"),
    "mob_crawler": ("insect", "#7a9a3a", "#2e4010", "#e0f080"),
    "mob_wolf": ("beast", "#8a8a98", "#3a3a48", "#f0f0f0"),
    "mob_icewolf": ("beast", "#a8d8f0", "#3a6a8a", "#ffffff"),
    "mob_hellhound": ("beast", "#8a2a20", "#3a0c08", "#ffb030"),
    "mob_boar": ("beast", "#9a6a40", "#4a2c10", "#f0e0c0"),
    "mob_toad": ("beast", "#6aa040", "#2a4a10", "#f0e070"),
    "mob_penguin": ("beast", "#3a4a6a", "#141a2a", "#f8f8f8"),
    "mob_goblin": ("humanoid", "#7ab040", "#2e5010", "#c8a060"),
    "mob_goblinarcher": ("humanoid", "#6aa050", "#244a18", "#a0c050"),
    "mob_goblinchief": ("humanoid", "#5a9a30", "#1e400c", "#ffd84a"),
    "mob_skeleton": ("humanoid", "#ece4d0", "#7a7060", "#40384a"),
    "mob_lizardman": ("humanoid", "#3aa08a", "#104a3a", "#f0d060"),
    "mob_mummy": ("humanoid", "#d8ccaa", "#6a5e40", "#3ad0c0"),
    "mob_imp": ("humanoid", "#d04040", "#5a1010", "#ffd060"),
    "mob_darkknight": ("humanoid", "#3a3a50", "#141420", "#a040e0"),
    "mob_deathknight": ("humanoid", "#5a5a6a", "#1a1a22", "#40f0a0"),
    "mob_shadowking": ("humanoid", "#2a2040", "#0c0818", "#f04080"),
    "mob_bogwitch": ("humanoid", "#5a7a4a", "#223018", "#c060e0"),
    "mob_yeti": ("golem", "#eef4f8", "#7a8a98", "#60a0d0"),
    "mob_stonegolem": ("golem", "#9a9488", "#4a463e", "#f0c040"),
    "mob_icegolem": ("golem", "#9ad4f0", "#3a7090", "#ffffff"),
    "mob_lavagolem": ("golem", "#5a3028", "#220c08", "#ff7020"),
    "mob_frostgiant": ("golem", "#7ab0d8", "#244a6a", "#f0f8ff"),
    "mob_wisp": ("ghost", "#a0f0f0", "#3a8a9a", "#ffffff"),
    "mob_wraith": ("ghost", "#6a5a8a", "#241a3a", "#40f0c0"),
    "mob_sapling": ("plant", "#6ac04a", "#2a5a18", "#a07040"),
    "mob_mushroom": ("plant", "#e04a4a", "#6a1414", "#f8f0e0"),
    "mob_cactus": ("plant", "#4aa050", "#1a4a20", "#f070a0"),
    "mob_bat": ("flyer", "#5a4070", "#1e1028", "#f0d040"),
    "mob_vulture": ("flyer", "#7a5a40", "#2e2010", "#f0e0d0"),
    "mob_gargoyle": ("flyer", "#7a7a84", "#32323a", "#f04040"),
    "mob_sphinx": ("beast", "#e0b860", "#7a5a18", "#3a70d0"),
    "mob_sandworm": ("worm", "#d8a860", "#6a4a18", "#f0e0b0"),
    "mob_salamander": ("dragon", "#f07a30", "#7a2e08", "#ffe060"),
    "mob_flamedrake": ("dragon", "#d03a20", "#5a1008", "#ffb030"),
    "mob_hydra": ("dragon", "#3a9a6a", "#104a2a", "#f0e070"),
}

# Shape -> the square (left, top, side) round its head, in drawing units before the turn.
FACE_BOX = {
    "slime": (20, 52, 180), "insect": (12, 50, 120), "beast": (6, 38, 130), "humanoid": (60, 26, 100),
    "golem": (58, 32, 106), "ghost": (40, 58, 140), "plant": (12, 30, 196), "flyer": (50, 66, 120),
    "worm": (24, 54, 114), "dragon": (12, 14, 100),
}

OUT_LINE = 'stroke="#1a1420" stroke-width="5" stroke-linejoin="round"'


def eyes(cx, cy, accent, r=9, gap=30):
    # Monsters look left, toward the heroes.
    return (f'<ellipse cx="{cx - gap / 2}" cy="{cy}" rx="{r}" ry="{r * 1.1}" fill="#fff" stroke="#1a1420" stroke-width="3"/>'
            f'<ellipse cx="{cx + gap / 2}" cy="{cy}" rx="{r}" ry="{r * 1.1}" fill="#fff" stroke="#1a1420" stroke-width="3"/>'
            f'<circle cx="{cx - gap / 2 - r * 0.35}" cy="{cy + 1}" r="{r * 0.5}" fill="#1a1420"/>'
            f'<circle cx="{cx + gap / 2 - r * 0.35}" cy="{cy + 1}" r="{r * 0.5}" fill="#1a1420"/>')


def monster(shape, main, dark, accent, face=False):
    # The ground shadow belongs to the model, not to its face.
    p = [] if face else ['<ellipse cx="110" cy="232" rx="78" ry="12" fill="#000" fill-opacity="0.28"/>']
    if shape == "slime":
        p.append(f'<path d="M30 226 Q20 120 110 60 Q200 120 190 226 Z" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M60 110 Q80 84 104 76" stroke="#fff" stroke-opacity="0.6" stroke-width="10" fill="none" stroke-linecap="round"/>')
        p.append(f'<path d="M40 222 Q110 238 182 222" stroke="{dark}" stroke-width="8" fill="none"/>')
        if accent == "#ffd84a":
            p.append('<path d="M80 70 L88 40 L102 62 L112 34 L122 62 L136 40 L142 72 Z" fill="#ffd84a" stroke="#7a5a08" stroke-width="4"/>')
        p.append(eyes(96, 150, accent, 12, 40))
        p.append('<path d="M80 186 Q96 198 112 186" stroke="#1a1420" stroke-width="5" fill="none"/>')
    elif shape == "insect":
        for x in (50, 80, 140, 170):
            p.append(f'<path d="M{x} 170 L{x - 16} 226" stroke="{dark}" stroke-width="8" stroke-linecap="round"/>')
        p.append(f'<ellipse cx="140" cy="150" rx="62" ry="46" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M116 112 L116 188 M146 106 L146 194" stroke="{dark}" stroke-width="12"/>')
        p.append(f'<circle cx="70" cy="130" r="40" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M60 94 Q50 60 34 54 M82 92 Q86 58 102 50" stroke="{dark}" stroke-width="6" fill="none" stroke-linecap="round"/>')
        p.append(f'<ellipse cx="150" cy="96" rx="34" ry="18" fill="{accent}" fill-opacity="0.7" stroke="#1a1420" stroke-width="3"/>')
        p.append(eyes(66, 126, accent, 9, 26))
    elif shape == "beast":
        p.append(f'<rect x="70" y="170" width="20" height="56" rx="8" fill="{dark}"/><rect x="150" y="170" width="20" height="56" rx="8" fill="{dark}"/>')
        p.append(f'<ellipse cx="126" cy="156" rx="76" ry="50" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M196 140 Q222 120 214 96" stroke="{main}" stroke-width="14" fill="none" stroke-linecap="round"/>')
        p.append(f'<circle cx="66" cy="118" r="46" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M44 82 L36 44 L66 74 Z M78 74 L96 40 L100 82 Z" fill="{dark}" stroke="#1a1420" stroke-width="4"/>')
        p.append(f'<ellipse cx="38" cy="136" rx="22" ry="16" fill="{accent}" stroke="#1a1420" stroke-width="3"/>')
        p.append('<circle cx="24" cy="132" r="5" fill="#1a1420"/>')
        p.append(eyes(70, 110, accent, 8, 26))
    elif shape == "humanoid":
        p.append(f'<rect x="88" y="176" width="18" height="50" rx="6" fill="{dark}"/><rect x="116" y="176" width="18" height="50" rx="6" fill="{dark}"/>')
        p.append(f'<path d="M74 110 Q110 96 148 110 L156 190 Q110 202 66 190 Z" fill="{main}" {OUT_LINE}/>')
        p.append(f'<rect x="70" y="150" width="82" height="10" rx="4" fill="{accent}"/>')
        p.append(f'<path d="M76 120 Q50 140 44 170" stroke="{main}" stroke-width="16" fill="none" stroke-linecap="round"/>')
        p.append(f'<path d="M40 100 L48 190" stroke="#8a8a98" stroke-width="8" stroke-linecap="round"/>')
        p.append(f'<path d="M30 96 L58 92 L44 70 Z" fill="{accent}" stroke="#1a1420" stroke-width="3"/>')
        p.append(f'<circle cx="110" cy="72" r="38" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M78 56 L66 30 L94 46 Z M130 46 L156 30 L144 58 Z" fill="{dark}" stroke="#1a1420" stroke-width="3"/>')
        p.append(eyes(100, 70, accent, 8, 24))
        p.append('<path d="M90 96 L118 96" stroke="#1a1420" stroke-width="4"/>')
    elif shape == "golem":
        p.append(f'<rect x="64" y="170" width="34" height="56" rx="8" fill="{dark}" {OUT_LINE}/><rect x="124" y="170" width="34" height="56" rx="8" fill="{dark}" {OUT_LINE}/>')
        p.append(f'<rect x="50" y="88" width="122" height="100" rx="26" fill="{main}" {OUT_LINE}/>')
        p.append(f'<rect x="20" y="98" width="36" height="96" rx="16" fill="{main}" {OUT_LINE}/><rect x="166" y="98" width="36" height="96" rx="16" fill="{main}" {OUT_LINE}/>')
        p.append(f'<rect x="76" y="40" width="70" height="58" rx="18" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M70 130 L100 150 L90 176 M150 118 L130 146" stroke="{accent}" stroke-width="5" fill="none"/>')
        p.append(f'<rect x="86" y="62" width="16" height="10" rx="3" fill="{accent}"/><rect x="118" y="62" width="16" height="10" rx="3" fill="{accent}"/>')
    elif shape == "ghost":
        p.append(f'<path d="M50 210 Q40 100 110 56 Q180 100 172 210 L150 190 L130 214 L110 192 L90 214 L70 190 Z" fill="{main}" fill-opacity="0.9" {OUT_LINE}/>')
        p.append(f'<circle cx="110" cy="120" r="64" fill="{accent}" fill-opacity="0.18"/>')
        p.append(eyes(100, 120, accent, 11, 34))
        p.append('<ellipse cx="98" cy="160" rx="12" ry="9" fill="#1a1420"/>')
    elif shape == "plant":
        p.append(f'<path d="M70 226 L80 150 L140 150 L150 226 Z" fill="{accent}" {OUT_LINE}/>')
        p.append(f'<path d="M110 156 Q40 150 36 100 Q60 40 110 36 Q160 40 184 100 Q180 150 110 156 Z" fill="{main}" {OUT_LINE}/>')
        p.append(f'<circle cx="80" cy="80" r="10" fill="{accent}" fill-opacity="0.8"/><circle cx="140" cy="70" r="13" fill="{accent}" fill-opacity="0.8"/><circle cx="120" cy="110" r="8" fill="{accent}" fill-opacity="0.8"/>')
        p.append(eyes(100, 190, accent, 8, 24))
    elif shape == "flyer":
        p.append(f'<path d="M110 120 Q60 40 10 90 Q40 110 44 150 Q70 130 110 150 Z" fill="{dark}" {OUT_LINE}/>')
        p.append(f'<path d="M110 120 Q160 40 210 90 Q180 110 176 150 Q150 130 110 150 Z" fill="{dark}" {OUT_LINE}/>')
        p.append(f'<ellipse cx="110" cy="146" rx="40" ry="50" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M88 100 L80 70 L100 92 Z M132 100 L140 70 L120 92 Z" fill="{main}" stroke="#1a1420" stroke-width="3"/>')
        p.append(eyes(104, 134, accent, 9, 26))
        p.append(f'<path d="M86 200 L80 222 M134 200 L140 222" stroke="{accent}" stroke-width="6" stroke-linecap="round"/>')
    elif shape == "worm":
        for i, (x, y, r) in enumerate([(180, 200, 30), (150, 176, 36), (116, 150, 42)]):
            p.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{main}" {OUT_LINE}/>')
        p.append(f'<circle cx="80" cy="112" r="50" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M38 120 Q60 150 92 130 Q64 128 38 120 Z" fill="{dark}" stroke="#1a1420" stroke-width="3"/>')
        p.append(eyes(76, 92, accent, 8, 26))
    else:  # dragon
        p.append(f'<path d="M150 170 Q210 190 214 140 Q200 176 160 150" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M116 110 Q150 40 200 70 Q170 86 160 120 Z" fill="{dark}" {OUT_LINE}/>')
        p.append(f'<ellipse cx="130" cy="160" rx="62" ry="46" fill="{main}" {OUT_LINE}/>')
        p.append(f'<ellipse cx="126" cy="176" rx="40" ry="24" fill="{accent}" fill-opacity="0.7"/>')
        p.append(f'<rect x="96" y="188" width="20" height="38" rx="8" fill="{dark}"/><rect x="146" y="188" width="20" height="38" rx="8" fill="{dark}"/>')
        p.append(f'<path d="M96 134 Q70 90 74 70" stroke="{main}" stroke-width="26" fill="none" stroke-linecap="round"/>')
        p.append(f'<ellipse cx="62" cy="70" rx="40" ry="28" fill="{main}" {OUT_LINE}/>')
        p.append(f'<path d="M70 46 L80 18 L88 46 Z" fill="{accent}" stroke="#1a1420" stroke-width="3"/>')
        p.append('<circle cx="32" cy="74" r="4" fill="#1a1420"/>')
        p.append(eyes(58, 62, accent, 7, 20))
    # Drawn looking right: the battle turns monsters about to face the heroes.
    body = '<g transform="translate(220 0) scale(-1 1)">' + "\n".join(p) + "</g>"
    if not face:
        return svg(220, 248, body)
    left, top, side = FACE_BOX[shape]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
            f'viewBox="{220 - left - side} {top} {side} {side}">\n' + body + "\n</svg>\n")


def ball():
    return svg(64, 64, '<defs><radialGradient id="g" cx="40%" cy="38%" r="60%"><stop offset="0" stop-color="#ffffff"/>'
               '<stop offset="0.45" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
               '</radialGradient></defs><circle cx="32" cy="32" r="30" fill="url(#g)"/>'
               '<circle cx="32" cy="32" r="13" fill="#ffffff"/>')


def shot():
    return svg(64, 32, '<defs><linearGradient id="t" x1="0" x2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#ffffff"/></linearGradient></defs>'
               '<path d="M2 16 L44 6 L44 26 Z" fill="url(#t)"/><circle cx="48" cy="16" r="13" fill="#fffbe0" stroke="#f0c040" stroke-width="4"/>')


def backdrop():
    return svg(720, 300, '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a3e6a"/>'
               '<stop offset="1" stop-color="#7aa0c8"/></linearGradient></defs>'
               '<rect width="720" height="300" fill="url(#sky)"/>'
               '<path d="M0 190 Q120 120 240 170 Q360 110 480 160 Q600 116 720 170 L720 300 L0 300 Z" fill="#3a5a48"/>'
               '<path d="M0 230 Q180 200 360 222 Q540 200 720 226 L720 300 L0 300 Z" fill="#5a8a4a"/>'
               '<rect y="262" width="720" height="38" fill="#4a6a34"/>'
               '<circle cx="600" cy="60" r="26" fill="#fff6d0" fill-opacity="0.85"/>')


def main():
    files = {}
    for idx in HEROES:
        for c in COSTUMES:
            files[f"Hero{idx}_{c}"] = hero(idx, c)
    for kind in ("Staff", "Rod", "MagicBook", "Dagger", "Gun"):
        for cls in GEM:
            files[f"Weapon{kind}{cls}"] = weapon(kind, cls)
    for model, look in MONSTERS.items():
        files[model] = monster(*look)
    files["PowerBall"] = ball()
    files["Shot"] = shot()
    files["Field"] = backdrop()
    faces = {"face_" + model[len("mob_"):]: monster(*look, face=True) for model, look in MONSTERS.items()}
    for out, group in ((OUT, files), (FACE_OUT, faces)):
        os.makedirs(out, exist_ok=True)
        for name, text in group.items():
            with open(os.path.join(out, name + ".svg"), "w") as f:
                f.write(text)
        print(f"{len(group)} files in {out}")


if __name__ == "__main__":
    main()
