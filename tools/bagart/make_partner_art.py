#!/usr/bin/env python3
"""Writes the sample art of the partner detail screen:
resources/movies/ui/dialog/partnerDetail/partnerDetail/movie.json (packed by
moviepack into ui/dialog/partnerDetail/partnerDetail.vmv).

Symbols: the screen "partnerDetail_ui": on the left the header (the fighter's
picture "role_mc"/"avatarSp", name "nameTf", level "lvTf", five star clips
"star_0".."star_4" (frame 1 a whole star, 2 a half star), the go-to-battle
button "gotoBattleBtn" or the mark "isBattledBtn", the hidden "hintTf"); on
the right the tab strip "tablist" (properties, level-up, bonds) over the
three pages "attr_ui" (attribute texts and the talent slots "slot_0".."2"),
"upgrade_mc" (now and next level, the soul cost, "comfirmBtn") and
"jiban_mc"; the level-up effect "success_effect" and the close button.
"unlockBag" is the lock picture of a locked talent."""
import functools
import os
import sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "artkit"))
sys.path.insert(0, HERE)
import artkit as kit  # noqa: E402
from make_bag_art import shape, text  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/partnerDetail/partnerDetail/movie.json")
K = kit.Kit()
PX, PY, PW, PH = 48, 40, 1040, 560
SLOT = 72


# A tab of the tab strip: frames 1 and 2 normal, 3 selected.
tab_clip = functools.partial(K.tab_clip, color=kit.BLUE, on_color=kit.ORANGE)


def star_clip():
    """A star: frame 1 whole, frame 2 half (the left half gold)."""
    s = 34
    r = s / 2
    pts = kit.star_points(r, r * 0.45, 5, r, r)
    # Clockwise from the top: the points left of the middle run up the left
    # side, from below the bottom notch to the top.
    left = [p for p in pts[1:] if p[0] < r - 0.01]
    half = kit.star_items(s, False) + [
        kit.path([[r, r + r * 0.45]] + left + [[r, 0]], "#FFD23C", line=kit.stroke("#8A5A08", 2))]
    return {"name": "__pd_star", "kind": "clip", "frameCount": 2, "children": [
        dict(shape(kit.star_items(s, True)), frames=1),
        dict(shape(half), frames=2)]}


def effect_clip():
    """The level-up effect: a ring of light that grows and fades over 12 frames."""
    kids = []
    for f in range(1, 13):
        k = f / 12.0
        kids.append(dict(shape([kit.circle(150, 150, 40 + 100 * k, None, 1.0 - k * 0.8,
                                           line=kit.stroke("#FFE070", 6 - 4 * k))]), frames=f))
        kids.append(dict(text(None, 300, 40, "升级成功", 30, "#FFE070", bold=True, y=130), frames=f))
    return {"name": "__pd_effect", "kind": "clip", "frameCount": 12, "children": kids}


def labelled(label, name, x, y, w=150, value="0"):
    return [text(None, 90, 26, label, 18, "#C8B48A", "left", x=x, y=y),
            text(name, w, 26, value, 18, "#FFFFFF", "left", True, x=x + 92, y=y)]


def talent_slot():
    return {"name": "__pd_talent", "kind": "sprite", "children": [
        shape(kit.slot_items(SLOT), "back"),
        shape([kit.rect(6, 6, SLOT - 12, SLOT - 12, "#000000", 0.0)], "fit")]}


def attr_page():
    kids = [shape([kit.rrect(0, 0, 560, 420, 14, "#1E2A3E", line=kit.stroke("#5A7AA8", 2))]),
            text(None, 540, 28, "基础属性", 20, kit.GOLD, bold=True, y=12)]
    left = [("生命", "hpTf"), ("查克拉", "chakeraTf"), ("攻击", "minAttckTf"), ("防御", "minDefTf"), ("速度", "aspdTf")]
    right = [("暴击", "critTf"), ("韧性", "tenacityTf"), ("命中", "hitTf"), ("闪避", "missTf"), ("破防", "disruptingTf")]
    for i, (label, name) in enumerate(left):
        kids += labelled(label, name, 30, 52 + i * 34)
    for i, (label, name) in enumerate(right):
        kids += labelled(label, name, 300, 52 + i * 34)
    # The second of each pair the page fills with the same value; the three
    # kept empty are not drawn.
    for name in ("maxAttckTf", "maxDefTf", "dizzinessTf", "reboundTf", "avoidanceTf"):
        kids.append(text(name, 10, 10, "", 1, "#000000", visible=False))
    kids.append(text(None, 540, 28, "天赋", 20, kit.GOLD, bold=True, y=236))
    for i in range(3):
        kids.append({"name": "slot_%d" % i, "symbol": "__pd_talent", "x": 120 + i * 120, "y": 276})
    kids.append(text(None, 540, 24, "点击锁定的天赋位可以开启天赋", 15, "#A8A8B0", y=370))
    return {"name": "__pd_attr", "kind": "sprite", "children": kids}


def upgrade_page():
    kids = [shape([kit.rrect(0, 0, 560, 420, 14, "#1E2A3E", line=kit.stroke("#5A7AA8", 2))]),
            text(None, 260, 28, "当前", 20, kit.GOLD, bold=True, x=10, y=12),
            text(None, 260, 28, "下一级", 20, kit.GOLD, bold=True, x=290, y=12),
            shape([kit.rect(279, 50, 2, 220, "#5A7AA8")])]
    for i, (label, now) in enumerate([("等级", "levelTf"), ("生命", "hpTf"), ("攻击", "minAttckTf"), ("防御", "minDefTf")]):
        kids += labelled(label, now, 30, 56 + i * 40, 140)
    kids += labelled("等级", "nextlevelTf", 310, 56, 140, "")
    kids.append(text(None, 240, 60, "消耗忍魂提升一级", 16, "#A8A8B0", x=300, y=110))
    # The page only empties the next values at the top level; they are not drawn.
    for name in ("maxAttckTf", "maxDefTf", "nexthpTf", "nextAttckTf", "nextDefTf", "nextmaxAttckTf", "nextmaxDefTf"):
        kids.append(text(name, 10, 10, "", 1, "#000000", visible=False))
    kids += [shape([kit.rrect(60, 290, 440, 44, 10, "#2A1A0C", line=kit.stroke(kit.GOLD, 1.5))]),
             text(None, 120, 26, "消耗忍魂", 18, "#C8B48A", "left", x=80, y=299),
             text("needCostTf", 100, 26, "", 18, "#FFE070", "left", True, x=170, y=299),
             text(None, 120, 26, "拥有忍魂", 18, "#C8B48A", "left", x=300, y=299),
             text("numTf", 100, 26, "0", 18, "#FFFFFF", "left", True, x=390, y=299),
             K.button("comfirmBtn", "升级", 160, 52, kit.ORANGE, x=200, y=350)]
    return {"name": "__pd_upgrade", "kind": "sprite", "children": kids}


def jiban_page():
    return {"name": "__pd_jiban", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 560, 420, 14, "#1E2A3E", line=kit.stroke("#5A7AA8", 2))]),
        {"name": "tile", "symbol": "__pd_empty"}]}


def symbols():
    tabs = [tab_clip("__pd_tab_%d" % i, label, 150, 46) for i, label in enumerate(["属性", "升级", "羁绊"])]
    strip = {"name": "__pd_tabs", "kind": "sprite", "children": [
        {"name": "tab_%d" % i, "symbol": "__pd_tab_%d" % i, "x": i * 160} for i in range(3)]}
    role = {"name": "__pd_role", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 300, 340, 14, "#3A4A66", line=kit.stroke(kit.GOLD, 2)),
               kit.rect(6, 220, 288, 114, "#000000", 0.18)]),
        {"name": "avatarSp", "symbol": "__pd_avatar", "x": 0, "y": 0}]}
    avatar = {"name": "__pd_avatar", "kind": "sprite", "children": [
        shape([kit.rect(10, 10, 280, 320, "#000000", 0.0)], "fit")]}
    lock = {"name": "unlockBag", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, SLOT, SLOT, 10, "#000000", 0.55)]), K.lock(None, 36, x=18, y=16)]}
    kids = [shape([kit.rect(0, 0, 1136, 640, "#000000", 0.55)]),
            K.panel("bg", PW, PH, title="", tone="dark", x=PX, y=PY, title_bar=False),
            K.title_plate(None, "忍者详情", x=PX + PW / 2 - 110, y=PY - 20),
            shape([kit.rrect(PX + 24, PY + 40, 340, 490, 14, "#1A2538", line=kit.stroke("#5A7AA8", 2))]),
            {"name": "role_mc", "symbol": "__pd_role", "x": PX + 44, "y": PY + 110},
            text("nameTf", 300, 32, "", 24, "#FFE9A8", bold=True, x=PX + 44, y=PY + 52),
            text(None, 50, 26, "Lv.", 18, "#C8B48A", "right", x=PX + 120, y=PY + 82),
            text("lvTf", 80, 26, "1", 18, "#FFFFFF", "left", True, x=PX + 172, y=PY + 82)]
    for i in range(5):
        kids.append({"name": "star_%d" % i, "symbol": "__pd_star", "x": PX + 110 + i * 38, "y": PY + 448})
    kids += [K.button("gotoBattleBtn", "出战", 150, 44, kit.GREEN, x=PX + 119, y=PY + 484, visible=False),
             K.ribbon("isBattledBtn", "主将", w=120, h=34, x=PX + 134, y=PY + 488),
             text("hintTf", 300, 24, "", 15, "#A8A8B0", x=PX + 44, y=PY + 500, visible=False),
             {"name": "tablist", "symbol": "__pd_tabs", "x": PX + 400, "y": PY + 44},
             {"name": "attr_ui", "symbol": "__pd_attr", "x": PX + 400, "y": PY + 100},
             {"name": "upgrade_mc", "symbol": "__pd_upgrade", "x": PX + 400, "y": PY + 100, "visible": False},
             {"name": "jiban_mc", "symbol": "__pd_jiban", "x": PX + 400, "y": PY + 100, "visible": False},
             {"name": "success_effect", "symbol": "__pd_effect", "x": PX + 530, "y": PY + 130, "visible": False},
             K.close_button("CloseBtn", x=PX + PW - 52, y=PY + 8)]
    ui = {"name": "partnerDetail_ui", "kind": "sprite", "children": kids}
    empty = {"name": "__pd_empty", "kind": "sprite", "children": []}
    return [ui, strip, role, avatar, lock, star_clip(), effect_clip(), attr_page(), upgrade_page(), jiban_page(),
            talent_slot(), empty] + tabs


def main():
    movie = K.movie(symbols())
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
