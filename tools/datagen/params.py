"""Tuned parameters of the data set.

Every number the tables are built from lives here; the builders in datagen.py only
turn them into rows. Change a number, run datagen.py, commit the JSON it writes.

How a stage is won, in the terms the numbers below use:
- Every chip a swap clears is worth 1 point (a match of 4 gives 2 per chip, 5 gives 5,
  bomb-cleared chips 1). A point banks the attack of the hero of the chip's colour,
  and banked attack is dealt to the monsters in full (monster defence plays no part).
  So a swap deals about POINTS_PER_SWAP x the party's mean attack.
- A stage's monsters share the hit points of SWAPS_* swaps of a reference party; the
  turn limit leaves a margin above that.
- Monsters strike the fighting hero every iatttime seconds for attack - defence.
"""

# --- heroes ------------------------------------------------------------------

HERO_NAMES = ["Violet", "Ely", "Ayan", "Emma", "Sansa", "Chloe"]
HERO_TABLES = ["violetability", "elability", "aiyanability",
               "emmaability", "sansaability", "chloeability"]

# The hero level cap. Every level table has exactly this many rows (levels 1..cap);
# the rules service stops levelling at the last row of "violetability".
LEVEL_CAP = 80

# Stat curves at level L (x = L - 1): base + lin*x + quad*x^2, then times the hero's
# own factor. Weapons carry a large share of attack on purpose, so that upgrades and
# draws matter: at level 1 a hero has 6 attack and holds a weapon of 10.
ATK_CURVE = (6.0, 1.0, 0.02)     # L1 6, L20 ~32, L80 ~210
HP_CURVE = (150.0, 25.0, 0.6)    # L1 150, L20 ~840, L80 ~5900
DEF_CURVE = (3.0, 0.8, 0.01)     # L1 3, L80 ~128

# Per-hero factors (atk, hp, def): flavour only, the means stay near 1.
HERO_FACTORS = [
    (1.10, 1.00, 1.00),  # Violet: staff, all-round
    (1.15, 0.85, 0.80),  # Ely: spellbooks, fragile
    (1.20, 0.90, 0.90),  # Ayan: daggers, sharpest
    (1.10, 0.90, 0.90),  # Emma: guns
    (0.90, 1.30, 1.30),  # Sansa: staff, the wall
    (0.95, 1.05, 1.10),  # Chloe: rods, support
]

# Skill cool-down (imp) in seconds at level 1 per hero, falling by SKILL_COOL_FALL of
# itself by the cap: levelling makes skills come round sooner.
SKILL_COOL = [35, 30, 35, 25, 30, 25]
SKILL_COOL_FALL = 0.35
# Skill uses (iskill) rise at these levels.
SKILL_USES_AT = {1: 1, 20: 2, 45: 3, 70: 4}
# Costume (model number) changes at these levels.
COSTUME_AT = {1: 1, 15: 2, 35: 3, 60: 4}

# Experience to finish level L: base + scale * (L-1)^power, rounded to 5.
# One curve for every hero (the game reads hero 1's).
EXP_CURVE = (40.0, 12.0, 1.45)

# --- items -------------------------------------------------------------------

MAX_CLASS = 5
CLASS_NAMES = ["Worn", "Sturdy", "Fine", "Heroic", "Legendary"]
CLASS_NAMES_KO = ["낡은", "튼튼한", "정교한", "영웅의", "전설의"]

# Weapon attack by class; the variant factor spreads rows of one class a little.
WEAPON_ATK = [10, 25, 55, 110, 220]
WEAPON_CRIT = [0.03, 0.05, 0.07, 0.09, 0.12]
WEAPON_MAX_UPGRADE = [3, 4, 5, 6, 8]
# Weapons every hero may hold pay for it with a little attack.
SHARED_WEAPON_ATK = 0.9
ITEM_SELL = [50, 150, 450, 1350, 4000]

ARMOR_DEF = [5, 12, 25, 50, 100]
ARMOR_DODGE = [0.02, 0.03, 0.05, 0.07, 0.10]

# Accessory bonuses by class; each kind carries one bonus (flat or percent).
ACC_FLAT_ATK = [3, 8, 18, 40, 80]
ACC_PER_ATK = [4, 7, 11, 16, 22]        # percent
ACC_FLAT_DEF = [2, 5, 12, 25, 50]
ACC_PER_DEF = [5, 9, 14, 20, 28]        # percent
ACC_PER_EXP = [5, 8, 12, 16, 20]        # percent
ACC_PER_GOLD = [5, 8, 12, 16, 20]       # percent
ACC_SELL = [40, 120, 360, 1000, 3000]

# --- upgrade and mix ("strengthen", keyed 1..10) -----------------------------

# Gold cost of a mix or upgrade by the two items' class sum (2..10); key 1 is
# never reached by a sum but keeps the table dense.
UPGRADE_COST = {1: 100, 2: 200, 3: 400, 4: 700, 5: 1200, 6: 2000,
                7: 3500, 8: 6000, 9: 10000, 10: 16000}
# Chance (percent) that a mix of two class-c items stays at class c; class 5 does
# not mix, so keys 5..10 read 100.
MIX_FAIL = {1: 35, 2: 50, 3: 65, 4: 80}
# Upgrade by class sum k: the plain result (chance UPGRADE_PLAIN) adds
# UPGRADE_GAIN percent ability, the big one twice that.
UPGRADE_PLAIN_AT_2 = 85     # percent at sum 2, falling 2.5 per step of the sum
UPGRADE_GAIN_AT_2 = 8       # percent at sum 2, rising 1 per step of the sum: a
                            # class 1 weapon upgraded to its limit gains about a
                            # quarter; the way up is a class 2 draw or mix

# --- weapon draws ------------------------------------------------------------

# Class weights must reach 1 in single precision (checked), else a draw can fall
# through to class 1.
GACHA_DIAMOND = dict(code=99072001, image=1, price1=30, price5=135,
                     equip=0.95, acc=0.05, classes=[0.0, 0.55, 0.30, 0.12, 0.03])
GACHA_GOLD = dict(code=99072004, image=2, price1=1000, price5=4500,
                  equip=0.80, acc=0.20, classes=[0.72, 0.24, 0.04, 0.0, 0.0])

# --- starting goods ----------------------------------------------------------

START_DIAMONDS = 30       # one diamond draw
START_GOLD = 3000         # three gold draws, or a few first upgrades
START_HEARTS = 30
START_SANDGLASSES = 3
START_BAG = 40            # multiple of 5; six places hold the starting weapons and
                          # every first clear adds an accessory, so selling starts
                          # around the middle of world 1

# --- stages ------------------------------------------------------------------

WORLDS = 7
STAGES_PER_WORLD = 75
CHAPTER = 15              # the last stage of every 15 is a boss stage
FIRST_STAGE_CODE = 111001

# Points a swap earns, counting cascades, 4-matches and 2x2 squares. swapsim.py
# (random valid swaps on a 9x9 board, no power-ups) measures about 7 with six
# colours (6 from lines alone), 14 with five and 45 with four: the tables are
# tuned for six-colour boards, and a board with fewer colours plays much faster.
# Bombs and hero skills add a little on top, so a skilled player is quicker.
POINTS_PER_SWAP = 7.0
# Seconds a swap takes with its fall and cascades, plus the player's look.
SECONDS_PER_SWAP = 4.0

# Swaps a stage takes for the reference party, from the first to the last stage of
# a world. World 1 starts gentle (10 swaps) so the starting party wins stage 1 with
# room to spare.
SWAPS_WORLD1 = (10.0, 24.0)
SWAPS_LATER = (14.0, 24.0)
BOSS_SWAPS = 1.15          # boss stages are a little longer
# Turn limit = swaps + margin; the margin shrinks across a world.
TURN_MARGIN = (10.0, 5.0)
# Time limit = turns * seconds per swap + slack, rounded to 5 s. The clock keeps
# running while the heroes spend what the last swaps banked and the monsters walk
# on and die (about a second each), hence the slack.
TIME_SLACK = 25

# Level the party is expected to have on reaching stage n (first clears only):
# 1 + (END_LEVEL - 1) * (n / stages)^LEVEL_PACE. Stage experience is derived
# from this and the experience curve, so the two always agree.
END_LEVEL = 76
LEVEL_PACE = 0.8
REPEAT_EXP = 0.5           # a repeat clear gives half the experience

# Gear of the reference party, as weapon attack (after upgrades) and accessory
# attack rate, at the first stage of each world and after the last. World 1 is
# tuned for the starting weapon at its start and an upgraded weapon (or a class 2
# draw) plus a class 1 accessory at its end: the starting party, levelled but not
# equipped, then needs about a third more swaps than the turn limit gives.
GEAR_WEAPON = [10, 18, 30, 50, 80, 130, 210, 330]
GEAR_RATE = [0.00, 0.06, 0.08, 0.10, 0.13, 0.16, 0.20, 0.25]

# Monster count by stage within a 15-stage chapter (the boss stage is the last).
MONSTER_COUNT = [1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 6]
# Share of the stage's hit points one monster carries, by role.
ROLE_SHARE = {"normal": 1.0, "elite": 1.6, "boss": 3.0}
# Elite (last monster) on these chapter positions (0-based); the boss on the last.
ELITE_AT = (4, 9)

# A monster's hit takes this share of a reference hero's hit points (after
# defence), from the first to the last stage of a world; world 1 starts soft.
HIT_SHARE_WORLD1 = (0.04, 0.08)
HIT_SHARE_LATER = (0.06, 0.10)
ROLE_HIT = {"normal": 1.0, "elite": 1.25, "boss": 1.5}
# Attack period in seconds: world 1 normals strike every 8 s, a little faster in
# every later world; elites 1 s and bosses 2 s faster, never under 4 s.
ATTACK_PERIOD = 8.0
ATTACK_PERIOD_PER_WORLD = 0.3
ROLE_PERIOD = {"normal": 0.0, "elite": -1.0, "boss": -2.0}
ROLE_TURNS = {"normal": 3, "elite": 2, "boss": 1}

# Gold of a first clear at stage n (x = n - 1): base + lin*x + quad*x^2, to 10.
GOLD_CURVE = (80.0, 2.6, 0.008)
REPEAT_GOLD = 0.3
# Accessory class of a first clear: one class more every 105 stages, bosses +1.
ACC_CLASS_STEP = 105
# Mission rewards by stage position in a chapter: bosses give diamonds, every
# fifth stage diamonds, some hearts and sandglasses, the rest gold.
MISSION_BOSS_DIAMONDS = 10
MISSION_DIAMONDS = 3
MISSION_HEARTS = 3
MISSION_SANDGLASSES = 1
MISSION_GOLD = 0.5        # of the first-clear gold
