#!/usr/bin/env python3
"""Writes the sample art of the pet house:
resources/movies/ui/dialog/pet/newPetui/movie.json (packed by moviepack into
ui/dialog/pet/newPetui.vmv).

Symbols: the frame "pet_mainui" ("tablist" with "tab_0".."tab_2", "goldTf",
"moneyTf", "CloseBtn", "QuestionBtn"); the feeding tab "petFeedPanel" (the
cells "contract_1".."contract_9" with "buttom" (a frame per cell level),
"lock" and "timeLeave"/"timetext"; the skill slots "skill_1".."skill_12"
with "bigLock", "smallLock" and "skillIcon"; "buy", "handbook", "f1Btn",
"f2Btn", "clearCDBtn", "batchFeedBtn", the pager window "winMc", "openLock",
"chakelaTf"); the team-slot entry "PetFeed_reelItem"; the contract popup
"fresh_ui"; the skill popup "petskill_viewui"; the bonus glyphs "element"
(plus, digits 0 to 9, per cent, point); the batch feed popup
"BatchFeedPanel2"; the handbook "handbook_ui" with its label
"itemLabel_handbook"; the compose tab "petUpgradePanel"; the transform tab
"petTransPanel" with its chooser "targetpet_ui" and fog "flog_effect"; the
marks "glass_icon" and "equip_icon"."""
import functools
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smithyart"))
from make_smithy_art import png, badge  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIR = os.path.join(ROOT, "resources/movies/ui/dialog/pet/newPetui")
K = kit.Kit()
EXTRA = []
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"
SOFT = "#C8B48A"
LEVEL_COLOURS = ["#6B8A5A", "#4A7AB8", "#8A5AB8", "#C88A2A"]

_text = functools.partial(kit.placed_text, raw=True)


def text(name, w, h, t="", size=16, colour="#FFFFFF", align="center", bold=False, html=False, multiline=False,
         wordWrap=False, **kw):
    """A placed text; `multiline` and `wordWrap` belong to the field itself."""
    p = _text(name, w, h, t, size, colour, align, bold, html, **kw)
    if multiline:
        p["text"]["multiline"] = True
    if wordWrap:
        p["text"]["wordWrap"] = True
    return p
shape = functools.partial(kit.placed_shape, raw=True)


def group(name, children, x=0, y=0, **kw):
    sym = {"name": "__pet_g%d" % len(EXTRA), "kind": "sprite", "children": children}
    EXTRA.append(sym)
    p = {"symbol": sym["name"], "x": x, "y": y}
    if name:
        p["name"] = name
    p.update(kw)
    return p


def clip(name, frames, x=0, y=0, **kw):
    sym = kit.clip_symbol("__pet_c%d" % len(EXTRA), frames)
    EXTRA.append(sym)
    p = {"name": name, "symbol": sym["name"], "x": x, "y": y}
    p.update(kw)
    return p


def holder(name, w, h, x=0, y=0):
    """An icon holder: a clear box "fit" the loaded picture is fitted into."""
    return group(name, [shape([kit.rect(0, 0, w, h, "#000000", 0.0)], "fit")], x=x, y=y)


def quality(size):
    return clip("di_mc", [[shape([kit.rrect(-2, -2, size + 4, size + 4, 10, None, line=kit.stroke(c, 4))])]
                          for c in kit.QUALITY], visible=False)


def item_slot(name, size=72, x=0, y=0, badge_text=True):
    """A slot an ItemLabel fills: frame, icon place, quality frame, level badge, count."""
    kids = [shape(kit.slot_items(size)),
            shape([kit.rect(6, 6, size - 12, size - 12, "#000000", 0.0)], "fit"),
            quality(size),
            group("numSp", [text("text", 40, 16, "", 13, "#FFFFFF", align="right", bold=True)], x=size - 44, y=2),
            group("useSp", [text("text", 40, 16, "", 12, CREAM, bold=True)], x=2, y=size - 18)]
    if badge_text:
        kids.append(group("strengthenSp", [shape([kit.rrect(0, 0, 38, 20, 6, "#1A120A", 0.85)]),
                                           text("text", 38, 20, "", 14, "#FFE070", bold=True)], x=size - 40,
                          y=size - 22))
    kids.append(shape([kit.rect(0, 0, size, size, "#000000", 0.0)]))
    return group(name, kids, x=x, y=y)


def flip_page(name, x, y, w=220):
    return group(name, [K.button("prevBtn", "◀", 48, 36, kit.BLUE, size=18),
                        shape([kit.rrect(56, 2, w - 112, 32, 8, "#1A120A", 0.8)]),
                        text("pageTf", w - 112, 32, "1/1", 18, CREAM, bold=True, x=56, y=6),
                        K.button("nextBtn", "▶", 48, 36, kit.BLUE, x=w - 48, size=18)], x=x, y=y)


def frame(title, w, h, x, y, tabs, tab_w=130):
    return [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("bg", w, h, title="", x=x, y=y, title_bar=False),
            dict(K.title_plate(None, title), x=x + (w - 200) / 2, y=y - 16),
            group("tablist", [clip("tab_%d" % i, [[K.tab(None, l, tab_w, 44, kit.BLUE)],
                                                  [K.tab(None, l, tab_w, 44, kit.BLUE)],
                                                  [K.tab(None, l, tab_w, 44, kit.ORANGE, on=True)]], i * (tab_w + 10))
                              for i, l in enumerate(tabs)], x=x + 40, y=y + 40)]


# ---------------------------------------------------------------- the frame

def main_ui():
    kids = frame("通灵屋", 1060, 590, 38, 30, ["喂养", "合成", "转化"])
    kids += [K.currency_box("goldBox", "gold", "goldTf", w=170, x=700, y=72),
             K.currency_box("moneyBox", "coin", "moneyTf", w=170, x=884, y=72),
             K.close_button("CloseBtn", x=1048, y=24),
             K.button("QuestionBtn", "?", 44, 44, kit.BLUE, x=996, y=24, size=24)]
    return {"name": "pet_mainui", "kind": "sprite", "children": kids}


# ---------------------------------------------------------------- feeding

def contract_cell(i):
    size = 92
    bottom = clip("buttom", [[shape([kit.rrect(0, 0, size, size, 16, kit.shade(c, -0.35), line=kit.stroke(c, 3)),
                                     kit.circle(size / 2, size / 2 + 6, 30, kit.shade(c, 0.1)),
                                     kit.circle(size / 2, size / 2 + 2, 22, "#2A1A0C")]),
                              text(None, size, 20, "%d级" % (f + 1), 14, CREAM, bold=True, y=4)]
                             for f, c in enumerate(LEVEL_COLOURS)])
    lock = group("lock", [shape([kit.rrect(0, 0, size, size, 16, "#101010", 0.7)]),
                          K.lock(None, 36, x=size / 2 - 18, y=size / 2 - 22),
                          text(None, size, 20, "未开启", 14, SOFT, bold=True, y=size - 24)])
    leave = group("timeLeave", [shape([kit.rrect(0, 0, size, size, 16, "#0A1422", 0.72)]),
                                text(None, size, 20, "冷却中", 14, "#9CC8FF", bold=True, y=20),
                                text("timetext", size, 24, "00:00:00", 17, "#FFFFFF", bold=True, y=46)],
                  visible=False)
    return group("contract_%d" % i, [bottom, lock, leave, shape([kit.rect(0, 0, size, size, "#000000", 0.0)])],
                 x=336 + ((i - 1) % 3) * 104, y=154 + ((i - 1) // 3) * 104)


def skill_slot(i):
    size = 64
    return group("skill_%d" % i, [
        shape(kit.slot_items(size)),
        holder("skillIcon", size - 12, size - 12, 6, 6),
        group("bigLock", [shape([kit.rrect(0, 0, size, size, 8, "#101010", 0.65)]), K.lock(None, 30, x=17, y=15)],
              visible=False),
        group("smallLock", [K.lock(None, 20)], x=size - 22, y=size - 24, visible=False),
        shape([kit.rect(0, 0, size, size, "#000000", 0.0)])],
        x=668 + ((i - 1) % 4) * 76, y=162 + ((i - 1) // 4) * 80)


def feed_panel():
    kids = [shape([kit.rrect(70, 122, 246, 460, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]),
            shape([kit.rect(0, 0, 230, 380, "#000000", 0.0)], "winMc", x=78, y=130),
            K.button("f1Btn", "◀", 56, 40, kit.BLUE, x=86, y=526, size=20),
            K.button("f2Btn", "▶", 56, 40, kit.BLUE, x=244, y=526, size=20),
            shape([kit.rrect(326, 122, 326, 400, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]),
            text(None, 300, 24, "契约格（点击喂养）", 17, CREAM, bold=True, x=338, y=128)]
    kids += [contract_cell(i) for i in range(1, 10)]
    kids += [K.button("buy", "提升格子", 130, 44, kit.GREEN, x=340, y=534, size=18),
             K.button("clearCDBtn", "清除冷却", 130, 44, kit.BLUE, x=508, y=534, size=18),
             shape([kit.rrect(660, 122, 326, 400, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]),
             text(None, 300, 24, "通灵兽技能", 17, CREAM, bold=True, x=672, y=128),
             text(None, 90, 22, "技能锁", 16, SOFT, align="left", x=680, y=414),
             text("openLock", 60, 22, "0", 17, "#FFE070", align="left", bold=True, x=744, y=414),
             text(None, 90, 22, "查克拉", 16, SOFT, align="left", x=820, y=414),
             text("chakelaTf", 100, 22, "0", 17, "#7CE0FF", align="left", bold=True, x=884, y=414),
             K.button("batchFeedBtn", "一键喂养", 140, 44, kit.ORANGE, x=676, y=462, size=18),
             K.button("handbook", "图鉴", 120, 44, kit.BLUE, x=848, y=462, size=18)]
    kids += [skill_slot(i) for i in range(1, 13)]
    return {"name": "petFeedPanel", "kind": "sprite", "children": kids}


def reel_item():
    reel = clip("reelMc", [[text(None, 230, 26, "第%s阵位" % n, 18, CREAM, bold=True)] for n in "一二三四五六"])
    info = group("petInfoMc", [
        shape([kit.rrect(0, 0, 230, 96, 10, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5))]),
        text("petNameTf", 220, 26, "", 18, "#FFE070", bold=True, x=5, y=6),
        group("OneMc", [text(None, 110, 22, "领悟消耗", 15, SOFT, align="right"),
                        text("chakelaTf", 100, 22, "", 16, "#7CE0FF", align="left", bold=True, x=118)], x=0, y=38),
        group("TwoMc", [text(None, 110, 22, "领悟消耗", 15, SOFT, align="right"),
                        text("chakelaTf", 100, 22, "", 16, "#7CE0FF", align="left", bold=True, x=118),
                        text(None, 110, 22, "技能锁", 15, SOFT, align="right", y=26),
                        text("openLock", 100, 22, "", 16, "#FFE070", align="left", bold=True, x=118, y=26)],
              x=0, y=38, visible=False)], x=0, y=216, visible=False)
    nopet = group("nopet", [shape([kit.rrect(0, 0, 200, 180, 16, "#1A120A", 0.6, line=kit.stroke("#8A6A3A", 2))]),
                            shape([kit.circle(100, 76, 34, "#3F9B4F", line=kit.stroke("#FFFFFF", 3))]),
                            text(None, 200, 50, "+", 44, "#FFFFFF", bold=True, y=48),
                            text(None, 200, 24, "点击装备通灵兽", 16, CREAM, bold=True, y=130)],
                  x=15, y=34, visible=False)
    return {"name": "PetFeed_reelItem", "kind": "sprite", "children": [
        shape([kit.rect(0, 0, 230, 380, "#000000", 0.0)]),
        reel,
        shape([kit.rrect(25, 32, 180, 180, 18, "#2E2418", line=kit.stroke(kit.GOLD, 2))]),
        # "fit" holds the pet's picture (its species' 192 x 192 picture),
        # scaled into the 170 x 170 frame.
        group("petmainIcon", [group("fit", [shape([kit.rect(0, 0, 192, 192, "#000000", 0.0)])],
                                    scaleX=170 / 192, scaleY=170 / 192)], x=30, y=37),
        nopet,
        info,
        K.button("understood", "领悟", 130, 46, kit.GREEN, x=50, y=322, size=20),
        K.button("gotoshop", "前往商城", 130, 40, kit.ORANGE, x=50, y=230, size=17, visible=False)]}


def fresh_ui():
    names = ["凡品契约", "良品契约", "上品契约", "珍品契约", "天品契约"]
    kids = [K.panel(None, 620, 440, title="签订契约", tone="dark"),
            shape([kit.rect(0, 0, 620, 440, "#000000", 0.0)], "DragSp"),
            K.close_button("CloseBtn", x=572, y=4)]
    for n in range(1, 6):
        c = kit.QUALITY[min(5, n)]
        x = 24 + (n - 1) * 116
        kids += [shape([kit.rrect(x, 64, 104, 200, 12, kit.shade(c, -0.5), line=kit.stroke(c, 2))]),
                 text(None, 104, 24, names[n - 1], 16, "#FFFFFF", bold=True, x=x, y=76),
                 shape(kit.icon_items("scroll", 56), x=x + 24, y=108),
                 group("chakra%d" % n, [text(None, 104, 20, "查克拉", 14, SOFT),
                                        text("charck", 104, 26, "0", 20, "#7CE0FF", bold=True, y=20)], x=x, y=176),
                 dict(K.selected_frame("select_%d" % n, 104, 200), x=x, y=64, visible=False)]
    kids += [group("refresh", [K.button(None, "", 150, 48, kit.BLUE),
                               text("text", 150, 24, "刷新 |param1|金币", 17, "#FFFFFF", bold=True, y=12)],
                   x=40, y=300),
             K.button("itemrefresh", "道具刷新", 150, 48, kit.BLUE, x=40, y=300, size=18, visible=False),
             K.button("direct", "直接天品", 150, 48, kit.ORANGE, x=234, y=300, size=18),
             K.button("sure", "签订", 150, 48, kit.GREEN, x=428, y=300, size=20),
             text(None, 580, 40, "签订契约获得查克拉，格子等级越高获得越多", 15, SOFT, x=20, y=372)]
    return {"name": "fresh_ui", "kind": "sprite", "children": kids}


def skill_view():
    size = 84
    return {"name": "petskill_viewui", "kind": "sprite", "children": [
        K.panel(None, 460, 330, title="通灵兽技能", tone="dark"),
        shape([kit.rect(0, 0, 460, 330, "#000000", 0.0)], "DragSp"),
        K.close_button("CloseBtn", x=412, y=4),
        group("sloton", [shape(kit.slot_items(size)), quality(size),
                         holder("Icon", size - 12, size - 12, 6, 6)], x=30, y=70),
        text("skillName", 300, 28, "", 20, "#FFE070", align="left", bold=True, html=True, x=134, y=74),
        text("desc", 300, 80, "", 16, CREAM, align="left", html=True, x=134, y=110, multiline=True, wordWrap=True),
        K.button("lockBtn", "锁定", 140, 46, kit.ORANGE, x=60, y=250, size=20),
        K.button("cancleLock", "解锁", 140, 46, kit.BLUE, x=160, y=250, size=20, visible=False),
        group("lockBit", [K.lock(None, 26)], x=250, y=258),
        text("openLock", 80, 26, "X1", 18, "#FFE070", align="left", bold=True, x=282, y=262)]}


def element():
    """The bonus glyphs, 10 wide: +, 0 to 9, %, ."""
    glyphs = ["+"] + [str(d) for d in range(10)] + ["%", "."]
    # Each glyph on a dark strip: side by side they make one plate that keeps
    # the bonus legible over the icon.
    frames = [[shape([kit.rect(-1, -1, 12, 19, "#1A120A", 0.78)]),
               text(None, 12, 18, g, 15, "#FFE070", bold=True, x=-1, y=-1)] for g in glyphs]
    return kit.clip_symbol("element", frames)


def batch_feed():
    return {"name": "BatchFeedPanel2", "kind": "sprite", "children": [
        K.panel(None, 520, 320, title="一键喂养", tone="dark"),
        shape([kit.rect(0, 0, 520, 320, "#000000", 0.0)], "DragSp"),
        K.close_button("CloseBtn", x=472, y=4),
        shape([kit.rrect(24, 64, 222, 170, 12, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5)),
               kit.rrect(274, 64, 222, 170, 12, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5))]),
        text(None, 222, 26, "普通喂养", 18, "#FFFFFF", bold=True, x=24, y=74),
        text("l0Tf", 222, 24, "", 16, CREAM, x=24, y=110),
        text("l1Tf", 222, 24, "", 16, "#7CE0FF", bold=True, x=24, y=140),
        text(None, 222, 24, "免费", 17, "#7CE08A", bold=True, x=24, y=182),
        text(None, 222, 26, "金币喂养", 18, "#FFE070", bold=True, x=274, y=74),
        text("r0Tf", 222, 24, "", 16, CREAM, x=274, y=110),
        text("r1Tf", 222, 24, "", 16, "#7CE0FF", bold=True, x=274, y=140),
        shape(kit.icon_items("gold", 24), x=330, y=180),
        text("goldTf", 110, 26, "x0", 18, "#FFE070", align="left", bold=True, x=360, y=182),
        K.button("f1Btn", "普通喂养", 150, 46, kit.GREEN, x=60, y=252, size=18),
        K.button("f2Btn", "金币喂养", 150, 46, kit.ORANGE, x=310, y=252, size=18)]}


# ---------------------------------------------------------------- handbook

def handbook_slot(name, x, y, size=76):
    return group(name, [shape(kit.slot_items(size)), holder("icon", size - 12, size - 12, 6, 6), quality(size),
                        dict(K.selected_frame("selected", size, size), visible=False),
                        group("noOpen", [K.lock(None, 28)], x=size / 2 - 14, y=size / 2 - 14),
                        text("nametf", size + 40, 22, "", 15, CREAM, bold=True, x=-20, y=size + 2)], x=x, y=y)


def handbook_label():
    return {"name": "itemLabel_handbook", "kind": "sprite", "children": [
        shape(kit.slot_items(80)), holder("icon", 68, 68, 6, 6), quality(80),
        dict(K.selected_frame("selected", 80, 80), visible=False),
        group("noOpen", [shape([kit.rrect(0, 0, 80, 80, 10, "#101010", 0.6)]), K.lock(None, 30, x=25, y=22)]),
        text("nametf", 120, 22, "", 15, CREAM, bold=True, x=-20, y=84)]}


def handbook():
    titles = ["通灵兽图鉴", "未开放", "普通技能", "专属技能"]
    tabs = [clip("tab_%d" % i, [[K.tab(None, l, 120, 42, kit.BLUE)], [K.tab(None, l, 120, 42, kit.BLUE)],
                                [K.tab(None, l, 120, 42, kit.ORANGE, on=True)]], i * 128)
            for i, l in enumerate(["通灵兽", "未开放", "普通技能", "专属技能"])]
    content = group("content", [
        shape([kit.rect(0, 0, 440, 420, "#000000", 0.0)], "maskArea"),
        group("list", [shape([kit.rect(0, 0, 10, 10, "#000000", 0.0)], "prize0", x=20, y=20),
                       shape([kit.rect(0, 0, 10, 10, "#000000", 0.0)], "prize1", x=124, y=20),
                       shape([kit.rect(0, 0, 10, 10, "#000000", 0.0)], "prize2", x=20, y=128)])], x=30, y=120)
    pet_page = group("pet", [
        shape([kit.rrect(0, 0, 380, 420, 12, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5))]),
        group("petIcon", [shape([kit.rect(0, 0, 150, 150, "#000000", 0.0)], "fit")], x=115, y=14),
        text(None, 150, 22, "主动技能", 15, SOFT, x=20, y=176),
        text(None, 150, 22, "被动技能", 15, SOFT, x=210, y=176),
        handbook_slot("activeskill", 57, 202), handbook_slot("passiveskill", 247, 202),
        text("descTf", 350, 96, "", 15, CREAM, align="left", x=15, y=312, multiline=True, wordWrap=True)],
        x=500, y=120)
    skill_page = group("skilllabel", [
        shape([kit.rrect(0, 0, 380, 420, 12, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5))]),
        handbook_slot("name_skill", 152, 30),
        text(None, 80, 22, "类型", 15, SOFT, align="left", x=24, y=150),
        text("typeTf", 260, 22, "", 16, "#FFE070", align="left", bold=True, x=100, y=150),
        text(None, 80, 22, "发动", 15, SOFT, align="left", x=24, y=180),
        text("timeTf", 260, 22, "", 16, "#7CE0FF", align="left", x=100, y=180),
        text("desc", 340, 150, "", 15, CREAM, align="left", x=20, y=220, multiline=True, wordWrap=True)],
        x=500, y=120, visible=False)
    weishou = group("weishou", [shape([kit.rrect(0, 0, 380, 420, 12, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5))]),
                                text(None, 380, 30, "敬请期待", 22, SOFT, bold=True, y=190)], x=500, y=120,
                    visible=False)
    kids = [K.panel(None, 920, 580, title="", tone="dark", title_bar=False),
            shape([kit.rect(0, 0, 920, 580, "#000000", 0.0)], "DragSp"),
            K.close_button("CloseBtn", x=872, y=4),
            group("tableList", tabs, x=30, y=60)]
    kids += [dict(K.title_plate("title_%d" % i, t), x=340, y=4, visible=i == 0) for i, t in enumerate(titles)]
    kids += [content, pet_page, skill_page, weishou]
    return {"name": "handbook_ui", "kind": "sprite", "children": kids}


# ---------------------------------------------------------------- compose and transform

def effect(name, colour, x, y, frames=8):
    return clip(name, [[shape([kit.circle(0, 0, 18 + f * 9, None, line=kit.stroke(colour, 5, max(0.1, 1 - f * 0.11)))])]
                       for f in range(frames)], x=x, y=y, visible=False)


def grid(prefix, x, y, cols=4, rows=4, size=64, gap=10):
    return [item_slot("%s%d" % (prefix, i), size, x + (i % cols) * (size + gap), y + (i // cols) * (size + gap + 6))
            for i in range(cols * rows)]


def upgrade_panel():
    bag = group("bagMc", [shape([kit.rrect(-12, -12, 320, 370, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))])]
                + grid("item_", 0, 0) + [flip_page("flipPage", 30, 318)], x=90, y=136)
    kids = [bag,
            shape([kit.rrect(430, 124, 560, 440, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]),
            shape([kit.rect(0, 0, 560, 440, "#000000", 0.0)], "dragArea", x=430, y=124),
            text(None, 540, 26, "拖入或点击两只同种同级的通灵兽合成更高等级", 16, SOFT, x=440, y=136),
            item_slot("slot0", 84, 490, 200), text(None, 120, 22, "主宠", 16, CREAM, bold=True, x=472, y=290),
            text(None, 40, 40, "+", 36, "#FFE070", bold=True, x=598, y=220),
            item_slot("slot1", 84, 660, 200), text(None, 120, 22, "副宠", 16, CREAM, bold=True, x=642, y=290),
            text(None, 40, 40, "→", 36, "#FFE070", bold=True, x=766, y=220),
            item_slot("rsSlot", 96, 830, 194), text(None, 120, 22, "合成结果", 16, CREAM, bold=True, x=818, y=296),
            effect("leftEff", "#7CE0FF", 532, 242), effect("rightEff", "#7CE0FF", 702, 242),
            effect("effMc", "#FFE070", 878, 242),
            shape(kit.icon_items("coin", 28), x=600, y=400),
            text(None, 100, 24, "消耗", 17, SOFT, align="right", x=490, y=404),
            text("costTf", 140, 26, "", 19, "#FFE070", align="left", bold=True, x=634, y=402),
            K.button("composeBtn", "合成", 160, 50, kit.GREEN, x=630, y=470, size=22)]
    return {"name": "petUpgradePanel", "kind": "sprite", "children": kids}


def pet_cell(name, x, y, size=72, select=False):
    kids = [shape(kit.slot_items(size)), holder("icon", size - 12, size - 12, 6, 6), quality(size),
            group("useSp", [text("text", 40, 16, "", 12, CREAM)]), group("numSp", [text("text", 40, 16, "", 12)]),
            group("strengthenSp", [text("text", 40, 16, "", 12)])]
    if select:
        kids.append(dict(K.selected_frame("select", size, size), visible=False))
    kids.append(shape([kit.rect(0, 0, size, size, "#000000", 0.0)]))
    return group(name, kids, x=x, y=y)


def trans_panel():
    def mode_tab(name, label, x):
        return clip(name, [[K.tab(None, label, 120, 40, kit.ORANGE, on=True)], [K.tab(None, label, 120, 40, kit.BLUE)]],
                    x=x, y=128)
    kids = [shape([kit.rrect(78, 124, 320, 440, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))])]
    kids += grid("slot_", 92, 140)
    kids += [flip_page("flipPage", 122, 470),
             shape([kit.rrect(430, 124, 560, 440, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]),
             shape([kit.rect(0, 0, 280, 280, "#000000", 0.0)], "dragArea", x=450, y=180),
             mode_tab("byhands", "手动转化", 450), mode_tab("byself", "自动转化", 580),
             shape([kit.rrect(470, 190, 240, 240, 20, "#2E2418", line=kit.stroke(kit.GOLD, 2))]),
             group("petmainIcon", [shape([kit.rect(0, 0, 220, 220, "#000000", 0.0)], "fit")], x=480, y=200),
             shape([kit.rect(0, 0, 10, 10, "#000000", 0.0)], "fogPos", x=470, y=380),
             small_effect(590, 300),
             text("petname", 240, 26, "", 19, "#FFE070", bold=True, x=470, y=440),
             text(None, 200, 22, "目标通灵兽", 16, CREAM, bold=True, x=760, y=180),
             pet_cell("target", 810, 210, 84),
             shape(kit.icon_items("coin", 26), x=760, y=330),
             text("needcoinTf", 150, 26, "", 18, "#FFFFFF", align="left", bold=True, x=792, y=332),
             shape(kit.icon_items("gold", 26), x=760, y=366),
             text("needgoldTf", 150, 26, "", 18, "#FFE070", align="left", bold=True, x=792, y=368),
             K.button("transfor", "转化", 160, 50, kit.GREEN, x=770, y=470, size=22),
             K.button("transforbyself", "自动转化", 160, 50, kit.ORANGE, x=770, y=470, size=20),
             K.button("stoptransform", "停止", 160, 50, kit.RED, x=770, y=470, size=22)]
    return {"name": "petTransPanel", "kind": "sprite", "children": kids}


def target_view():
    kids = [K.panel(None, 460, 420, title="选择目标", tone="dark"),
            shape([kit.rect(0, 0, 460, 420, "#000000", 0.0)], "DragSp"),
            K.close_button("CloseBtn", x=412, y=4)]
    kids += [pet_cell("target_%d" % i, 60 + (i % 3) * 120, 64 + (i // 3) * 96, 76, True) for i in range(9)]
    kids.append(K.button("ensure", "确定", 150, 46, kit.GREEN, x=155, y=356, size=20))
    return {"name": "targetpet_ui", "kind": "sprite", "children": kids}


def small_effect(x, y):
    """A burst of light over the pet's picture: nothing on its first frame
    (where it rests), then a ring of sparks that widens and fades."""
    frames = [[]]
    for f in range(1, 10):
        alpha = max(0.1, 1.0 - f * 0.1)
        items = [kit.circle(0, 0, 14 + f * 9, None, line=kit.stroke("#FFE8A0", 4 - f * 0.3, alpha))]
        for k in range(8):
            a = k * math.pi / 4 + f * 0.12
            r = 20 + f * 11
            items.append(kit.circle(r * math.cos(a), r * math.sin(a), 5 - f * 0.4, "#FFF4C8", alpha))
        frames.append([shape(items)])
    return clip("smalleffect", frames, x=x, y=y)


def fog():
    """A band of mist that rises off the picture and thins away; it rests on
    its last, empty frame (labelled "stop")."""
    frames = [[shape([kit.rrect(-60 + f * 2, -f * 6, 240 - f * 4, 30 + f * 2, 14, "#C8D8E8",
                                max(0.05, 0.55 - f * 0.05))])] for f in range(10)]
    sym = kit.clip_symbol("flog_effect", frames + [[]])
    sym["labels"] = {"stop": 11}
    return sym


def main():
    os.makedirs(os.path.join(DIR, "images"), exist_ok=True)
    png(os.path.join(DIR, "images/glass_icon.png"), 24,
        badge((0x3F, 0x9B, 0x4F), lambda u, v: abs(v - (0.5 * u + 0.15 if u > -0.2 else -u - 0.05)) < 0.17 and -0.6 < u < 0.6))
    png(os.path.join(DIR, "images/equip_icon.png"), 24,
        badge((0x3C, 0x78, 0xC0), lambda u, v: abs(u) < 0.16 and abs(v) < 0.55 or abs(v + 0.15) < 0.14 and abs(u) < 0.45))
    bitmaps = [{"name": "glass_icon", "kind": "bitmap", "file": "images/glass_icon.png"},
               {"name": "equip_icon", "kind": "bitmap", "file": "images/equip_icon.png"}]
    symbols = [main_ui(), feed_panel(), reel_item(), fresh_ui(), skill_view(), element(), batch_feed(), handbook(),
               handbook_label(), upgrade_panel(), trans_panel(), target_view(), fog()]
    movie = K.movie(symbols + EXTRA)
    movie["symbols"] = bitmaps + movie["symbols"]
    kit.write_movie(os.path.join(DIR, "movie.json"), movie)
    # The item tips draw the pet skills' bonus digits too: their hand-written
    # movie carries the same glyph clip.
    tip_path = os.path.join(ROOT, "resources/movies/ui/dialog/tip/tip/movie.json")
    with open(tip_path, encoding="utf-8") as f:
        tip = json.load(f)
    tip["symbols"] = [sym for sym in tip["symbols"] if sym.get("name") != "element"] + [element()]
    with open(tip_path, "w", encoding="utf-8") as f:
        json.dump(tip, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
