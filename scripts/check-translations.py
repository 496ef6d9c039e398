#!/usr/bin/env python3
"""Checks the translation catalogues resources/i18n/norvale_<lang>.ts.

Fails (exit 1) when
- a catalogue lacks a message of the English catalogue or has one it lacks
  (every catalogue holds the same texts: what lupdate makes of the sources);
- a message is left vanished or obsolete;
- a catalogue listed in COMPLETE has a message unfinished or empty;
- a translation's placeholders differ from its source's: the %1 ... %99
  markers (each as often), %n, and the number of line breaks.

A catalogue not in COMPLETE may have unfinished messages; the build then
leaves it out and the language menu does not offer it. All six are in it.

Usage: check-translations.py [catalogue folder] (default: resources/i18n).
"""
import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# Every language the menu offers must be complete: a text added in Chinese
# and English needs its translation in every catalogue (see
# scripts/translations/fill.py).
COMPLETE = {"en", "de", "fr", "es", "ja", "ko"}

ARG = re.compile(r"%L?(\d{1,2})")
COUNT = re.compile(r"%L?n")


def placeholders(text):
    return (collections.Counter(ARG.findall(text)), bool(COUNT.search(text)), text.count("\n"))


def describe(marks):
    args, count, breaks = marks
    parts = ["%" + a + ("×%d" % n if n > 1 else "") for a, n in sorted(args.items(), key=lambda x: int(x[0]))]
    if count:
        parts.append("%n")
    parts.append("%d line break%s" % (breaks, "" if breaks == 1 else "s"))
    return ", ".join(parts)


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def check(path, reference, problems):
    lang = path.stem.split("_", 1)[1]
    seen = set()
    unfinished = 0
    for context, message in messages(path):
        source = message.findtext("source") or ""
        key = (context, source)
        seen.add(key)
        where = f"{path.name}: {context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("vanished", "obsolete"):
            problems.append(f"{where}: {kind} message left in the catalogue")
            continue
        forms = ([f.text or "" for f in translation.findall("numerusform")]
                 if message.get("numerus") == "yes" else [translation.text or ""]) if translation is not None else []
        if kind in ("unfinished", "missing") or not forms or any(not f.strip() for f in forms):
            unfinished += 1
            if lang in COMPLETE:
                problems.append(f"{where}: not translated")
            continue
        expected = placeholders(source)
        for form in forms:
            found = placeholders(form)
            # A source without %n has no plural forms; one with %n keeps it in every form.
            if found != expected:
                problems.append(f"{where}: translation {form!r} has {describe(found)}, the source {describe(expected)}")
    if reference is not None:
        for context, source in sorted(reference - seen):
            problems.append(f"{path.name}: {context}: {source!r}: missing (run the update_translations target)")
        for context, source in sorted(seen - reference):
            problems.append(f"{path.name}: {context}: {source!r}: not in norvale_en.ts")
    if unfinished and lang not in COMPLETE:
        print(f"check-translations: {path.name}: {unfinished} messages unfinished; the language is not offered")
    return seen


def main(argv):
    folder = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[1] / "resources" / "i18n"
    english = folder / "norvale_en.ts"
    problems = []
    if not english.exists():
        print(f"check-translations: no {english}", file=sys.stderr)
        return 1
    reference = check(english, None, problems)
    catalogues = sorted(p for p in folder.glob("norvale_*.ts") if p != english)
    for path in catalogues:
        check(path, reference, problems)
    present = {p.stem.split("_", 1)[1] for p in catalogues} | {"en"}
    for lang in sorted(COMPLETE - present):
        problems.append(f"norvale_{lang}.ts: missing")
    for problem in problems:
        print(f"check-translations: {problem}", file=sys.stderr)
    if problems:
        print(f"check-translations: FAILED ({len(problems)} problems); fill the catalogues with "
              "scripts/translations/fill.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
