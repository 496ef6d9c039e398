#!/usr/bin/env python3
"""The catalogue check (scripts/check-translations.py) on small catalogues:
one English and one German message per case, the German one varied."""
import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-translations.py"
spec = importlib.util.spec_from_file_location("check_translations", SCRIPT)
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)


def catalogue(language, messages):
    body = "".join(messages)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}">\n'
            f"<context>\n    <name>Norvale</name>\n{body}</context>\n</TS>\n")


def message(source, translation, kind="", numerus=False):
    kind_attr = f' type="{kind}"' if kind else ""
    if numerus:
        forms = "".join(f"<numerusform>{f}</numerusform>" for f in translation)
        return (f'    <message numerus="yes">\n        <source>{source}</source>\n'
                f"        <translation{kind_attr}>{forms}</translation>\n    </message>\n")
    return (f"    <message>\n        <source>{source}</source>\n"
            f"        <translation{kind_attr}>{translation}</translation>\n    </message>\n")


ENGLISH = {
    "files": message("已复制 %1 条路径", "Copied %1 paths"),
    "two": message("成功 %1 个，失败 %2 个：\n%3", "Succeeded: %1, failed: %2:\n%3"),
    "plural": message("%n 个文件", ("%n file", "%n files"), numerus=True),
}

GERMAN = {
    "files": message("已复制 %1 条路径", "%1 Pfade kopiert"),
    "two": message("成功 %1 个，失败 %2 个：\n%3", "Fehlgeschlagen: %2, erfolgreich: %1:\n%3"),
    "plural": message("%n 个文件", ("%n Datei", "%n Dateien"), numerus=True),
}

# (case, the German message replaced, its replacement, German required
# complete, the problem reported or None)
CASES = [
    ("all translated", "files", GERMAN["files"], True, None),
    ("a placeholder lost", "files", message("已复制 %1 条路径", "Pfade kopiert"), False, "has 0 line breaks"),
    ("a placeholder renumbered", "files", message("已复制 %1 条路径", "%2 Pfade kopiert"), False, "has %2"),
    ("a placeholder twice", "files", message("已复制 %1 条路径", "%1 Pfade kopiert (%1)"), False, "%1×2"),
    ("a line break lost", "two", message("成功 %1 个，失败 %2 个：\n%3", "Erfolgreich: %1, fehlgeschlagen: %2: %3"),
     False, "0 line breaks, the source %1, %2, %3, 1 line break"),
    ("%n lost in a plural form", "plural", message("%n 个文件", ("eine Datei", "%n Dateien"), numerus=True),
     False, "'eine Datei'"),
    ("unfinished, not required", "files", message("已复制 %1 条路径", "", kind="unfinished"), False, None),
    ("unfinished, required", "files", message("已复制 %1 条路径", "", kind="unfinished"), True, "not translated"),
    ("empty, required", "files", message("已复制 %1 条路径", "  "), True, "not translated"),
    ("vanished message left", "files", message("已复制 %1 条路径", "%1 Pfade kopiert", kind="vanished"),
     False, "vanished message"),
    ("a message missing", "plural", "", False, "'%n 个文件': missing"),
    ("a message English lacks", "plural", GERMAN["plural"] + message("新文本", "Neuer Text"), False,
     "not in norvale_en.ts"),
]


class TestTranslationCheck(unittest.TestCase):
    def run_check(self, german, complete):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            (folder / "norvale_en.ts").write_text(catalogue("en_US", ENGLISH.values()), encoding="utf-8")
            (folder / "norvale_de.ts").write_text(catalogue("de_DE", german), encoding="utf-8")
            saved = check.COMPLETE
            check.COMPLETE = {"en", "de"} if complete else {"en"}
            err = io.StringIO()
            try:
                with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
                    rc = check.main(["check-translations.py", str(folder)])
            finally:
                check.COMPLETE = saved
            return rc, err.getvalue()

    def test_cases(self):
        for name, key, replacement, complete, problem in CASES:
            with self.subTest(name):
                german = dict(GERMAN, **{key: replacement})
                rc, err = self.run_check(german.values(), complete)
                if problem is None:
                    self.assertEqual(rc, 0, err)
                else:
                    self.assertEqual(rc, 1, err)
                    self.assertIn(problem, err)


if __name__ == "__main__":
    unittest.main()
