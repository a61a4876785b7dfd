#!/usr/bin/env python3
"""Writes the game's data tables (assets/ItemInfo/*.json) from params.py and names.py.

    datagen.py                 write the tables into assets/ItemInfo/
    datagen.py --out DIR       write them into DIR
    datagen.py --check DIR     write them into a temporary folder and compare with DIR
    datagen.py --report        print the balance of world 1 and of every world's start, middle and end

Every table is a JSON array of flat records whose values are all strings, one record
a line, columns in the game's order. translation.json is not written here.
"""

import argparse
import json
import math
import os
import struct
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean

import names as N  # noqa: E402
import params as P  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_OUT = os.path.join(REPO, "assets", "ItemInfo")


# --- small helpers -------------------------------------------------------------

def poly(curve, x):
    base, lin, quad = curve
    return base + lin * x + quad * x * x


def round_to(value, step):
    return int(step * math.floor(value / step + 0.5))


def lerp(a, b, t):
    return a + (b - a) * t


def text_float(x):
    """A plain float cell: decimal with a point, no exponent."""
    return repr(round(float(x), 4))


def text_percent(p):
    """A percent cell, read by the game's percent rule ("35%" -> 0.35)."""
    return f"{int(p)}%"


def row(**cells):
    """A record in column order; every value becomes a string."""
    return {k: v if isinstance(v, str) else str(v) for k, v in cells.items()}


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


# --- heroes and the experience curve -------------------------------------------

def exp_to_finish(level):
    base, scale, power = P.EXP_CURVE
    return round_to(base + scale * (level - 1) ** power, 5)


def exp_to_reach(level):
    """Experience gathered from level 1 to reach `level` (fractional levels too)."""
    whole = int(math.floor(level))
    total = sum(exp_to_finish(lv) for lv in range(1, whole))
    return total + (level - whole) * exp_to_finish(whole)


def step_value(table, level):
    return table[max(k for k in table if k <= level)]


def hero_stats(hero, level):
    """(hp, atk, def) of hero index 1..6 at a level."""
    f_atk, f_hp, f_def = P.HERO_FACTORS[hero - 1]
    x = level - 1
    return (round(poly(P.HP_CURVE, x) * f_hp),
            round(poly(P.ATK_CURVE, x) * f_atk),
            round(poly(P.DEF_CURVE, x) * f_def))


def party_mean(level):
    stats = [hero_stats(h, level) for h in range(1, 7)]
    return tuple(sum(s[i] for s in stats) / 6.0 for i in range(3))


def hero_table(hero):
    rows = []
    total = 0
    cool0 = P.SKILL_COOL[hero - 1]
    for level in range(1, P.LEVEL_CAP + 1):
        need = exp_to_finish(level)
        total += need
        hp, atk, df = hero_stats(hero, level)
        cool = round(cool0 * (1.0 - P.SKILL_COOL_FALL * (level - 1) / (P.LEVEL_CAP - 1)))
        rows.append(row(ilevel=level, iexp=need, itotalexp=total, ihp=hp, iatt=atk,
                        idef=df, iskill=step_value(P.SKILL_USES_AT, level), imp=cool,
                        icostume=step_value(P.COSTUME_AT, level)))
    return rows


# --- items -----------------------------------------------------------------------

def weapon_code(group, folder, cls, variant):
    return int(f"1002{group}{folder}{cls}{variant:02d}")


def weapon_model(group, folder, cls, variant, hand=0):
    return f"wpn{folder}_{hand}_{group}{cls}{variant:02d}"


def weapon_rows():
    rows = []
    for cls in range(1, P.MAX_CLASS + 1):
        class_text, class_text_ko = N.CLASS_TEXTS[cls - 1]
        for group, folder, variants, (desc, desc_ko) in N.WEAPON_KINDS:
            for v, (name, name_ko) in enumerate(variants, start=1):
                atk = P.WEAPON_ATK[cls - 1] * N.VARIANT_ATK[v - 1]
                if group == 4:
                    atk *= P.SHARED_WEAPON_ATK
                model = weapon_model(group, folder, cls, v)
                left = weapon_model(group, folder, cls, v, hand=1) if folder in N.PAIRED_FOLDERS else ""
                rows.append(row(
                    idataindex=weapon_code(group, folder, cls, v),
                    iiconindex="icon_" + model.replace("_0_", "_"),
                    iimageindex1=model,
                    iimageindex2=left,
                    sitemname=f"{P.CLASS_NAMES_KO[cls - 1]} {name_ko}",
                    itype=group,
                    iclass=cls,
                    imax=P.WEAPON_MAX_UPGRADE[cls - 1],
                    iatt=round(atk),
                    pcritical=text_float(P.WEAPON_CRIT[cls - 1] + N.VARIANT_CRIT[v - 1]),
                    isell=P.ITEM_SELL[cls - 1],
                    sdescription=f"{desc_ko} {class_text_ko}",
                    sitemgnamecommon=f"{P.CLASS_NAMES[cls - 1]} {name}",
                    sdescriptioncommon=f"{desc} {class_text}"))
    return rows


def armor_rows():
    rows = []
    for cls in range(1, P.MAX_CLASS + 1):
        rows.append(row(
            idataindex=int(f"100340{cls}01"),
            iiconindex=f"icon_arm_{cls}01",
            iimageindex=f"arm_{cls}01",
            sitemname=N.ARMOR_NAMES[cls - 1],
            itype=4,
            iclass=cls,
            imax=P.WEAPON_MAX_UPGRADE[cls - 1],
            idef=P.ARMOR_DEF[cls - 1],
            pdodge=text_float(P.ARMOR_DODGE[cls - 1]),
            isell=P.ITEM_SELL[cls - 1],
            sdescription=N.CLASS_TEXTS[cls - 1][0]))
    return rows


def acc_rows():
    bonus_tables = {"flat_atk": P.ACC_FLAT_ATK, "per_atk": P.ACC_PER_ATK,
                    "flat_def": P.ACC_FLAT_DEF, "per_def": P.ACC_PER_DEF,
                    "per_exp": P.ACC_PER_EXP, "per_gold": P.ACC_PER_GOLD}
    rows = []
    for cls in range(1, P.MAX_CLASS + 1):
        for digit, name, bonus, desc in N.ACC_KINDS:
            value = bonus_tables[bonus][cls - 1]

            def pick(kind):
                return value if bonus == kind else 0
            rows.append(row(
                idataindex=int(f"1004{digit}{cls}01"),
                iiconindex=f"icon_acc_{digit}{cls}01",
                sitemname=f"{P.CLASS_NAMES[cls - 1]} {name}",
                iclass=cls,
                iabsoluteatt=pick("flat_atk"),
                pabsoluteatt=text_percent(pick("per_atk")),
                iabsolutedef=pick("flat_def"),
                pabsolutedef=text_percent(pick("per_def")),
                plastattgold=text_percent(pick("per_gold")),
                plastattexp=text_percent(pick("per_exp")),
                isell=P.ACC_SELL[cls - 1],
                sdescription=desc))
    return rows


def start_weapon(hero):
    group, folder = N.START_WEAPON[hero - 1]
    return weapon_code(group, folder, 1, 1)


def hero_default_rows():
    return [row(icharacterindex=h, scharactername=P.HERO_NAMES[h - 1], ilevel=1, igold=0,
                idiamond=0, iarms=start_weapon(h))
            for h in range(1, 7)]


# --- draws, upgrades, starting goods ---------------------------------------------

def gacha_rows():
    rows = []
    for g, currency in ((P.GACHA_DIAMOND, "cash"), (P.GACHA_GOLD, "gold")):
        total = 0.0
        for w in g["classes"]:
            if w != 0.0:
                total = single(total + single(w))
        if total < 1.0:
            raise SystemExit(f"datagen: class weights of draw {g['code']} sum below 1 in single precision")
        one, five = g["price1"], g["price5"]
        gold1, gold5 = (one, five) if currency == "gold" else (0, 0)
        cash1, cash5 = (one, five) if currency == "cash" else (0, 0)
        name, d1, d2, d3 = N.GACHA_TEXTS[g["code"]]
        weights = {f"pclass{c}": text_float(w) for c, w in enumerate(g["classes"], start=1)}
        rows.append(row(idataindex=g["code"], iimageindex=g["image"], sname=name,
                        iarmsgold=gold1, iarmorgold=gold1, iarmscash=cash1, iarmorash=cash1,
                        iarmsgold5=gold5, iarmorgold5=gold5, iarmscash5=cash5, iarmorash5=cash5,
                        pequiprate=text_float(g["equip"]), paccessaryrate=text_float(g["acc"]),
                        **weights, sdescription1=d1, sdescription2=d2, sdescription3=d3))
    return rows


def strengthen_rows():
    rows = []
    for key in range(1, 11):
        fail = P.MIX_FAIL.get(key, 100)
        step = max(key, 2) - 2
        plain = round(P.UPGRADE_PLAIN_AT_2 - 2.5 * step)
        gain = P.UPGRADE_GAIN_AT_2 + step
        rows.append(row(imixclass=key, iarmororcost=P.UPGRADE_COST[key],
                        pmixfail=text_percent(fail), pmixsuccess=text_percent(100 - fail),
                        pprobability1=text_percent(plain), pprobability2=text_percent(100 - plain),
                        pfincreasevalue1=text_percent(gain), pfincreasevalue2=text_percent(2 * gain)))
    return rows


def goods_rows():
    return [row(idiamond=P.START_DIAMONDS, igold=P.START_GOLD, iheart=P.START_HEARTS,
                isandglass=P.START_SANDGLASSES, iequipmentinven=P.START_BAG)]


# --- stages and monsters ---------------------------------------------------------

TOTAL_STAGES = P.WORLDS * P.STAGES_PER_WORLD


def expected_level(n):
    """Level the party is meant to have when it first reaches stage n."""
    return 1.0 + (P.END_LEVEL - 1.0) * ((n - 1) / TOTAL_STAGES) ** P.LEVEL_PACE


def stage_exp_first(n):
    """First-clear experience of stage n: what lifts the party to the next stage's level."""
    gained = exp_to_reach(expected_level(n + 1)) - exp_to_reach(expected_level(n))
    return max(5, round_to(gained, 5))


def level_after(exp):
    level = 1
    while level < P.LEVEL_CAP and exp >= exp_to_finish(level):
        exp -= exp_to_finish(level)
        level += 1
    return level


class Stage:
    """One stage's numbers, before they become rows."""

    def __init__(self, n, party_level, least_exp=0):
        self.n = n
        self.code = P.FIRST_STAGE_CODE + n - 1
        self.world = (n - 1) // P.STAGES_PER_WORLD
        self.pos = (n - 1) % P.STAGES_PER_WORLD + 1
        self.chapter_pos = (self.pos - 1) % P.CHAPTER
        self.boss = self.chapter_pos == P.CHAPTER - 1
        self.level = party_level
        t = (self.pos - 1) / (P.STAGES_PER_WORLD - 1)

        swaps = lerp(*(P.SWAPS_WORLD1 if self.world == 0 else P.SWAPS_LATER), t)
        self.swaps = swaps * (P.BOSS_SWAPS if self.boss else 1.0)
        self.turns = math.ceil(self.swaps + lerp(*P.TURN_MARGIN, t))
        self.time = round_to(self.turns * P.SECONDS_PER_SWAP + P.TIME_SLACK, 5)

        hp, atk, df = party_mean(party_level)
        w0, w1 = P.GEAR_WEAPON[self.world], P.GEAR_WEAPON[self.world + 1]
        r0, r1 = P.GEAR_RATE[self.world], P.GEAR_RATE[self.world + 1]
        self.ref_atk = (atk + w0 * (w1 / w0) ** t) * (1.0 + lerp(r0, r1, t))
        self.bare_atk = atk + P.WEAPON_ATK[0]
        self.ref_hp, self.ref_def = hp, df
        self.hit_share = lerp(*(P.HIT_SHARE_WORLD1 if self.world == 0 else P.HIT_SHARE_LATER), t)

        count = P.MONSTER_COUNT[self.chapter_pos]
        self.roles = ["normal"] * count
        if self.boss:
            self.roles[-1] = "boss"
        elif self.chapter_pos in P.ELITE_AT:
            self.roles[-1] = "elite"
        self.total_hp = self.swaps * P.POINTS_PER_SWAP * self.ref_atk

        self.gold = round_to(poly(P.GOLD_CURVE, n - 1), 10)
        # The level pace front-loads a little; never give less than the stage before.
        self.exp = max(least_exp, stage_exp_first(n))
        self.acc_class = min(P.MAX_CLASS, 1 + (n - 1) // P.ACC_CLASS_STEP + (1 if self.boss else 0))

    def monster_code(self, slot):
        return self.code * 10 + slot

    def monsters(self):
        world_name, normals, elite, boss = N.WORLDS[self.world]
        shares = sum(P.ROLE_SHARE[r] for r in self.roles)
        period0 = P.ATTACK_PERIOD - P.ATTACK_PERIOD_PER_WORLD * self.world
        out = []
        for slot, role in enumerate(self.roles, start=1):
            key, name = {"normal": normals[(self.n + slot) % len(normals)],
                         "elite": elite, "boss": boss}[role]
            shooter = key.endswith("*")
            key = key.rstrip("*")
            hp = round_to(self.total_hp * P.ROLE_SHARE[role] / shares, 10)
            atk = round(self.ref_def + self.hit_share * P.ROLE_HIT[role] * self.ref_hp)
            lines = N.MONSTER_LINES[role]
            out.append(row(
                idataindex=self.monster_code(slot), iimageindex="mob_" + key,
                ishootindex="shot_" + key if shooter else "", iiconindex="face_" + key,
                smobname=name, ihp=max(hp, 10), iatt=atk, idef=round(atk * 0.3),
                iattturn=P.ROLE_TURNS[role],
                iatttime=max(4, round(period0 + P.ROLE_PERIOD[role])),
                starttext1=lines[0], atttext1=lines[1], atttext2=lines[2],
                sdmgtext1=lines[3], sdmgtext2=lines[4], sdietext1=lines[5],
                sattsound=key + "_attack", sdmgsound=key + "_damage", sdiesound=key + "_die"))
        return out

    def mission(self):
        q = self.chapter_pos
        if self.boss:
            return 1, P.MISSION_BOSS_DIAMONDS
        if q % 5 == 4:
            return 1, P.MISSION_DIAMONDS
        if q in (2, 12):
            return 3, P.MISSION_HEARTS
        if q == 7:
            return 4, P.MISSION_SANDGLASSES
        return 2, round_to(self.gold * P.MISSION_GOLD, 10)

    def stage_row(self):
        world_name = N.WORLDS[self.world][0]
        mobs = [self.monster_code(s) for s in range(1, len(self.roles) + 1)]
        mobs += [-1] * (6 - len(mobs))
        kind, qty = self.mission()
        return row(istageindex=self.code, sstagename=f"{world_name} {self.world + 1}-{self.pos}",
                   istagebanner=self.world + 1,
                   **{f"imobinfo{i}": m for i, m in enumerate(mobs, start=1)},
                   itimelimit=self.time, iturnlimit=self.turns,
                   irewardgold1=self.gold, irewardexp1=self.exp,
                   irewardgold2=round_to(self.gold * P.REPEAT_GOLD, 10),
                   irewardexp2=max(5, round_to(self.exp * P.REPEAT_EXP, 5)),
                   irewarditem=self.acc_class, irewardtype=kind, imissionqty=qty)


def stages():
    """Every stage, with the party level reached by first clears of the ones before."""
    out, exp, last = [], 0, 0
    for n in range(1, TOTAL_STAGES + 1):
        stage = Stage(n, level_after(exp), last)
        exp += stage.exp
        last = stage.exp
        out.append(stage)
    return out


# --- invariants the game relies on ------------------------------------------------

# Which heroes an equip group serves.
GROUP_HEROES = {1: {1, 5}, 2: {3, 4}, 3: {2, 6}, 4: {1, 2, 3, 4, 5, 6}}


def problems(t):
    """Faults of the data that would stop or break the game, as texts."""
    out = []

    def unique(table, column):
        keys = [r[column] for r in t[table]]
        if len(keys) != len(set(keys)):
            out.append(f"{table}: repeated {column}")

    for name, rows in t.items():
        for r in rows:
            if any(not isinstance(v, str) for v in r.values()) or list(r) != list(rows[0]):
                out.append(f"{name}: a record with other columns or a non-text value")
                break
    for table, column in (("arms", "idataindex"), ("armor", "idataindex"), ("accessary", "idataindex"),
                          ("normalmob", "idataindex"), ("morvanestagesetup", "istageindex"),
                          ("smithgacha", "idataindex"), ("strengthen", "imixclass")):
        unique(table, column)
    kinds = {"arms": "2", "armor": "3", "accessary": "4"}
    for table, kind in kinds.items():
        classes = {r["iclass"] for r in t[table]}
        if classes != {str(c) for c in range(1, P.MAX_CLASS + 1)}:
            out.append(f"{table}: not every class 1..{P.MAX_CLASS} has a row")
        if any(r["idataindex"][3] != kind for r in t[table]):
            out.append(f"{table}: a data index whose fourth character is not {kind}")
    for r in t["arms"]:
        model = r["iimageindex1"]
        if model[3] not in "56789" or model[5] != "0":
            out.append(f"arms {r['idataindex']}: model code {model} names no weapon folder")
    for group in range(1, 5):
        for cls in range(1, P.MAX_CLASS + 1):
            if not any(r["itype"] == str(group) and r["iclass"] == str(cls) for r in t["arms"]):
                out.append(f"arms: no weapon of group {group} and class {cls}")
    weapons = {r["idataindex"]: r for r in t["arms"]}
    for r in t["herodefault"]:
        w = weapons.get(r["iarms"])
        if w is None or int(r["icharacterindex"]) not in GROUP_HEROES[int(w["itype"])]:
            out.append(f"herodefault: hero {r['icharacterindex']} cannot hold weapon {r['iarms']}")
    for name in P.HERO_TABLES:
        if [r["ilevel"] for r in t[name]] != [str(lv) for lv in range(1, P.LEVEL_CAP + 1)]:
            out.append(f"{name}: levels are not 1..{P.LEVEL_CAP}")
    mobs = {r["idataindex"] for r in t["normalmob"]}
    for n, r in enumerate(t["morvanestagesetup"], start=1):
        if r["istageindex"] != f"111{n:03d}":
            out.append(f"morvanestagesetup row {n}: code {r['istageindex']} breaks the code rule")
        slots = [r[f"imobinfo{i}"] for i in range(1, 7)]
        if slots[0] == "-1" or any(m != "-1" and m not in mobs for m in slots):
            out.append(f"morvanestagesetup {r['istageindex']}: a missing monster")
    if len(t["morvanestagesetup"]) != TOTAL_STAGES:
        out.append("morvanestagesetup: wrong number of stages")
    keys = [r["imixclass"] for r in t["strengthen"]]
    if keys != [str(k) for k in range(1, 11)]:
        out.append("strengthen: keys are not 1..10")
    if int(t["goodsdefault"][0]["iequipmentinven"]) % 5:
        out.append("goodsdefault: the bag is not a multiple of 5")
    return out


# --- writing and checking --------------------------------------------------------

def tables():
    all_stages = stages()
    out = {
        "herodefault": hero_default_rows(),
        "armor": armor_rows(),
        "arms": weapon_rows(),
        "accessary": acc_rows(),
        "morvanestagesetup": [s.stage_row() for s in all_stages],
        "normalmob": [m for s in all_stages for m in s.monsters()],
    }
    for hero, name in enumerate(P.HERO_TABLES, start=1):
        out[name] = hero_table(hero)
    out["smithgacha"] = gacha_rows()
    out["strengthen"] = strengthen_rows()
    out["goodsdefault"] = goods_rows()
    return out


def table_text(rows):
    lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def write_all(folder):
    t = tables()
    faults = problems(t)
    if faults:
        raise SystemExit("datagen: " + "\ndatagen: ".join(faults))
    os.makedirs(folder, exist_ok=True)
    for name, rows in t.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(table_text(rows))


def first_difference(a, b):
    for number, (x, y) in enumerate(zip(a.splitlines(), b.splitlines()), start=1):
        if x != y:
            return number
    return min(len(a.splitlines()), len(b.splitlines())) + 1


def check(folder):
    with tempfile.TemporaryDirectory(prefix="datagen-") as tmp:
        write_all(tmp)
        for file in sorted(os.listdir(tmp)):
            committed = os.path.join(folder, file)
            with open(os.path.join(tmp, file), encoding="utf-8") as f:
                fresh = f.read()
            if not os.path.exists(committed):
                print(f"datagen: {committed} is missing; run tools/datagen/datagen.py")
                return 1
            with open(committed, encoding="utf-8") as f:
                old = f.read()
            if old != fresh:
                print(f"datagen: {committed} differs from the generator's output "
                      f"(first at line {first_difference(old, fresh)}); run tools/datagen/datagen.py")
                return 1
    print(f"datagen: {folder} is current")
    return 0


def report():
    """World 1 every 5 stages, later worlds at their start, middle and end."""
    print("stage   party  swaps: ref  bare  turns  time  mobs  total hp  party hp lost  gold  exp")
    for s in stages():
        if (s.world == 0 and (s.pos == 1 or s.pos % 5 == 0)) or s.pos in (1, 38, 74, 75):
            mobs = s.monsters()
            total = sum(int(m["ihp"]) for m in mobs)
            bare = s.total_hp / (P.POINTS_PER_SWAP * s.bare_atk)
            # Each monster fights for its share of the stage's swaps and strikes the
            # fighting hero once a period.
            lost = sum(int(m["ihp"]) / total * s.swaps * P.SECONDS_PER_SWAP / int(m["iatttime"])
                       * max(1, int(m["iatt"]) - s.ref_def) for m in mobs)
            print(f"{s.code}  L{s.level:<4d} {s.swaps:10.1f} {bare:5.1f} {s.turns:6d} {s.time:5d}"
                  f" {len(mobs):5d} {total:9d} {lost / (6 * s.ref_hp):10.0%}"
                  f" {s.gold:8d} {s.exp:4d}")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="folder to write the tables into")
    parser.add_argument("--check", metavar="DIR", help="compare freshly written tables with DIR")
    parser.add_argument("--report", action="store_true", help="print the balance summary")
    args = parser.parse_args(argv)
    if args.check:
        return check(args.check)
    if args.report:
        report()
        return 0
    write_all(args.out or DEFAULT_OUT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
