#!/usr/bin/env python3
"""Builds assets/ItemInfo/translation.json from tools/i18n/translation.tsv.

The TSV is what translators edit: one line per text id (the row number the
game looks texts up by), the columns `id`, `key` (the code's name for the
row, may be empty), `note` (where the text shows) and one column per
language. A cell writes a line break as \\n; no other escape exists.

  build.py            write the JSON
  build.py --check    fail when the TSV is broken or the JSON is stale
  build.py --self-test  show that the checks catch broken tables
"""

import argparse
import json
import re
import sys
from pathlib import Path

# Column order of the shipped table; the loader builds its language maps in
# this order, so the JSON keeps it too.
LANGUAGES = ["KO", "EN", "JA", "CS", "CT", "DE", "IT", "ES", "FR", "ID",
             "PT-BR", "VI", "TR", "TH", "HI", "RU"]
META_COLUMNS = ["id", "key", "note"]
# The code asks for ids up to 140; every one must exist in every language.
ROW_COUNT = 141
# Placeholders are compared with this language's text.
SOURCE_LANGUAGE = "EN"

TOOL_DIR = Path(__file__).resolve().parent
REPO_ROOT = TOOL_DIR.parent.parent
TSV_PATH = TOOL_DIR / "translation.tsv"
JSON_PATH = REPO_ROOT / "assets" / "ItemInfo" / "translation.json"

PLACEHOLDER = re.compile(r"\{(\d+)\}")


class TableError(Exception):
    """A table that cannot be built; carries every problem found."""

    def __init__(self, problems):
        super().__init__("\n".join(problems))
        self.problems = problems


def unescape(cell):
    """Turns the TSV's \\n into a line break; any other backslash is an error."""
    out = []
    i = 0
    while i < len(cell):
        ch = cell[i]
        if ch == "\\":
            if cell[i + 1:i + 2] != "n":
                raise ValueError("unknown escape '\\%s'" % cell[i + 1:i + 2])
            out.append("\n")
            i += 2
            continue
        out.append(ch)
        i += 1
    return "".join(out)


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def check_cell(row, lang, text):
    """Problems of one cell, as readable lines."""
    where = "row %d, %s" % (row, lang)
    problems = []
    if not text.strip():
        return ["%s: empty text" % where]
    if text != text.strip(" \t\u00a0"):
        problems.append("%s: text starts or ends with a space" % where)
    if "\r" in text:
        problems.append("%s: carriage return in text" % where)
    stray = PLACEHOLDER.sub("", text)
    if "{" in stray or "}" in stray:
        problems.append("%s: brace outside a {n} placeholder: %r" % (where, text))
    return problems


def parse_tsv(text):
    """Reads the TSV text into a list of rows, each a map language -> text.

    Raises TableError listing every problem found.
    """
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise TableError(["translation.tsv: no header line"])
    header = lines[0].split("\t")
    expected = META_COLUMNS + LANGUAGES
    if header != expected:
        raise TableError(["translation.tsv line 1: columns must be %s, found %s"
                          % (" ".join(expected), " ".join(header))])

    problems = []
    rows = []
    for line_no, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(header):
            problems.append("translation.tsv line %d: %d columns, expected %d"
                            % (line_no, len(cells), len(header)))
            continue
        row_id = cells[0]
        if row_id != str(len(rows)):
            problems.append("translation.tsv line %d: id %r, expected %d"
                            % (line_no, row_id, len(rows)))
        record = {}
        for lang, cell in zip(LANGUAGES, cells[len(META_COLUMNS):]):
            try:
                record[lang] = unescape(cell)
            except ValueError as err:
                problems.append("row %d, %s: %s" % (len(rows), lang, err))
                record[lang] = cell
        rows.append(record)
    if problems:
        raise TableError(problems)
    check_rows(rows)
    return rows


def check_rows(rows):
    """Checks row count, cells, row 0's codes and the placeholders."""
    problems = []
    if len(rows) != ROW_COUNT:
        problems.append("table has %d rows, expected %d (ids 0 to %d)"
                        % (len(rows), ROW_COUNT, ROW_COUNT - 1))
    for row, record in enumerate(rows):
        for lang in LANGUAGES:
            problems += check_cell(row, lang, record[lang])
        source = placeholders(record[SOURCE_LANGUAGE])
        for lang in LANGUAGES:
            found = placeholders(record[lang])
            if found != source:
                problems.append("row %d, %s: placeholders %s differ from %s's %s"
                                % (row, lang, found, SOURCE_LANGUAGE, source))
    if rows:
        # Row 0 names the language; the Korean weapon texts are chosen only
        # when it reads exactly "KO".
        for lang in LANGUAGES:
            if rows[0][lang] != lang:
                problems.append("row 0, %s: must read %r, found %r"
                                % (lang, lang, rows[0][lang]))
    if problems:
        raise TableError(problems)


def to_json(rows):
    table = [{lang: record[lang] for lang in LANGUAGES} for record in rows]
    return json.dumps(table, ensure_ascii=False, indent=2) + "\n"


def build_text():
    return to_json(parse_tsv(TSV_PATH.read_text(encoding="utf-8")))


def run_check():
    text = build_text()
    try:
        current = JSON_PATH.read_text(encoding="utf-8")
    except FileNotFoundError:
        current = None
    if current != text:
        raise TableError(["%s is not current: run tools/i18n/build.py"
                          % JSON_PATH.relative_to(REPO_ROOT)])


def self_test():
    """Breaks a good table in known ways and expects each break to be named."""
    good = TSV_PATH.read_text(encoding="utf-8")
    lines = good.split("\n")
    en = len(META_COLUMNS) + LANGUAGES.index("EN")
    ko = len(META_COLUMNS) + LANGUAGES.index("KO")

    def edit(line_index, column, value):
        copy = list(lines)
        cells = copy[line_index].split("\t")
        cells[column] = value
        copy[line_index] = "\t".join(cells)
        return "\n".join(copy)

    ru = len(META_COLUMNS) + LANGUAGES.index("RU")
    sell_line = 1 + 81
    cases = [
        ("empty cell", edit(1 + 6, ko, ""), "row 6, KO: empty text"),
        ("lost placeholder", edit(sell_line, ru, "Выбрано"), "row 81, RU: placeholders"),
        ("extra placeholder", edit(1 + 6, ko, "확인 {2}"), "row 6, KO: placeholders"),
        ("broken brace", edit(1 + 56, en, "ATK {0"), "row 56, EN: brace outside"),
        ("row 0 label", edit(1, ko, "Korean"), "row 0, KO: must read 'KO'"),
        ("bad escape", edit(1 + 6, ko, "확인\\t"), "row 6, KO: unknown escape"),
        ("missing row", "\n".join(lines[:-2]) + "\n", "table has %d rows" % (ROW_COUNT - 1)),
        ("short line", "\n".join(lines[:5] + ["5\tx"] + lines[6:]), "line 6: 2 columns"),
        ("leading space", edit(1 + 7, en, " Cancel"), "row 7, EN: text starts or ends"),
    ]
    failed = 0
    parse_tsv(good)
    for name, text, expected in cases:
        try:
            parse_tsv(text)
            message = "accepted"
        except TableError as err:
            message = str(err)
        if expected not in message:
            failed += 1
            print("self-test %s: expected %r, got:\n%s" % (name, expected, message))
    if failed:
        raise TableError(["%d self-test case(s) failed" % failed])
    print("self-test: %d broken tables rejected" % len(cases))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true",
                      help="validate the TSV and that the JSON is up to date")
    mode.add_argument("--self-test", action="store_true",
                      help="check that broken tables are rejected")
    args = parser.parse_args(argv)
    try:
        if args.check:
            run_check()
            print("translation table ok: %d rows, %d languages" % (ROW_COUNT, len(LANGUAGES)))
        elif args.self_test:
            self_test()
        else:
            JSON_PATH.parent.mkdir(parents=True, exist_ok=True)
            JSON_PATH.write_text(build_text(), encoding="utf-8")
            print("wrote %s" % JSON_PATH.relative_to(REPO_ROOT))
    except TableError as err:
        for problem in err.problems:
            print("error: %s" % problem, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
