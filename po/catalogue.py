#!/usr/bin/env python3
"""The game's texts in other languages: one gettext catalogue a language (po/<tag>.po), keyed by
the Japanese text the game is written in.

    catalogue.py template OUT.pot --code FILE...     the texts of the code and the page
    catalogue.py pictures OUT.pot                    the words of the pictures (their drawers)
    catalogue.py check POT... --po PO...             every text translated, nothing fuzzy
    catalogue.py cpp OUT.cpp PO...                   the table the game reads
    catalogue.py page IN.js OUT.js --texts JS... --po PO...
                                                     the page's own texts (those of every JS)
                                                     filled into the table of its module IN.js

Code marks a text with tr("…") (a text with values: trWith("…%s…", {v}), a count:
trCount("…%s…", "…%s…", n)), a table of texts with N_("…"); the page with say('…'). The check
runs Debian's gettext tools: msgfmt --check (syntax, and the %s of every translation matching its
text) and msgcmp (every text of the template present, neither untranslated nor fuzzy).
"""

import gettext
import io
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.dont_write_bytecode = True


def run(*cmd, **kw):
    done = subprocess.run(cmd, capture_output=True, text=kw.pop("text", True), **kw)
    if done.returncode != 0:
        sys.exit(f"catalogue.py: {' '.join(cmd[:2])} failed:\n{done.stderr}{done.stdout}")
    return done.stdout


def rel(path):
    return os.path.relpath(os.path.abspath(path), ROOT)


def template(out, files):
    code = [rel(f) for f in files if f.endswith((".cpp", ".h"))]
    page = [rel(f) for f in files if f.endswith(".js")]
    parts = []
    for lang, names, keywords in (("C++", code, ["tr", "trWith", "trCount:1,2", "N_"]), ("JavaScript", page, ["say"])):
        if not names:
            continue
        part = out + f".{lang}.pot"
        run("xgettext", f"--language={lang}", "--from-code=UTF-8", "--no-wrap", "--sort-by-file",
            "--add-comments=TRANSLATORS:", "--package-name=Torvanel", "-o", part,
            *[f"--keyword={k}" for k in keywords], *names, cwd=ROOT)
        if os.path.exists(part):
            parts.append(part)
    run("msgcat", "--no-wrap", "--use-first", "-o", out, *parts)
    for p in parts:
        os.remove(p)


def quote(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def pictures(out):
    """The Japanese words every drawer writes, each with the pictures that show it."""
    sys.path.insert(0, os.path.join(ROOT, "assets", "art"))
    import english
    import generate
    from reg import SPRITES
    seen = {}
    for n in generate.listed():
        english.collect(lambda text, n=n: seen.setdefault(text, []).append(n))
        SPRITES[n]()
    english.collect(None)
    with open(out, "w", encoding="utf-8") as f:
        f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
        for text, names in seen.items():
            names = sorted(set(names))
            f.write(f"#: {' '.join('assets/sprites/' + n for n in names[:4])}\n")
            f.write(f"msgid {quote(text)}\nmsgstr \"\"\n\n")


def check(pots, pos):
    pot = pos[0] + ".pot.tmp"
    run("msgcat", "--no-wrap", "--use-first", "-o", pot, *pots)
    for po in pos:
        run("msgfmt", "--check", "-o", os.devnull, po)
        fuzzy = run("msgattrib", "--only-fuzzy", "--no-obsolete", po)
        if "msgid" in fuzzy:
            sys.exit(f"catalogue.py: fuzzy entries in {rel(po)} (check them and drop the fuzzy mark):\n{fuzzy}")
        done = subprocess.run(["msgcmp", po, pot], capture_output=True, text=True)
        if done.returncode != 0:
            os.remove(pot)
            sys.exit(f"catalogue.py: {rel(po)} lacks texts the game uses (see README: a text of its own):\n"
                     f"{done.stderr}")
    os.remove(pot)


def load(po):
    """{Japanese: translation, or a tuple of the plural forms} and the plural rule, as msgfmt reads
    the catalogue (fuzzy entries left out)."""
    mo = run("msgfmt", "-o", "-", po, text=False)
    t = gettext.GNUTranslations(io.BytesIO(mo))
    texts = {}
    for key, value in t._catalog.items():
        if key == "" or (isinstance(key, tuple) and key[0] == ""):
            continue
        if isinstance(key, tuple):
            texts.setdefault(key[0], {})[key[1]] = value
        else:
            texts[key] = value
    rule = re.search(r"plural=([^;\n]+);?", t.info().get("plural-forms", "nplurals=2; plural=(n != 1);"))
    return {k: tuple(v[i] for i in sorted(v)) if isinstance(v, dict) else v for k, v in texts.items()}, rule.group(1)


def tag_of(po):
    return os.path.splitext(os.path.basename(po))[0]


def c_string(s):
    return json.dumps(s, ensure_ascii=False).replace("??", "?\\?")


def cpp(out, pos):
    lines = ["// Made by po/catalogue.py from the catalogues po/*.po: do not edit.", "",
             '#include "platform/Catalogue.h"', "", "namespace tv {", "namespace {", ""]
    langs = []
    for po in pos:
        tag = tag_of(po)
        texts, rule = load(po)
        lines.append(f"int plural_{tag}(unsigned long n) {{ return static_cast<int>({rule}); }}")
        for k, (src, v) in enumerate(sorted(texts.items())):
            forms = v if isinstance(v, tuple) else (v,)
            lines.append(f"const char* const forms_{tag}_{k}[] = {{{', '.join(c_string(f) for f in forms)}}};")
        lines.append(f"const Translation texts_{tag}[] = {{")
        for k, (src, v) in enumerate(sorted(texts.items())):
            n = len(v) if isinstance(v, tuple) else 1
            lines.append(f"    {{{c_string(src)}, forms_{tag}_{k}, {n}}},")
        lines.append("};")
        langs.append(tag)
    lines += ["", "}  // namespace", "", "std::optional<Catalogue> catalogue(std::string_view tag) {"]
    for tag in langs:
        lines.append(f'  if (tag == "{tag}") return Catalogue{{texts_{tag}, plural_{tag}}};')
    lines += ["  return std::nullopt;", "}", "", "}  // namespace tv", ""]
    write(out, "\n".join(lines))


def page(src, out, scripts, pos):
    """The page's module `src` with the translations of the texts of all its `scripts` in place of
    its empty table."""
    with open(src, encoding="utf-8") as f:
        js = f.read()
    marker = "const TEXTS = {};"
    if js.count(marker) != 1:
        sys.exit(f"catalogue.py: {rel(src)} has no line '{marker}' for the texts")
    wanted = set()
    for script in scripts:
        with open(script, encoding="utf-8") as f:
            wanted |= {re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), t)
                       for t in re.findall(r"say\('((?:[^'\\]|\\.)*)'\)", f.read())}
    table = {}
    for po in pos:
        texts, _ = load(po)
        table[tag_of(po)] = {k: texts[k] for k in sorted(wanted) if k in texts}
    write(out, js.replace(marker, f"const TEXTS = {json.dumps(table, ensure_ascii=False)};"))


def write(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)


def main(argv):
    what = argv[1] if len(argv) > 1 else ""
    if what == "template" and len(argv) > 3 and argv[3] == "--code":
        template(argv[2], argv[4:])
    elif what == "pictures" and len(argv) == 3:
        pictures(argv[2])
    elif what == "check" and "--po" in argv:
        at = argv.index("--po")
        check(argv[2:at], argv[at + 1:])
    elif what == "cpp" and len(argv) > 3:
        cpp(argv[2], argv[3:])
    elif what == "page" and len(argv) > 4 and argv[4] == "--texts" and "--po" in argv:
        at = argv.index("--po")
        page(argv[2], argv[3], argv[5:at], argv[at + 1:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
