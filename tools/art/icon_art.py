#!/usr/bin/env python3
# Draws the game's own icon on the art kit: a gold-rimmed shield on a dusk-blue
# tile, a sword upright across it and a star over the hilt. Writes the drawing
# list (256 x 256 units) that the build paints at every size the desktop asks
# for (tools/iconart) and that the window shows:
#   tools/art/icon_art.py      (writes resources/icon/app/velmora-icon.json)
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "artkit"))
import artkit as kit  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "resources", "icon", "app", "velmora-icon.json")
SIZE = 256


def shield(cx, top, w, h):
    """The shield's outline: straight shoulders, sides curving to a point."""
    pts = [(cx - w / 2, top), (cx + w / 2, top)]
    steps = 10
    for i in range(1, steps + 1):
        t = i / steps
        pts.append((cx + w / 2 * (1 - t * t), top + h * 0.42 + h * 0.58 * t))
    for i in range(steps - 1, 0, -1):
        t = i / steps
        pts.append((cx - w / 2 * (1 - t * t), top + h * 0.42 + h * 0.58 * t))
    return pts


def items():
    out = []
    # The tile: a dark rim, a dusk face and a lighter upper half.
    out.append(kit.rrect(8, 8, 240, 240, 48, fill=kit.SLATE_DEEP, line=kit.stroke(kit.INK, 4)))
    out.append(kit.rrect(16, 16, 224, 224, 42, fill=kit.SLATE))
    out.append(kit.rrect(16, 16, 224, 112, 42, fill=kit.shade(kit.SLATE, 0.18), alpha=0.7))
    # The shield, rimmed in gold, split in two fields.
    out.append(kit.path(shield(128, 44, 164, 180), fill=kit.GOLD, line=kit.stroke(kit.INK, 4)))
    out.append(kit.path(shield(128, 56, 140, 156), fill=kit.RED))
    out.append(kit.path([(128, 56), (198, 56), (198, 121), (128, 212)], fill=kit.shade(kit.RED, -0.25)))
    # The sword: blade, guard, grip and pommel.
    out.append(kit.path([(120, 186), (120, 84), (128, 66), (136, 84), (136, 186)],
                        fill=kit.shade(kit.GREY, 0.6), line=kit.stroke(kit.INK, 3)))
    out.append(kit.rect(126, 84, 4, 100, fill=kit.shade(kit.GREY, 0.85)))
    out.append(kit.rrect(92, 180, 72, 14, 6, fill=kit.GOLD, line=kit.stroke(kit.INK, 3)))
    out.append(kit.rect(121, 194, 14, 22, fill=kit.WOOD, line=kit.stroke(kit.INK, 2)))
    out.append(kit.circle(128, 222, 9, fill=kit.GOLD, line=kit.stroke(kit.INK, 3)))
    # The star over the shield's head.
    out.append(kit.path(kit.star_points(22, 9, 5, 128, 40), fill=kit.shade(kit.GOLD, 0.35),
                        line=kit.stroke(kit.INK, 3)))
    return out


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump({"size": SIZE, "items": items()}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
