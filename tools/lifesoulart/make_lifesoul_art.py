#!/usr/bin/env python3
"""Writes the sample art of the life souls:
resources/movies/ui/dialog/lifeSoul/lifeSoul/movie.json (packed by moviepack
into ui/dialog/lifeSoul/lifeSoul.vmv) with its mark picture.

Symbols: the screen "lifeSoul_ui" (three tabs "tablist", three team-slot tabs
"tablist2", coin and gold, the panel place "bgMC", the soul bag's 16 slots
with the row locks "unlock_0".."unlock_3", the page control, the sort button
and the bag's drop area); the life cells "life" (eight cells around the
fighter with their lock texts and open marks, the fight power and the drop
area); the hunting panel "soul" (five hunters with their active marks and
prices, the 12 places of the temporary bag with their names, hunt, one-key
hunt, one-key pick-up, summon); the devour panel "devour" (the main soul's
slot, eight material slots with their add buttons, the level and gain digits,
the experience and preview bars, the attribute texts, the cost and the
buttons); the chooser "chooseMc" with its tile "sel_lifeSoul"; the one-key
popup "aKeyView"; the rule popups "lifeRule", "soulRule", "devourRule"; the
main soul's mark "glass_icon"."""
import functools
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIR = os.path.join(ROOT, "resources/movies/ui/dialog/lifeSoul/lifeSoul")
K = kit.Kit()

SLOT = 72
STEP = 80
GRID_X, GRID_Y = 712, 186
BG_X, BG_Y = 60, 150
SOUL = "#B058E8"

text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)
tab_clip = functools.partial(K.tab_clip, color=kit.BLUE, on_color=kit.ORANGE)


def digit_symbols():
    """A digit clip (frame d + 1 shows d) and the digit rows that hold them."""
    digit = {"name": "__ls_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 22, 30, str(d), 26, "#FFE070", bold=True), frames=d + 1) for d in range(10)]}
    return [digit]


def digits(name, count, x, y, step=20):
    kids = [{"name": "rankT_%d" % i, "symbol": "__ls_digit", "x": i * step} for i in range(count)]
    return {"name": name, "symbol": "__ls_digits_%s_%d" % (name, count), "x": x, "y": y}, \
        {"name": "__ls_digits_%s_%d" % (name, count), "kind": "sprite", "children": kids}


def slot_symbols():
    """An item slot: its frame, the icon's place "fit", the quality frame
    "di_mc" and the level label "useSp"."""
    quality = {"name": "__ls_quality", "kind": "clip", "frameCount": 6, "children": [
        {"frames": i + 1, "shape": [kit.rrect(-2, -2, SLOT + 4, SLOT + 4, 10, None, line=kit.stroke(c, 4))]}
        for i, c in enumerate(kit.QUALITY)]}
    level = {"name": "__ls_level", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 48, 18, 5, "#1A1208", 0.85)]),
        text("text", 48, 18, "", 13, "#FFE070", "center", True)]}
    slot = {"name": "__ls_slot", "kind": "sprite", "children": [
        shape(kit.slot_items(SLOT), "back"),
        shape([kit.rect(6, 6, SLOT - 12, SLOT - 12, "#000000", 0.0)], "fit"),
        {"name": "di_mc", "symbol": "__ls_quality", "visible": False},
        {"name": "useSp", "symbol": "__ls_level", "x": 12, "y": SLOT - 20, "visible": False}]}
    return [quality, level, slot]


def screen():
    tabs = [tab_clip("__ls_tab_%d" % i, label, 120, 44) for i, label in enumerate(["命格", "猎魂", "吞噬"])]
    strip = {"name": "__ls_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__ls_tab_%d" % i, "x": i * 126} for i in range(3)]}
    card = {"name": "__ls_tab_card", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 26, 26, "#000000", 0.0)], "fit"),
        {"name": "cardType", "symbol": "__ls_star", "x": 0, "y": 28, "visible": False},
        {"name": "useSp", "symbol": "__ls_level", "x": 28, "y": 26, "visible": False}]}
    star = {"name": "__ls_star", "kind": "clip", "frameCount": 5, "children": [
        dict(K.star(None, True, 12), frames=f) for f in range(1, 6)]}
    reel_tabs = []
    for i, label in enumerate(["一号位", "二号位", "三号位"]):
        extra = [{"name": "cardicon", "symbol": "__ls_tab_card", "x": 4, "y": 8, "visible": False},
                 text("nameTf", 100, 16, "未开启", 12, "#FFD070", y=46, visible=False)]
        reel_tabs.append(tab_clip("__ls_reel_tab_%d" % i, label, 104, 44, extra, pad_left=34))
    reel_strip = {"name": "__ls_reel_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__ls_reel_tab_%d" % i, "x": i * 108} for i in range(3)]}
    flip = {"name": "__ls_flip", "kind": "sprite", "children": [
        K.button("prevBtn", "上一页", 90, 36, kit.BLUE),
        shape([kit.rrect(98, 2, 90, 32, 8, "#1A1208", line=kit.stroke(kit.GOLD, 1.5))]),
        text("pageTf", 90, 26, "1/1", 18, "#FFFFFF", bold=True, x=98, y=6),
        K.button("nextBtn", "下一页", 90, 36, kit.BLUE, x=196)]}
    bg = {"name": "__ls_bg", "kind": "clip", "frameCount": 1, "children": [
        shape([kit.rrect(0, 0, 600, 440, 14, "#1C140C", line=kit.stroke("#6A4A24", 2))])]}
    lock = {"name": "__ls_lock", "kind": "sprite", "children": [
        shape([kit.rrect(-4, -4, 4 * STEP - 2, SLOT + 8, 10, "#0C0A08", 0.82, line=kit.stroke("#6A4A24", 1.5))]),
        K.icon(None, "gold", 30, x=64, y=22),
        text("contentTf", 200, 24, "|param1|元宝开启", 17, "#FFE070", "left", True, x=100, y=24)]}
    kids = [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("panelBg", 1080, 616, x=28, y=12, title_bar=False),
            K.title_plate("titlePlate", "命魂", x=510, y=4),
            {"name": "tablist", "symbol": "__ls_tabs", "x": BG_X, "y": 84},
            {"name": "bgMC", "symbol": "__ls_bg", "x": BG_X, "y": BG_Y},
            K.currency_box("coinBox", "coin", "coinValue", w=150, x=720, y=70, value=""),
            K.currency_box("goldBox", "gold", "goldValue", w=150, x=880, y=70, value=""),
            text("coinTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=760, y=74),
            text("goldTf", 100, 24, "0", 17, "#FFFFFF", "left", True, x=920, y=74),
            {"name": "tablist2", "symbol": "__ls_reel_tabs", "x": GRID_X - 6, "y": 112},
            shape([kit.rrect(GRID_X - 12, GRID_Y - 10, 4 * STEP + 14, 4 * STEP + 10, 12, "#1A1208",
                             line=kit.stroke("#6A4A24", 2))], "gridBg"),
            shape([kit.rect(GRID_X - 12, GRID_Y - 10, 4 * STEP + 14, 4 * STEP + 10, "#000000", 0.0)],
                  "dragBagArea")]
    for i in range(16):
        kids.append({"name": "slot_%d" % i, "symbol": "__ls_slot",
                     "x": GRID_X + (i % 4) * STEP, "y": GRID_Y + (i // 4) * STEP})
    for r in range(4):
        kids.append({"name": "unlock_%d" % r, "symbol": "__ls_lock", "x": GRID_X, "y": GRID_Y + r * STEP,
                     "visible": False})
    kids += [{"name": "flipPage", "symbol": "__ls_flip", "x": GRID_X - 30, "y": 520},
             K.button("bagBtn", "整理", 80, 40, kit.GREEN, x=GRID_X + 264, y=518),
             K.close_button("CloseBtn", x=1058, y=8)]
    ui = {"name": "lifeSoul_ui", "kind": "sprite", "children": kids}
    return [ui, strip, reel_strip, card, star, flip, bg, lock] + tabs + reel_tabs


# The eight cells on an oval round the fighter, clockwise from the top, each
# clear of the fighter's picture and of the panel's title and foot.
RING = (296, 250, 210, 135)
CELL_PLACES = [(round(RING[0] + RING[2] * math.sin(math.pi * i / 4) - SLOT / 2),
                round(RING[1] - RING[3] * math.cos(math.pi * i / 4) - SLOT / 2)) for i in range(8)]
ROLE_SCALE = 0.75  # the fighter's picture, 192 square, inside the ring


def life():
    # The fight power stands in its own plate in the panel's top corner,
    # clear of the ring of cells.
    zhanli, zhanli_sym = digits("zhanli", 6, 78, 62, 18)
    open_mark = {"name": "__ls_open", "kind": "sprite", "children": [
        shape([kit.circle(SLOT / 2, SLOT / 2, SLOT / 2 + 6, None, line=kit.stroke(SOUL, 3, 0.9)),
               kit.circle(SLOT / 2, SLOT / 2, SLOT / 2 - 2, "#2A1838", 0.9)])]}
    closed = {"name": "__ls_closed", "kind": "sprite", "children": [
        shape([kit.circle(SLOT / 2, SLOT / 2, SLOT / 2 - 2, "#1A1410", 0.95, line=kit.stroke("#5A4A3A", 2))])]}
    kids = [K.panel("back", 600, 440, title="命格", tone="dark"),
            shape([kit.path([(RING[0] + (RING[2] - 40) * math.cos(2 * math.pi * i / 48),
                              RING[1] + (RING[3] - 20) * math.sin(2 * math.pi * i / 48)) for i in range(48)],
                             "#241A30", 0.85, line=kit.stroke("#6A4A8A", 2))]),
            shape([kit.rect(40, 60, 520, 376, "#000000", 0.0)], "dragHit"),  # round every cell
            shape([kit.rect(0, 0, 150, 150, "#000000", 0.0)], "roleBack", x=RING[0] - 75, y=RING[1] - 75),
            {"name": "roleSp", "symbol": "__ls_role", "x": RING[0] - 96 * ROLE_SCALE, "y": RING[1] - 96 * ROLE_SCALE,
             "scaleX": ROLE_SCALE, "scaleY": ROLE_SCALE},
            shape([kit.rrect(18, 56, 180, 36, 8, "#1A1208", 0.9, line=kit.stroke("#6A4A24", 1.5))]),
            text(None, 60, 22, "战力", 16, "#C8B48A", "left", True, x=30, y=63)]
    for i, (x, y) in enumerate(CELL_PLACES):
        kids.append({"name": "cellBack_%d" % i, "symbol": "__ls_closed", "x": x, "y": y})
        kids.append({"name": "kitMc_%d" % i, "symbol": "__ls_open", "x": x, "y": y, "visible": False})
        kids.append({"name": "cellslot_%d" % i, "symbol": "__ls_slot", "x": x, "y": y, "visible": False})
        kids.append(text("lockTf_%d" % i, 96, 20, "|param1|级开启", 14, "#C8B48A", bold=True, x=x - 12, y=y + 26))
    kids += [zhanli, K.button("lifeRuleBtn", "?", 40, 40, kit.BLUE, x=548, y=6)]
    role = {"name": "__ls_role", "kind": "sprite", "children": [shape([kit.rect(0, 0, 134, 134, "#000000", 0.0)])]}
    return [{"name": "life", "kind": "sprite", "children": kids}, zhanli_sym, open_mark, closed, role]


def soul():
    frame = {"name": "__ls_kuang", "kind": "clip", "frameCount": 2, "children": [
        {"frames": 1, "shape": [kit.rrect(-6, -6, 88, 88, 14, None, line=kit.stroke("#FFE070", 4))]},
        {"frames": 2, "shape": [kit.rrect(-6, -6, 88, 88, 14, None, line=kit.stroke("#FFB030", 3, 0.7))]}]}
    hunters = []
    for i, sil in enumerate(kit.SILHOUETTES):
        hunters.append({"name": "__ls_hunter_%d" % i, "kind": "sprite", "children": [
            K.head(None, 76, sil=sil), {"name": "kuangMc", "symbol": "__ls_kuang", "visible": False}]})
    names = ["山野猎人", "林间猎人", "河畔猎人", "峰顶猎人", "云上猎人"]
    kids = [K.panel("back", 600, 440, title="猎魂", tone="dark")]
    for i in range(5):
        x = 30 + i * 112
        kids += [{"name": "roleMc_%d" % i, "symbol": "__ls_hunter_%d" % i, "x": x + 6, "y": 60},
                 text(None, 96, 20, names[i], 14, "#FFE9A8", bold=True, x=x, y=140),
                 K.icon(None, "coin", 22, x=x + 6, y=162),
                 text("costTf_%d" % i, 70, 20, "", 15, "#FFFFFF", "left", True, x=x + 32, y=163)]
    kids.append(shape([kit.rrect(20, 192, 560, 182, 10, "#141C28", line=kit.stroke("#4A6A90", 1.5))]))
    for i in range(12):
        x, y = 30 + (i % 6) * 92, 200 + (i // 6) * 88
        kids += [{"name": "slot_%d" % i, "symbol": "__ls_slot", "x": x + 6, "y": y, "visible": False},
                 text("nameTf_%d" % i, 90, 18, "", 13, "#FFFFFF", html=True, x=x, y=y + SLOT + 1, visible=False)]
    kids += [K.button("btn_0", "猎魂", 120, 46, kit.ORANGE, x=30, y=384),
             K.button("btn_1", "一键猎魂", 130, 46, kit.ORANGE, x=160, y=384),
             K.button("btn_2", "一键拾取", 130, 46, kit.GREEN, x=300, y=384),
             K.button("btn_3", "召唤", 120, 46, kit.PURPLE, x=440, y=384),
             K.button("soulRuleBtn", "?", 40, 40, kit.BLUE, x=548, y=6)]
    return [{"name": "soul", "kind": "sprite", "children": kids}, frame] + hunters


def devour():
    lv, lv_sym = digits("lvMc", 2, 70, 0, 20)
    gain, gain_sym = digits("gainMc", 2, 140, 0, 20)
    add = {"name": "__ls_add", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, SLOT, SLOT, 10, "#2B2218", 0.9, line=kit.stroke("#9C7A48", 2)),
               kit.rect(SLOT / 2 - 4, 18, 8, SLOT - 36, "#C8B48A"), kit.rect(18, SLOT / 2 - 4, SLOT - 36, 8, "#C8B48A")])]}
    bar_back = shape([kit.rrect(0, 0, 220, 16, 6, "#0C0A08", line=kit.stroke("#6A4A24", 1.5))], x=0, y=80)
    content = {"name": "__ls_content", "kind": "sprite", "children": [
        text("nameTf", 240, 28, "", 20, "#FFFFFF", "left", True, html=True, x=0, y=-40),
        text(None, 60, 28, "等级", 18, "#C8B48A", "left", True, x=0, y=2), lv,
        {"name": "addMc2", "symbol": "__ls_arrow", "x": 116, "y": 4},
        gain, bar_back,
        shape([kit.rrect(0, 0, 220, 16, 6, "#7CE08A")], "greenHp", x=0, y=80),
        shape([kit.rrect(0, 0, 220, 16, 6, "#E8B64C")], "pbMc", x=0, y=80),
        text("life", 120, 24, "", 17, "#C8B48A", "left", True, x=0, y=110),
        text("lifeTf", 80, 24, "", 17, "#FFFFFF", "left", True, x=120, y=110),
        text("addlife", 80, 24, "", 17, "#7CE08A", "left", True, x=200, y=110)]}
    arrow = {"name": "__ls_arrow", "kind": "sprite", "children": [
        shape([kit.path([(0, 12), (10, 0), (20, 12), (14, 12), (14, 24), (6, 24), (6, 12)], "#7CE08A")])]}
    kids = [K.panel("back", 600, 440, title="吞噬", tone="dark"),
            K.slot(None, SLOT + 8, x=36, y=66),
            {"name": "equip_slot", "symbol": "__ls_slot", "x": 40, "y": 70},
            {"name": "content", "symbol": "__ls_content", "x": 140, "y": 110}]
    for i in range(8):
        x, y = 40 + (i % 4) * 100, 250 + (i // 4) * 84
        kids += [{"name": "addbtn_%d" % i, "symbol": "__ls_add", "x": x, "y": y},
                 {"name": "slot_%d" % i, "symbol": "__ls_slot", "x": x, "y": y, "visible": False}]
    kids += [text(None, 60, 24, "消耗", 16, "#C8B48A", "left", x=440, y=254),
             K.icon(None, "coin", 26, x=440, y=282),
             text("costTf", 100, 24, "", 17, "#FFFFFF", "left", True, x=472, y=284),
             K.button("DeBtn", "吞噬", 120, 46, kit.ORANGE, x=440, y=318),
             K.button("chooseBtn", "一键吞噬", 120, 46, kit.GREEN, x=440, y=372),
             K.button("deRuleBtn", "?", 40, 40, kit.BLUE, x=548, y=6),
             {"name": "maskMc", "symbol": "__ls_devour_mask"}]
    mask = {"name": "__ls_devour_mask", "kind": "sprite", "children": [
        shape([kit.rrect(0, 48, 600, 392, 12, "#0C0A08", 0.78)]),
        text(None, 600, 30, "点击右侧背包中的命魂作为升级对象", 20, "#FFE9A8", bold=True, y=220)]}
    return [{"name": "devour", "kind": "sprite", "children": kids}, lv_sym, gain_sym, add, content, arrow, mask]


def chooser():
    tick = {"name": "__ls_tick", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, SLOT, SLOT, 10, "#000000", 0.45, line=kit.stroke("#7CE08A", 3)),
               kit.path([(16, 38), (30, 52), (56, 22), (50, 16), (30, 40), (22, 32)], "#7CE08A")])]}
    tile = {"name": "sel_lifeSoul", "kind": "sprite", "children": [
        {"name": "iconMc", "symbol": "__ls_slot"},
        {"name": "cardSel_mc", "symbol": "__ls_tick", "visible": False},
        text("text", 88, 20, "", 13, "#FFFFFF", html=True, x=-8, y=SLOT + 2)]}
    content = {"name": "__ls_choose_content", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, SLOT, SLOT + 22, "#000000", 0.0)], "pos_item")]}
    scroller = {"name": "__ls_choose_scroller", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 620, 300, "#000000", 0.0)], "maskArea"),
        {"name": "contentMc", "symbol": "__ls_choose_content"}]}
    kids = [shape([kit.rect(0, 0, 1136, 640, "#000000", 0.55)]),
            K.panel("back", 680, 440, title="选择吞噬的命魂", tone="dark", x=228, y=90),
            {"name": "scrollerMc", "symbol": "__ls_choose_scroller", "x": 258, "y": 150},
            text("emptyTf", 620, 30, "背包中没有命魂", 20, "#C8B48A", bold=True, x=258, y=280, visible=False),
            K.button("akeyBtn", "一键选择", 120, 46, kit.BLUE, x=300, y=466, visible=False),
            K.button("okBtn", "确定", 120, 46, kit.GREEN, x=450, y=466),
            K.button("cancelBtn", "取消", 120, 46, kit.RED, x=600, y=466)]
    return [{"name": "chooseMc", "kind": "sprite", "children": kids}, tick, tile, content, scroller]


def akey():
    """The one-key popup, drawn from its top-left corner (the view centres it and dims the screen)."""
    check = {"name": "__ls_check", "kind": "sprite", "children": [
        dict(K.checkbox(None, False, 30)), dict(K.checkbox("seleted", True, 30), visible=False)]}
    kids = [K.panel("back", 460, 300, title="一键吞噬", tone="light"),
            text(None, 400, 22, "选择要吞噬的品质（不含当前升级的命魂）", 16, kit.INK, x=30, y=58)]
    boxes = []
    for i, (label, colour) in enumerate(zip(["绿色", "蓝色", "紫色", "橙色"], kit.QUALITY[1:5])):
        kids.append({"name": "seleted_%d" % i, "symbol": "__ls_box_%d" % i, "x": 30 + i * 104, "y": 100})
        boxes.append({"name": "__ls_box_%d" % i, "kind": "sprite", "children": [
            shape([kit.rrect(0, 0, 92, 70, 10, kit.shade(colour, -0.45), line=kit.stroke(colour, 2))]),
            text(None, 92, 22, label, 17, "#FFFFFF", bold=True, y=6),
            {"symbol": "__ls_check", "x": 31, "y": 32}]})
    kids += [K.button("sureBtn", "确定", 120, 46, kit.GREEN, x=90, y=210),
             K.button("cancleBtn", "取消", 120, 46, kit.RED, x=250, y=210),
             K.close_button("CloseBtn", x=410, y=4)]
    return [{"name": "aKeyView", "kind": "sprite", "children": kids}, check] + boxes


RULES = {
    "lifeRule": ("命格说明", ["1. 每个阵位有八个命格，角色达到对应等级后开启。",
                             "2. 把背包中的命魂拖到命格上即可装备，同一阵位每种属性只能装备一个命魂。",
                             "3. 把命格中的命魂拖回背包即可卸下，背包已满时无法卸下。"]),
    "soulRule": ("猎魂说明", ["1. 每次猎魂消耗铜币，猎到的命魂先放入临时背包。",
                             "2. 猎魂后可能唤醒下一位猎人，越后面的猎人越容易猎到高品质命魂。",
                             "3. 召唤消耗元宝，直接唤醒高级猎人。临时背包最多存放十二个命魂。"]),
    "devourRule": ("吞噬说明", ["1. 选择一个命魂作为升级对象，再选择要吞噬的命魂。",
                               "2. 被吞噬的命魂提供经验，经验满后命魂升级，属性随之提高。",
                               "3. 一键吞噬会吞噬背包中所选品质的全部命魂，请谨慎选择。"])}


def rule_popups():
    out = []
    for symbol, (title, lines) in RULES.items():
        body = [text(None, 570, 24, line, 15, "#3D1F0C", "left", x=0, y=i * 40) for i, line in enumerate(lines)]
        centent = {"name": "__ls_%s_text" % symbol, "kind": "sprite", "children": body}
        area = {"name": "__ls_%s_area" % symbol, "kind": "sprite", "children": [
            shape([kit.rect(0, 0, 600, 220, "#000000", 0.0)], "viewport"),
            {"name": "centent", "symbol": "__ls_%s_text" % symbol, "x": 10, "y": 10}]}
        kids = [K.panel("bg", 640, 340, title=title, tone="light", x=-320, y=-170),
                {"name": "ruleArea", "symbol": area["name"], "x": -300, "y": -100},
                K.close_button("CloseBtn", x=270, y=-166)]
        out += [{"name": symbol, "kind": "sprite", "children": kids}, area, centent]
    return out


def png(path, size, draw):
    """A small RGBA picture: draw(x, y) gives (r, g, b, a)."""
    rows = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *draw(x, y)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def glass(x, y, n=24):
    """The main soul's mark: a violet badge with a light up-arrow."""
    u, v = (x + 0.5) / n * 2 - 1, (y + 0.5) / n * 2 - 1
    d = u * u + v * v
    if d > 1:
        return (0, 0, 0, 0)
    if d > 0.78:
        return (0x2A, 0x1A, 0x0C, 255)
    arrow = (abs(u) < 0.16 and -0.2 < v < 0.6) or (v < 0 and v > -0.6 and abs(u) < (v + 0.6) * 0.9)
    return (0xFF, 0xF6, 0xDC, 255) if arrow else (0x84, 0x50, 0xB0, 255)


def main():
    os.makedirs(os.path.join(DIR, "images"), exist_ok=True)
    png(os.path.join(DIR, "images/glass_icon.png"), 24, glass)
    bitmaps = [{"name": "glass_icon", "kind": "bitmap", "file": "images/glass_icon.png"}]
    movie = K.movie(screen() + life() + soul() + devour() + chooser() + akey() + rule_popups() + slot_symbols() +
                    digit_symbols())
    movie["symbols"] = bitmaps + movie["symbols"]
    kit.write_movie(os.path.join(DIR, "movie.json"), movie)


if __name__ == "__main__":
    main()
