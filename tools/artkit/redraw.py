#!/usr/bin/env python3
"""Redraws movies with the art kit.

    tools/artkit/redraw.py MOVIE.json...   every placeholder box left in these
                                           movie sources becomes kit art (same
                                           name, place and size), in place
    tools/artkit/redraw.py --battle        writes tools/artkit/battle_kit.json,
                                           the figures, effects, fog, heads,
                                           portraits and backgrounds that
                                           battlefiles and storyart instantiate
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit as kit  # noqa: E402


def main(args):
    if not args:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if args == ["--battle"]:
        out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "battle_kit.json")
        with open(out, "w", encoding="utf-8") as f:
            json.dump(kit.battle_templates(), f, ensure_ascii=False, separators=(",", ":"))
            f.write("\n")
        return 0
    for path in args:
        with open(path, encoding="utf-8") as f:
            movie = json.load(f)
        kit.write_movie(path, kit.Kit().redraw(movie))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
