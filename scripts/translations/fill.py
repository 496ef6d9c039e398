#!/usr/bin/env python3
"""Writes the translations of scripts/translations/<lang>.py into
resources/i18n/norvale_<lang>.ts.

Run it after lupdate has brought the catalogues up to date with the sources
(the update_translations target), so that every text of the program has its
<message> in each catalogue:

    cmake --build build --target update_translations
    python3 scripts/translations/fill.py            # all languages
    python3 scripts/translations/fill.py de ja      # some

Each <lang>.py holds a dict T keyed by the Chinese source text; a key
("Context", "source") holds the translation for that context only and wins
over the plain key. A value is the translated text, or for a message with
plural forms (tr() called with a count, "%n" in the source) a tuple with one
text per plural form of the language (German, French, Spanish: singular and
plural; Japanese, Korean: one form).

The dict is the reference: a translation in the catalogue that differs from it
is overwritten; a message the dict lacks is left (or made) unfinished and
listed, and the script then exits with 1. Keys no message uses are listed as
unused. The catalogue keeps lupdate's layout, so tst_catalogues sees no
difference after a fill.
"""
import html
import importlib.util
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
HERE = pathlib.Path(__file__).resolve().parent
CATALOGUES = ROOT / "resources" / "i18n"
LANGUAGES = ["de", "fr", "es", "ja", "ko"]

MESSAGE = re.compile(r"(?P<indent>[ \t]*)<message(?P<attrs>[^>]*)>\n(?P<body>.*?)\n[ \t]*</message>", re.S)
CONTEXT = re.compile(r"<context>\n\s*<name>(?P<name>.*?)</name>\n(?P<body>.*?)</context>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r"(?P<indent>[ \t]*)<translation[^>]*?(?:/>|>.*?</translation>)", re.S)


def unescape(text):
    return html.unescape(text)


def escape(text):
    # lupdate's escaping: the five XML entities; line breaks and tabs as they
    # are; other control characters and non-ASCII spaces as numeric entities.
    out = []
    for ch in text:
        c = ord(ch)
        if ch in ENTITIES:
            out.append(ENTITIES[ch])
        elif (c < 0x20 or (c > 0x7F and ch.isspace())) and ch not in "\n\t":
            out.append(f'<byte value="x{c:x}"/>' if c <= 0x20 else f"&#x{c:x};")
        else:
            out.append(ch)
    return "".join(out)


ENTITIES = {"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&apos;"}


def load(lang):
    spec = importlib.util.spec_from_file_location(f"translations_{lang}", HERE / f"{lang}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.T


def translation_xml(indent, value, numerus):
    if numerus:
        forms = value if isinstance(value, tuple) else (value,)
        inner = "".join(f"\n{indent}    <numerusform>{escape(f)}</numerusform>" for f in forms)
        return f"{indent}<translation>{inner}\n{indent}</translation>"
    return f"{indent}<translation>{escape(value)}</translation>"


def unfinished_xml(indent, numerus):
    if numerus:
        return f"{indent}<translation type=\"unfinished\">\n{indent}    <numerusform></numerusform>\n{indent}</translation>"
    return f"{indent}<translation type=\"unfinished\"></translation>"


def fill(lang):
    path = CATALOGUES / f"norvale_{lang}.ts"
    if not path.exists():
        print(f"{path.name}: missing; create it with lupdate first", file=sys.stderr)
        return False
    table = load(lang)
    used = set()
    missing = []
    text = path.read_text(encoding="utf-8")

    def fill_context(cm):
        context = unescape(cm.group("name"))

        def fill_message(mm):
            body = mm.group("body")
            source = unescape(SOURCE.search(body).group(1))
            numerus = 'numerus="yes"' in mm.group("attrs")
            key = (context, source) if (context, source) in table else source
            value = table.get(key)
            tm = TRANSLATION.search(body)
            indent = tm.group("indent")
            if value is None:
                missing.append((context, source))
                if 'type="unfinished"' in tm.group(0) or 'type="vanished"' in tm.group(0):
                    return mm.group(0)
                new = unfinished_xml(indent, numerus)
            else:
                used.add(key)
                if numerus != isinstance(value, tuple):
                    print(f"{path.name}: {context}: {source!r}: "
                          f"{'plural forms' if numerus else 'one text'} expected", file=sys.stderr)
                    missing.append((context, source))
                    return mm.group(0)
                new = translation_xml(indent, value, numerus)
            body = body[:tm.start()] + new + body[tm.end():]
            return mm.group(0).replace(mm.group("body"), body, 1)

        return cm.group(0).replace(cm.group("body"), MESSAGE.sub(fill_message, cm.group("body")), 1)

    text = CONTEXT.sub(fill_context, text)
    path.write_text(text, encoding="utf-8")
    for context, source in missing:
        print(f"{path.name}: no translation for {context}: {source!r}")
    for key in sorted(set(table) - used, key=str):
        print(f"{lang}.py: unused key {key!r}")
    return not missing


def main(argv):
    langs = argv[1:] or LANGUAGES
    ok = True
    for lang in langs:
        ok = fill(lang) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
