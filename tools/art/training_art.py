#!/usr/bin/env python3
"""Writes the hot-spring pool's sample art (resources/movies/ui/dialog/trainingRoom/training/movie.json):
    tools/art/training_art.py resources/movies/ui/dialog/trainingRoom/training/movie.json

"trainingroom_ui" is the pool: a framed panel over a steaming spring among rocks
and pines, the bathers "training_mc" (three heads in the water that hop one
after another), the full marker "iscomplete_mc", the time left "timeleftTf",
the experience "expTf" over its bar "expBar" (scaled from its left end), the
rising gain "float_mc" ("+" and five digit clips "num_0".."num_4": frames 1-9
the digits, 10 the 0), the start button "startTrainBtn", the collect button
"receiveBtn" and "CloseBtn".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use
K = kit.Kit()
W, H = 760, 500
CREAM = "#FFE9A8"
WATER = "#4FA7C8"
STEAM = "#F4F8FA"


def spring_items():
    """The spring's basin: a rocky rim, the water and its light, pines behind."""
    items = [kit.rrect(0, 0, 700, 260, 18, "#2E4A3A")]
    for i, x in enumerate(range(20, 700, 90)):
        h = 90 + (i % 3) * 24
        items.append(kit.path([(x, 150), (x + 40, 150 - h), (x + 80, 150)], "#24503A"))
        items.append(kit.rect(x + 36, 150, 8, 18, "#4A3320"))
    items += [kit.ellipse(40, 96, 620, 156, "#6E6A62"),
              kit.ellipse(62, 110, 576, 128, WATER),
              kit.ellipse(120, 126, 300, 40, "#8ACFE6", 0.6),
              kit.ellipse(360, 176, 220, 30, "#8ACFE6", 0.5)]
    for x, y, r in [(50, 170, 26), (640, 160, 30), (600, 214, 22), (90, 220, 20), (330, 232, 18)]:
        items.append(kit.circle(x, y, r, "#7E786E", line=kit.stroke("#4E4A44", 2)))
    for x in (180, 340, 500):
        items += [kit.ellipse(x, 44, 60, 70, STEAM, 0.35), kit.ellipse(x + 20, 14, 50, 60, STEAM, 0.25)]
    return items


def bather_items(hair):
    return [kit.ellipse(0, 30, 56, 18, "#3B8FB0", 0.9),
            kit.circle(28, 22, 20, "#F0C89A", line=kit.stroke("#7A5030", 2)),
            kit.path([(8, 18), (28, 0), (48, 18), (40, 10), (16, 10)], hair),
            kit.rect(10, 8, 36, 6, "#FFFFFF"),
            kit.circle(21, 24, 2.5, "#2A1A0C"), kit.circle(35, 24, 2.5, "#2A1A0C")]


def digit_clip(name, size=30, colour="#9CFF6A"):
    return clip(name, [[text("d", 22, size + 6, str(d % 10), size, colour, bold=True)] for d in range(1, 11)])


S = [
    digit_clip("__pool_digit"),
    sprite("__pool_bathers", [shape(bather_items(c), "b%d" % i, x=170 + i * 130, y=118 + (i % 2) * 12)
                              for i, c in enumerate(["#2A1A0C", "#8A3A2A", "#3D2A5A"])]),
    sprite("__pool_float", [text(None, 24, 36, "+", 30, "#9CFF6A", bold=True, x=-26)] +
           [use("__pool_digit", "num_%d" % i, x=i * 22) for i in range(5)] +
           [text(None, 90, 28, "经验/分", 20, CREAM, align="left", x=112, y=4)]),
    sprite("__pool_full", [shape([kit.rrect(0, 0, 200, 54, 12, "#C0463A", line=kit.stroke(kit.GOLD, 3))]),
                           text(None, 200, 34, "经验已满", 26, "#FFFFFF", bold=True, y=9)]),
    sprite("trainingroom_ui", [
        K.panel("bg", W, H, "木叶温泉"),
        shape(spring_items(), "spring", x=30, y=64),
        use("__pool_bathers", "training_mc", x=30, y=64),
        use("__pool_full", "iscomplete_mc", x=W / 2 - 100, y=190),
        use("__pool_float", "float_mc", x=W / 2 - 40, y=90),
        text(None, 120, 28, "剩余时间", 20, CREAM, align="left", x=40, y=342),
        text("timeleftTf", 160, 32, "00:00:00", 24, "#FFFFFF", align="left", bold=True, x=140, y=340),
        text(None, 120, 28, "已获经验", 20, CREAM, align="left", x=40, y=386),
        shape([kit.rrect(0, 0, 360, 26, 10, "#1A1410", line=kit.stroke(kit.GOLD, 2))], "barBack", x=140, y=388),
        shape([kit.rrect(2, 3, 356, 20, 8, "#5CC04A")], "expBar", x=140, y=388),
        text("expTf", 360, 26, "0", 20, "#FFFFFF", bold=True, x=140, y=388),
        K.button("startTrainBtn", "开始泡澡", 180, 56, kit.GREEN, x=W - 220, y=408),
        K.button("receiveBtn", "领取经验", 180, 56, kit.ORANGE, x=W - 220, y=408),
        K.close_button("CloseBtn", x=W - 56, y=8),
    ]),
]
kit.write_movie(sys.argv[1], K.movie(S))
