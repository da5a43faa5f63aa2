#!/usr/bin/env python3
"""Writes the placeholder art of the campaign's popups, each packed by moviepack:

- ui/dialog/RaidMap/fightersweep: the sweep log "FighterSweep_ui" with its
  log area "inputArea" (scroll window "maskArea", template row "roundSp",
  end row "over_sp");
- ui/dialog/RaidMap/fullStar: the star-prize ladder "FullStar_ui" (star
  total "progressTf", list window "BoxArea" holding "content_mc" with the
  row marks "box_0"/"box_1") and its row "bxPrizeItem";
- ui/dialog/strategy/strategy: the boss stage's recorded fights
  "boss_strategy_ui" (rows "slot_0".."slot_3", empty notice "tips_icon") and
  a fighter's recommendation "card_strategy_ui"."""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
KIT = kit.Kit()


def box(name, w, h, colour, label=None, **kw):
    p = {"name": name, "placeholder": {"width": w, "height": h, "color": colour, "label": label or name}}
    p.update(kw)
    return p


def text(name, w, h, t="", size=16, colour="#FFFFFF", align="center", **kw):
    p = {"name": name, "text": {"width": w, "height": h, "text": t,
                                "format": {"size": size, "color": colour, "align": align, "bold": False}}}
    p.update(kw)
    return p


def rect(x, y, w, h, fill, alpha=1.0, **kw):
    p = {"shape": [{"type": "rect", "x": x, "y": y, "width": w, "height": h, "fill": fill, "fillAlpha": alpha}]}
    p.update(kw)
    return p


def star(name, x, y, r=11):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append([round(rr * math.cos(a), 2), round(rr * math.sin(a), 2)])
    return {"name": name, "shape": [{"type": "path", "points": pts, "fill": "#FFD020"}], "x": x, "y": y}


def item_slot(name):
    # An item label: the quality frame stands in as a labelled box, "fit"
    # marks where the icon goes, "nameTf" carries the item's name.
    return {"name": name, "kind": "sprite", "children": [
        box("slotBg", 56, 56, "#806040", "奖励"),
        rect(4, 4, 48, 48, "#000000", 0.0, name="fit"),
        text("nameTf", 80, 18, "", size=13, y=57, x=-12),
    ]}


def write(path, symbols):
    for s in symbols:
        for ch in s.get("children", []):
            if ch.get("name") is None:
                ch.pop("name", None)
    out = os.path.join(ROOT, "resources/movies", path, "movie.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(KIT.redraw({"format": "velmora-movie", "version": 1, "symbols": symbols}), f, ensure_ascii=False, indent=1)
        f.write("\n")
    KIT.symbols = {}  # each movie carries only the kit symbols it uses


def sweep():
    row = {"name": "roundSp", "kind": "sprite", "children": [
        rect(0, 0, 540, 76, "#2A3440"),
        text("roundLabel", 30, 24, "第", size=16, colour="#FFE080", x=4, y=24),
        text("roundTf", 30, 24, "", size=18, colour="#FFE080", x=30, y=24),
        text("roundLabel2", 30, 24, "战", size=16, colour="#FFE080", x=58, y=24),
    ]}
    for i in range(5):
        row["children"].append({"name": "item%d" % i, "symbol": "__sweep_slot", "x": 100 + i * 88, "y": 4})
        # the count inside the slot's bottom-right corner
        row["children"].append(text("numTf%d" % i, 52, 18, "", size=14, colour="#FFFFFF", align="right",
                                    x=100 + i * 88, y=40))
    over = {"name": "__sweep_over", "kind": "sprite", "children": [
        rect(0, 0, 540, 40, "#3A2A20"),
        text("overTf", 540, 30, "扫荡结束", size=20, colour="#FFB040", y=6),
    ]}
    area = {"name": "__sweep_area", "kind": "sprite", "children": [
        rect(0, 0, 560, 320, "#101820", name="maskArea"),
        {"name": "roundSp", "symbol": "roundSp", "x": 10, "y": 0},
        {"name": "over_sp", "symbol": "__sweep_over", "x": 10, "y": 80},
    ]}
    ui = {"name": "FighterSweep_ui", "kind": "sprite", "children": [
        KIT.panel("DragSp", 600, 420, title_bar=False),
        {"name": "titlePlate", "shape": kit.title_plate_items(220, 48), "x": 190, "y": -14},
        text("titleTf", 600, 36, "扫荡", size=26, colour="#FFE9A8", y=-8),
        {"name": "inputArea", "symbol": "__sweep_area", "x": 20, "y": 60},
        box("CloseBtn", 44, 36, "#884444", "X", x=550, y=4),
        text("tipTf", 600, 24, "关闭即停止扫荡", size=14, colour="#C0C0C0", y=388),
    ]}
    write("ui/dialog/RaidMap/fightersweep", [ui, area, row, over, item_slot("__sweep_slot")])


def full_star():
    row = {"name": "bxPrizeItem", "kind": "sprite", "children": [
        rect(0, 0, 580, 92, "#2A3440"),
        text("starLabel", 60, 24, "星数", size=14, colour="#C0C0C0", x=6, y=10),
        text("starTf", 60, 30, "", size=22, colour="#FFD020", x=6, y=36),
        star("starMark", 90, 50, 14),
        box("uncomplete_sp", 100, 40, "#555555", "未达成", x=466, y=26),
        box("getawardBtn", 100, 40, "#AA6622", "领取", x=466, y=26),
        box("isGot_sp", 100, 40, "#336633", "已领取", x=466, y=26),
    ]}
    for i in range(4):
        row["children"].append({"name": "slot_%d" % i, "symbol": "__star_slot", "x": 120 + i * 100, "y": 6})
        row["children"].append(text("nameTf_%d" % i, 40, 18, "", size=12, colour="#80FF80", align="left",
                                    x=120 + i * 100 + 58, y=42))
    content = {"name": "__star_content", "kind": "sprite", "children": [
        box("box_0", 580, 92, "#333333", "box_0", x=0, y=0),
        box("box_1", 580, 92, "#333333", "box_1", x=0, y=100),
    ]}
    area = {"name": "__star_area", "kind": "sprite", "children": [
        rect(0, 0, 590, 330, "#101820", name="maskArea"),
        {"name": "content_mc", "symbol": "__star_content"},
    ]}
    ui = {"name": "FullStar_ui", "kind": "sprite", "children": [
        box("DragSp", 640, 440, "#302820", " "),
        text("titleTf", 640, 36, "星级奖励", size=26, colour="#FFE080", y=8),
        text("progressLabel", 120, 24, "当前星数：", size=16, colour="#E0E0E0", align="right", x=180, y=54),
        text("progressTf", 100, 24, "", size=18, colour="#FFD020", align="left", x=304, y=52),
        {"name": "BoxArea", "symbol": "__star_area", "x": 25, "y": 90},
        box("CloseBtn", 44, 36, "#884444", "X", x=590, y=4),
    ]}
    write("ui/dialog/RaidMap/fullStar", [ui, area, content, row, item_slot("__star_slot")])


def strategy():
    boss_row = {"name": "__strategy_row", "kind": "sprite", "children": [
        rect(0, 0, 540, 70, "#2A3440"),
        box("first_icon", 56, 40, "#AA3333", "首通", x=6, y=15),
        text("nameTf", 160, 26, "", size=18, colour="#FFFFFF", align="left", x=70, y=8),
        text("levelTf", 100, 22, "", size=14, colour="#80FF80", align="left", x=70, y=38),
        star("star_0", 270, 35), star("star_1", 300, 35), star("star_2", 330, 35),
        box("checkBtn", 100, 40, "#447744", "查看", x=420, y=15),
    ]}
    boss = {"name": "boss_strategy_ui", "kind": "sprite", "children": [
        box("DragSp", 600, 400, "#203040", " "),
        text("titleTf", 600, 36, "攻略", size=26, colour="#FFE080", y=8),
        text("tips_icon", 600, 30, "暂无攻略", size=20, colour="#C0C0C0", y=180),
        box("CloseBtn", 44, 36, "#884444", "X", x=550, y=4),
    ]}
    for i in range(4):
        boss["children"].append({"name": "slot_%d" % i, "symbol": "__strategy_row", "x": 30, "y": 60 + i * 80})
    # One frame per attribute code (the ability's type), labelled by name.
    names = {34: "攻击", 35: "防御", 36: "生命", 38: "速度", 40: "命中", 42: "闪避", 48: "暴击", 50: "韧性"}
    type_clip = {"name": "__strategy_type", "kind": "clip", "frameCount": 60, "children": [
        dict(box("kind", 70, 26, "#445566", names.get(f, "属性%d" % f)), frames=f) for f in range(1, 61)]}
    bar = {"name": "__strategy_bar", "kind": "sprite", "children": [
        {"name": "type", "symbol": "__strategy_type"}]}
    for j in range(5):
        bar["children"].append(star("star_%d" % j, 90 + j * 26, 13, 10))
    skill = {"name": "__strategy_skill", "kind": "sprite", "children": [
        {"name": "icon", "symbol": "__strategy_icon"},
        text("nameTf", 80, 18, "", size=12, y=58, x=-12),
    ]}
    icon = {"name": "__strategy_icon", "kind": "sprite", "children": [
        box("fit", 56, 56, "#665588", "技能")]}
    card = {"name": "card_strategy_ui", "kind": "sprite", "children": [
        box("DragSp", 640, 440, "#203040", " "),
        text("titleTf", 640, 36, "推荐", size=26, colour="#FFE080", y=8),
        box("avatar", 160, 200, "#664444", "武将", x=30, y=60),
        text("nameTf", 400, 28, "", size=18, colour="#FFE080", align="left", x=210, y=60),
        text("contentTf", 400, 80, "", size=14, colour="#E0E0E0", align="left", x=210, y=94),
        box("CloseBtn", 44, 36, "#884444", "X", x=590, y=4),
    ]}
    for i in range(4):
        card["children"].append({"name": "starbar_%d" % i, "symbol": "__strategy_bar", "x": 210, "y": 180 + i * 32})
    for i in range(6):
        card["children"].append({"name": "slot_%d" % i, "symbol": "__strategy_skill", "x": 40 + i * 96, "y": 330})
    write("ui/dialog/strategy/strategy", [boss, boss_row, card, type_clip, bar, skill, icon])


def main():
    sweep()
    full_star()
    strategy()


if __name__ == "__main__":
    main()
