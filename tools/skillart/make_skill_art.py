#!/usr/bin/env python3
"""Writes the sample art of the skill screen:
resources/movies/ui/dialog/jineng/jineng/movie.json (packed by moviepack into
ui/dialog/jineng/jineng.vmv).

Symbols: the screen "skill_ui" (grid placeholders "item1".."item3", the skill
slots "item_0".."item_5", the team-slot tabs "tablist" with "tab_0".."tab_2",
"resetBtn", "recommendBtn", the material popup skin "tipsMc", the drop effect
"dragEff", the talent markers "tl1".."tl10", the exclusive panel "zhuanshuMc",
"CloseBtn" and "QuestionBtn"), the grid icon "skill_icons", the source row
"mc_CardReqLinkItem" and the skill-icon sheet "skillicon_mc_all" that
resources/config/skillicon.xml cuts (64 px cells; row 0 the exclusive skills,
rows 1 to 5 the grid's icons 6001 to 6040)."""
import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402
import sources_popup as sources  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/jineng/jineng/movie.json")
K = kit.Kit()
GRID_X, GRID_Y, STEP_X, STEP_Y = 300, 146, 72, 70
TYPE_COLOURS = ["#E0583C", "#3C9CE0", "#6CC04C", "#E0B43C", "#B05CE0",
                "#3CC0B0", "#E07CA8", "#9C9C9C", "#E0883C", "#5C6CE0"]
TYPE_NAMES = ["火", "水", "风", "雷", "土", "影", "幻", "体", "封", "医"]


EXTRA = []


def group(name, children, x=0, y=0, **kw):
    """A named sprite of its own children: a symbol of this movie placed once."""
    sym = {"name": "__sk_g%d" % len(EXTRA), "kind": "sprite", "children": children}
    EXTRA.append(sym)
    p = {"name": name, "symbol": sym["name"], "x": x, "y": y}
    p.update(kw)
    return p


# Placements keep their values as given.
text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)


def level_box(name="useSp", x=4, y=44, w=56):
    return group(name, x=x, y=y, children=[
        shape([kit.rrect(0, 0, w, 18, 6, "#1A120A", 0.85)]),
        text("text", w, 18, "Lv.1", 13, "#FFE9A8", bold=True)])


def badge(name, label, colour, x, y):
    return group(name, x=x, y=y, children=[
        shape([kit.rrect(0, 0, 30, 18, 6, colour, line=kit.stroke("#FFFFFF", 1))]),
        text(None, 30, 18, label, 12, "#FFFFFF", bold=True)])


def skill_piece():
    """The children a grid icon and a skill slot share."""
    return [
        shape([kit.rrect(-4, -4, 72, 72, 10, "#2B2218", line=kit.stroke("#8A6A3A", 2))]),
        group("iconMc", x=4, y=4, children=[shape([kit.rect(0, 0, 56, 56, "#000000", 0.0)], "fit")]),
        level_box(),
        badge("zhuangjingMc", "专精", "#B0402A", 36, -6),
        badge("tianfuMc", "天赋", "#3F9B4F", -2, -6),
        K.lock("lockMc", 36, x=14, y=12),
        shape([kit.rrect(-4, -4, 72, 72, 10, None, line=kit.stroke(kit.GOLD, 3))], "kuangMc"),
        shape([kit.rect(-4, -4, 72, 72, "#000000", 0.0)]),
    ]


def sheet():
    """Row 0: the fighters' own skills, each its own mark on a gold-rimmed
    plate; rows 1 to 5: the grid's skills, four of each school, the school's
    mark on its colour with the skill's rank as pips."""
    kids = []
    exclusive = ["star", "blade", "wind", "seal", "heal"]
    for i, school in enumerate(exclusive):
        kids.append(shape([kit.rrect(0, 0, 64, 64, 10, "#6A1E1A", line=kit.stroke(kit.GOLD, 3))], x=i * 64, y=0))
        kids.append(shape(kit.school_emblem_items(school, 48, "#FFE08A"), x=i * 64 + 8, y=8))
    for i in range(40):
        t = i // 4
        kids.append(shape([kit.rrect(0, 0, 64, 64, 10, TYPE_COLOURS[t], line=kit.stroke(kit.shade(TYPE_COLOURS[t], -0.5), 2)),
                           kit.rrect(4, 4, 56, 26, 8, "#FFFFFF", 0.18)], x=(i % 8) * 64, y=64 + (i // 8) * 64))
        kids.append(shape(kit.school_emblem_items(kit.SCHOOLS[t], 44, "#FFFFFF"), x=(i % 8) * 64 + 10,
                          y=64 + (i // 8) * 64 + 4))
        # The skill's rank within its school as pips under the mark.
        pips = i % 4 + 1
        left = 32 - (pips * 8 - 2) / 2
        kids.append(shape([kit.rrect(left + n * 8, 0, 6, 6, 3, "#FFFFFF", line=kit.stroke("#000000", 1, 0.4))
                           for n in range(pips)], x=(i % 8) * 64, y=64 + (i // 8) * 64 + 52))
    return {"name": "skillicon_mc_all", "kind": "sprite", "children": kids}


def tab_clip():
    star = {"name": "__sk_star", "kind": "clip", "frameCount": 6, "children": [
        dict(text(None, 40, 24, s, 18, kit.QUALITY[i], bold=True), frames=i + 1)
        for i, s in enumerate(["C", "B", "A", "S", "SS", "SSS"])]}
    digit = {"name": "__sk_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 14, 20, str(f - 1), 16, "#7CE0FF", bold=True), frames=f) for f in range(1, 11)]}
    digits = {"name": "__sk_digits", "kind": "sprite", "children": [
        {"name": "rankT_%d" % i, "symbol": "__sk_digit", "x": i * 12} for i in range(2)]}
    tab = {"name": "__sk_tab", "kind": "clip", "frameCount": 3, "children": [
        dict(shape([kit.rrect(0, 0, 200, 84, 12, "#2A2430", line=kit.stroke("#6A5A4A", 2))]), frames=1),
        dict(shape([kit.rrect(0, 0, 200, 84, 12, "#3A2A1A", line=kit.stroke("#8A6A3A", 2))]), frames=2),
        dict(shape([kit.rrect(0, 0, 200, 84, 12, "#5A3A1A", line=kit.stroke(kit.GOLD, 3))]), frames=3),
        shape([kit.rrect(8, 8, 68, 68, 10, "#1A1410", line=kit.stroke("#8A6A3A", 1.5))]),
        group("zhenweiIcon", x=10, y=10, children=[]),
        {"name": "cardType", "symbol": "__sk_star", "x": 84, "y": 10},
        level_box("useSp", 84, 50, 60),
        {"name": "strengthenSp", "symbol": "__sk_digits", "x": 150, "y": 12},
        text("nameTf", 110, 24, "未开启", 16, "#A8A8B0", bold=True, x=82, y=30)]}
    return [tab, star, digit, digits]


def link_row():
    return sources.link_row(K)


def quality_frames(size):
    """The quality frame "di_mc": one frame a quality, in the kit's quality colours."""
    sym = {"name": "__sk_quality", "kind": "clip", "frameCount": len(kit.QUALITY), "children": [
        dict(shape([kit.rrect(-2, -2, size + 4, size + 4, 10, None, line=kit.stroke(c, 4))]), frames=i + 1)
        for i, c in enumerate(kit.QUALITY)]}
    EXTRA.append(sym)
    return {"name": "di_mc", "symbol": sym["name"], "visible": False}


def tips_popup():
    return sources.popup(K, group, [
            shape(kit.slot_items(72)),
            shape([kit.rect(4, 4, 64, 64, "#000000", 0.0)], "fit"),
            quality_frames(72)], {"name": "classMc", "symbol": "__sk_star", "x": 72, "y": 106}, 330, 90)


def screen():
    kids = [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("bg", 1060, 590, title="", x=38, y=30, title_bar=False),
            dict(K.title_plate(None, "技能"), x=500, y=14),
            K.close_button("CloseBtn", x=1048, y=24),
            K.small_button("QuestionBtn", "?", w=40, h=40, x=1000, y=26, size=22),
            group("tablist", x=60, y=90, children=[
                {"name": "tab_%d" % i, "symbol": "__sk_tab", "x": 0, "y": i * 96} for i in range(3)]),
            shape([kit.rrect(284, 96, 756, 336, 14, "#1E1812", line=kit.stroke("#6A5A4A", 2))]),
            text(None, 320, 22, "拖动已学会的技能放入下方技能槽", 15, "#C8B48A", x=700, y=452)]
    for t in range(10):
        x = GRID_X + t * STEP_X
        kids.append(text(None, 64, 22, TYPE_NAMES[t] + "系", 15, "#C8B48A", bold=True, x=x, y=104))
        kids.append(dict(badge("tl%d" % (t + 1), "天赋", "#3F9B4F", x + 17, 124)))
    for i, (x, y) in enumerate([(GRID_X, GRID_Y), (GRID_X + STEP_X, GRID_Y), (GRID_X + STEP_X, GRID_Y + STEP_Y)]):
        kids.append(shape([kit.rect(0, 0, 64, 64, "#000000", 0.0)], "item%d" % (i + 1), x=x, y=y))
    kids.append(shape([kit.rrect(284, 446, 756, 124, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]))
    kids.append(text(None, 100, 24, "技能槽", 18, "#FFE9A8", bold=True, x=296, y=452))
    for i in range(6):
        kids.append(group("item_%d" % i, x=420 + i * 96, y=480, children=skill_piece()))
    kids.append({"name": "dragEff", "symbol": "__sk_eff", "x": 420 - 10, "y": 470})
    kids.append(group("zhuanshuMc", x=60, y=374, children=[
        shape([kit.rrect(0, 0, 200, 80, 10, "#241A10", line=kit.stroke("#8A6A3A", 1.5))]),
        text(None, 40, 60, "专属", 14, "#FFE9A8", bold=True, x=150, y=10),
        group("item_1", x=14, y=6, children=[
            group("iconMc", children=[shape([kit.rect(0, 0, 48, 48, "#000000", 0.0)], "fit")]),
            level_box("useSp", 0, 50, 48)]),
        group("item_2", x=66, y=6, children=[
            group("iconMc", children=[shape([kit.rect(0, 0, 48, 48, "#000000", 0.0)], "fit")]),
            level_box("useSp", 0, 50, 48)])]))
    kids.append(K.button("recommendBtn", "推荐", 100, 40, kit.BLUE, x=170, y=459, size=18))
    kids.append(K.button("resetBtn", "重置", 100, 40, kit.RED, x=60, y=489, size=18))
    kids.append(tips_popup())
    return {"name": "skill_ui", "kind": "sprite", "children": kids}


def effect():
    """The drop effect: a gold frame that grows out from the slot's own edge
    (the slot's box is 6..78 in the clip), clear of its icon and level."""
    return {"name": "__sk_eff", "kind": "clip", "frameCount": 8, "children": [
        dict(shape([kit.rrect(6 - f * 2, 6 - f * 2, 72 + f * 4, 72 + f * 4, 12 + f, None,
                              line=kit.stroke(kit.GOLD, 4, 1.0 - f * 0.1))]), frames=f + 1)
        for f in range(8)]}


def symbols():
    icon = {"name": "skill_icons", "kind": "sprite", "children": skill_piece()}
    out = [screen(), icon, link_row(), sheet(), effect()] + tab_clip()
    return out + EXTRA


def main():
    movie = K.movie(symbols())
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
