#!/usr/bin/env python3
"""Publishes the web build.

precache.py STAGE SITE SW_TEMPLATE [--game NATIVE_GAME]

Every file gathered in STAGE is published to SITE under a name that carries a hash of its
content (assets/sprites/Title_Bg.0123456789.svg), so a browser may keep it for good and an
update fetches only what changed. Only the page itself (index.html, filled in from STAGE's
template), the service worker, the manifest and the icons keep their names. The page's script
app.js is an ES module: it and the modules it imports, and theirs, import one another by their
published names and are preloaded by the page. The page learns every file's published name and
size from the list written into it; the service worker gets the same files in the order it
fetches them, each with its size and SHA-256 to check them by.
With --game, the native game is run once per scene to learn what each scene shows and plays
first, which the page fetches ahead.
"""
import argparse
import hashlib
import json
import os
import posixpath
import re
import shutil
import subprocess
import sys
import tempfile

KINDS = (".html", ".js", ".wasm", ".json", ".webmanifest", ".png", ".svg", ".mp3")
KEEP_NAME = ("index.html", "manifest.webmanifest")
SCENES = ("01_SplashScene", "02_TitleScene", "03_GameScene", "04_ResultScene")
# long enough for each scene's first sounds and music (the game's music starts at 4.5 s)
SCENE_SECONDS = 5
# a module's import of another by its path beside it ("from './text.js'"), the one form renamed;
# any other import would ask for a name the site does not have
IMPORT = re.compile(r"""(^(?:import|export)\b[^;'"]*?\bfrom\s*')(\./[^']+)(';)""", re.M)
ANY_IMPORT = re.compile(r"""^(?:import|export)\b[^;'"]*?\bfrom\s*['"][^'"]*['"];?|\bimport\s*(?:\(|['"])""", re.M)


def stage_files(stage):
    out = []
    for folder, dirs, files in os.walk(stage, followlinks=True):
        dirs.sort()
        for name in sorted(files):
            path = os.path.relpath(os.path.join(folder, name), stage).replace(os.sep, "/")
            if name.endswith(KINDS):
                out.append(path)
    return sorted(out)


def keeps_name(path):
    return path in KEEP_NAME or (path.startswith("icon-") and path.endswith(".png"))


def hashed_name(path, digest):
    folder, name = os.path.split(path)
    base, ext = os.path.splitext(name)
    return (folder + "/" if folder else "") + f"{base}.{digest[:10]}{ext}"


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def imported(path, target):
    return posixpath.normpath(posixpath.join(posixpath.dirname(path), target))


def page_modules(stage, entry):
    """The page's modules from `entry` on, each after every module it imports."""
    order, path_to = [], []

    def visit(path):
        if path in order:
            return
        if path in path_to:
            sys.exit(f"precache.py: the page's modules import one another in a ring: {' -> '.join(path_to + [path])}")
        try:
            with open(os.path.join(stage, path), encoding="utf-8") as f:
                text = f.read()
        except FileNotFoundError:
            sys.exit(f"precache.py: {path_to[-1]} imports {path}, which the build lacks")
        odd = [m.group(0) for m in ANY_IMPORT.finditer(text) if not IMPORT.match(text, m.start())]
        if odd:
            sys.exit(f"precache.py: {path} imports in a form the build does not rename: {odd[0]!r} "
                     "(write import { … } from './name.js';)")
        path_to.append(path)
        for m in IMPORT.finditer(text):
            visit(imported(path, m.group(2)))
        path_to.pop()
        order.append(path)

    visit(entry)
    return order


def with_published_imports(path, text, published):
    """A module's text importing the others by their published names."""
    def published_name(m):
        url = published[imported(path, m.group(2))][0]
        return m.group(1) + "./" + posixpath.relpath(url, posixpath.dirname(path) or ".") + m.group(3)
    return IMPORT.sub(published_name, text)


def scene_files(game):
    """What each scene shows and plays in its first seconds, as the game names the files."""
    out = {}
    with tempfile.TemporaryDirectory() as data:
        for scene in SCENES:
            script = f"wait 0.1\ndump\nwait {SCENE_SECONDS}\ndump\n"
            run = subprocess.run([game, "--headless", "--scene", scene, "--seed", "1", "--data-dir", data,
                                  "--script", "-"], input=script, capture_output=True, text=True, check=True)
            sprites, sounds = set(), []
            for line in run.stdout.splitlines():
                kind = line.split(" ", 2)
                if len(kind) == 3 and kind[1] == "scene" and kind[2] != scene:
                    break  # the next scene's files are its own
                if line.startswith("state "):
                    sprites |= {o["sprite"] for o in json.loads(line[6:])["objects"] if o.get("sprite")}
                elif len(kind) == 3 and kind[1] in ("se", "bgm") and kind[2] not in sounds:
                    sounds.append(kind[2])
            out[scene] = ([f"assets/sprites/{s}.svg" for s in sorted(sprites)] +
                          [f"assets/sounds/{s}.mp3" for s in sounds])
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("stage")
    ap.add_argument("site")
    ap.add_argument("sw_template")
    ap.add_argument("--game")
    args = ap.parse_args()

    if not os.path.exists(os.path.join(args.stage, "app.js")):
        sys.exit(f"precache.py: app.js is missing from {args.stage}")
    # a module's name carries the hash of its text as published, which names the modules it
    # imports: those come first
    modules = page_modules(args.stage, "app.js")
    files = modules + [p for p in stage_files(args.stage) if p not in modules]
    published = {}  # stage path -> (published path, size)
    digests = {}  # stage path -> SHA-256 of its content, for the service worker's checks
    texts = {}  # stage path -> the module's text as published
    everything = hashlib.sha256()
    for path in files:
        with open(os.path.join(args.stage, path), "rb") as f:
            data = f.read()
        if path in modules:
            data = texts[path] = with_published_imports(path, data.decode("utf-8"), published).encode("utf-8")
        digest = hashlib.sha256(data).hexdigest()
        digests[path] = digest
        everything.update(path.encode() + b"\0" + digest.encode())
        published[path] = (path if keeps_name(path) else hashed_name(path, digest), len(data))
    for name in ("index.html", "torvanel.js", "torvanel.wasm", "assets/settings.json"):
        if name not in published:
            sys.exit(f"precache.py: {name} is missing from {args.stage}")
    version = everything.hexdigest()[:16]

    scenes = scene_files(args.game) if args.game else {}
    for scene, files in scenes.items():
        lost = [f for f in files if f not in published]
        if lost:
            sys.exit(f"precache.py: {scene} names files the build lacks: {', '.join(lost)}")

    # the files the page may fetch: their published names and sizes
    listing = {path: [url, size] for path, (url, size) in published.items() if not keeps_name(path)}
    manifest = json.dumps({"version": version, "files": listing, "scenes": scenes}, separators=(",", ":"))
    with open(os.path.join(args.stage, "index.html"), encoding="utf-8") as f:
        page = f.read()
    for mark in ("@FILES@", "@APP@", "@MODULES@"):
        if mark not in page:
            sys.exit(f"precache.py: the page template has no {mark}")
    # every module asked for at once, not one import after another
    preload = "\n".join(f'<link rel="modulepreload" href="{published[m][0]}">' for m in modules if m != "app.js")
    page = (page.replace("@FILES@", manifest.replace("</", "<\\/")).replace("@APP@", published["app.js"][0])
            .replace("@MODULES@", preload))

    # the service worker's order: what the first scenes need, then the rest
    order = ["index.html", "app.js", *modules, "torvanel.js", "torvanel.wasm", "assets/settings.json"]
    for scene in SCENES:
        order += scenes.get(scene, [])
    order += sorted(published)
    # each with its size and content hash; the page's own, filled in here, is checked by the
    # version it names instead
    entries, seen = [], set()
    for path in order:
        url, size = published[path]
        if url not in seen:
            seen.add(url)
            entries.append([url, None, None] if path == "index.html" else [url, size, digests[path]])
    with open(args.sw_template, encoding="utf-8") as f:
        sw = f.read()
    for mark in ("@VERSION@", "@FILES@"):
        if mark not in sw:
            sys.exit(f"precache.py: the service worker template has no {mark}")
    sw = sw.replace("@VERSION@", version).replace("@FILES@", json.dumps(entries, indent=0, separators=(",", ":")))

    # publish; files of older builds go, and so do links an older layout left (they led into
    # other builds' folders)
    for folder, dirs, files in os.walk(args.site):
        for name in dirs + files:
            if os.path.islink(os.path.join(folder, name)):
                os.remove(os.path.join(folder, name))
    wanted = {url for url, _ in published.values()} | {"sw.js"}
    for path, (url, _) in published.items():
        target = os.path.join(args.site, url)
        if path == "index.html":
            write_if_changed(target, page.encode())
        elif path in texts:
            write_if_changed(target, texts[path])
        elif keeps_name(path) or not os.path.exists(target):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(os.path.join(args.stage, path), target + ".tmp")
            os.replace(target + ".tmp", target)
    write_if_changed(os.path.join(args.site, "sw.js"), sw.encode())
    for folder, dirs, files in os.walk(args.site, topdown=False):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), args.site).replace(os.sep, "/")
            plain = path[:-3] if path.endswith((".br", ".gz")) else path
            if plain not in wanted:
                os.remove(os.path.join(folder, name))
        if folder != args.site and not os.listdir(folder):
            os.rmdir(folder)


if __name__ == "__main__":
    main()
