#!/usr/bin/env python3
"""Checks that every committed art file is what its generator writes.

    tools/artkit/check_generated.py [SOURCE_ROOT]

Copies the tree's tools/ and resources/ into a scratch folder, runs every art
generator there (each Python file under tools/ with a main or a usage line
naming the file it writes) and names each file the generators changed, added
or failed to write. Exits 1 when one differs or a generator fails, 0 when
everything they write is committed as they write it.
"""
import concurrent.futures
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Generators whose output is chosen by an argument other than a movie path.
ARGUMENTS = {"tools/artkit/redraw.py": ["--battle"]}
# A usage line in a generator's opening lines: "tools/x/y.py resources/....json".
USAGE = re.compile(r"(tools/\S+\.py)\s+(resources/\S+\.json)")


def generators(root):
    """(script, arguments) of every art generator of the tree, by path."""
    out = []
    for folder, dirs, files in os.walk(os.path.join(root, "tools")):
        dirs[:] = sorted(d for d in dirs if d != "__pycache__")
        for name in sorted(files):
            if not name.endswith(".py") or name == os.path.basename(__file__):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8") as f:
                source = f.read()
            if rel in ARGUMENTS:
                out.append((rel, ARGUMENTS[rel]))
                continue
            head = "\n".join(source.splitlines()[:12])
            usage = [m.group(2) for m in USAGE.finditer(head) if m.group(1) == rel]
            if usage:
                out.append((rel, usage[:1]))
            elif '__name__ == "__main__"' in source and "Writes" in head:
                out.append((rel, []))
    return out


def run(scratch, script, args):
    done = subprocess.run([sys.executable, script] + args, cwd=scratch, capture_output=True, text=True)
    return script, done.returncode, done.stderr.strip().splitlines()[-1:] if done.returncode else []


def differences(root, scratch, top):
    """Files under top that the generators changed or added."""
    out = []
    for folder, dirs, files in os.walk(os.path.join(scratch, top)):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        for name in files:
            made = os.path.join(folder, name)
            rel = os.path.relpath(made, scratch)
            kept = os.path.join(root, rel)
            if not os.path.exists(kept):
                out.append(rel + " (written, not committed)")
            elif not filecmp.cmp(made, kept, shallow=False):
                out.append(rel)
    return sorted(out)


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    with tempfile.TemporaryDirectory(prefix="velmora-art-") as scratch:
        for top in ("tools", "resources"):
            shutil.copytree(os.path.join(root, top), os.path.join(scratch, top),
                            ignore=shutil.ignore_patterns("__pycache__"))
        found = generators(scratch)
        failed = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for script, code, last in pool.map(lambda g: run(scratch, *g), found):
                if code:
                    failed.append("%s exited %d: %s" % (script, code, " ".join(last)))
        changed = differences(root, scratch, "resources") + differences(root, scratch, "tools")
    for line in failed:
        print("check_generated: generator failed: " + line)
    for rel in changed:
        print("check_generated: not what its generator writes: " + rel)
    if failed or changed:
        print("check_generated: run the generators named above and commit what they write")
        return 1
    print("check_generated: %d generators write the committed files" % len(found))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
