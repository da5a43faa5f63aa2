#!/usr/bin/env python3
"""Writes the placeholder art of the campaign screen:
resources/movies/ui/dialog/normalRaid/normalRaid/movie.json (packed by
moviepack into ui/dialog/normalRaid/normalRaid.vmv).

Symbols: the screen "NormalRaid_ui" (tabs, chapter drop-down, map area, star
box, close button), one chapter map "raid_map_<n>" per chapter with its stage
cells "raid_cell_<i>", the cell art, the current-stage highlight
"selraid_effect", the two stage detail panels "raidnormal_mc" and
"raidBoss_mc", the drop-down row "selectBox", and the role bar "roleUI" (the
town's role bar without its function menu, its centre showing silver, gold
and vigour) with the fight-power digits "fight_num_mc"."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/normalRaid/normalRaid/movie.json")

CHAPTER_CELLS = {1: 6, 2: 6, 3: 4}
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


def rect(x, y, w, h, fill, alpha=1.0):
    return {"shape": [{"type": "rect", "x": x, "y": y, "width": w, "height": h, "fill": fill, "fillAlpha": alpha}]}


def star(name, x, y):
    pts = []
    import math
    for i in range(10):
        r = 11 if i % 2 == 0 else 5
        a = -math.pi / 2 + i * math.pi / 5
        pts.append([round(r * math.cos(a), 2), round(r * math.sin(a), 2)])
    return {"name": name, "shape": [{"type": "path", "points": pts, "fill": "#FFD020"}], "x": x, "y": y}


def digit_clip():
    return {"name": "__raid_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 22, 30, str((f % 10)), size=24, colour="#FFF0A0"), frames=f) for f in range(1, 11)]}


# A locked cell's gray copy is drawn from the cell's own top-left bounds and
# placed at (-92, 0): the cell spans x -92..92 from y 0 (its clear backdrop
# "cellBg" marks the extent), with the stage picture centred on x 0 and the
# stage number on its right (the tile sets the first digit's x to 30, or 19
# for two digits).
CELL_LEFT, CELL_WIDTH = -92, 184


def stage_picture(sky, hill, ground, emblem=None):
    """A stage's picture on the map: a framed little landscape (130 x 110)."""
    items = [kit.rrect(0, 0, 130, 110, 12, "#4A3018", line=kit.stroke(kit.GOLD, 2)), kit.rrect(5, 5, 120, 100, 9, sky),
             kit.path([(5, 70), (40, 40), (70, 62), (100, 34), (125, 58), (125, 105), (5, 105)], hill),
             kit.rrect(5, 80, 120, 25, 9, ground)]
    if emblem:
        items.append(kit.path(kit.star_points(18, 8, 5, 65, 42), emblem, line=kit.stroke("#3A1A0A", 1.5)))
    return items


def cell():
    return {"name": "raid_cell", "kind": "sprite", "children": [
        dict(rect(CELL_LEFT, 0, CELL_WIDTH, 162, "#000000", 0.0), name="cellBg"),
        KIT.slot("raid_mc", 110, w=130, h=110, x=-65, y=24),
        {"name": "iconMc", "symbol": "__raid_icon", "x": -65, "y": 24},
        {"name": "num_0", "symbol": "__raid_digit", "x": 30, "y": 60},
        {"name": "num_1", "symbol": "__raid_digit", "x": 41, "y": 60},
        {"name": "avatar", "symbol": "__raid_avatar", "x": -45, "y": 34, "visible": False},
        {"name": "name_mc", "symbol": "__raid_name", "x": -65, "y": 136},
        star("star_0", -30, 14), star("star_1", 0, 11), star("star_2", 30, 14),
        box("strategyBtn", 40, 24, "#886633", "攻略", x=20, y=108),
    ]}


def map_symbol(chapter, cells):
    children = [dict(rect(0, 0, 1400, 420, ["#2E4A2E", "#4A3A28", "#283A4E"][(chapter - 1) % 3]))]
    children.append(text("chapterLabel", 300, 30, "第%d章" % chapter, size=22, colour="#E0E0C0", align="left", x=20, y=10))
    for i in range(cells):
        children.append({"name": "raid_cell_%d" % i, "symbol": "raid_cell",
                         "x": 60 + i * 200 - CELL_LEFT, "y": 70 + (i % 2) * 120})
    return {"name": "raid_map_%d" % chapter, "kind": "sprite", "children": children}


def panel(name, boss):
    kids = [
        KIT.panel("DragSp", 620, 420, title_bar=True, tone="dark"),
        text("titleTf", 300, 30, "", size=22, colour="#FFE080", x=160, y=20),
        text("descTf", 360, 80, "", size=14, colour="#E0E0E0", align="left", x=220, y=70),
        text("costLabel", 80, 22, "体力", size=14, align="left", x=220, y=160),
        text("costTf", 60, 22, "", size=14, colour="#80FF80", align="left", x=280, y=160),
        text("leftTimes", 80, 22, "次数", size=14, align="left", x=360, y=160),
        text("levelTf", 80, 22, "", size=14, colour="#80FF80", align="left", x=420, y=160),
        text("numLabel", 80, 22, "扫荡", size=14, align="left", x=220, y=190),
        text("numTf", 60, 22, "", size=14, colour="#80FF80", align="left", x=280, y=190),
        star("s0", 250, 240), star("s1", 285, 240), star("s2", 320, 240),
    ]
    for i in range(6):
        kids.append({"name": "item%d" % i, "symbol": "__raid_slot", "x": 40 + i * 92, "y": 270})
    kids += [
        box("challengeBtn", 120, 44, "#AA4433", "挑战", x=470, y=360),
        box("sweepBtn", 100, 40, "#447744", "扫荡", x=40, y=362),
        box("sweepMoreBtn", 120, 40, "#447744", "扫荡多次", x=160, y=362),
        box("addBtn", 36, 30, "#886633", "+", x=510, y=156),
        box("CloseBtn", 44, 36, "#884444", "X", x=570, y=4),
    ]
    if boss:
        kids.append({"name": "avatar_mc", "kind": None} if False else box("avatar_mc", 150, 150, "#664444", "首领", x=40, y=70))
        kids.append(box("NGCBtn", 90, 36, "#886633", "攻略", x=340, y=362))
    else:
        kids.append(box("stageArt", 150, 150, "#446644", "关卡", x=40, y=70))
    return {"name": name, "kind": "sprite", "children": kids}


def role_bar():
    """The role bar's art as the town's role bar reads it: head "iconMc",
    "levelTf", "nameTf", VIP digits "vipMc", "expTf" and the bar "hpMc",
    fight power "fight_pos", the skill and mission buttons, "guidMc", and the
    centre "center_mc" with the silver, gold and vigour boxes (the vigour's
    "addEngBtn" buys vigour)."""
    def shape(name, items, **kw):
        d = {"name": name, "shape": items}
        d.update(kw)
        return d

    def button(name, label, colour, dot=False):
        kids = [box("face", 56, 36, colour, " "), text(None, 56, 24, label, size=15, y=6)]
        if dot:
            kids.append({"name": "notifyMc", "shape": [{"type": "circle", "x": 0, "y": 0, "radius": 8,
                                                        "fill": "#E02020"}], "x": 50, "y": 6})
        return {"name": name, "kind": "sprite", "children": kids}

    def currency(name, colour, field, add):
        return {"name": name, "kind": "sprite", "children": [
            dict(rect(0, 0, 150, 30, "#1E2A3A", 0.9)),
            {"shape": [{"type": "circle", "x": 16, "y": 15, "radius": 11, "fill": colour}]},
            text(field, 86, 24, "0", size=16, align="left", x=32, y=4),
            {"name": add, "symbol": "__raid_role_add", "x": 122, "y": 2}]}

    vip_digit = {"name": "__raid_role_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 16, 22, str(d), size=18, colour="#FFE066", align="left"), frames=d + 1) for d in range(10)]}
    fight_digit = {"name": "fight_num_mc", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 22, 24, str(d % 10), size=20, colour="#FF9933", align="left"), frames=d) for d in range(1, 11)]}
    bar = {"name": "__raid_role_bar", "kind": "sprite", "children": [
        shape("bgShape", [{"type": "roundRect", "x": 0, "y": 0, "width": 420, "height": 100, "radius": 12,
                           "fill": "#14304A", "fillAlpha": 0.88, "line": {"thickness": 2, "color": "#88AACC"}}]),
        {"name": "iconMc", "symbol": "__raid_role_head", "x": 8, "y": 8},
        shape("guidMc", [{"type": "rect", "x": 0, "y": 0, "width": 92, "height": 92,
                          "line": {"thickness": 2, "color": "#FFE066", "alpha": 0.6}}], x=4, y=4),
        shape("lvBg", [{"type": "circle", "x": 20, "y": 84, "radius": 16, "fill": "#2060A0"}]),
        text("levelTf", 32, 22, "1", size=16, x=4, y=73),
        dict(text("nameTf", 190, 26, "", size=18, align="left", x=100, y=8)),
        {"name": "vipMc", "symbol": "__raid_role_vip", "x": 300, "y": 8},
        text("expTf", 180, 20, "", size=13, colour="#DDEEFF", align="left", x=100, y=38),
        shape("hpBg", [{"type": "rect", "x": 0, "y": 0, "width": 180, "height": 8, "fill": "#333333"}], x=100, y=60),
        shape("hpMc", [{"type": "rect", "x": 0, "y": 0, "width": 180, "height": 8, "fill": "#F0C020"}], x=100, y=60),
        text(None, 40, 22, "战力", size=14, colour="#FF9933", align="left", x=100, y=72),
        {"name": "fight_pos", "symbol": "__raid_empty", "x": 140, "y": 70},
        {"name": "skillBtn", "symbol": "__raid_role_skill", "x": 300, "y": 56},
        {"name": "missionBtn", "symbol": "__raid_role_mission", "x": 360, "y": 56},
        {"name": "center_mc", "symbol": "__raid_role_center", "x": 430, "y": 0},
    ]}
    for child in bar["children"]:
        if child.get("text") and child.get("name") in ("nameTf", "expTf"):
            child["text"]["html"] = True
    return [
        bar, vip_digit, fight_digit,
        {"name": "__raid_role_head", "kind": "sprite", "children": [box("frame", 84, 84, "#C08040", "头像")]},
        {"name": "__raid_role_vip", "kind": "sprite", "children": [
            dict(rect(0, 0, 72, 26, "#7A2C8C")), text(None, 36, 24, "VIP", size=15, colour="#FFE066", align="left", x=4, y=2),
            {"name": "rankT_0", "symbol": "__raid_role_digit", "x": 38, "y": 2},
            {"name": "rankT_1", "symbol": "__raid_role_digit", "x": 52, "y": 2}]},
        button("__raid_role_skill", "技能", "#3F7FBF"),
        button("__raid_role_mission", "任务", "#BF7F3F", dot=True),
        {"name": "__raid_role_add", "kind": "sprite", "children": [
            box("face", 26, 26, "#3FA04F", " "), text(None, 26, 26, "+", size=20)]},
        currency("__raid_role_coin", "#E0C060", "coinTf", "addCoinBtn"),
        currency("__raid_role_gold", "#FFD700", "goldTf", "addGoldBtn"),
        currency("__raid_role_eng", "#60C0FF", "engTf", "addEngBtn"),
        {"name": "__raid_role_center", "kind": "sprite", "children": [
            {"name": "coin_mc", "symbol": "__raid_role_coin", "x": 0, "y": 6},
            {"name": "gold_mc", "symbol": "__raid_role_gold", "x": 160, "y": 6},
            {"name": "eng_mc", "symbol": "__raid_role_eng", "x": 320, "y": 6},
            text(None, 150, 20, "银两 · 元宝 · 体力", size=12, colour="#A0B0C0", align="left", x=4, y=40)]},
    ]


def screen():
    menu = {"name": "__raid_menu", "kind": "sprite", "children": [
        box("titleBg", 220, 300, "#202020", "章节列表", y=40),
        text("title", 160, 30, "", size=18, colour="#FFE080"),
        box("selectBtn", 50, 30, "#556677", "章节", x=170),
        {"name": "scrollArea", "symbol": "__raid_menu_area", "y": 44},
    ]}
    menu_area = {"name": "__raid_menu_area", "kind": "sprite", "children": [
        box("maskArea", 220, 290, "#303030", " "),
        {"name": "content", "symbol": "__raid_menu_content"},
    ]}
    menu_content = {"name": "__raid_menu_content", "kind": "sprite", "children": [box("pos", 200, 40, "#404040", "pos")]}
    map_area = {"name": "__raid_map_area", "kind": "sprite", "children": [
        {"name": "raidMapArea", "symbol": "__raid_viewport"},
    ]}
    viewport = {"name": "__raid_viewport", "kind": "sprite", "children": [
        dict(rect(0, 0, 1000, 420, "#101820"), name="maskArea"),
        {"name": "content_mc", "symbol": "__raid_content"},
    ]}
    content = {"name": "__raid_content", "kind": "sprite", "children": []}
    tabs = {"name": "__raid_tabs", "kind": "sprite", "children": [
        {"name": "tab_0", "symbol": "__raid_tab_normal"}, {"name": "tab_1", "symbol": "__raid_tab_elite", "x": 130}]}
    def tab_clip(name, label):
        return {"name": name, "kind": "clip", "frameCount": 3, "children": [
            dict(box("bg", 120, 40, "#445566", label), frames=[1, 2]),
            dict(box("bgOn", 120, 40, "#CC8833", label), frames=3)]}
    award = {"name": "__raid_award", "kind": "clip", "frameCount": 2, "children": [
        box("chest", 70, 60, "#AA8822", "星级奖励"),
        {"name": "notifyMc", "shape": [{"type": "circle", "x": 64, "y": 4, "radius": 8, "fill": "#FF2020"}]}]}
    flip = {"name": "__raid_flip", "kind": "sprite", "children": [
        box("prevBtn", 40, 30, "#555555", "<"), text("pageTf", 60, 30, "", x=44), box("nextBtn", 40, 30, "#555555", ">", x=108)]}
    ui = {"name": "NormalRaid_ui", "kind": "sprite", "children": [
        dict(rect(0, 0, 1136, 640, "#18222C")),
        text("screenTitle", 120, 36, "副本", size=28, colour="#FFE080", x=930, y=8),
        {"name": "roleUI", "symbol": "__raid_role_bar", "x": 0, "y": 0},
        {"name": "tablist", "symbol": "__raid_tabs", "x": 440, "y": 98},
        {"name": "menu_mc", "symbol": "__raid_menu", "x": 760, "y": 98},
        {"name": "raid_map", "symbol": "__raid_map_area", "x": 68, "y": 140},
        {"name": "award_box", "symbol": "__raid_award", "x": 20, "y": 660},
        {"name": "flipPage", "symbol": "__raid_flip", "x": 500, "y": 580},
        box("CloseBtn", 60, 40, "#884444", "X", x=1066, y=6),
    ]}
    return [ui, menu, menu_area, menu_content, map_area, viewport, content, tabs,
            tab_clip("__raid_tab_normal", "普通"), tab_clip("__raid_tab_elite", "精英"), award, flip]


def main():
    symbols = screen()
    symbols += role_bar()
    symbols += [
        digit_clip(),
        {"name": "__raid_icon", "kind": "clip", "frameCount": 2, "children": [
            {"name": "normal", "shape": stage_picture("#8FC8EA", "#5E9A5A", "#7FB069"), "frames": 1},
            {"name": "elite", "shape": stage_picture("#6A4A8A", "#4A3A6A", "#5A4A5A", "#F0C040"), "frames": 2}]},
        {"name": "__raid_avatar", "kind": "sprite", "children": [box("frame", 90, 90, "#664444", "首领"),
                                                                  {"name": "mc", "symbol": "__raid_empty"}]},
        {"name": "__raid_empty", "kind": "sprite", "children": []},
        {"name": "__raid_name", "kind": "sprite", "children": [
            dict(rect(0, 0, 130, 26, "#000000", 0.6)), text("nameTf", 130, 26, "", size=14, colour="#FFFFFF")]},
        {"name": "__raid_slot", "kind": "sprite", "children": [box("icon", 80, 80, "#806040", "奖励"),
                                                                text("nameTf", 90, 20, "", size=12, y=82, x=-5)]},
        cell(),
        {"name": "selraid_effect", "kind": "clip", "frameCount": 8, "children": [
            dict({"shape": [{"type": "circle", "x": 0, "y": 0, "radius": 40 + 3 * f,
                             "line": {"thickness": 4, "color": "#FFFF80", "alpha": 0.9}}]}, frames=f + 1)
            for f in range(8)]},
        panel("raidnormal_mc", False),
        panel("raidBoss_mc", True),
        {"name": "selectBox", "kind": "sprite", "children": [box("chapterBg", 200, 38, "#404850", " "),
                                                              text("chapterTf", 200, 30, "", size=16, y=4)]},
    ]
    symbols += [map_symbol(c, n) for c, n in CHAPTER_CELLS.items()]
    for s in symbols:
        for ch in s.get("children", []):
            if ch.get("name") is None:
                ch.pop("name", None)
    movie = {"format": "velmora-movie", "version": 1, "symbols": symbols}
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(KIT.redraw(movie), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
