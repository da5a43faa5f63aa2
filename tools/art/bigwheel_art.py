#!/usr/bin/env python3
# Writes the big wheel's sample art (resources/movies/ui/dialog/bigWheel/dazhuanpan/movie.json):
#   tools/art/bigwheel_art.py resources/movies/ui/dialog/bigWheel/dazhuanpan/movie.json
# "bigWheelMc" is the screen: the wheel of twelve sector labels "slot_0" to
# "slot_11" (sector i at i x 30 degrees clockwise from the pointer's rest,
# straight up), the "pointer" turning about the wheel's centre, the five rank
# rewards "adSlot_0" to "adSlot_4", the three best players ("nameTf1",
# "scoreTf1", "rankTf1", ...), the spins left "countTf", the period "timetTf",
# the text "desTf", the player's "myScoreTf" and "myRankTf", the buttons
# "startBtn", "tenBtn" and "chongzhi" and the prize float "przSMc".
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit
from artkit import rect, rrect, circle, path, stroke

K = kit.Kit()
S = []
W, H = 940, 580
CX, CY, R = 280, 320, 210
sym = lambda name, kind, **kw: kit.add_symbol(S, name, kind, **kw)

# An item label as the card slots read it: the frame, the quality frames, the count.
sym("bw_slot_di", "clip", frameCount=7, children=[dict(K.slot(None, 56, min(q, 5)), frames=q + 1) for q in range(7)])
sym("bw_slot_num", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 40, 18, 4, "#000000", 0.62)]),
    kit.placed_text("text", 36, 18, "", 13, "#FFFFFF", align="right", bold=True)])
sym("bw_slot", "sprite", children=[
    K.slot(None, 56),
    kit.use("bw_slot_di", "di_mc", visible=False),
    kit.use("bw_slot_num", "numSp", x=14, y=38, visible=False)])

wheel = [circle(CX, CY, R + 14, "#7A4A18", line=stroke(kit.GOLD, 4))]
colours = ["#C0463A", "#E8B64C"]
for i in range(12):
    a0 = math.radians(i * 30 - 15 - 90)
    a1 = math.radians(i * 30 + 15 - 90)
    pts = [[CX, CY]] + [[CX + R * math.cos(a0 + (a1 - a0) * k / 6), CY + R * math.sin(a0 + (a1 - a0) * k / 6)]
                        for k in range(7)]
    wheel.append(path(pts, colours[i % 2], line=stroke("#5A2A10", 2)))
wheel.append(circle(CX, CY, 36, "#5A2A10", line=stroke(kit.GOLD, 3)))
sym("bw_pointer", "sprite", children=[kit.placed_shape(
    [path([[-14, 0], [0, -150], [14, 0]], "#F6F1E6", line=stroke("#3A2A1A", 3)), circle(0, 0, 22, kit.RED, line=stroke(kit.GOLD, 3))],
    raw=True)])

sectors = []
for i in range(12):
    a = math.radians(i * 30)
    x = CX + (R - 62) * math.sin(a) - 28
    y = CY - (R - 62) * math.cos(a) - 28
    sectors.append(kit.use("bw_slot", "slot_%d" % i, x=round(x), y=round(y)))

right = 540
players = []
for i in range(3):
    y = 176 + i * 36
    players += [kit.placed_text("rankTf%d" % (i + 1), 40, 28, "", 18, "#FFE9A8", x=right, y=y),
                kit.placed_text("nameTf%d" % (i + 1), 180, 28, "", 18, "#F3E4C2", align="left", x=right + 48, y=y),
                kit.placed_text("scoreTf%d" % (i + 1), 90, 28, "", 18, "#FFE9A8", align="right", x=right + 240, y=y)]

sym("bw_float", "sprite", children=[kit.use("bw_slot", "slot"),
                                    kit.placed_text("numTf", 100, 30, "", 22, "#66FF66", align="left", bold=True, x=62, y=14)])

S.append(kit.sprite_symbol("bigWheelMc", [
    K.panel("bg", W, H, "幸运大转盘"),
    K.close_button("CloseBtn", x=W - 56, y=6),
    kit.placed_shape(wheel),
] + sectors + [
    kit.use("bw_pointer", "pointer", x=CX, y=CY),
    kit.placed_shape([rrect(0, 0, 380, 470, 14, "#3A2414", line=stroke("#8A6238", 2))], x=right - 14, y=70),
    kit.placed_text("desTf", 350, 52, "", 16, "#F3E4C2", align="left", x=right, y=80),
    kit.placed_text("timetTf", 350, 24, "", 15, "#FFE9A8", align="left", x=right, y=134),
] + players + [
    kit.placed_text("rankLabel", 120, 26, "排名奖励", 18, "#FFE9A8", align="left", x=right, y=288),
] + [kit.use("bw_slot", "adSlot_%d" % i, x=right + i * 70, y=318) for i in range(5)] + [
    kit.placed_text("myLabel", 80, 26, "我的积分", 16, "#F3E4C2", align="left", x=right, y=390),
    kit.placed_text("myScoreTf", 80, 26, "0", 18, "#FFE9A8", align="left", bold=True, x=right + 84, y=390),
    kit.placed_text("myRankLabel", 80, 26, "我的排名", 16, "#F3E4C2", align="left", x=right + 180, y=390),
    kit.placed_text("myRankTf", 80, 26, "0", 18, "#FFE9A8", align="left", bold=True, x=right + 264, y=390),
    kit.placed_text("countLabel", 110, 26, "剩余次数", 16, "#F3E4C2", align="left", x=right, y=424),
    kit.placed_text("countTf", 80, 26, "0", 18, "#FFE9A8", align="left", bold=True, x=right + 84, y=424),
    K.button("startBtn", "抽一次", 110, 50, kit.ORANGE, x=right, y=466),
    K.button("tenBtn", "抽十次", 110, 50, kit.RED, x=right + 124, y=466),
    K.button("chongzhi", "充值", 100, 50, kit.GREEN, x=right + 248, y=466),
    kit.use("bw_float", "przSMc", x=418, y=339, visible=False),
]))

kit.write_movie(sys.argv[1], K.movie(S))
