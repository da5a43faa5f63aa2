#!/usr/bin/env python3
"""Writes the sample art of the forge:
resources/movies/ui/dialog/tiejiang/tiejiang/movie.json (packed by moviepack
into ui/dialog/tiejiang/tiejiang.vmv) with its two mark pictures.

Symbols: the screen "smithy_ui" (six work tabs "tablist", the bag tabs
"tablist2" of three team slots and the bag over the 16-slot grid, the page
control, silver and gold, the result float "float_mc" with frames 1/3/4 and
the panel background "bgMC"); the strengthen panel "strengthen_mc" (before
and after rows, the cost, the strengthen and one-key buttons); the refine
panel "baptize_mc" (three property rows with their locks, the lock and stone
costs, the refine, batch and recommend buttons and the recommendation
overlay); the batch popup "smithy_BatchBaptizePanel" (three current rows with
their locks, 15 roll cells with "tTf" and "maxMc", five pick boxes, the slot,
stones and gold, batch and save); the rule popup "inlay_rule" ("CloseBtn",
"ruleArea" holding "centent"); the marks "glass_icon" and "equip_icon"."""
import functools
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIR = os.path.join(ROOT, "resources/movies/ui/dialog/tiejiang/tiejiang")
# The property cells: dark enough that the grade colours (the purple the
# lightest of them) read at 4.5:1 or more.
CELL = "#0C1016"
K = kit.Kit()

SLOT = 72
STEP = 80
GRID_X, GRID_Y = 712, 186
BG_X, BG_Y = 60, 150


# Placements keep their values as given.
text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)


# A tab of the tab strip: frames 1 and 2 normal, 3 selected.
tab_clip = functools.partial(K.tab_clip, color=kit.BLUE, on_color=kit.ORANGE)


def check_clip():
    """A lock or pick box: frames 1 and 2 clear, 3 and 4 ticked."""
    return {"name": "__smithy_check", "kind": "clip", "frameCount": 4, "children": [
        dict(K.checkbox(None, False, 28), frames=[1, 2]),
        dict(K.checkbox(None, True, 28), frames=[3, 4])]}


def slot_symbols():
    """An item slot: its frame, the icon's place "fit", the quality frame
    "di_mc" and the level badge "strengthenSp"."""
    quality = {"name": "__smithy_quality", "kind": "clip", "frameCount": 6, "children": [
        {"frames": i + 1, "shape": [kit.rrect(-2, -2, SLOT + 4, SLOT + 4, 10, None, line=kit.stroke(c, 4))]}
        for i, c in enumerate(kit.QUALITY)]}
    slot = {"name": "__smithy_slot", "kind": "sprite", "children": [
        shape(kit.slot_items(SLOT), "back"),
        shape([kit.rect(6, 6, SLOT - 12, SLOT - 12, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__smithy_quality", "visible": False},
        text("numTf", SLOT - 8, 20, "", 15, "#FFFFFF", "right", True, x=2, y=SLOT - 22)]}
    return [quality, slot]


def effect_clip(name, colour):
    """A one-shot effect: a ring that grows out from the edge of the slot it
    is centred on, clear of the slot's picture."""
    return {"name": name, "kind": "clip", "frameCount": 6, "children": [
        {"frames": f, "shape": [kit.circle(0, 0, 44 + f * 6, None, line=kit.stroke(colour, 5, 1.0 - f * 0.12))]}
        for f in range(1, 7)]}


def float_clip():
    """The result float: 1 strengthening success, 3 combine success, 4 combine failure."""
    words = {1: ("强化成功", "#FFE070"), 2: ("强化失败", "#C8C8C8"), 3: ("合成成功", "#7CE08A"), 4: ("合成失败", "#F08070")}
    return {"name": "__smithy_float", "kind": "clip", "frameCount": 4, "children": [
        dict(kit.placement("symbol", K._symbol("__smithy_float_%d" % f, [
            shape([kit.rrect(0, 0, 220, 56, 16, "#2A1A0C", 0.9, line=kit.stroke(kit.GOLD, 2))]),
            text(None, 220, 44, w, 30, c, bold=True, y=6)])), frames=f) for f, (w, c) in words.items()]}


def screen():
    work = ["强化", "洗练", "分解", "打孔", "神铸", "铸造"]
    tabs = [tab_clip("__smithy_tab_%d" % i, label, 104, 44) for i, label in enumerate(work)]
    strip = {"name": "__smithy_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__smithy_tab_%d" % i, "x": i * 110} for i in range(6)]}
    card = {"name": "__smithy_tab_card", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 26, 26, "#000000", 0.0)], "fit"),
        # The fighter's level at the face's foot, inside the tab, clear of the grid under it.
        {"name": "useSp", "symbol": "__smithy_tab_level", "x": -11, "y": 22, "visible": False}]}
    level = {"name": "__smithy_tab_level", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 48, 16, 5, "#1A1208", 0.9)]),
        text("text", 48, 16, "", 12, "#FFE070", "center", True)]}
    bag_tabs = []
    for i, label in enumerate(["一号位", "二号位", "三号位", "背包"]):
        extra = []
        if i < 3:
            extra.append({"name": "cardicon", "symbol": "__smithy_tab_card", "x": 3, "y": 9, "visible": False})
            extra.append(text("nameTf", 84, 16, "未开启", 12, "#FFD070", y=46, visible=False))
        # A team tab's card head sits at its left end; the label keeps clear of it.
        bag_tabs.append(tab_clip("__smithy_bag_tab_%d" % i, label, 84, 44, extra, pad_left=30 if i < 3 else 0))
    bag_strip = {"name": "__smithy_bag_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__smithy_bag_tab_%d" % i, "x": i * 82} for i in range(4)]}
    flip = {"name": "__smithy_flip", "kind": "sprite", "children": [
        K.button("prevBtn", "上一页", 90, 36, kit.BLUE),
        shape([kit.rrect(98, 2, 90, 32, 8, "#1A1208", line=kit.stroke(kit.GOLD, 1.5))]),
        text("pageTf", 90, 26, "1/1", 18, "#FFFFFF", bold=True, x=98, y=6),
        K.button("nextBtn", "下一页", 90, 36, kit.BLUE, x=196)]}
    bg = {"name": "__smithy_bg", "kind": "clip", "frameCount": 1, "children": [
        shape([kit.rrect(0, 0, 600, 440, 14, "#1C140C", line=kit.stroke("#6A4A24", 2))])]}
    kids = [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("panelBg", 1080, 616, x=28, y=12, title_bar=False),
            K.title_plate("titlePlate", "铁匠铺", x=490, y=4),
            {"name": "tablist", "symbol": "__smithy_tabs", "x": BG_X, "y": 80},
            {"name": "bgMC", "symbol": "__smithy_bg", "x": BG_X, "y": BG_Y},
            K.currency_box("coinBox", "coin", "coinValue", w=150, x=720, y=76, value=""),
            K.currency_box("goldBox", "gold", "goldValue", w=150, x=880, y=76, value=""),
            text("coinTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=760, y=80),
            text("goldTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=920, y=80),
            {"name": "tablist2", "symbol": "__smithy_bag_tabs", "x": GRID_X - 6, "y": 114},
            shape([kit.rrect(GRID_X - 12, GRID_Y - 10, 4 * STEP + 14, 4 * STEP + 10, 12, "#1A1208",
                             line=kit.stroke("#6A4A24", 2))], "gridBg")]
    for i in range(16):
        kids.append({"name": "slot_%d" % i, "symbol": "__smithy_slot",
                     "x": GRID_X + (i % 4) * STEP, "y": GRID_Y + (i // 4) * STEP})
    kids += [{"name": "flipPage", "symbol": "__smithy_flip", "x": GRID_X + 10, "y": 526},
             {"name": "float_mc", "symbol": "__smithy_float", "x": BG_X + 190, "y": BG_Y + 160, "visible": False},
             K.button("QuestionBtn", "?", 44, 44, kit.BLUE, x=1000, y=8),
             K.close_button("CloseBtn", x=1058, y=8)]
    ui = {"name": "smithy_ui", "kind": "sprite", "children": kids}
    return [ui, strip, bag_strip, card, level, flip, bg, float_clip()] + tabs + bag_tabs


def strengthen():
    kids = [K.panel("back", 600, 440, title="装备强化", tone="dark"),
            K.slot(None, SLOT + 8, x=40, y=66),
            {"name": "equip_slot", "symbol": "__smithy_slot", "x": 44, "y": 70},
            text("nameTf", 250, 28, "", 20, "#FFE9A8", "left", True, html=True, x=136, y=86),
            shape([kit.rrect(30, 164, 260, 160, 10, kit.PARCHMENT, line=kit.stroke("#9C7A48", 1.5))]),
            shape([kit.rrect(310, 164, 260, 160, 10, kit.PARCHMENT, line=kit.stroke("#9C7A48", 1.5))]),
            text(None, 240, 24, "强化前", 18, "#5B3A1F", bold=True, x=40, y=170),
            text(None, 240, 24, "强化后", 18, "#5B3A1F", bold=True, x=320, y=170),
            shape([kit.path([(292, 236), (306, 244), (292, 252)], kit.GOLD)])]
    for i in range(3):
        y = 204 + i * 38
        kids += [text("bnameTf%d" % i, 110, 24, "", 17, "#5B3A1F", "left", True, x=44, y=y),
                 text("bnumTf%d" % i, 120, 24, "", 17, "#3D1F0C", "left", x=156, y=y),
                 text("anameTf%d" % i, 110, 24, "", 17, "#5B3A1F", "left", True, x=324, y=y),
                 text("anumTf%d" % i, 120, 24, "", 17, "#2E7A3A", "left", True, x=436, y=y)]
    kids += [text(None, 80, 24, "消耗", 17, "#C8B48A", "left", x=44, y=346),
             K.icon("moneyMc", "coin", 30, x=90, y=342),
             text("costTf", 140, 26, "x0", 18, "#FFFFFF", "left", True, x=126, y=344),
             K.button("strengthenBtn", "强化", 140, 50, kit.ORANGE, x=270, y=370),
             K.button("batchBtn", "一键强化", 140, 50, kit.GREEN, x=430, y=370),
             {"name": "complete_effect", "symbol": "__smithy_done_fx", "x": 80, "y": 110, "visible": False},
             {"name": "qianghua_effect", "symbol": "__smithy_hit_fx", "x": 80, "y": 110, "visible": False},
             {"name": "cardMc", "symbol": "__smithy_card", "x": 40, "y": 340, "visible": False}]
    card = {"name": "__smithy_card", "kind": "clip", "frameCount": 1, "children": [shape([kit.rect(0, 0, 1, 1, "#000000", 0)])]}
    return [{"name": "strengthen_mc", "kind": "sprite", "children": kids}, card,
            effect_clip("__smithy_done_fx", "#FFE070"), effect_clip("__smithy_hit_fx", "#F0A040")]


def baptize():
    kids = [K.panel("back", 600, 440, title="装备洗练", tone="dark"),
            K.slot(None, SLOT + 8, x=40, y=66),
            {"name": "equip_slot", "symbol": "__smithy_slot", "x": 44, "y": 70},
            text("nameTf", 250, 28, "", 20, "#FFE9A8", "left", True, html=True, x=136, y=76),
            K.button("recommendBtn", "推荐属性", 120, 40, kit.BLUE, x=440, y=70),
            shape([kit.rrect(30, 160, 540, 150, 10, "#141C28", line=kit.stroke("#4A6A90", 1.5))]),
            text(None, 60, 20, "锁定", 15, "#C8B48A", x=496, y=166)]
    for i in range(3):
        kids.append({"name": "attr_sp%d" % i, "symbol": "__smithy_attr_row", "x": 44, "y": 190 + i * 38,
                     "visible": False})
    kids += [text(None, 90, 24, "锁定消耗", 16, "#C8B48A", "left", x=44, y=330),
             K.icon("goldIcon", "gold", 28, x=124, y=328),
             text("costTf", 90, 24, "x 0", 17, "#FFFFFF", "left", True, x=156, y=330),
             text(None, 90, 24, "洗练石", 16, "#C8B48A", "left", x=270, y=330),
             K.icon("stoneIcon", "stone", 28, x=334, y=328),
             text("numTf", 90, 24, "x 0", 17, "#FFFFFF", "left", True, x=366, y=330),
             K.button("baptizeBtn", "洗练", 140, 50, kit.ORANGE, x=270, y=372),
             K.button("batchBtn", "批量洗练", 140, 50, kit.GREEN, x=430, y=372),
             {"name": "effect", "symbol": "__smithy_done_fx", "x": 80, "y": 110, "visible": False},
             shape([kit.rrect(0, 0, 600, 440, 14, "#000000", 0.45)], "rec_mask", visible=False),
             {"name": "recommend_mc", "symbol": "__smithy_recommend", "x": 330, "y": 110, "visible": False}]
    row = {"name": "__smithy_attr_row", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 510, 32, 8, CELL)]),
        text("attrTf", 420, 26, "", 17, "#FFFFFF", "left", True, html=True, x=12, y=4),
        {"name": "check_box", "symbol": "__smithy_check", "x": 462, "y": 2}]}
    tile_type = {"name": "__smithy_rec_type", "kind": "clip", "frameCount": 4, "children": [
        dict(K.icon(None, kind, 32), frames=f) for f, kind in enumerate(["weapon", "armour", "ring", "gem"], 1)]}
    tile = {"name": "__smithy_rec_tile", "kind": "sprite", "children": [
        {"name": "type", "symbol": "__smithy_rec_type"},
        text("contentTf", 180, 24, "", 16, "#3D1F0C", "left", True, x=40, y=6)]}
    rec = {"name": "__smithy_recommend", "kind": "sprite", "children": [
        K.panel("recBg", 250, 200, title="推荐属性", tone="light")] + [
        {"name": "recommend_tile_%d" % i, "symbol": "__smithy_rec_tile", "x": 20, "y": 60 + i * 44} for i in range(3)]}
    return [{"name": "baptize_mc", "kind": "sprite", "children": kids}, row, check_clip(), tile_type, tile, rec]


def batch_popup():
    kids = [K.panel("DragSp", 820, 580, title="批量洗练", tone="dark"),
            K.slot(None, SLOT + 8, x=36, y=64),
            {"name": "equip_slot", "symbol": "__smithy_slot", "x": 40, "y": 68},
            text(None, 200, 22, "当前属性", 17, "#FFE9A8", "left", True, x=136, y=62)]
    for i in range(3):
        kids.append({"name": "item%d" % i, "symbol": "__smithy_cur_cell", "x": 136 + i * 220, "y": 92})
    kids.append(shape([kit.rrect(30, 160, 760, 300, 10, "#141C28", line=kit.stroke("#4A6A90", 1.5))]))
    for r in range(5):
        y = 172 + r * 56
        kids.append(text(None, 70, 22, "第%d组" % (r + 1), 16, "#C8B48A", "left", True, x=44, y=y + 10))
        for c in range(3):
            kids.append({"name": "item_%d_%d" % (r, c), "symbol": "__smithy_roll_cell", "x": 116 + c * 210, "y": y})
        kids.append({"name": "check%d" % r, "symbol": "__smithy_check", "x": 748, "y": y + 8, "visible": False})
    kids += [text(None, 80, 24, "消耗", 16, "#C8B48A", "left", x=44, y=482),
             K.icon("stoneIcon", "stone", 28, x=90, y=480),
             text("stoneTf", 80, 24, "20", 17, "#FFFFFF", "left", True, x=124, y=482),
             K.icon("goldIcon", "gold", 28, x=210, y=480),
             text("goldTf", 80, 24, "0", 17, "#FFFFFF", "left", True, x=244, y=482),
             K.button("batchBtn", "洗练五次", 150, 50, kit.ORANGE, x=460, y=510),
             K.button("saveBtn", "保存", 150, 50, kit.GREEN, x=630, y=510),
             K.close_button("CloseBtn", x=770, y=4)]
    cur = {"name": "__smithy_cur_cell", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 210, 40, 8, CELL, line=kit.stroke("#4A6A90", 1))]),
        text("tTf", 160, 24, "", 16, "#FFFFFF", "left", True, x=10, y=8),
        {"name": "maxMc", "symbol": "__smithy_max", "x": 150, "y": -8, "visible": False},
        {"name": "check_box", "symbol": "__smithy_check", "x": 176, "y": 6}]}
    roll = {"name": "__smithy_roll_cell", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 200, 44, 8, CELL, line=kit.stroke("#2E405A", 1))]),
        text("tTf", 180, 24, "", 16, "#FFFFFF", "left", True, x=10, y=10),
        {"name": "maxMc", "symbol": "__smithy_max", "x": 160, "y": -6, "visible": False}]}
    mark = {"name": "__smithy_max", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 40, 20, 6, "#B84800", line=kit.stroke("#FFE070", 1.5))]),
        text(None, 40, 18, "极品", 13, "#FFFFFF", bold=True, y=1)]}
    return [{"name": "smithy_BatchBaptizePanel", "kind": "sprite", "children": kids}, cur, roll, mark]


def decompose():
    kids = [K.panel("back", 600, 440, title="装备分解", tone="dark"),
            text(None, 540, 22, "把要分解的装备拖到下面的格子里，一次最多十件", 15, "#C8B48A", x=30, y=64)]
    for i in range(10):
        x, y = 90 + (i % 5) * 85, 104 + (i // 5) * 83
        kids += [K.slot(None, SLOT + 4, x=x - 2, y=y - 2),
                 {"name": "slot_%d" % i, "symbol": "__smithy_slot", "x": x, "y": y}]
    rows = [("可得分解石", "stone", "numTf", 290), ("分解消耗", "coin", "costTf", 326), ("返还铜币", "coin", "coinTf", 362)]
    for label, kind, name, y in rows:
        kids += [text(None, 110, 24, label, 17, "#C8B48A", "left", x=60, y=y),
                 K.icon(None, kind, 28, x=170, y=y - 2),
                 text(name, 120, 26, "x0", 18, "#FFFFFF", "left", True, x=204, y=y)]
    kids.append(K.button("decomposeBtn", "分解", 140, 50, kit.ORANGE, x=420, y=360))
    return [{"name": "decompose_mc", "kind": "sprite", "children": kids},
            effect_clip("decompose_effect", "#F0A040")]


def punch():
    holder = {"name": "__smithy_gem_slot", "kind": "sprite", "children": [
        shape([kit.rect(6, 6, SLOT - 12, SLOT - 12, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__smithy_quality", "visible": False}]}
    area = {"name": "__smithy_gem_area", "kind": "sprite", "children": [
        shape([kit.circle(SLOT / 2, SLOT / 2, SLOT / 2 - 4, "#0E1420", line=kit.stroke("#5A7AA0", 2.5)),
               kit.circle(SLOT / 2, SLOT / 2, SLOT / 2 - 14, None, line=kit.stroke("#3A5070", 1.5, 0.8))])]}
    tile = {"name": "__smithy_gem_tile", "kind": "sprite", "children": [
        shape([kit.rrect(-8, -8, SLOT + 16, SLOT + 48, 12, "#141C28", line=kit.stroke("#4A6A90", 1.5))], "tileBg"),
        {"name": "gem_area", "symbol": "__smithy_gem_area"},
        {"name": "gem_slot", "symbol": "__smithy_gem_slot"},
        K.lock("gem_lock", 30, x=SLOT / 2 - 15, y=SLOT / 2 - 15),
        text("attrTf", SLOT + 40, 20, "", 14, "#7CE08A", "center", True, x=-20, y=SLOT + 8, visible=False)]}
    kids = [K.panel("back", 600, 440, title="装备打孔", tone="dark"),
            K.slot(None, SLOT + 8, x=260, y=62),
            {"name": "equip_slot", "symbol": "__smithy_slot", "x": 264, "y": 66},
            text("nameTf", 300, 28, "", 20, "#FFE9A8", "center", True, html=True, x=150, y=144)]
    for i in range(3):
        kids.append({"name": "gem_tile_%d" % i, "symbol": "__smithy_gem_tile", "x": 110 + i * 160, "y": 190})
    kids += [text(None, 90, 24, "开孔材料", 17, "#C8B48A", "left", x=40, y=334),
             K.slot(None, 60, x=126, y=314),
             {"name": "punch_slot", "symbol": "__smithy_mat_slot", "x": 130, "y": 318},
             text("needNumTf", 90, 24, "", 17, "#FFF2D3", "left", True, html=True, x=196, y=334),
             text(None, 60, 24, "消耗", 17, "#C8B48A", "left", x=40, y=392),
             K.icon(None, "coin", 28, x=90, y=390),
             text("costTf", 120, 26, "x 0", 18, "#FFFFFF", "left", True, x=124, y=392),
             K.button("punchBtn", "打孔", 140, 50, kit.ORANGE, x=420, y=370)]
    mat_quality = {"name": "__smithy_mat_quality", "kind": "clip", "frameCount": 6, "children": [
        {"frames": i + 1, "shape": [kit.rrect(-2, -2, 56, 56, 8, None, line=kit.stroke(c, 3))]}
        for i, c in enumerate(kit.QUALITY)]}
    mat = {"name": "__smithy_mat_slot", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 52, 52, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__smithy_mat_quality", "visible": False},
        text("numTf", 48, 18, "", 13, "#FFFFFF", "right", True, x=2, y=34)]}
    return [{"name": "punch_mc", "kind": "sprite", "children": kids}, holder, area, tile, mat, mat_quality]


def godcast():
    kids = [K.panel("back", 600, 440, title="装备神铸", tone="dark"),
            K.slot(None, SLOT + 8, x=40, y=62),
            {"name": "equip_slot", "symbol": "__smithy_slot", "x": 44, "y": 66},
            text("nameTf", 250, 28, "", 20, "#FFE9A8", "left", True, html=True, x=136, y=84),
            shape([kit.rrect(30, 152, 260, 132, 10, kit.PARCHMENT, line=kit.stroke("#9C7A48", 1.5)),
                   kit.rrect(310, 152, 260, 132, 10, kit.PARCHMENT, line=kit.stroke("#9C7A48", 1.5)),
                   kit.path([(292, 210), (306, 218), (292, 226)], kit.GOLD)]),
            text(None, 240, 22, "神铸前", 17, "#5B3A1F", bold=True, x=40, y=158),
            text(None, 240, 22, "神铸后", 17, "#5B3A1F", bold=True, x=320, y=158)]
    for i in range(3):
        y = 188 + i * 30
        kids += [text("bnameTf%d" % i, 110, 22, "", 16, "#5B3A1F", "left", True, x=44, y=y),
                 text("bnumTf%d" % i, 120, 22, "", 16, "#3D1F0C", "left", x=156, y=y),
                 text("anameTf%d" % i, 110, 22, "", 16, "#5B3A1F", "left", True, x=324, y=y),
                 text("anumTf%d" % i, 120, 22, "", 16, "#2E7A3A", "left", True, x=436, y=y)]
    for i in range(3):
        x = 44 + i * 120
        kids += [K.slot(None, 60, x=x - 4, y=296),
                 {"name": "slot_%d" % i, "symbol": "__smithy_mat_slot", "x": x, "y": 300},
                 text("numTf_%d" % i, 60, 22, "", 15, "#FFF2D3", "left", True, html=True, x=x + 58, y=318)]
    kids += [text(None, 60, 24, "消耗", 17, "#C8B48A", "left", x=40, y=392),
             K.icon(None, "coin", 28, x=90, y=390),
             text("costTf", 120, 26, "x 0", 18, "#FFFFFF", "left", True, x=124, y=392),
             K.button("godcastBtn", "神铸", 140, 50, kit.ORANGE, x=420, y=370),
             {"name": "complete_effect", "symbol": "__smithy_done_fx", "x": 80, "y": 106, "visible": False},
             {"name": "cast_effect", "symbol": "__smithy_hit_fx", "x": 80, "y": 106, "visible": False}]
    return [{"name": "godcast_mc", "kind": "sprite", "children": kids}]


def casting():
    """The casting panel: the suit list and the recipe on the left, the recipe
    grid (twelve a page) where the bag grid stands on the other tabs."""
    gx, gy = GRID_X - BG_X, GRID_Y - BG_Y
    kids = [K.panel("back", 600, 440, title="装备铸造", tone="dark"),
            shape([kit.rrect(gx - 12, gy - 10, 4 * STEP + 14, 3 * STEP + 10, 12, "#1A1208",
                             line=kit.stroke("#6A4A24", 2))], "recipeBg"),
            {"name": "list_area", "symbol": "__smithy_suit_area", "x": 20, "y": 62},
            K.slot(None, SLOT + 8, x=210, y=66),
            {"name": "equip_slot", "symbol": "__smithy_slot", "x": 214, "y": 70},
            text("nameTf", 260, 28, "", 20, "#FFE9A8", "left", True, html=True, x=300, y=90)]
    for i in range(12):
        kids.append({"name": "slot_%d" % i, "symbol": "__smithy_slot",
                     "x": gx + (i % 4) * STEP, "y": gy + (i // 4) * STEP})
    for i in range(3):
        x = 190 + i * 130
        kids += [K.slot(None, 60, x=x - 4, y=186),
                 {"name": "castslot_%d" % i, "symbol": "__smithy_mat_slot", "x": x, "y": 190},
                 text("numTf_%d" % i, 70, 22, "", 15, "#FFF2D3", "left", True, html=True, x=x + 58, y=208)]
    kids += [text(None, 60, 24, "消耗", 17, "#C8B48A", "left", x=190, y=300),
             K.icon(None, "coin", 28, x=240, y=298),
             text("costTf", 120, 26, "x 0", 18, "#FFFFFF", "left", True, x=274, y=300),
             K.button("castingBtn", "铸造", 140, 50, kit.ORANGE, x=420, y=370),
             {"name": "flipPage", "symbol": "__smithy_flip", "x": gx + 10, "y": 526 - BG_Y}]
    area = {"name": "__smithy_suit_area", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 150, 360, 10, "#141C28", line=kit.stroke("#4A6A90", 1.5))]),
        shape([kit.rect(0, 0, 150, 360, "#000000", 0.0)], "maskArea"),
        {"name": "content", "symbol": "__smithy_suit_content"}]}
    content = {"name": "__smithy_suit_content", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 1, 1, "#000000", 0.0)])]}
    label = {"name": "suit_label", "kind": "clip", "frameCount": 2, "children": [
        {"frames": 1, "shape": [kit.rrect(4, 0, 140, 38, 8, "#2A3A52", line=kit.stroke("#5A7AA0", 1.5))]},
        {"frames": 2, "shape": [kit.rrect(4, 0, 140, 38, 8, "#C07A2A", line=kit.stroke(kit.GOLD, 2))]},
        text("nameTf", 140, 26, "", 17, "#FFFFFF", "center", True, x=4, y=6)]}
    return [{"name": "casting_mc", "kind": "sprite", "children": kids}, area, content, label]


RULES = ["1. 强化消耗银两，强化等级不能超过角色等级与装备强化上限中较低的一个。",
         "2. 一键强化会一次强化到可达的最高等级，并先告知所需银两。",
         "3. 洗练会重新随机装备的附加属性，每条属性的颜色代表它的品质。",
         "4. 锁定的属性在洗练时保持不变，每锁定一条需要10金币，至少保留一条不锁定。",
         "5. 批量洗练一次生成五组属性，选中一组并保存后才会生效。"]


def rule_popup():
    lines = [text(None, 570, 24, line, 15, "#3D1F0C", "left", x=0, y=i * 40) for i, line in enumerate(RULES)]
    centent = {"name": "__smithy_rule_text", "kind": "sprite", "children": lines}
    area = {"name": "__smithy_rule_area", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 600, 280, "#000000", 0.0)], "viewport"),
        {"name": "centent", "symbol": "__smithy_rule_text", "x": 10, "y": 10}]}
    # Drawn about its registration point: the popup grows from the centre of the screen.
    kids = [K.panel("bg", 640, 400, title="规则说明", tone="light", x=-320, y=-200),
            {"name": "ruleArea", "symbol": "__smithy_rule_area", "x": -300, "y": -130},
            K.close_button("CloseBtn", x=270, y=-196)]
    return [{"name": "inlay_rule", "kind": "sprite", "children": kids}, area, centent]


COMPOSE_RULES = ["1. 两颗同一种、同一等级的宝石可以合成一颗高一级的宝石。",
                 "2. 合成消耗铜币，九级宝石不能再合成。",
                 "3. 宝石的附魔等级不影响合成。"]


def compose_rule():
    """The compose rule popup: two pages in "ruleArea" and a hidden tab strip."""
    pages = []
    for n, rules in ((1, ["合成规则"]), (2, COMPOSE_RULES)):
        pages.append({"name": "__smithy_compose_text_%d" % n, "kind": "sprite", "children": [
            text(None, 570, 24, line, 15, "#3D1F0C", "left", x=0, y=i * 40) for i, line in enumerate(rules)]})
    area = {"name": "__smithy_compose_area", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 600, 280, "#000000", 0.0)], "viewport"),
        {"name": "centent1", "symbol": "__smithy_compose_text_1", "x": 10, "y": 10},
        {"name": "centent2", "symbol": "__smithy_compose_text_2", "x": 10, "y": 10}]}
    tabs = [tab_clip("__smithy_compose_tab_%d" % i, label, 100, 36) for i, label in enumerate(["合成", "说明"])]
    strip = {"name": "__smithy_compose_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__smithy_compose_tab_%d" % i, "x": i * 106} for i in range(2)]}
    kids = [K.panel("bg", 640, 400, title="合成规则", tone="light", x=-320, y=-200),
            {"name": "tablist", "symbol": "__smithy_compose_tabs", "x": -300, "y": -170},
            {"name": "ruleArea", "symbol": "__smithy_compose_area", "x": -300, "y": -130},
            K.close_button("CloseBtn", x=270, y=-196)]
    return [{"name": "compose_rule", "kind": "sprite", "children": kids}, area, strip] + pages + tabs


def png(path, size, draw):
    """A small RGBA picture: draw(x, y) gives (r, g, b, a)."""
    rows = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *draw(x, y)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def badge(fill, mark, n=24):
    """A round badge of `fill` n pixels across, in the picture's top left corner,
    with a light mark shaped by mark(u, v) (u, v from -1 to 1)."""
    def draw(x, y):
        u, v = (x + 0.5) / n * 2 - 1, (y + 0.5) / n * 2 - 1
        d = u * u + v * v
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.78:
            return (0x2A, 0x1A, 0x0C, 255)
        return (0xFF, 0xF6, 0xDC, 255) if mark(u, v) else fill + (255,)
    return draw


def main():
    os.makedirs(os.path.join(DIR, "images"), exist_ok=True)
    # In use in a panel: a tick; worn by a team slot: a shield bar.
    # The slot shows the tick's picture mirrored with its left edge at the
    # slot's right corner (x 60, y -7): drawn 15 pixels across in the top left
    # of its 24, it sits on the slot's corner, beside the item's picture.
    png(os.path.join(DIR, "images/glass_icon.png"), 24,
        badge((0x3F, 0x9B, 0x4F), lambda u, v: abs(v - (0.5 * u + 0.15 if u > -0.2 else -u - 0.05)) < 0.2 and -0.6 < u < 0.6,
              n=15))
    png(os.path.join(DIR, "images/equip_icon.png"), 24,
        badge((0x3C, 0x78, 0xC0), lambda u, v: abs(u) < 0.16 and abs(v) < 0.55 or abs(v + 0.15) < 0.14 and abs(u) < 0.45))
    bitmaps = [{"name": "glass_icon", "kind": "bitmap", "file": "images/glass_icon.png"},
               {"name": "equip_icon", "kind": "bitmap", "file": "images/equip_icon.png"}]
    movie = K.movie(screen() + strengthen() + baptize() + batch_popup() + decompose() + punch() + godcast() + casting() +
                    rule_popup() + compose_rule() +
                    slot_symbols())
    movie["symbols"] = bitmaps + movie["symbols"]
    kit.write_movie(os.path.join(DIR, "movie.json"), movie)


if __name__ == "__main__":
    main()
