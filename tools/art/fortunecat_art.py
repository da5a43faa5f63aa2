#!/usr/bin/env python3
# Writes the fortune cat's sample art (resources/movies/ui/dialog/FortuneCat/FortuneCat/movie.json):
#   tools/art/fortunecat_art.py resources/movies/ui/dialog/FortuneCat/FortuneCat/movie.json
# "mc_fortureCatPanel" is the screen: a framed panel with the beckoning cat,
# the prices of one gain ("tf1", gold) and its coins ("tf2"), the attempts
# left ("timeTf"), the tickets held ("fortuneTf"), the one-gain and
# ten-gain buttons ("gainBtn", "QuickGainBtn"), the crit marker "bomb_mc"
# and the close button. "mc_goldCoin" is the falling coin: a sheet of eight
# turning cells ("textureMc") seen through the cell window "masker".
# "mc_2crit", "mc_5crit" and "mc_10crit" are the crit texts.
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit
from artkit import placement, text, rect, rrect, circle, ellipse, path, stroke

K = kit.Kit()
S = []
W, H = 720, 480
sym = lambda name, kind, **kw: kit.add_symbol(S, name, kind, **kw)

# The beckoning cat: a white body with a red collar, a gold bell, one paw raised.
cat_items = [
    ellipse(20, 150, 200, 150, "#000000", 0.25),
    ellipse(30, 110, 180, 170, "#F6F1E6", line=stroke("#3A2A1A", 3)),
    path([[52, 40], [62, -8], [98, 26]], "#F6F1E6", line=stroke("#3A2A1A", 3)),
    path([[142, 26], [178, -8], [188, 40]], "#F6F1E6", line=stroke("#3A2A1A", 3)),
    path([[62, 30], [66, 6], [88, 24]], "#F0A0A0"),
    path([[152, 24], [174, 6], [178, 30]], "#F0A0A0"),
    circle(120, 70, 70, "#F6F1E6", line=stroke("#3A2A1A", 3)),
    ellipse(84, 58, 18, 10, "#2A1A0C"),
    ellipse(138, 58, 18, 10, "#2A1A0C"),
    path([[112, 84], [128, 84], [120, 92]], "#E07070"),
    rrect(60, 128, 120, 16, 8, kit.RED, line=stroke("#7A1A14", 2)),
    circle(120, 152, 14, kit.GOLD, line=stroke("#8A5A10", 2)),
    ellipse(178, 30, 44, 70, "#F6F1E6", line=stroke("#3A2A1A", 3)),
    ellipse(70, 200, 100, 60, kit.GOLD, line=stroke("#8A5A10", 3)),
]
sym("fc_cat", "sprite", children=[kit.placed_shape(cat_items),
                                  kit.placed_text("fuTf", 100, 40, "福", 30, "#8A1A10", bold=True, x=70, y=208)])

# The crit marker: a burst with the word.
burst = kit.star_points(46, 30, n=12, cx=48, cy=48)
sym("fc_bomb", "sprite", children=[kit.placed_shape([path(burst, "#E0462E", line=stroke(kit.GOLD, 3))]),
                                   kit.placed_text("critTf", 96, 30, "暴击", 22, "#FFF6DC", bold=True, y=33)])

# A price line: its currency icon in a slot and its text.
def price_line(label, kind, name, x, y):
    return [kit.placed_text(name + "_label", 120, 30, label, 20, "#F3E4C2", align="right", x=x, y=y + 10),
            K.icon(name + "_icon", kind, 48, x=x + 128, y=y),
            kit.placed_text(name, 120, 30, "x0", 22, "#FFE9A8", align="left", bold=True, x=x + 184, y=y + 10)]

right = 380
S.append(kit.sprite_symbol("mc_fortureCatPanel", [
    K.panel("bg", W, H, "招财猫"),
    K.close_button("CloseBtn", x=W - 56, y=6),
    kit.placed_shape([rrect(0, 0, 320, 370, 16, "#3A2414", line=stroke("#8A6238", 2))], x=24, y=70),
    kit.use("fc_cat", "catMc", x=64, y=120),
    kit.use("fc_bomb", "bomb_mc", x=230, y=84),
    kit.placed_shape([rrect(0, 0, 316, 250, 14, "#2B2218", line=stroke("#8A6238", 2))], x=right - 16, y=70),
    *price_line("每次花费", "gold", "tf1", right - 10, 88),
    *price_line("每次获得", "coin", "tf2", right - 10, 148),
    kit.placed_text("timeLabel", 160, 30, "剩余次数(", 20, "#F3E4C2", align="right", x=right - 10, y=220),
    kit.placed_text("timeTf", 120, 30, "0)", 22, "#FFE9A8", align="left", bold=True, x=right + 154, y=220),
    K.item_slot("ticketSlot", "scroll", 56, 3, None, x=right + 6, y=256),
    kit.placed_text("ticketLabel", 120, 30, "招财券", 20, "#F3E4C2", align="left", x=right + 72, y=262),
    kit.placed_text("fortuneTf", 80, 30, "0", 22, "#FFE9A8", align="left", bold=True, x=right + 170, y=262),
    K.button("gainBtn", "招财一次", 150, 56, kit.ORANGE, x=right - 4, y=354),
    K.button("QuickGainBtn", "招财十次", 150, 56, kit.RED, x=right + 160, y=354),
]))

# The coin: eight cells of a turning coin, 40 wide, seen through a 40 x 40 window.
cells = []
for i in range(8):
    w = 36 * abs(((i + 2) % 8) - 4) / 4 + 4
    cx = i * 40 + 20
    cells.append(ellipse(cx - w / 2, 2, w, 36, kit.GOLD, line=stroke("#8A5A10", 2)))
    if w > 14:
        cells.append(rect(cx - 3, 14, 6, 12, "#8A5A10"))
sym("fc_coin_sheet", "sprite", children=[kit.placed_shape(cells)])
S.append(kit.sprite_symbol("mc_goldCoin", [
    kit.placed_shape([rect(0, 0, 40, 40, "#000000", 0.0)], "masker"),
    kit.use("fc_coin_sheet", "textureMc"),
]))

# The crit texts.
for factor, colour in ((2, "#FFE066"), (5, "#FF9A3C"), (10, "#FF4E3A")):
    S.append(kit.sprite_symbol("mc_%dcrit" % factor, [
        kit.placed_shape([rrect(0, 0, 260, 70, 20, "#2A1A0C", line=stroke(kit.GOLD, 3))]),
        kit.placed_text("critTf", 260, 60, "%d倍暴击!" % factor, 40, colour, bold=True, y=6),
    ]))

kit.write_movie(sys.argv[1], K.movie(S))
