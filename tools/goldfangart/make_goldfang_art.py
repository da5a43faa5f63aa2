#!/usr/bin/env python3
"""Writes the sample art of the gem workshop:
resources/movies/ui/dialog/goldFang/goldProof/movie.json (packed by moviepack
into ui/dialog/goldFang/goldProof.vmv) with its two mark pictures.

Symbols: the screen "goldF_ui" (three tabs "tablist": inlay, compose,
enchant; the bag tabs "tablist2" of three team slots and the bag over the
16-slot grid, the page control, silver and gold, the result float "float_mc"
with frames 3 and 4, the panel background "bgMC" with frames 1 to 3); the inlay
panel "XiangQian_mc" (the equipment slot, its name, three socket tiles
"gem_tile_0" to 2, each with "gem_slot", "gem_lock", "gem_area" and "attrTf",
the rule button); the compose panel "HeCheng_mc" (two materials, the result,
their attributes, the cost, the compose button and its effects); the enchant
panel "FuMo_mc" (the gem slot, two rank clips of eleven frames, the values now
and after, two materials with their counts, the cost, the rule and enchant
buttons, the effect "resMc"); the rule popups "inlay_rule" and "fumoRule"; the
marks "glass_icon" and "equip_icon"."""
import functools
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIR = os.path.join(ROOT, "resources/movies/ui/dialog/goldFang/goldProof")
MARKS = os.path.join(ROOT, "resources/movies/ui/dialog/tiejiang/tiejiang/images")
K = kit.Kit()

SLOT = 72
STEP = 80
GRID_X, GRID_Y = 712, 186
BG_X, BG_Y = 60, 150

text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)
tab_clip = functools.partial(K.tab_clip, color=kit.BLUE, on_color=kit.ORANGE)


def slot_symbols():
    """An item slot: its frame, the icon's place "fit", the quality frame "di_mc"."""
    quality = {"name": "__gf_quality", "kind": "clip", "frameCount": 6, "children": [
        {"frames": i + 1, "shape": [kit.rrect(-2, -2, SLOT + 4, SLOT + 4, 10, None, line=kit.stroke(c, 4))]}
        for i, c in enumerate(kit.QUALITY)]}
    slot = {"name": "__gf_slot", "kind": "sprite", "children": [
        shape(kit.slot_items(SLOT), "back"),
        shape([kit.rect(6, 6, SLOT - 12, SLOT - 12, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__gf_quality", "visible": False},
        text("numTf", SLOT - 8, 20, "", 15, "#FFFFFF", "right", True, x=2, y=SLOT - 22)]}
    return [quality, slot]


def effect_clip(name, colour, frames=6):
    """A one-shot effect: growing rings."""
    return {"name": name, "kind": "clip", "frameCount": frames, "children": [
        {"frames": f, "shape": [kit.circle(0, 0, 16 + f * 10, None, line=kit.stroke(colour, 5, max(0.1, 1.0 - f * 0.12)))]}
        for f in range(1, frames + 1)]}


def float_clip():
    """The result float: 3 combined, 4 not combined."""
    words = {1: ("", "#FFFFFF"), 2: ("", "#FFFFFF"), 3: ("合成成功", "#7CE08A"), 4: ("合成失败", "#F08070")}
    kids = []
    for f, (w, c) in words.items():
        if not w:
            kids.append({"frames": f, "shape": [kit.rect(0, 0, 1, 1, "#000000", 0)]})
            continue
        kids.append(dict(kit.placement("symbol", K._symbol("__gf_float_%d" % f, [
            shape([kit.rrect(0, 0, 220, 56, 16, "#2A1A0C", 0.9, line=kit.stroke(kit.GOLD, 2))]),
            text(None, 220, 44, w, 30, c, bold=True, y=6)])), frames=f))
    return {"name": "__gf_float", "kind": "clip", "frameCount": 4, "children": kids}


def screen():
    tabs = [tab_clip("__gf_tab_%d" % i, label, 120, 44) for i, label in enumerate(["镶嵌", "合成", "附魔"])]
    strip = {"name": "__gf_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__gf_tab_%d" % i, "x": i * 126} for i in range(3)]}
    card = {"name": "__gf_tab_card", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 26, 26, "#000000", 0.0)], "fit"),
        {"name": "useSp", "symbol": "__gf_tab_level", "x": 16, "y": 37, "visible": False}]}
    level = {"name": "__gf_tab_level", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 48, 16, 5, "#1A1208", 0.9)]),
        text("text", 48, 16, "", 12, "#FFE070", "center", True)]}
    bag_tabs = []
    for i, label in enumerate(["一号位", "二号位", "三号位", "背包"]):
        extra = []
        if i < 3:
            extra.append({"name": "cardicon", "symbol": "__gf_tab_card", "x": 3, "y": 9, "visible": False})
            extra.append(text("nameTf", 84, 16, "未开启", 12, "#FFD070", y=46, visible=False))
        bag_tabs.append(tab_clip("__gf_bag_tab_%d" % i, label, 84, 44, extra, pad_left=30 if i < 3 else 0))
    bag_strip = {"name": "__gf_bag_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__gf_bag_tab_%d" % i, "x": i * 82} for i in range(4)]}
    flip = {"name": "__gf_flip", "kind": "sprite", "children": [
        K.button("prevBtn", "上一页", 90, 36, kit.BLUE),
        shape([kit.rrect(98, 2, 90, 32, 8, "#1A1208", line=kit.stroke(kit.GOLD, 1.5))]),
        text("pageTf", 90, 26, "1/1", 18, "#FFFFFF", bold=True, x=98, y=6),
        K.button("nextBtn", "下一页", 90, 36, kit.BLUE, x=196)]}
    # The background under the panels: 1 neutral, 2 compose and enchant, 3 inlay.
    bg = {"name": "__gf_bg", "kind": "clip", "frameCount": 3, "children": [
        {"frames": f, "shape": [kit.rrect(0, 0, 600, 440, 14, c, line=kit.stroke("#6A4A24", 2))]}
        for f, c in [(1, "#1C140C"), (2, "#16182A"), (3, "#1A1A10")]]}
    kids = [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("panelBg", 1080, 616, x=28, y=12, title_bar=False),
            K.title_plate("titlePlate", "炼金坊", x=490, y=4),
            {"name": "tablist", "symbol": "__gf_tabs", "x": BG_X, "y": 80},
            {"name": "bgMC", "symbol": "__gf_bg", "x": BG_X, "y": BG_Y},
            K.currency_box("coinBox", "coin", "coinValue", w=150, x=720, y=76, value=""),
            K.currency_box("goldBox", "gold", "goldValue", w=150, x=880, y=76, value=""),
            text("coinTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=760, y=80),
            text("goldTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=920, y=80),
            {"name": "tablist2", "symbol": "__gf_bag_tabs", "x": GRID_X - 6, "y": 114},
            shape([kit.rrect(GRID_X - 12, GRID_Y - 10, 4 * STEP + 14, 4 * STEP + 10, 12, "#1A1208",
                             line=kit.stroke("#6A4A24", 2))], "gridBg")]
    for i in range(16):
        kids.append({"name": "slot_%d" % i, "symbol": "__gf_slot",
                     "x": GRID_X + (i % 4) * STEP, "y": GRID_Y + (i // 4) * STEP})
    kids += [{"name": "flipPage", "symbol": "__gf_flip", "x": GRID_X + 10, "y": 526},
             {"name": "float_mc", "symbol": "__gf_float", "x": BG_X + 190, "y": BG_Y + 160, "visible": False},
             K.close_button("CloseBtn", x=1058, y=8)]
    ui = {"name": "goldF_ui", "kind": "sprite", "children": kids}
    return [ui, strip, bag_strip, card, level, flip, bg, float_clip()] + tabs + bag_tabs


def gem_tile():
    """One socket: the icon holder "gem_slot" (with "fit" and "di_mc"), the
    empty-socket picture "gem_area", the lock "gem_lock" and "attrTf"."""
    holder = {"name": "__gf_gem_slot", "kind": "sprite", "children": [
        shape([kit.rect(6, 6, SLOT - 12, SLOT - 12, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__gf_quality", "visible": False}]}
    area = {"name": "__gf_gem_area", "kind": "sprite", "children": [
        shape([kit.circle(SLOT / 2, SLOT / 2, SLOT / 2 - 4, "#0E1420", line=kit.stroke("#5A7AA0", 2.5)),
               kit.circle(SLOT / 2, SLOT / 2, SLOT / 2 - 14, None, line=kit.stroke("#3A5070", 1.5, 0.8))])]}
    tile = {"name": "__gf_gem_tile", "kind": "sprite", "children": [
        shape([kit.rrect(-8, -8, SLOT + 16, SLOT + 48, 12, "#141C28", line=kit.stroke("#4A6A90", 1.5))], "tileBg"),
        {"name": "gem_area", "symbol": "__gf_gem_area"},
        {"name": "gem_slot", "symbol": "__gf_gem_slot"},
        K.lock("gem_lock", 30, x=SLOT / 2 - 15, y=SLOT / 2 - 15),
        text("attrTf", SLOT + 40, 20, "", 14, "#7CE08A", "center", True, x=-20, y=SLOT + 8, visible=False)]}
    return [holder, area, tile]


def inlay_panel():
    kids = [K.panel("back", 600, 440, title="宝石镶嵌", tone="dark"),
            K.slot(None, SLOT + 8, x=260, y=66),
            {"name": "equip_slot", "symbol": "__gf_slot", "x": 264, "y": 70},
            text("nameTf", 300, 28, "", 20, "#FFE9A8", "center", True, html=True, x=150, y=150),
            text(None, 540, 22, "把宝石拖到开启的孔上镶嵌，点击已镶嵌的宝石取下", 15, "#C8B48A", x=30, y=390)]
    for i in range(3):
        kids.append({"name": "gem_tile_%d" % i, "symbol": "__gf_gem_tile", "x": 110 + i * 160, "y": 210})
    kids.append(K.button("ruleBtn", "规则", 100, 40, kit.BLUE, x=480, y=66))
    return [{"name": "XiangQian_mc", "kind": "sprite", "children": kids}]


def compose_panel():
    kids = [K.panel("back", 600, 440, title="宝石合成", tone="dark"),
            text("nameTf", 200, 24, "", 18, "#FFE9A8", "left", True, x=30, y=62)]
    for i, x in enumerate([90, 430]):
        kids += [K.slot(None, SLOT + 8, x=x - 4, y=116),
                 {"name": "sloton_%d" % i, "symbol": "__gf_slot", "x": x, "y": 120},
                 text("attrTf%d" % i, 170, 22, "", 16, "#7CE08A", "center", True, x=x - 49, y=204)]
    kids += [shape([kit.path([(186, 150), (250, 230), (258, 222)], kit.GOLD),
                    kit.path([(414, 150), (350, 230), (342, 222)], kit.GOLD)]),
             K.slot(None, SLOT + 8, x=256, y=226),
             {"name": "equip_slot", "symbol": "__gf_slot", "x": 260, "y": 230},
             text("attrTf", 200, 22, "", 17, "#FFE070", "center", True, x=196, y=312),
             text(None, 80, 24, "消耗", 17, "#C8B48A", "left", x=150, y=354),
             K.icon("moneyMc", "coin", 30, x=196, y=350),
             text("costTf", 120, 26, "x0", 18, "#FFFFFF", "left", True, x=232, y=352),
             K.button("composeBtn", "合成", 140, 50, kit.ORANGE, x=370, y=370),
             K.button("composeBtn1", "一键合成", 140, 50, kit.GREEN, x=60, y=370, visible=False),
             {"name": "complete_effect", "symbol": "__gf_done_fx", "x": 296, "y": 266, "visible": False},
             {"name": "hecheng_effect", "symbol": "__gf_merge_fx", "x": 296, "y": 266, "visible": False},
             {"name": "leftEff", "symbol": "__gf_side_fx", "x": 126, "y": 156, "visible": False},
             {"name": "rightEff", "symbol": "__gf_side_fx", "x": 466, "y": 156, "visible": False}]
    return [{"name": "HeCheng_mc", "kind": "sprite", "children": kids},
            effect_clip("__gf_done_fx", "#FFE070"), effect_clip("__gf_merge_fx", "#7CE08A", 8),
            effect_clip("__gf_side_fx", "#70C0FF")]


def rank_clip():
    """The enchant rank: frame n shows level n - 1 (eleven frames: 0 to 9 and
    the one past the top)."""
    kids = []
    for f in range(1, 12):
        lv = min(f - 1, 9)
        kids.append(dict(kit.placement("symbol", K._symbol("__gf_rank_%d" % f, [
            shape([kit.rrect(0, 0, 96, 34, 10, "#2A1A3C", line=kit.stroke("#B080FF", 2))]),
            text(None, 96, 26, "附魔 %d 级" % lv, 17, "#E8D0FF", bold=True, y=4)])), frames=f))
    return {"name": "__gf_rank", "kind": "clip", "frameCount": 11, "children": kids}


def enchant_panel():
    kids = [K.panel("back", 600, 440, title="宝石附魔", tone="dark"),
            K.slot(None, SLOT + 8, x=36, y=66),
            {"name": "equip_slot", "symbol": "__gf_slot", "x": 40, "y": 70},
            text("nameTf", 220, 28, "放入宝石", 20, "#FFE9A8", "left", True, x=130, y=76),
            K.button("ruleBtn", "规则", 100, 40, kit.BLUE, x=470, y=66),
            {"name": "rankT_0", "symbol": "__gf_rank", "x": 130, "y": 112},
            {"name": "rankT_1", "symbol": "__gf_rank", "x": 370, "y": 112},
            shape([kit.rrect(30, 156, 260, 120, 10, kit.PARCHMENT, line=kit.stroke("#9C7A48", 1.5)),
                   kit.rrect(310, 156, 260, 120, 10, kit.PARCHMENT, line=kit.stroke("#9C7A48", 1.5)),
                   kit.path([(292, 206), (306, 214), (292, 222)], kit.GOLD)], "addMc1"),
            text("dyTf1", 80, 22, "", 16, "#5B3A1F", "left", True, x=40, y=168),
            text("bnumTf1", 70, 22, "0", 16, "#3D1F0C", "left", True, x=124, y=168),
            text("BefumoNumTf", 80, 22, "", 16, "#2E7A3A", "left", True, x=196, y=168),
            text("bnameTf2", 90, 22, "附魔属性", 16, "#5B3A1F", "left", True, x=40, y=204),
            text("bnumTf2", 150, 22, "0", 16, "#6A2E9A", "left", True, x=130, y=204),
            text("dyTf2", 80, 22, "", 16, "#5B3A1F", "left", True, x=320, y=168),
            text("anumTf1", 70, 22, "0", 16, "#3D1F0C", "left", True, x=404, y=168),
            text("fumoNumTf", 80, 22, "(+0)", 16, "#2E7A3A", "left", True, x=476, y=168),
            text("bnameTf22", 90, 22, "附魔属性", 16, "#5B3A1F", "left", True, x=320, y=204),
            text("anumTf2", 150, 22, "0", 16, "#6A2E9A", "left", True, x=410, y=204),
            shape([kit.rect(0, 0, 1, 1, "#000000", 0)], "addMc2")]
    for i, x in enumerate([60, 250]):
        n = i + 1
        kids += [K.slot(None, 60, x=x - 4, y=292),
                 {"name": "slot_%d" % i, "symbol": "__gf_mat_slot", "x": x, "y": 296},
                 text("hasNumTf%d" % n, 40, 22, "0", 16, "#FFFFFF", "right", True, x=x + 64, y=318),
                 text("needNumTf%d" % n, 60, 22, "/0", 16, "#00FF33", "left", True, x=x + 104, y=318)]
    kids += [text(None, 60, 24, "消耗", 17, "#C8B48A", "left", x=40, y=384),
             K.icon("moneyMc", "coin", 30, x=86, y=380),
             text("costTf", 110, 26, "0", 18, "#FFFFFF", "left", True, x=122, y=382),
             K.button("fumoBtn", "附魔", 140, 50, kit.ORANGE, x=420, y=372),
             {"name": "resMc", "symbol": "__gf_res", "x": 375, "y": 207, "visible": False}]
    mat = {"name": "__gf_mat_slot", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 52, 52, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__gf_quality", "visible": False}]}
    res = {"name": "__gf_res", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 150, 40, 12, "#2A1A3C", 0.9, line=kit.stroke("#B080FF", 2))]),
        text(None, 150, 30, "附魔成功", 20, "#E8D0FF", bold=True, y=5)]}
    return [{"name": "FuMo_mc", "kind": "sprite", "children": kids}, rank_clip(), mat, res]


INLAY_RULES = ["1. 装备最多有三个镶嵌孔，未开启的孔需要在铁匠铺的打孔页开启。",
               "2. 把背包中的宝石拖到开启的孔上即可镶嵌。",
               "3. 同一件装备上同一种属性的宝石只能镶嵌一颗。",
               "4. 点击已镶嵌的宝石可以把它取下放回背包。"]
FUMO_RULES = ["1. 附魔可以提升宝石的基础属性并附加附魔属性。",
              "2. 每次附魔消耗铜币和两种材料，宝石最高附魔到9级。",
              "3. 镶嵌后附魔的宝石按附魔后的数值计算属性。"]


def rule_popup(name, title, rules):
    lines = [text(None, 570, 24, line, 15, "#3D1F0C", "left", x=0, y=i * 40) for i, line in enumerate(rules)]
    centent = {"name": "__gf_rule_text_" + name, "kind": "sprite", "children": lines}
    area = {"name": "__gf_rule_area_" + name, "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 600, 280, "#000000", 0.0)], "viewport"),
        {"name": "centent", "symbol": "__gf_rule_text_" + name, "x": 10, "y": 10}]}
    kids = [K.panel("bg", 640, 400, title=title, tone="light", x=-320, y=-200),
            {"name": "ruleArea", "symbol": "__gf_rule_area_" + name, "x": -300, "y": -130},
            K.close_button("CloseBtn", x=270, y=-196)]
    return [{"name": name, "kind": "sprite", "children": kids}, area, centent]


def main():
    os.makedirs(os.path.join(DIR, "images"), exist_ok=True)
    # The forge's marks: in use in a panel, worn by a team slot.
    for mark in ("glass_icon.png", "equip_icon.png"):
        shutil.copyfile(os.path.join(MARKS, mark), os.path.join(DIR, "images", mark))
    bitmaps = [{"name": "glass_icon", "kind": "bitmap", "file": "images/glass_icon.png"},
               {"name": "equip_icon", "kind": "bitmap", "file": "images/equip_icon.png"}]
    movie = K.movie(screen() + slot_symbols() + gem_tile() + inlay_panel() + compose_panel() + enchant_panel() +
                    rule_popup("inlay_rule", "镶嵌规则", INLAY_RULES) + rule_popup("fumoRule", "附魔规则", FUMO_RULES))
    movie["symbols"] = bitmaps + movie["symbols"]
    kit.write_movie(os.path.join(DIR, "movie.json"), movie)


if __name__ == "__main__":
    main()
