#!/usr/bin/env python3
# Writes the festival shop's sample art (resources/movies/ui/dialog/festivalMall/FestivalMall/movie.json):
#   tools/art/festivalShop_art.py resources/movies/ui/dialog/festivalMall/FestivalMall/movie.json
# "FestivalShop_Panel" is the screen: the tab strip "tablist" (two tabs, clips
# "tab_0" and "tab_1": frames 1-2 off, 3 on), "scroller_mc" with the nine goods cells
# "item_0" to "item_8" (three rows of three), the page control "flipPage"
# ("prevBtn", "pageTf", "nextBtn"), the coins "moneyTf" and gold "goldTf".
# A cell holds "btnMc", the icon holder "iconMc" over the quality frame
# "di_mc" (frame = quality frame 1..6), "titleTf", "priceTf", the currency
# "moneyMc" (1 gold, 2 coins, 3 yuan, 4 other), the limit "limMc" with
# "limCountTxt", the level need "levDiMc" with "levText" and "SoldOut"; the
# limit and the level need end left of the buy button.
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit

K = kit.Kit()
S = []
W, H = 940, 600
CELL_W, CELL_H = 282, 134
CREAM = "#FFE9A8"
text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use

for sym, label in (("fs_tab", "节日特惠"), ("fs_tab2", "节日礼盒")):
    S.append(clip(sym, [[K.tab("bg", label, 140, 44)], [K.tab("bg", label, 140, 44)],
                        [K.tab("bgOn", label, 140, 44, on=True)]]))
S.append(sprite("fs_tabs", [use("fs_tab", "tab_0"), use("fs_tab2", "tab_1", x=146)]))
S.append(clip("fs_di", [[K.slot("frame", 84, quality=q)] for q in range(6)]))
S.append(sprite("fs_icon", [shape([kit.rect(0, 0, 76, 76, "#000000", 0.0)])]))
money = [[shape(kit.icon_items("gold", 24))], [shape(kit.icon_items("coin", 24))],
         [text("rmb", 24, 24, "¥", 20, "#FFD36A", bold=True)], [text("other", 24, 24, "◆", 18, "#C8D8F0", bold=True)]]
S.append(clip("fs_money", money))
S.append(sprite("fs_lim", [shape([kit.rrect(0, 0, 74, 24, 6, "#1E2A3A", 0.9)]),
                           text("limLabel", 40, 24, "限购", 14, "#C8D8F0", x=2, y=2)]))
S.append(sprite("fs_levbg", [shape([kit.rrect(0, 0, 74, 26, 6, "#3A1E12", 0.92)])]))
S.append(sprite("fs_soldout", [shape([kit.rrect(0, 0, 100, 36, 8, "#5A5A5A", 0.95, line=kit.stroke("#D8D8D8", 2))]),
                               text("label", 100, 28, "已售罄", 17, "#FFFFFF", bold=True, y=5)]))
S.append(sprite("fs_cell", [
    K.slab("bg", CELL_W, CELL_H, "#6B3A2A"),
    use("fs_di", "di_mc", x=10, y=24),
    use("fs_icon", "iconMc", x=14, y=28),
    text("titleTf", CELL_W - 110, 24, "", 17, CREAM, align="left", bold=True, x=104, y=12),
    use("fs_money", "moneyMc", x=104, y=46),
    text("priceTf", 80, 24, "", 18, "#FFFFFF", align="left", bold=True, x=132, y=46),
    use("fs_lim", "limMc", x=104, y=76),
    text("limCountTxt", 34, 24, "", 14, "#FFFFFF", align="left", x=144, y=78),
    use("fs_levbg", "levDiMc", x=104, y=96),
    text("levText", 74, 24, "", 14, "#FFB0A0", x=104, y=98),
    K.button("btnMc", "购买", 90, 38, kit.ORANGE, x=CELL_W - 100, y=88),
    use("fs_soldout", "SoldOut", x=CELL_W - 104, y=88),
]))
cells = []
for i in range(9):
    cells.append(use("fs_cell", "item_%d" % i, x=(i % 3) * (CELL_W + 12), y=(i // 3) * (CELL_H + 10)))
S.append(sprite("fs_scroller", cells))
S.append(sprite("fs_flip", [K.button("prevBtn", "◀", 60, 36, color="#5A6A7A"),
                            text("pageTf", 70, 30, "", 18, "#FFFFFF", x=66, y=5),
                            K.button("nextBtn", "▶", 60, 36, color="#5A6A7A", x=142)]))

S.append(sprite("FestivalShop_Panel", [
    K.panel("bg", W, H),
    K.title_plate("titlePlate", "节日商店", w=220, x=(W - 220) / 2, y=-16),
    K.close_button("CloseBtn", x=W - 58, y=10),
    K.currency_box("coinBox", "coin", "coinAmount", w=170, x=30, y=20, value=""),
    text("moneyTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=68, y=24),
    K.currency_box("goldBox", "gold", "goldAmount", w=170, x=214, y=20, value=""),
    text("goldTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=252, y=24),
    use("fs_tabs", "tablist", x=30, y=64),
    shape([kit.rrect(0, 0, W - 40, 446, 10, "#241A12", line=kit.stroke("#9C7A48", 2))], x=20, y=108),
    use("fs_scroller", "scroller_mc", x=30, y=118),
    use("fs_flip", "flipPage", x=(W - 202) / 2, y=H - 44),
]))
kit.write_movie(sys.argv[1], K.movie(S))
