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
import math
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


def star(name, x, y, size=24):
    """An earned star mark (the kit's), centred on (x, y)."""
    return {"name": name, "shape": kit.moved(kit.star_items(size, True), -size / 2, -size / 2), "x": x, "y": y}


def digit_clip():
    return {"name": "__raid_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 22, 30, str((f % 10)), size=24, colour="#FFF0A0"), frames=f) for f in range(1, 11)]}


# A locked cell's gray copy is drawn from the cell's own top-left bounds and
# placed at (-92, 0): the cell spans x -92..92 from y 0 (its clear backdrop
# "cellBg" marks the extent), with the stage picture centred on x 0 and the
# stage number on its right (the tile sets the first digit's x to 30, or 19
# for two digits).
CELL_LEFT, CELL_WIDTH = -92, 184


def stage_picture(sky, hill, ground, elite=False):
    """A stage's picture on the map: a framed little landscape (130 x 110) with
    a fort on its hill and the stage kind's emblem in its top-left corner: a
    blue badge with a sword for a normal stage, a red one with a crown for an
    elite stage."""
    items = [kit.rrect(0, 0, 130, 110, 12, "#4A3018", line=kit.stroke(kit.GOLD, 2)), kit.rrect(5, 5, 120, 100, 9, sky),
             kit.path([(5, 70), (40, 40), (70, 62), (100, 34), (125, 58), (125, 105), (5, 105)], hill),
             kit.rrect(5, 80, 120, 25, 9, ground),
             kit.path([(78, 52), (78, 36), (84, 36), (84, 41), (89, 41), (89, 36), (95, 36), (95, 52)], "#8A7A6A",
                      line=kit.stroke("#3A2A1A", 1)),
             kit.path([(86, 36), (86, 22), (97, 26), (86, 30)], "#C0463A" if not elite else "#F0C040")]
    if elite:
        items += [kit.circle(20, 20, 15, "#A0302A", line=kit.stroke(kit.GOLD, 2)),
                  kit.path([(11, 26), (11, 15), (16, 20), (20, 12), (24, 20), (29, 15), (29, 26)], kit.GOLD)]
    else:
        items += [kit.circle(20, 20, 15, "#2F5D9A", line=kit.stroke(kit.GOLD, 2)),
                  kit.path([(26, 11), (29, 14), (17, 26), (19, 28), (16, 30), (14, 28), (12, 30), (10, 28), (12, 26),
                            (10, 24), (13, 22), (14, 23)], "#E8EEF4")]
    # the icon clip's origin is at (35, 35): the current stage's highlight is
    # centred there, so the picture is centred there too
    return kit.moved(items, -30, -20)


def empty_stars(xs_ys, size=24):
    """The three star marks of a stage before any is earned (the kit's empty
    star), under the earned gold stars."""
    return {"name": "starMarks", "shape": [i for x, y in xs_ys
                                           for i in kit.moved(kit.star_items(size, False), x - size / 2, y - size / 2)]}


def cell():
    return {"name": "raid_cell", "kind": "sprite", "children": [
        dict(rect(CELL_LEFT, 0, CELL_WIDTH, 162, "#000000", 0.0), name="cellBg"),
        KIT.slot("raid_mc", 110, w=130, h=110, x=-65, y=24),
        {"name": "iconMc", "symbol": "__raid_icon", "x": -35, "y": 44},
        {"name": "num_0", "symbol": "__raid_digit", "x": 30, "y": 60},
        {"name": "num_1", "symbol": "__raid_digit", "x": 41, "y": 60},
        {"name": "avatar", "symbol": "__raid_avatar", "x": -45, "y": 34, "visible": False},
        {"name": "name_mc", "symbol": "__raid_name", "x": -65, "y": 136},
        empty_stars([(-30, 14), (0, 11), (30, 14)]),
        star("star_0", -30, 14), star("star_1", 0, 11), star("star_2", 30, 14),
        box("strategyBtn", 40, 24, "#886633", "攻略", x=20, y=108),
    ]}


MAP_W, MAP_H = 1400, 420
MAP_TINTS = ["#6E9A4E", "#A08A58", "#5E86A0"]


def cell_centre(i):
    """Where stage i's picture sits on its chapter map."""
    return 60 + i * 200 - CELL_LEFT, 70 + (i % 2) * 120 + 79


def road_items(points, width):
    """A road along a polyline: one outline of quads and round joints."""
    outlines = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        outlines.append([(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)])
    for x, y in points:
        outlines.append(kit.circle_pts(x, y, width / 2, 12))
    return outlines


def map_scenery(chapter, cells):
    """A chapter map: sky and far mountains at its top, meadows, a river, trees
    and rocks, and a road with stepping marks joining the stages in order."""
    tint = MAP_TINTS[(chapter - 1) % len(MAP_TINTS)]
    items = [kit.rect(0, 0, MAP_W, MAP_H, tint), kit.rect(0, 0, MAP_W, 64, "#A8D0E8"),
             kit.path([(0, 70), (90, 26), (170, 58), (260, 14), (380, 60), (470, 30), (560, 62), (680, 18), (790, 58),
                       (900, 28), (1010, 60), (1120, 20), (1240, 56), (1330, 30), (1400, 50), (1400, 86), (0, 86)],
                      kit.shade(tint, -0.3)),
             kit.path([(0, 86), (120, 60), (300, 82), (520, 58), (760, 84), (980, 62), (1200, 84), (1400, 66), (1400, 100),
                       (0, 100)], kit.shade(tint, -0.12))]
    # lighter meadow patches
    patches = [[(x + r * math.cos(a * math.pi / 7), y + r * 0.4 * math.sin(a * math.pi / 7)) for a in range(14)]
               for x, y, r in [(90, 396, 70), (260, 118, 60), (470, 400, 80), (700, 116, 64), (900, 398, 72),
                               (1120, 120, 60), (1300, 396, 70)]]
    items.append(kit.contours(patches, kit.shade(tint, 0.07)))
    # a river winding down the map between the third and fourth stages
    items.append(kit.path([(760, 86), (790, 86), (770, 180), (810, 260), (780, 340), (800, 420), (740, 420), (752, 340),
                           (778, 262), (738, 180)], "#5AA0D0", line=kit.stroke("#3A7AA8", 2)))
    centres = [cell_centre(i) for i in range(cells)]
    road = [(-20, centres[0][1])] + centres + [(MAP_W + 20, centres[-1][1])]
    items.append(kit.contours(road_items(road, 30), "#B89A64"))
    items.append(kit.contours(road_items(road, 20), "#D8BC84"))
    # stepping marks along the road between neighbouring stages
    marks = []
    for (x0, y0), (x1, y1) in zip(centres, centres[1:]):
        for k in range(1, 6):
            t = k / 6.0
            marks.append(kit.circle_pts(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 3.5, 8))
    if marks:
        items.append(kit.contours(marks, "#8A6A3A"))
    # trees and rocks away from the stages and the road
    trees = []
    for i in range(cells + 1):
        x, _ = cell_centre(i)
        top = i % 2 == 1
        y = 124 if top else 372
        trees.append((x - 8, y, 22))
        trees.append((x + 26, y + 14, 16))
    trunks = [[(x - 3, y + r * 0.6), (x + 3, y + r * 0.6), (x + 3, y + r * 1.3), (x - 3, y + r * 1.3)] for x, y, r in trees]
    items.append(kit.contours(trunks, "#5A3A1E"))
    items.append(kit.contours([kit.circle_pts(x, y, r, 14) for x, y, r in trees], "#2F6A34", line=kit.stroke("#1E4A22", 1.5)))
    items.append(kit.contours([kit.circle_pts(x - r * 0.3, y - r * 0.35, r * 0.4, 10) for x, y, r in trees], "#4E8E4A"))
    return items


def map_symbol(chapter, cells):
    children = [{"name": "scenery", "shape": map_scenery(chapter, cells)},
                {"name": "labelPlate", "shape": [kit.rrect(12, 8, 118, 36, 10, kit.WOOD, line=kit.stroke(kit.GOLD, 2))]}]
    children.append(text("chapterLabel", 118, 30, "第%d章" % chapter, size=22, colour=kit.GOLD, x=12, y=12))
    for i in range(cells):
        children.append({"name": "raid_cell_%d" % i, "symbol": "raid_cell",
                         "x": 60 + i * 200 - CELL_LEFT, "y": 70 + (i % 2) * 120})
    return {"name": "raid_map_%d" % chapter, "kind": "sprite", "children": children}


def placement_face(name, w, h, colour, label, size, **kw):
    p = {"name": name, "symbol": KIT.face(w, h, colour, label, size=size)}
    p.update(kw)
    return p


def stage_view():
    """The stage detail's picture of a normal stage: a wider landscape with the
    village gate the stage is fought at, in a gold frame (150 x 150)."""
    return [kit.rrect(0, 0, 150, 150, 14, "#4A3018", line=kit.stroke(kit.GOLD, 3)),
            kit.rrect(6, 6, 138, 138, 10, "#8FC8EA"),
            kit.path([(6, 84), (40, 50), (70, 74), (110, 40), (144, 70), (144, 144), (6, 144)], "#5E9A5A"),
            kit.rrect(6, 108, 138, 36, 10, "#7FB069"),
            kit.path([(60, 108), (60, 70), (52, 70), (75, 52), (98, 70), (90, 70), (90, 108)], "#8A5A2C",
                     line=kit.stroke("#3A2A1A", 1.5)),
            kit.rect(68, 84, 14, 24, "#3A2416"),
            kit.path([(70, 140), (80, 108), (70, 108), (60, 140)], "#D8BC84")]


def boss_frame():
    """The frame the stage boss's portrait is put into: a dark red backdrop
    inside a gold frame, with no face of its own."""
    return {"name": "__raid_boss_frame", "kind": "sprite", "children": [
        {"name": "frame", "shape": [kit.rrect(0, 0, 150, 150, 14, "#4A3018", line=kit.stroke(kit.GOLD, 3)),
                                    kit.rrect(6, 6, 138, 138, 10, "#4A2030"),
                                    kit.rect(6, 96, 138, 48, "#000000", 0.2)]},
        # where the portrait (200 x 240) is fitted, its aspect kept
        {"name": "fit", "shape": [kit.rect(15, 6, 120, 144, "#000000", 0)]}]}


def panel(name, boss):
    kids = [
        KIT.panel("DragSp", 620, 420, title_bar=False, tone="dark"),
        {"name": "titlePlate", "shape": kit.title_plate_items(260, 48), "x": 180, "y": -14},
        text("titleTf", 300, 30, "", size=24, colour="#FFE9A8", x=160, y=-5),
        text("descTf", 360, 80, "", size=14, colour="#E0E0E0", align="left", x=220, y=70),
        text("costLabel", 80, 22, "体力", size=14, align="left", x=220, y=160),
        text("costTf", 60, 22, "", size=14, colour="#80FF80", align="left", x=280, y=160),
        text("leftTimes", 80, 22, "次数", size=14, align="left", x=360, y=160),
        text("levelTf", 80, 22, "", size=14, colour="#80FF80", align="left", x=420, y=160),
        text("numLabel", 80, 22, "扫荡", size=14, align="left", x=220, y=190),
        text("numTf", 60, 22, "", size=14, colour="#80FF80", align="left", x=280, y=190),
        empty_stars([(250, 240), (285, 240), (320, 240)]),
        star("s0", 250, 240), star("s1", 285, 240), star("s2", 320, 240),
    ]
    for i in range(6):
        kids.append({"name": "item%d" % i, "symbol": "__raid_slot", "x": 40 + i * 92, "y": 264})
    kids += [
        box("challengeBtn", 120, 44, "#AA4433", "挑战", x=470, y=360),
        box("sweepBtn", 100, 40, "#447744", "扫荡", x=40, y=362),
        box("sweepMoreBtn", 120, 40, "#447744", "扫荡多次", x=160, y=362),
        placement_face("addBtn", 40, 34, kit.GREEN, "+", 24, x=508, y=152),
        box("CloseBtn", 44, 36, "#884444", "X", x=570, y=4),
    ]
    if boss:
        kids.append({"name": "avatar_mc", "symbol": "__raid_boss_frame", "x": 40, "y": 70})
        kids.append(box("NGCBtn", 90, 36, "#886633", "攻略", x=340, y=362))
    else:
        kids.append({"name": "stageArt", "shape": stage_view(), "x": 40, "y": 70})
    return {"name": name, "kind": "sprite", "children": kids}


def role_bar(k=None):
    """The role bar's art as the town's role bar reads it: head "iconMc",
    "levelTf", "nameTf", VIP digits "vipMc", "expTf" and the bar "hpMc",
    fight power "fight_pos", the skill and mission buttons, "guidMc", and the
    centre "center_mc" with the silver, gold and vigour boxes (the vigour's
    "addEngBtn" buys vigour). Its button faces are kit symbols of k, the kit
    of the movie the bar goes into (this movie's own by default)."""
    k = k or KIT
    def shape(name, items, **kw):
        d = {"name": name, "shape": items}
        d.update(kw)
        return d

    def button(name, label, pictogram, dot=False):
        # The town's bar button: its pictogram over its label, the bar's colour,
        # the town's red dot with its mark.
        kids = [k.entry_button("face", label, pictogram, 52, 56, kit.ROLE["bar"])]
        if dot:
            kids.append({"name": "notifyMc", "symbol": "__raid_red_dot", "x": 46, "y": 6})
        return {"name": name, "kind": "sprite", "children": kids}

    def currency(name, colour, field, add):
        return {"name": name, "kind": "sprite", "children": [
            {"shape": kit.currency_box_items(colour, 150, 30)},
            text(field, 86, 24, "0", size=16, align="left", x=32, y=4),
            {"name": add, "symbol": "__raid_role_add", "x": 122, "y": 2}]}

    vip_digit = {"name": "__raid_role_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 16, 22, str(d), size=18, colour="#FFE066", align="left"), frames=d + 1) for d in range(10)]}
    fight_digit = {"name": "fight_num_mc", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 22, 24, str(d % 10), size=20, colour="#FF9933", align="left"), frames=d) for d in range(1, 11)]}
    bar = {"name": "__raid_role_bar", "kind": "sprite", "children": [
        shape("bgShape", [{"type": "roundRect", "x": 0, "y": 0, "width": 420, "height": 100, "radius": 12,
                           "fill": "#14304A", "line": {"thickness": 2, "color": "#88AACC"}}]),
        {"name": "iconMc", "symbol": "__raid_role_head", "x": 8, "y": 8},
        # the guide's target round the head: its extent only, drawn by the head's own frame
        shape("guidMc", [{"type": "rect", "x": 0, "y": 0, "width": 92, "height": 92, "fill": "#000000",
                          "fillAlpha": 0}], x=4, y=4),
        shape("lvBg", [{"type": "circle", "x": 20, "y": 84, "radius": 16, "fill": "#2060A0"}]),
        text("levelTf", 32, 22, "1", size=16, x=4, y=73),
        dict(text("nameTf", 190, 26, "", size=18, align="left", x=100, y=8)),
        {"name": "vipMc", "symbol": "__raid_role_vip", "x": 300, "y": 8},
        text("expTf", 180, 20, "", size=13, colour="#DDEEFF", align="left", x=100, y=38),
        shape("hpBg", [{"type": "rect", "x": 0, "y": 0, "width": 180, "height": 8, "fill": "#333333"}], x=100, y=60),
        shape("hpMc", [{"type": "rect", "x": 0, "y": 0, "width": 180, "height": 8, "fill": "#F0C020"}], x=100, y=60),
        text(None, 40, 22, "战力", size=14, colour="#FF9933", align="left", x=100, y=72),
        {"name": "fight_pos", "symbol": "__raid_empty", "x": 140, "y": 70},
        {"name": "skillBtn", "symbol": "__raid_role_skill", "x": 300, "y": 38},
        {"name": "missionBtn", "symbol": "__raid_role_mission", "x": 358, "y": 38},
        {"name": "center_mc", "symbol": "__raid_role_center", "x": 430, "y": 0},
    ]}
    for child in bar["children"]:
        if child.get("text") and child.get("name") in ("nameTf", "expTf"):
            child["text"]["html"] = True
    return [
        bar, vip_digit, fight_digit,
        # the head frame: the role's own head is put over it
        {"name": "__raid_role_head", "kind": "sprite", "children": [
            {"name": "frame", "shape": [kit.rrect(0, 0, 84, 84, 12, "#4A3018", line=kit.stroke(kit.GOLD, 2)),
                                        kit.rrect(4, 4, 76, 76, 9, "#2C4466")]}]},
        {"name": "__raid_role_vip", "kind": "sprite", "children": [
            dict(rect(0, 0, 72, 26, "#7A2C8C")), text(None, 36, 24, "VIP", size=15, colour="#FFE066", align="left", x=4, y=2),
            {"name": "rankT_0", "symbol": "__raid_role_digit", "x": 38, "y": 2},
            {"name": "rankT_1", "symbol": "__raid_role_digit", "x": 52, "y": 2}]},
        {"name": "__raid_red_dot", "kind": "sprite", "children": [
            {"shape": [kit.circle(0, 0, 10, "#E02020", line=kit.stroke("#FFFFFF", 2))]},
            text(None, 20, 20, "!", size=14, x=-10, y=-10)]},
        button("__raid_role_skill", "技能", "skill"),
        button("__raid_role_mission", "任务", "mission", dot=True),
        {"name": "__raid_role_add", "kind": "sprite", "children": [
            box("face", 26, 26, "#3FA04F", " "), text(None, 26, 26, "+", size=20)]},
        currency("__raid_role_coin", "coin", "coinTf", "addCoinBtn"),
        currency("__raid_role_gold", "gold", "goldTf", "addGoldBtn"),
        currency("__raid_role_eng", "vigour", "engTf", "addEngBtn"),
        {"name": "__raid_role_center", "kind": "sprite", "children": [
            {"name": "coin_mc", "symbol": "__raid_role_coin", "x": 0, "y": 6},
            {"name": "gold_mc", "symbol": "__raid_role_gold", "x": 160, "y": 6},
            {"name": "eng_mc", "symbol": "__raid_role_eng", "x": 320, "y": 6}]},
    ]



def role_bar_as(prefix, k):
    """The role bar under another movie's names ("__raid_role_*" becomes
    prefix + "_role_*", the empty holder prefix + "_holder", the red dot
    prefix + "_red_dot"), its button faces among that movie's kit symbols k."""
    text_ = json.dumps(role_bar(k))
    for old, new in (("__raid_role", prefix + "_role"), ("__raid_empty", prefix + "_holder"),
                     ("__raid_red_dot", prefix + "_red_dot")):
        text_ = text_.replace(old, new)

    def clean(o):
        if isinstance(o, dict):
            return {key: clean(v) for key, v in o.items() if not (key == "name" and v is None)}
        if isinstance(o, list):
            return [clean(v) for v in o]
        return o
    return clean(json.loads(text_))


def map_board():
    """The board the chapter map lies on: a wooden frame with a gold edge round
    the map's window and, inside it, the land the chapters share (shown while
    a chapter's stages are still on their way)."""
    tint = MAP_TINTS[0]
    return [kit.rrect(-10, -10, 1020, 440, 14, kit.WOOD, line=kit.stroke(kit.GOLD, 2)),
            kit.rect(0, 0, 1000, 420, tint), kit.rect(0, 0, 1000, 64, "#A8D0E8"),
            kit.path([(0, 70), (90, 26), (170, 58), (260, 14), (380, 60), (470, 30), (560, 62), (680, 18), (790, 58),
                      (900, 28), (1000, 56), (1000, 100), (0, 100)], kit.shade(tint, -0.3)),
            kit.path([(0, 100), (120, 74), (300, 96), (520, 72), (760, 98), (1000, 80), (1000, 110), (0, 110)],
                     kit.shade(tint, -0.12))]


def screen():
    menu = {"name": "__raid_menu", "kind": "sprite", "children": [
        box("titleBg", 220, 300, "#202020", "章节列表", y=40),
        text("title", 160, 30, "", size=18, colour="#FFE080"),
        placement_face("selectBtn", 72, 36, "#4A6A8A", "章节", 17, x=166, y=-3),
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
        {"name": "chest", "symbol": "__raid_chest"},
        {"name": "notifyMc", "shape": [{"type": "circle", "x": 74, "y": 6, "radius": 8, "fill": "#E02020",
                                        "line": {"thickness": 1.5, "color": "#FFFFFF"}}]}]}
    chest = {"name": "__raid_chest", "kind": "sprite", "children": [
        {"shape": [kit.ellipse(10, 40, 64, 10, "#000000", 0.3)] + kit.moved(kit.icon_items("chest", 56), 14, -4)},
        {"shape": [kit.rrect(0, 42, 84, 24, 8, kit.WOOD, line=kit.stroke(kit.GOLD, 1.5))]},
        text(None, 84, 22, "星级奖励", size=16, colour="#FFF2C8", y=43)]}
    flip = {"name": "__raid_flip", "kind": "sprite", "children": [
        box("prevBtn", 40, 30, "#555555", "<"), text("pageTf", 60, 30, "", x=44), box("nextBtn", 40, 30, "#555555", ">", x=108)]}
    ui = {"name": "NormalRaid_ui", "kind": "sprite", "children": [
        dict(rect(0, 0, 1136, 640, "#18222C")),
        text("screenTitle", 120, 36, "副本", size=28, colour="#FFE080", x=930, y=8),
        {"name": "roleUI", "symbol": "__raid_role_bar", "x": 0, "y": 0},
        {"name": "tablist", "symbol": "__raid_tabs", "x": 440, "y": 98},
        {"name": "mapBoard", "shape": map_board(), "x": 68, "y": 140},
        {"name": "raid_map", "symbol": "__raid_map_area", "x": 68, "y": 140},
        # the chapter drop-down after the map, so that its list opens over it
        {"name": "menu_mc", "symbol": "__raid_menu", "x": 760, "y": 98},
        {"name": "award_box", "symbol": "__raid_award", "x": 20, "y": 660},
        {"name": "flipPage", "symbol": "__raid_flip", "x": 500, "y": 580},
        box("CloseBtn", 60, 40, "#884444", "X", x=1066, y=6),
    ]}
    return [ui, menu, menu_area, menu_content, map_area, viewport, content, tabs, chest,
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
            {"shape": [kit.rrect(0, 0, 130, 26, 8, "#2A1A0C", line=kit.stroke(kit.GOLD, 1.5))]},
            text("nameTf", 130, 24, "", size=15, colour="#FFF2C8", y=2)]},
        # a drop on the stage detail: its icon is fitted into "fit", its name below
        {"name": "__raid_slot", "kind": "sprite", "children": [
            {"name": "icon", "shape": kit.slot_items(64)},
            {"name": "fit", "shape": [kit.rect(6, 6, 52, 52, "#000000", 0)]},
            text("nameTf", 90, 20, "", size=14, colour="#F3E4C2", y=66, x=-13)]},
        cell(),
        # the current stage's highlight: a gold glow round its picture, centred
        # on the picture (the icon clip's (35, 35)), pulsing
        {"name": "selraid_effect", "kind": "clip", "frameCount": 8, "children": [
            dict({"shape": [kit.rrect(-70 - g, -60 - g, 140 + 2 * g, 120 + 2 * g, 14 + g, None,
                                      line=kit.stroke("#FFE070", 5, 0.55 + 0.05 * f)),
                            kit.rrect(-66, -56, 132, 112, 12, None, line=kit.stroke("#FFF4C0", 2, 0.8))]},
                 frames=f + 1) for f, g in enumerate([0, 1, 2, 3, 4, 3, 2, 1])]},
        boss_frame(),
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
