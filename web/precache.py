#!/usr/bin/env python3
"""Lists the web build's files for the page and the service worker.

precache.py SITE_DIR SW_TEMPLATE writes SITE_DIR/files.json ({"version", "files"}) and
SITE_DIR/sw.js (the template with its version filled in). The version is a hash of every
listed file's path and content, so a changed sprite, sound or script makes a new service
worker, which fetches the new files and drops the old ones.
"""
import hashlib
import json
import os
import sys

KINDS = (".html", ".js", ".wasm", ".json", ".webmanifest", ".png", ".wav")
NOT_LISTED = {"sw.js", "files.json"}


def site_files(site):
    out = []
    for folder, dirs, files in os.walk(site, followlinks=True):
        dirs.sort()
        for name in sorted(files):
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path not in NOT_LISTED and name.endswith(KINDS):
                out.append(path)
    return sorted(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    site, template = sys.argv[1], sys.argv[2]
    files = site_files(site)
    digest = hashlib.sha256()
    for path in files:
        with open(os.path.join(site, path), "rb") as f:
            digest.update(path.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    write_if_changed(os.path.join(site, "files.json"),
                     json.dumps({"version": version, "files": files}, indent=0) + "\n")
    with open(template, encoding="utf-8") as f:
        sw = f.read()
    if "@VERSION@" not in sw:
        sys.exit("precache.py: the service worker template has no @VERSION@")
    write_if_changed(os.path.join(site, "sw.js"), sw.replace("@VERSION@", version))


if __name__ == "__main__":
    main()
