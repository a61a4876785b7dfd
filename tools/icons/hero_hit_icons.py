#!/usr/bin/env python3
"""The hero portraits' hit faces (Player_Icon_<letter>_Hit.svg): the plain portrait with the
eyes squeezed shut, a sweat drop and a red flash. Run after item_icons.py."""
import item_icons as icons

INK = icons.INK
OPEN_EYES = (f'<ellipse cx="52" cy="74" rx="4" ry="6" fill="{INK}"/>'
             f'<ellipse cx="76" cy="74" rx="4" ry="6" fill="{INK}"/>')
SHUT_EYES = (f'<path d="M46 68 L56 74 L46 80 M82 68 L72 74 L82 80" fill="none" stroke="{INK}" '
             f'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
SMILE = 'M56 88 Q64 94 72 88'
OUCH = 'M56 92 Q64 84 72 92'
FLASH = ('<rect x="3" y="3" width="122" height="122" rx="24" fill="#ff2a2a" fill-opacity="0.28"/>'
         f'<path d="M100 50 Q108 62 100 68 Q92 62 100 50 Z" fill="#8fd3ff" stroke="{INK}" stroke-width="2.5"/>')


def hit_face(picture):
    assert OPEN_EYES in picture and SMILE in picture, "the portrait's face changed; update the hit face"
    picture = picture.replace(OPEN_EYES, SHUT_EYES).replace(SMILE, OUCH)
    return picture.replace("</svg>", FLASH + "</svg>")


def main():
    out = icons.ATLAS / "Hero"
    for letter, (colour, dark, style) in icons.HEROES.items():
        (out / f"Player_Icon_{letter}_Hit.svg").write_text(hit_face(icons.hero_icon(colour, dark, style)),
                                                           encoding="utf-8")


if __name__ == "__main__":
    main()
