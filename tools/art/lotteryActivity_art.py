#!/usr/bin/env python3
# Writes the lucky wheel's sample art (resources/movies/ui/dialog/lotteryActivity/LotteryActivity/movie.json):
#   tools/art/lotteryActivity_art.py resources/movies/ui/dialog/lotteryActivity/LotteryActivity/movie.json
# "lotteryActivity_mc" is the screen: the ring of twelve prize slots "slot_0"
# to "slot_11" (clockwise from the top left) on a marker track, the draw
# button "luckBtn" in the middle with the next draw's needs "tittle_mc" (VIP
# level "tf1", gold price "tf2") and the spent mark "com_mc", the recharge
# button "rechargeBtn", the player's gold "gemTotalTf" and the last draw's
# gold "getGemTf". "lucky_mc" is the marker, a glowing ring laid over a slot
# at (-35, -20) from the slot's corner.
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit
from artkit import rect, rrect, circle, stroke

K = kit.Kit()
S = []
W, H = 900, 560
SLOT = 64
sym = lambda name, kind, **kw: kit.add_symbol(S, name, kind, **kw)

# An item label as the card slots read it: the frame, the quality frames, the
# icon's place "fit" inside the frame (the icon goes just above it) and the
# count on top, clear of the frame's rounded corner.
sym("lw_slot_di", "clip", frameCount=7, children=[dict(K.slot(None, SLOT, min(q, 5)), frames=q + 1) for q in range(7)])
sym("lw_slot_num", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 46, 18, 4, "#000000", 0.62)]),
    kit.placed_text("text", 42, 18, "", 14, "#FFFFFF", align="right", bold=True)])
sym("lw_slot", "sprite", children=[
    K.slot(None, SLOT),
    kit.use("lw_slot_di", "di_mc", visible=False),
    kit.placed_shape([rect(8, 8, SLOT - 16, SLOT - 16, "#000000", 0.0)], "fit"),
    kit.use("lw_slot_num", "numSp", x=SLOT - 52, y=SLOT - 22, visible=False)])

# The marker: its ring centred on the slot it stands on (the slot's corner
# lies at (35, 20) in the marker).
cx, cy = 35 + SLOT / 2, 20 + SLOT / 2
sym("lucky_mc", "sprite", children=[kit.placed_shape([
    rrect(cx - 44, cy - 44, 88, 88, 14, None, line=stroke("#FFD54A", 6)),
    rrect(cx - 49, cy - 49, 98, 98, 18, None, line=stroke("#FFF3B0", 2, 0.7)),
], raw=True)])

# Twelve places on a rounded track, a ring of four by four: four along the
# top, two down the right, four back along the bottom, two up the left.
LEFT, TOP, SX, SY = 190, 90, 150, 124
ring = [(LEFT + i * SX, TOP) for i in range(4)]
ring += [(LEFT + 3 * SX, TOP + j * SY) for j in (1, 2)]
ring += [(LEFT + (3 - i) * SX, TOP + 3 * SY) for i in range(4)]
ring += [(LEFT, TOP + j * SY) for j in (2, 1)]
track = kit.placed_shape([
    rrect(LEFT - 30, TOP - 24, 3 * SX + SLOT + 60, 3 * SY + SLOT + 48, 40, "#4A2A14", line=stroke(kit.GOLD, 4)),
    rrect(LEFT + SLOT + 18, TOP + SLOT + 18, 3 * SX - SLOT - 36, 3 * SY - SLOT - 36, 24, "#2A1A10",
          line=stroke("#8A6238", 2)),
])

# The draw button with the next draw's needs on its face.
sym("lw_needs", "sprite", children=[
    kit.placed_text("vipLabel", 60, 24, "VIP", 16, "#FFE9A8", align="right", bold=True, x=0, y=0),
    kit.placed_text("tf1", 40, 24, "0", 16, "#FFFFFF", align="left", bold=True, x=66, y=0),
    K.icon(None, "gold", size=22, x=112, y=1),
    kit.placed_text("tf2", 60, 24, "0", 16, "#FFFFFF", align="left", bold=True, x=138, y=0),
])
sym("lw_spent", "sprite", children=[
    kit.placed_text("spentTf", 200, 24, "今日次数已用完", 16, "#F3E4C2", x=0, y=0)])
sym("lw_luck", "sprite", children=[
    K.button("face", "抽奖", 200, 64, kit.ORANGE, size=26),
    kit.use("lw_needs", "tittle_mc", x=0, y=72, visible=False),
    kit.use("lw_spent", "com_mc", x=0, y=72, visible=False),
])

mid_x = LEFT + 1.5 * SX + SLOT / 2
S.append(kit.sprite_symbol("lotteryActivity_mc", [
    K.panel("bg", W, H, "幸运抽奖"),
    K.close_button("CloseBtn", x=W - 56, y=6),
    track,
] + [kit.use("lw_slot", "slot_%d" % i, x=x, y=y) for i, (x, y) in enumerate(ring)] + [
    kit.placed_text("ruleTf", 300, 24, "每次抽奖必得元宝，最多五次", 16, "#F3E4C2", x=mid_x - 150, y=TOP + 96),
    kit.use("lw_luck", "luckBtn", x=mid_x - 100, y=TOP + 136),
    kit.placed_text("wonLabel", 120, 26, "本次获得", 16, "#F3E4C2", align="right", x=mid_x - 130, y=TOP + 262),
    kit.placed_text("getGemTf", 100, 26, "", 18, "#66FF66", align="left", bold=True, x=mid_x - 2, y=TOP + 262),
    K.currency_box("goldBox", "gold", "goldAmount", w=170, x=W - 200, y=H - 54, value=""),
    kit.placed_text("gemTotalTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=W - 162, y=H - 50),
    K.button("rechargeBtn", "充值", 110, 44, kit.GREEN, x=W - 140, y=H - 112),
]))

kit.write_movie(sys.argv[1], K.movie(S))
