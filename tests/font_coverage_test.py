"""Every character the page's program draws with Qt is in the one font its
Qt for WebAssembly keeps: scripts/build-qt-wasm.sh cuts DejaVu Sans down to
a few Unicode ranges, and a text outside them would show as empty boxes.

  font_coverage_test.py QT_CONTEXT,... LCONVERT [QTBASE_QM ...]

Without Qt's translations it ends with 77, which ctest reports as skipped.

The texts are the program's translations, sources and translations both,
and the texts of the named contexts of Qt's own translations."""

import pathlib
import re
import subprocess
import sys
import tempfile
import unicodedata
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[1]
QT_SCRIPT = ROOT / "scripts" / "build-qt-wasm.sh"
SKIPPED = 77


def kept_ranges(script_text):
    """The ranges of the script's fontTools cut, as (first, last) pairs."""
    found = re.search(r'--unicodes="([^"]+)"', script_text)
    if not found:
        raise ValueError("the Qt script names no --unicodes for its font")
    ranges = []
    for part in found.group(1).split(","):
        first, _, last = part.removeprefix("U+").partition("-")
        ranges.append((int(first, 16), int(last or first, 16)))
    return ranges


def texts(ts_file, contexts=None):
    """(context, text) for each source and translation of a .ts file."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        if contexts is not None and name not in contexts:
            continue
        for message in context.iter("message"):
            for element in [message.find("source"), message.find("translation"),
                            *message.iter("numerusform")]:
                if element is not None and element.text:
                    yield name, element.text


def missing(pairs, ranges):
    """Lines naming each character outside the ranges, with its text."""
    lines = []
    for context, text in pairs:
        for character in sorted(set(text)):
            code = ord(character)
            if character in "\n\t" or any(first <= code <= last for first, last in ranges):
                continue
            name = unicodedata.name(character, "unnamed")
            lines.append(f"{context}: U+{code:04X} {name} in {text!r}")
    return lines


class FontCoverage(unittest.TestCase):
    contexts = set()
    lconvert = "lconvert"
    qt_translations = []

    def setUp(self):
        self.ranges = kept_ranges(QT_SCRIPT.read_text(encoding="utf-8"))

    def test_the_checker_finds_a_character_outside_the_font(self):
        cases = [
            ("Latin, Arabic and a dash", "Zurück — إلغاء", []),
            ("a hieroglyph", "A \U00013000", ["U+13000 EGYPTIAN HIEROGLYPH A001"]),
            ("a CJK ideograph", "名前", ["U+540D CJK UNIFIED IDEOGRAPH-540D", "U+524D CJK UNIFIED IDEOGRAPH-524D"]),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                found = missing([("Fixture", text)], self.ranges)
                self.assertEqual(sorted(line.split(" in ")[0].removeprefix("Fixture: ") for line in found),
                                 sorted(expected))

    def test_the_programs_texts_are_in_the_font(self):
        files = sorted((ROOT / "translations").glob("*.ts"))
        self.assertTrue(files, "no translations found")
        for ts_file in files:
            with self.subTest(ts_file.name):
                self.assertEqual(missing(texts(ts_file), self.ranges), [],
                                 f"{ts_file.name} has characters the page's font lacks")

    def test_qts_own_texts_are_in_the_font(self):
        if not self.qt_translations:
            self.skipTest("no Qt translations given (Debian: qt6-translations-l10n)")
        with tempfile.TemporaryDirectory() as folder:
            for qm_file in self.qt_translations:
                with self.subTest(pathlib.Path(qm_file).name):
                    ts_file = pathlib.Path(folder) / (pathlib.Path(qm_file).stem + ".ts")
                    subprocess.run([self.lconvert, "-i", qm_file, "-o", str(ts_file)], check=True)
                    pairs = list(texts(ts_file, self.contexts))
                    # A context misspelt, or renamed by Qt, would hold nothing to check.
                    self.assertEqual(self.contexts - {context for context, _ in pairs}, set(),
                                     f"{qm_file} has no texts in these contexts")
                    self.assertEqual(missing(pairs, self.ranges), [],
                                     f"{qm_file} has characters the page's font lacks")


if __name__ == "__main__":
    if len(sys.argv) > 2:
        FontCoverage.contexts = set(sys.argv[1].split(","))
        FontCoverage.lconvert = sys.argv[2]
        FontCoverage.qt_translations = sys.argv[3:]
    result = unittest.main(argv=sys.argv[:1], exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped else 0)
