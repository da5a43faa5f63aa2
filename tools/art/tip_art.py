#!/usr/bin/env python3
# Lays out the skill tooltip of the hand-written tip movie
# (resources/movies/ui/dialog/tip/tip) on the art kit, in place:
#   tools/art/tip_art.py
# - the info, level-up and recommendation panels are tall enough for every
#   property line a skill has (damage, effect, duration, trigger, chance, cost,
#   limit, talent: about 36 px each under the 96 px header), so that the last
#   line ends above the button row;
# - each cost slot of the level-up panel shows the amount the level-up takes
#   ("numSp", a count on a dark band along its foot, right-aligned, as the
#   bag's slots show theirs).
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "artkit"))
import artkit as kit  # noqa: E402

MOVIE = os.path.join(HERE, "..", "..", "resources", "movies", "ui", "dialog", "tip", "tip", "movie.json")
PANEL_H = 460        # the panels' height (was 380)
LINES_H = 290        # the property lines' area under the header
BUTTONS_Y = PANEL_H - 52
SLOT = 44
COUNT = "skilltip_costcount"


def child(symbol, name):
    return next(c for c in symbol["children"] if c.get("name") == name)


def main():
    with open(MOVIE, encoding="utf-8") as f:
        movie = json.load(f)
    syms = {s["name"]: s for s in movie["symbols"]}
    for name in ("skilltip_info", "skilltip_upgrade", "skilltip_tuijian"):
        bg = child(syms[name], "bg")
        for item in bg["shape"]:
            if item["height"] >= 300:
                item["height"] = PANEL_H - 2 * item["y"]
    child(syms["skilltip_scroller"], "maskArea")["shape"][0]["height"] = LINES_H
    for name in ("selBtn", "upBtn", "upEffBtn"):
        child(syms["skilltip_info"], name)["y"] = BUTTONS_Y
    child(syms["skilltip_upgrade"], "upContainer")["y"] = BUTTONS_Y
    # The amount of a cost slot.
    movie["symbols"] = [s for s in movie["symbols"] if s["name"] != COUNT]
    movie["symbols"].append({"name": COUNT, "kind": "sprite", "children": [
        kit.placed_shape([kit.rrect(0, 0, SLOT - 4, 16, 5, "#120C06", 0.85)]),
        kit.placed_text("text", SLOT - 7, 16, "", 12, "#FFFFFF", "right", True)]})
    slot = syms["skilltip_costslot"]
    slot["children"] = [c for c in slot["children"] if c.get("name") != "numSp"]
    slot["children"].append(kit.use(COUNT, "numSp", x=2, y=SLOT - 18, visible=False))
    kit.write_movie(MOVIE, movie)


if __name__ == "__main__":
    main()
