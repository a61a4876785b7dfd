"""Names, model codes and texts of the data set (no numbers to tune here)."""

# Weapon model folders by the fourth character of a model code, and the weapon
# type each folder's templates carry. Folders 1 (axe) and 2 (long sword) exist in
# the game but no hero animates with them, so no weapon row uses them.
#   "5" Movie/5.Dagger/     TwoDagger_5, a pair: the left hand's code has "1" at
#                           position 5 (0-based) where the right hand's has "0"
#   "6" Movie/6.Gun/        Gun_6 (fires a projectile)
#   "7" Movie/7.Magicbook/  MagicBook_7
#   "8" Movie/8.Staff/      Staff_8
#   "9" Movie/9.Rod/        Rod_9
# Model code: "wpn" + folder digit + "_" + hand digit + "_" + equip group + class
# + two-digit variant, e.g. "wpn8_0_1101". The folder digit doubles as the
# two-digit animation code ("08"), which picks each hero's animation holder:
#   group 1 (Violet, Sansa): staffs "8" -> their staff holders
#   group 2 (Ayan, Emma):    daggers "5" -> dagger holder, guns "6" -> gun holder
#   group 3 (Ely, Chloe):    spellbooks "7" -> magic-book holder, rods "9" -> rod holder
#   group 4 (everyone):      rods "9" -> Ely and Chloe's rod holder, Violet's and
#                            Sansa's own holders; Ayan and Emma fall back to the
#                            gun holder and have no skill attack with a rod.
PAIRED_FOLDERS = {"5"}

# (equip group, folder digit, [(common name, Korean name), ...], (common, Korean) description)
WEAPON_KINDS = [
    (1, "8", [("Oak Staff", "참나무 지팡이"), ("Moonlight Staff", "달빛 지팡이"),
              ("Ember Staff", "불씨 지팡이")],
     ("A staff that gathers the power of matched gems.",
      "맞춘 보석의 힘을 모으는 지팡이.")),
    (2, "5", [("Twin Fangs", "쌍둥이 송곳니"), ("Shadow Daggers", "그림자 단검")],
     ("A pair of daggers, quick in both hands.",
      "양손에 쥐는 날랜 한 쌍의 단검.")),
    (2, "6", [("Flintlock", "부싯돌 권총"), ("Starshot Pistol", "별똥 권총")],
     ("A pistol that strikes from afar.",
      "멀리서 적을 맞히는 권총.")),
    (3, "7", [("Tome of Sparks", "불꽃 마법서"), ("Frost Grimoire", "서리 마도서")],
     ("A spellbook whose pages burn with old magic.",
      "오래된 마법이 깃든 마법서.")),
    (3, "9", [("Crystal Wand", "수정 완드"), ("Thorn Rod", "가시 로드")],
     ("A rod that bends light into a blow.",
      "빛을 모아 일격으로 바꾸는 로드.")),
    (4, "9", [("Wayfarer's Rod", "방랑자 로드"), ("Willow Rod", "버드나무 로드")],
     ("A plain rod any hero can carry.",
      "어느 영웅이나 들 수 있는 소박한 로드.")),
]
# Attack factor of each variant within its class (first, second, third).
VARIANT_ATK = [1.0, 1.08, 0.94]
VARIANT_CRIT = [0.0, -0.01, 0.02]

CLASS_TEXTS = [
    ("Well used, but it still works.", "오래 썼지만 아직 쓸 만하다."),
    ("Made to last.", "오래 쓰도록 튼튼하게 만들었다."),
    ("Crafted by a skilled smith.", "솜씨 좋은 대장장이의 작품."),
    ("Carried by heroes of old.", "옛 영웅들이 쓰던 무기."),
    ("A weapon of legend.", "전설로 전해지는 무기."),
]

# The starting weapon of each hero: (equip group, folder digit), variant 1, class 1.
START_WEAPON = [(1, "8"), (3, "7"), (2, "5"), (2, "6"), (1, "8"), (3, "9")]

ARMOR_NAMES = ["Cloth Vest", "Leather Coat", "Chain Mail", "Knight Plate", "Dragon Scale"]

# Accessory kinds: (digit, name, which bonus, description).
ACC_KINDS = [
    (1, "Ring of Might", "flat_atk", "Adds attack."),
    (2, "Amulet of Fury", "per_atk", "Raises attack by a share."),
    (3, "Guard Bracelet", "flat_def", "Adds defence."),
    (4, "Ward Charm", "per_def", "Raises defence by a share."),
    (5, "Scholar's Medal", "per_exp", "More experience from every win."),
    (6, "Lucky Coin", "per_gold", "A coin that smells of treasure."),
]

# Worlds: (name, four normal species, elite species, boss species). A species is
# (key, shown name); the key names the model, the face icon and the sounds, and a
# trailing "*" marks one that fires a shot.
WORLDS = [
    ("Green Meadow",
     [("slime", "Slime"), ("mushroom", "Mushroom"), ("bee*", "Bee"), ("boar", "Boar")],
     ("sapling", "Treant Sapling"), ("kingslime", "King Slime")),
    ("Whisper Woods",
     [("wolf", "Wolf"), ("spider", "Spider"), ("goblin", "Goblin"), ("bat", "Bat")],
     ("goblinarcher*", "Goblin Archer"), ("goblinchief", "Goblin Chief")),
    ("Sunscar Desert",
     [("scorpion", "Scorpion"), ("mummy", "Mummy"), ("sandworm", "Sand Worm"), ("vulture", "Vulture")],
     ("cactus*", "Needle Cactus"), ("sphinx", "Sphinx")),
    ("Frostpeak",
     [("icewolf", "Ice Wolf"), ("yeti", "Yeti"), ("penguin", "Penguin Knight"), ("wisp*", "Frost Wisp")],
     ("icegolem", "Ice Golem"), ("frostgiant", "Frost Giant")),
    ("Mire Caves",
     [("toad", "Toad"), ("lizardman", "Lizardman"), ("bogwitch*", "Bog Witch"), ("crawler", "Cave Crawler")],
     ("stonegolem", "Stone Golem"), ("hydra", "Hydra")),
    ("Ember Mountain",
     [("imp*", "Fire Imp"), ("salamander", "Salamander"), ("hellhound", "Hellhound"), ("lavaslime", "Lava Slime")],
     ("lavagolem", "Lava Golem"), ("flamedrake", "Flame Drake")),
    ("Shadow Keep",
     [("skeleton", "Skeleton"), ("darkknight", "Dark Knight"), ("gargoyle", "Gargoyle"), ("wraith*", "Wraith")],
     ("deathknight", "Death Knight"), ("shadowking", "Shadow King")),
]

# Battle lines of a monster by role: start, two attack lines, two hurt lines, death.
MONSTER_LINES = {
    "normal": ("Grr!", "Take this!", "Hya!", "Ow!", "Ugh!", "Aaargh..."),
    "elite": ("You won't pass!", "Feel my strength!", "Down you go!", "Hmph!", "Not bad...", "Impossible..."),
    "boss": ("So you have come this far.", "Kneel!", "Vanish!", "You dare?", "Enough!", "This... is not the end..."),
}

GACHA_TEXTS = {
    99072001: ("Diamond Forge", "Forges a weapon of class 2 or better.",
               "A small chance of a legendary weapon.", "Sometimes an accessory comes out instead."),
    99072004: ("Gold Forge", "Forges a weapon, mostly of class 1.",
               "Now and then a class 2 or 3 weapon.", "Sometimes an accessory comes out instead."),
}
