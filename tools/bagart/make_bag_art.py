#!/usr/bin/env python3
"""Writes the sample art of the bag screen:
resources/movies/ui/dialog/rolebag/roleBag/movie.json (packed by moviepack
into ui/dialog/rolebag/roleBag.vmv).

Symbols: the screen "rolebag_ui": on the left the team-slot tabs ("tablist":
three team slots and the bonds page) over the character sheet "info_mc" (a
portrait between six gear slots and the pet slot, ten attribute texts, the
realm title); on the right the coin, gold and soul counts, the filter tabs
("tablist_bag"), 16 item slots, the overlays of locked rows ("unlock_0".."3",
whose "contentTf" holds the price template), the page control, the sort and
formation buttons, and the bag area "dragBagArea"."""
import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/rolebag/roleBag/movie.json")
K = kit.Kit()

SLOT = 72
STEP = 82
GRID_X, GRID_Y = 606, 184


# Placements keep their values as given.
text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)


# A tab of the tab strip: frames 1 and 2 normal, 3 selected.
tab_clip = functools.partial(K.tab_clip, color=kit.BLUE, on_color=kit.ORANGE)


def item_slot_symbol():
    """A bag slot: its frame, the icon's place "fit", the quality frame
    "di_mc" (frames 1 to 6) and the count "numTf"."""
    quality = {"name": "__bag_quality", "kind": "clip", "frameCount": 6, "children": [
        {"frames": i + 1, "shape": [kit.rrect(-2, -2, SLOT + 4, SLOT + 4, 10, None, line=kit.stroke(c, 4))]}
        for i, c in enumerate(kit.QUALITY)]}
    # The stack count sits in the lower right corner, the strengthening level
    # in the upper left one, each on a dark backing so that it reads on any icon.
    count = {"name": "__bag_count", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 34, 18, 6, "#120C06", 0.8)]),
        text("text", 32, 18, "", 14, "#FFFFFF", "right", True)]}
    level = {"name": "__bag_plus", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 28, 18, 6, "#120C06", 0.8)]),
        text("text", 28, 18, "", 14, "#7CE07C", "center", True)]}
    slot = {"name": "__bag_slot", "kind": "sprite", "children": [
        shape(kit.slot_items(SLOT), "back"),
        shape([kit.rect(6, 6, SLOT - 12, SLOT - 12, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__bag_quality", "visible": False},
        text("numTf", SLOT - 8, 20, "", 15, "#FFFFFF", "right", True, x=2, y=SLOT - 22),
        {"name": "numSp", "symbol": "__bag_count", "x": SLOT - 38, "y": SLOT - 22, "visible": False},
        {"name": "strengthenSp", "symbol": "__bag_plus", "x": 4, "y": 4, "visible": False}]}
    return [quality, count, level, slot]


def overlay_symbol():
    """The overlay of a locked row: frame 1 the next row to buy, frame 2 a row further on."""
    w, h = 4 * STEP - 10 + 8, SLOT + 6
    return {"name": "__bag_unlock", "kind": "clip", "frameCount": 2, "children": [
        shape([kit.rrect(0, 0, w, h, 10, "#2A1A0C", 0.88, line=kit.stroke(kit.GOLD, 2))], frames=1),
        shape([kit.rrect(0, 0, w, h, 10, "#141414", 0.9, line=kit.stroke("#6A6A6A", 1.5))], frames=2),
        dict(K.lock(None, 30, x=18, y=(h - 30) / 2)),
        text("contentTf", w - 70, 26, "|param1|金币开启", 18, "#FFE9A8", "left", True, x=60, y=(h - 26) / 2)]}


# The fighter's portrait: a square head frame whose "fit" the fighter's
# picture (square) is fitted into, so that it keeps its aspect inside the frame.
PORTRAIT = 196
PORTRAIT_X, PORTRAIT_Y = 112 + (216 - PORTRAIT) / 2, 18


def portrait_symbol():
    return {"name": "__bag_portrait", "kind": "sprite", "children": [
        # An empty well: a team slot without a fighter shows no face.
        K.slot(None, PORTRAIT),
        shape([kit.rect(4, 4, PORTRAIT - 8, PORTRAIT - 8, "#000000", 0.0)], "fit")]}


def portrait_fit_symbol():
    """Only the place of the picture, for a screen that lays it over the sheet's head frame."""
    return {"name": "__bag_portrait_fit", "kind": "sprite", "children": [
        shape([kit.rect(4, 4, PORTRAIT - 8, PORTRAIT - 8, "#000000", 0.0)], "fit")]}


ATTR_FIELDS = [("生命", "hpTf"), ("查克拉", "chakeraTf"), ("攻击", "attackTf"), ("速度", "aspdTf"),
               ("防御", "defenseTf"), ("暴击", "critTf"), ("韧性", "tenacityTf"), ("命中", "hitTf"),
               ("闪避", "missTf"), ("破击", "disruptingTf")]
# The fighter types of the fighter table, by their type text: the frames are
# labelled "1" to "4".
BADGES = [("攻", kit.RED), ("速", kit.GREEN), ("防", kit.BLUE), ("忍", kit.PURPLE)]


def digit_clip():
    """A digit: frame d + 1 shows d."""
    return {"name": "__bag_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 16, 24, str(f - 1), 20, "#FFE070", bold=True), frames=f) for f in range(1, 11)]}


def digits(prefix, n, step=14):
    return [{"name": "%s%d" % (prefix, i), "symbol": "__bag_digit", "x": i * step} for i in range(n)]


def sheet_symbols():
    """The character sheet "info_mc": the equipment list (six gear slots round
    the fighter's picture, the pet slot, the name picture, the fighting
    power), the attributes with the fighter-type badge, the card level, the
    bonds page and the realm glow's holder."""
    gear = [(0, 0), (0, 1), (0, 2), (1, 0), (1, 1), (1, 2)]
    equip = [shape([kit.rrect(112, 8, 216, 250, 14, "#1A2538", line=kit.stroke("#5A7AA8", 2))], "portraitBg"),
             {"name": "roleSp", "symbol": "__bag_portrait", "x": PORTRAIT_X, "y": PORTRAIT_Y},
             {"name": "titleMc", "symbol": "__bag_title", "x": 150, "y": 226},
             {"name": "zhanli", "symbol": "__bag_power", "x": 140, "y": 262}]
    for i, (col, row) in enumerate(gear):
        x = 24 if col == 0 else 440 - 24 - SLOT
        equip.append(K.slot(None, SLOT, x=x, y=8 + row * 86))
        equip.append({"name": "equip_slot_%d" % (i + 1), "symbol": "__bag_slot", "x": x, "y": 8 + row * 86})
    equip.append(K.slot(None, SLOT, x=24, y=266))
    equip.append({"name": "equip_slot_pet", "symbol": "__bag_slot", "x": 24, "y": 266})
    equip.append(text("zhengpic", 60, 20, "出战", 14, "#FFE070", x=140, y=12, visible=False))
    power = {"name": "__bag_power", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 160, 30, 8, "#2A1A0C", line=kit.stroke(kit.GOLD, 1.5))]),
        text(None, 50, 22, "战力", 15, "#FFE9A8", bold=True, x=6, y=4)] + [
        dict(p, x=60 + p.get("x", 0), y=3) for p in digits("rankT_", 7)]}
    # The realm title's holder: it shows only the title picture, so that a
    # fighter without a title leaves no empty plate under the portrait.
    title = {"name": "__bag_title", "kind": "sprite", "children": [
        {"name": "com_mc", "symbol": "__bag_empty", "x": 10}]}
    # A light plate: the derived parts keep their blue, which reads on it.
    attr = [shape([kit.rrect(-10, -6, 412, 116, 10, kit.PARCHMENT, line=kit.stroke("#9C7A48", 1.5))])]
    attr += [text(None, 60, 18, label, 14, "#5B3A1F", "left", True, x=(i % 2) * 200, y=(i // 2) * 21)
             for i, (label, _) in enumerate(ATTR_FIELDS)]
    attr += [text(field, 150, 18, "", 14, "#3D1F0C", "left", x=(i % 2) * 200 + 56, y=(i // 2) * 21)
             for i, (_, field) in enumerate(ATTR_FIELDS)]
    # The fighter-type badge beside the sheet, right of the power plate, clear of the sheet's corner.
    attr.append({"name": "sugongfang", "symbol": "__bag_badge", "x": 372, "y": -94})
    attr_sym = {"name": "__bag_attr", "kind": "sprite", "children": attr}
    badge = {"name": "__bag_badge", "kind": "clip", "frameCount": len(BADGES),
             "labels": {str(i + 1): i + 1 for i in range(len(BADGES))},
             "children": [dict(K.emblem(None, label, "info", r=20), frames=i + 1)
                          for i, (label, colour) in enumerate(BADGES)]}
    # The card's step sits on a dark plate in the portrait box's lower right
    # corner, clear of the gear slots' column.
    level = {"name": "__bag_level", "kind": "sprite", "children": [
        shape([kit.rrect(-6, -3, 80, 26, 8, "#120C06", 0.85, line=kit.stroke("#5A7AA8", 1))]),
        text(None, 40, 20, "品阶", 15, "#E6D6AE", bold=True), {"name": "levelNum", "symbol": "__bag_level_num", "x": 42}]}
    level_num = {"name": "__bag_level_num", "kind": "sprite", "children": digits("rankT_", 2)}
    bond_slot = {"name": "__bag_bond_slot", "kind": "sprite", "children": [
        K.slot(None, SLOT),
        {"name": "cardicon", "symbol": "__bag_slot"},
        text("nameTf", SLOT + 20, 20, "", 13, "#FFD070", x=-10, y=SLOT / 2 - 10, visible=False)]}
    bond_kids = [shape([kit.rrect(0, 0, 420, 440, 12, "#1A2538", line=kit.stroke("#5A7AA8", 2))]),
                 text(None, 120, 20, "上阵忍者", 15, "#FFE9A8", "left", True, x=16, y=8),
                 text(None, 120, 20, "羁绊位", 15, "#FFE9A8", "left", True, x=16, y=112)]
    for i in range(3):
        bond_kids.append({"name": "card%d" % (i + 1), "symbol": "__bag_bond_slot", "x": 40 + i * 120, "y": 32})
    for i in range(6):
        bond_kids.append({"name": "jiban%d" % (i + 1), "symbol": "__bag_bond_slot",
                          "x": 16 + (i % 6) * 66, "y": 136, "scaleX": 0.8, "scaleY": 0.8})
    bond_kids.append(shape([kit.rrect(10, 206, 400, 224, 10, "#101826", line=kit.stroke("#3A5070", 1.5))]))
    bond_kids.append({"name": "scroll_content", "symbol": "__bag_bond_scroll", "x": 18, "y": 212})
    bonds = {"name": "__bag_bonds", "kind": "sprite", "children": bond_kids}
    scroll = {"name": "__bag_bond_scroll", "kind": "sprite", "children": [
        {"name": "content_mc", "symbol": "__bag_bond_content"}]}
    content = {"name": "__bag_bond_content", "kind": "sprite", "children": [
        dict(kit.placement("text", kit.text(384, 212, "", 14, "#FFFFFF", "left", html=True, multiline=True),
                           "content"))]}
    sheet = {"name": "__bag_sheet", "kind": "sprite", "children": [
        K.panel("sheetBg", 440, 470, tone="dark", title_bar=False),
        {"name": "equiplist_mc", "symbol": "__bag_equip"},
        {"name": "attr_mc", "symbol": "__bag_attr", "x": 24, "y": 352},
        {"name": "cardLevel", "symbol": "__bag_level", "x": 240, "y": 228},
        {"name": "jibanAttr", "symbol": "__bag_bonds", "x": 10, "y": 14, "visible": False},
        {"name": "jingjieMC", "symbol": "__bag_empty", "x": 220, "y": 8, "visible": False}]}
    return [sheet, {"name": "__bag_equip", "kind": "sprite", "children": equip}, portrait_symbol(), power, title,
            attr_sym, badge,
            level, level_num, bonds, bond_slot, scroll, content, digit_clip(), {"name": "__bag_empty", "kind": "sprite", "children": []}]


def screen():
    team_labels = ["一号位", "二号位", "三号位", "羁绊"]
    locked = {1: "20级开启", 2: "35级开启"}
    tabs = []
    for i, label in enumerate(team_labels):
        extra = []
        if i < 3:
            # The slot's card face on the left, the label beside it (not under it).
            extra.append({"name": "cardicon", "symbol": "__bag_tab_card", "x": 5, "y": 7})
            extra.append(text(None, 66, 24, label, 16, "#FFFFFF", bold=True, x=32, y=8))
            label = ""
        if i in locked:
            extra.append(text("nameTf", 100, 18, locked[i], 14, "#FFD070", y=42))
        tabs.append(tab_clip("__bag_team_tab_%d" % i, label, 100, 40, extra))
    card = {"name": "__bag_tab_card", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 26, 26, "#000000", 0.0)], "fit")]}
    team_strip = {"name": "__bag_team_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__bag_team_tab_%d" % i, "x": i * 110} for i in range(4)]}
    filters = [tab_clip("__bag_filter_%d" % i, label, 90, 36) for i, label in enumerate(["全部", "装备", "卡牌", "碎片"])]
    filter_strip = {"name": "__bag_filters", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__bag_filter_%d" % i, "x": i * 96} for i in range(4)]}
    flip = {"name": "__bag_flip", "kind": "sprite", "children": [
        K.button("prevBtn", "上一页", 90, 36, kit.BLUE),
        shape([kit.rrect(98, 2, 90, 32, 8, "#1A1208", line=kit.stroke(kit.GOLD, 1.5))]),
        text("pageTf", 90, 26, "1/1", 18, "#FFFFFF", bold=True, x=98, y=6),
        K.button("nextBtn", "下一页", 90, 36, kit.BLUE, x=196)]}
    kids = [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("bg", 1060, 612, title="", x=38, y=14, title_bar=False),
            K.title_plate("titlePlate", "背包", x=500, y=6),
            {"name": "tablist", "symbol": "__bag_team_tabs", "x": 70, "y": 70},
            {"name": "info_mc", "symbol": "__bag_sheet", "x": 64, "y": 134},
            K.currency_box("coinBox", "coin", "coinValue", w=150, x=580, y=70, value=""),
            K.currency_box("goldBox", "gold", "goldValue", w=150, x=740, y=70, value=""),
            K.currency_box("soulBox", "soul", "soulValue", w=150, x=900, y=70, value=""),
            text("coinTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=620, y=74),
            text("goldTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=780, y=74),
            text("soulTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=940, y=74),
            {"name": "tablist_bag", "symbol": "__bag_filters", "x": 600, "y": 130},
            shape([kit.rrect(GRID_X - 12, GRID_Y - 10, 4 * STEP + 14, 4 * STEP + 10, 12, "#1A1208",
                             line=kit.stroke("#6A4A24", 2))], "gridBg")]
    # The bag area lies under the slots, so that presses reach them.
    kids.append(shape([kit.rect(0, 0, 4 * STEP, 4 * STEP, "#000000", 0.0)], "dragBagArea", x=GRID_X - 6,
                      y=GRID_Y - 6))
    for i in range(16):
        kids.append({"name": "slot_%d" % i, "symbol": "__bag_slot",
                     "x": GRID_X + (i % 4) * STEP, "y": GRID_Y + (i // 4) * STEP})
    for r in range(4):
        kids.append({"name": "unlock_%d" % r, "symbol": "__bag_unlock", "x": GRID_X - 4, "y": GRID_Y - 3 + r * STEP,
                     "visible": False})
    kids += [{"name": "flipPage", "symbol": "__bag_flip", "x": GRID_X + 20, "y": 524},
             K.button("clearUpBtn", "整理", 120, 44, kit.GREEN, x=GRID_X, y=570),
             K.button("zhenweiBtn", "阵位", 120, 44, kit.ORANGE, x=GRID_X + 200, y=570),
             K.close_button("CloseBtn", x=1060, y=8)]
    ui = {"name": "rolebag_ui", "kind": "sprite", "children": kids}
    return [ui, team_strip, filter_strip, card, flip, overlay_symbol()] + sheet_symbols() + tabs + filters + \
        item_slot_symbol()


def friend_tips():
    """Another player's team: "Hire_FriendTips" (a popup with the name, the
    team-slot and bonds tabs, the fighter's picture and the same sheet)."""
    kids = [K.panel("DragSp", 480, 600, title="", tone="dark", title_bar=False),
            shape([kit.rrect(120, 12, 240, 36, 10, "#3A2614", line=kit.stroke(kit.GOLD, 1.5))]),
            text("nameTf", 240, 28, "", 20, "#FFE9A8", bold=True, x=120, y=16),
            {"name": "tablist", "symbol": "__bag_team_tabs", "x": 24, "y": 60, "scaleX": 0.96, "scaleY": 0.96},
            {"name": "info_mc", "symbol": "__bag_sheet", "x": 20, "y": 116},
            {"name": "titleMc", "symbol": "__bag_title", "x": 170, "y": 342},
            {"name": "roleSp", "symbol": "__bag_portrait_fit", "x": 20 + PORTRAIT_X, "y": 116 + PORTRAIT_Y},
            K.close_button("CloseBtn", x=432, y=4)]
    return [{"name": "Hire_FriendTips", "kind": "sprite", "children": kids}, portrait_fit_symbol()]


def _uses(symbol):
    """The names of the symbols a symbol's placements name."""
    out = []

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("symbol"), str):
                out.append(node["symbol"])
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)
    walk(symbol.get("children", []))
    return out


def friend_tips_symbols():
    """"Hire_FriendTips" and every symbol it uses, for the movie of any screen
    that shows another player's team (the leaderboard, the friends window):
    `symbols += make_bag_art.friend_tips_symbols()` in its generator."""
    everything = {s["name"]: s for s in screen() + friend_tips()}
    wanted, todo = [], ["Hire_FriendTips"]
    while todo:
        name = todo.pop()
        if name in wanted or name not in everything:
            continue
        wanted.append(name)
        todo += _uses(everything[name])
    return [everything[n] for n in everything if n in wanted]


def main():
    movie = K.movie(screen() + friend_tips())
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
