#!/usr/bin/env python3
"""Holds the catalogues to what the build relies on:

- each po/<tag>.po has every text of the code, the page and the pictures, none fuzzy, and its
  English texts hold no CJK or full-width code point (the language button, which names Japanese
  in Japanese, aside);
- the check the build runs refuses a catalogue with a text missing, untranslated, fuzzy, or whose
  translation drops a %s of its text.

check_catalogue.py BUILD_PO_DIR   (the build's po/ folder, with code.pot and pictures.pot)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import catalogue  # noqa: E402

NOT_ENGLISH = re.compile("[\u2e80-\ua4cf\uf900-\ufaff\ufe30-\ufe4f\uff00-\uffef\U00020000-\U0003ffff]")
# the title's language button names the other language in that language
NAMES_OF_LANGUAGES = {"English"}


def refused(pots, po):
    done = subprocess.run([sys.executable, os.path.join(HERE, "catalogue.py"), "check", *pots, "--po", po],
                          capture_output=True, text=True)
    return done.returncode != 0


def entry_of(text, msgid):
    """The span of the entry whose msgid line is msgid."""
    at = text.index(f'\nmsgid "{msgid}"\n')
    start = text.rindex("\n\n", 0, at) + 2
    end = text.find("\n\n", at + 1)
    return start, len(text) if end < 0 else end


def main(argv):
    pots = [os.path.join(argv[1], n) for n in ("code.pot", "pictures.pot")]
    problems = []
    pos = sorted(os.path.join(HERE, f) for f in os.listdir(HERE) if f.endswith(".po"))
    if not pos:
        problems.append("no catalogue in po/")
    for po in pos:
        if refused(pots, po):
            problems.append(f"{os.path.basename(po)} is refused by the build's check")
        texts, _ = catalogue.load(po)
        for source, text in texts.items():
            forms = text if isinstance(text, tuple) else (text,)
            if source not in NAMES_OF_LANGUAGES and any(NOT_ENGLISH.search(f) for f in forms):
                problems.append(f"{os.path.basename(po)}: CJK or full-width in the translation of {source!r}: {forms}")

    # the check itself, on broken copies of the English catalogue
    with open(os.path.join(HERE, "en.po"), encoding="utf-8") as f:
        good = f.read()
    start, end = entry_of(good, "次へ")
    entry = good[start:end]
    broken = {
        "a text left out": good[:start] + good[end + 2:],
        "a text untranslated": good[:start] + entry.replace('msgstr "Next"', 'msgstr ""') + good[end:],
        "a fuzzy text": good[:start] + "#, fuzzy\n" + entry + good[end:],
        "a translation without its %s": good.replace('msgstr "Taps: %s"', 'msgstr "Taps"'),
    }
    tmp = tempfile.mkdtemp()
    try:
        for what, text in broken.items():
            if text == good:
                problems.append(f"the fixture for {what} changed nothing")
                continue
            po = os.path.join(tmp, "en.po")
            with open(po, "w", encoding="utf-8") as f:
                f.write(text)
            if not refused(pots, po):
                problems.append(f"the build's check lets {what} through")
    finally:
        shutil.rmtree(tmp)

    for p in problems:
        print(p)
    print(f"{len(pos)} catalogue(s), {len(broken)} broken copies refused; {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
