#!/usr/bin/env python3
"""Writes the sample art of the card workshop:
resources/movies/ui/dialog/cardUpgrad/cardUpgrade/movie.json (packed by
moviepack into ui/dialog/cardUpgrad/cardUpgrade.vmv).

Symbols: the screen "card_upgrade" (the tab bar "tablist" with "tab_0".."tab_3",
the level-up panel "upgrade", the advance panel "advance", the resolve panel
"resolve", "coinTf", "goldTf", the material popup skin "tipsMc", "CloseBtn"),
the picker "card_bag" with its tile "sel_cardslot", the resolve tile
"resolve_card", the quick-resolve panel "onekeyPanel", the feeding effect
"card_eat_effect" (12 frames) and the source row "mc_CardReqLinkItem"."""
import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402
import sources_popup as sources  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/cardUpgrad/cardUpgrade/movie.json")
K = kit.Kit()
EXTRA = []
SLOT = 76
STARS = ["C", "B", "A", "S", "SS", "SSS"]
KINDS = ["攻", "速", "防", "辅"]


def group(name, children, x=0, y=0, **kw):
    sym = {"name": "__cu_g%d" % len(EXTRA), "kind": "sprite", "children": children}
    EXTRA.append(sym)
    p = {"symbol": sym["name"], "x": x, "y": y}
    if name:
        p["name"] = name
    p.update(kw)
    return p


def clip(name, frames, x=0, y=0, **kw):
    """A clip of its own frames (each a list of children)."""
    kids = []
    for i, f in enumerate(frames):
        for c in f:
            kids.append(dict(c, frames=i + 1))
    sym = {"name": "__cu_c%d" % len(EXTRA), "kind": "clip", "frameCount": len(frames), "children": kids}
    EXTRA.append(sym)
    p = {"name": name, "symbol": sym["name"], "x": x, "y": y}
    p.update(kw)
    return p


# Placements keep their values as given.
text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)


def digits(name, n=3, colour="#FFE070", size=18, x=0, y=0):
    d = {"name": "__cu_digit_%s_%d" % (colour[1:], size), "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, size * 0.7, size + 4, str(f - 1), size, colour, bold=True), frames=f) for f in range(1, 11)]}
    if not any(s["name"] == d["name"] for s in EXTRA):
        EXTRA.append(d)
    return group(name, [{"name": "rankT_%d" % i, "symbol": d["name"], "x": i * size * 0.62, "y": 0} for i in range(n)],
                 x=x, y=y)


def star_clip(name, x=0, y=0, size=20):
    return clip(name, [[text(None, 44, size + 6, s, size, kit.QUALITY[i], bold=True)] for i, s in enumerate(STARS)],
                x, y)


def quality_clip(size=SLOT):
    return clip("di_mc", [[shape([kit.rrect(-2, -2, size + 4, size + 4, 10, None, line=kit.stroke(c, 4))])]
                          for c in kit.QUALITY], visible=False)


def card_slot(name, x=0, y=0, size=SLOT, selectable=False):
    """A card slot: its frame, the icon's place "fit", the quality frame, the
    star class, level and count boxes and (optionally) the selection mark."""
    return group(name, card_slot_children(size, selectable), x=x, y=y)


def card_slot_children(size=SLOT, selectable=False):
    kids = [shape(kit.slot_items(size)),
            shape([kit.rect(4, 4, size - 8, size - 8, "#000000", 0.0)], "fit"),
            quality_clip(size),
            star_clip("cardType", 2, 0, 14),
            group("useSp", [shape([kit.rrect(0, 0, 40, 16, 5, "#1A120A", 0.85)]),
                            text("text", 40, 16, "", 12, "#FFE9A8", bold=True)], x=size - 42, y=size - 18),
            group("numSp", [text("text", 40, 16, "", 13, "#FFFFFF", align="right", bold=True)], x=size - 44, y=2)]
    if selectable:
        kids.append(group("sel_mc", [shape([kit.rrect(-3, -3, size + 6, size + 6, 10, None,
                                                      line=kit.stroke("#7CE07C", 4))]),
                                     shape([kit.circle(size - 12, 12, 10, "#3F9B4F")])], visible=False))
    kids.append(shape([kit.rect(0, 0, size, size, "#000000", 0.0)]))
    return kids


def card_face(x, y, w=200, h=270, with_bar=True):
    """The target card area of the level-up and advance panels."""
    return [
        clip("cardBg", [[shape([kit.rrect(0, 0, w, h, 14, "#3A2A1A", line=kit.stroke(kit.GOLD, 3))])],
                        [shape([kit.rrect(0, 0, w, h, 14, "#1E1812", line=kit.stroke("#6A5A4A", 2))])]], x, y),
        group("targetMc", [shape([kit.rect(0, 0, w - 20, h - 40, "#000000", 0.0)])], x=x + 10, y=y + 10),
        shape([kit.rect(0, 0, w - 20, h - 40, "#000000", 0.0)], "cardMask", x=x + 10, y=y + 10),
        group("masklv", [shape([kit.rrect(0, 0, w, h, 14, "#141010", 0.85)]),
                         K.button(None, "+", 64, 64, kit.GREEN, x=(w - 64) / 2, y=h / 2 - 50, size=36),
                         text(None, w, 24, "点击选择卡牌", 17, "#FFE9A8", bold=True, y=h / 2 + 24)], x=x, y=y),
        star_clip("CardTypeMc", x + 8, y + 8, 22),
        clip("gongsufang", [[shape([kit.circle(16, 16, 15, c)]), text(None, 32, 32, k, 16, "#FFFFFF", bold=True)]
                            for c, k in zip([kit.RED, kit.BLUE, kit.GREEN, "#6A5A4A"], KINDS)], x + w - 42, y + 8),
        digits("dengji", 3, "#FFFFFF", 18, x + 12, y + h - 30),
        group("cardLevel", [shape([kit.rrect(0, 0, 44, 24, 8, "#5A2A8A")]), digits("level", 2, "#FFE070", 16, 6, 2)],
              x=x + w - 54, y=y + h - 34),
        group("CardName", [], x=x + 50, y=y + h - 36),
        shape([kit.rect(0, 0, 10, 10, "#000000", 0.0)], "zhengPic", x=x, y=y, visible=False),
    ]


def upgrade_panel():
    kids = [shape([kit.rrect(0, 0, 980, 470, 14, "#1E1812", line=kit.stroke("#6A5A4A", 2))])]
    kids += card_face(20, 20)
    kids += [text(None, 80, 24, "等级", 17, "#C8B48A", align="left", x=250, y=30),
             text("lvTf", 60, 24, "", 18, "#FFFFFF", align="left", bold=True, x=320, y=30),
             text("lv1Tf", 60, 24, "", 18, "#0CFF0C", align="left", bold=True, x=380, y=30),
             text(None, 80, 24, "生命", 17, "#C8B48A", align="left", x=250, y=62),
             text("hpTf", 80, 24, "", 18, "#FFFFFF", align="left", bold=True, x=320, y=62),
             text("hp1Tf", 90, 24, "", 18, "#0CFF0C", align="left", bold=True, x=400, y=62),
             text(None, 80, 24, "攻击", 17, "#C8B48A", align="left", x=250, y=94),
             text("attackTf", 80, 24, "", 18, "#FFFFFF", align="left", bold=True, x=320, y=94),
             text("attack1Tf", 90, 24, "", 18, "#0CFF0C", align="left", bold=True, x=400, y=94),
             text("tojieTf", 200, 22, "", 15, "#C8B48A", align="left", x=250, y=126),
             text(None, 60, 22, "经验", 15, "#C8B48A", align="left", x=250, y=164),
             shape([kit.rrect(300, 166, 320, 18, 8, "#0E0A06", line=kit.stroke("#8A6A3A", 1.5))]),
             shape([kit.rrect(0, 0, 316, 14, 6, "#0CFF0C", 0.6)], "maskMc", x=302, y=168),
             shape([kit.rrect(0, 0, 316, 14, 6, "#E8B64C")], "pbMc", x=302, y=168),
             text(None, 300, 24, "放入卡牌或经验卡提升等级", 16, "#FFE9A8", x=250, y=205)]
    for i in range(8):
        kids.append(card_slot("slot_%d" % i, 250 + (i % 4) * 92, 240 + (i // 4) * 92))
    kids += [clip("eff1", [[shape([kit.circle(40, 40, 38, kit.GOLD, 0.4)])]], 600, 240, visible=False),
             clip("eff2", [[shape([kit.circle(40, 40, 38, kit.GOLD, 0.4)])]], 600, 240, visible=False),
             clip("all_eat_eff", [[shape([kit.circle(40, 40, 38, kit.GOLD, 0.4)])]], 600, 240, visible=False),
             shape([kit.rrect(660, 240, 290, 180, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]),
             text(None, 100, 24, "消耗银两", 16, "#C8B48A", align="left", x=680, y=256),
             text("costTf", 120, 24, "0", 18, "#FFE070", align="left", bold=True, x=780, y=256),
             K.button("quickBtn", "一键放入", 120, 46, kit.BLUE, x=680, y=340, size=18),
             K.button("upgradeBtn", "升级", 120, 46, kit.GREEN, x=816, y=340, size=20)]
    return group("upgrade", kids, x=78, y=130)


def advance_panel():
    kids = [shape([kit.rrect(0, 0, 980, 470, 14, "#1E1812", line=kit.stroke("#6A5A4A", 2))])]
    kids += card_face(20, 20)
    kids += [text(None, 60, 24, "品阶", 17, "#C8B48A", align="left", x=250, y=24),
             digits("num1", 2, "#FFFFFF", 20, 310, 22),
             clip("arrow_mc", [[text(None, 40, 24, "→", 20, "#7CE07C", bold=True)],
                               [text(None, 40, 24, "→", 20, "#E07C7C", bold=True)]], 350, 22),
             digits("num2", 2, "#FFE070", 20, 392, 22)]
    for i in range(10):
        kids.append(clip("bar%d" % i, [[shape([kit.rrect(0, 0, 30, 12, 5, kit.GOLD)])],
                                        [shape([kit.rrect(0, 0, 30, 12, 5, "#3A3A3A")])]], 250 + i * 34, 58))
        kids.append(clip("suo%d" % i, [
            [shape([kit.circle(15, 15, 14, "#3F9B4F")]), text("jiesuoTf", 60, 18, "", 12, "#FFE9A8", x=-15, y=30),
             clip("jiesuoType", [[text(None, 30, 30, "天", 14, "#FFFFFF", bold=True)]])],
            [shape([kit.circle(15, 15, 14, "#4A4A4A")]), text("jiesuoTf", 60, 18, "", 12, "#A8A8B0", x=-15, y=30),
             clip("jiesuoType", [[text(None, 30, 30, "天", 14, "#A8A8B0", bold=True)]])]], 250 + i * 34, 76,
            visible=False))
    kids += [shape([kit.rrect(250, 130, 420, 150, 12, "#241A10", line=kit.stroke("#8A6A3A", 1.5))]),
             text("p0Tf", 10, 10, "", 10, visible=False), text("p10Tf", 10, 10, "", 10, visible=False),
             text("p20Tf", 10, 10, "", 10, visible=False)]
    for k in range(4):
        y = 140 + k * 34
        kids += [text("l0%dTf" % k, 70, 24, "", 16, "#C8B48A", align="left", x=262, y=y),
                 text("p%dTf" % (k + 1), 70, 24, "", 17, "#FFFFFF", align="left", bold=True, x=330, y=y),
                 text("l1%dTf" % k, 70, 24, "", 16, "#C8B48A", align="left", x=430, y=y),
                 text("p1%dTf" % (k + 1), 70, 24, "", 17, "#FFE070", align="left", bold=True, x=500, y=y),
                 text("p2%dTf" % (k + 1), 70, 24, "", 16, "#7CE07C", align="left", x=580, y=y)]
    kids += [clip("material_title", [[text(None, 200, 24, "进阶所需", 18, "#FFE9A8", bold=True)],
                                     [text(None, 200, 24, "降阶所需", 18, "#FFE9A8", bold=True)]], 690, 24)]
    for i in range(6):
        kids.append(group("mat%d" % i, [card_slot("cardMc", 0, 0, 70),
                                        text("cardTf", 80, 20, "", 14, "#FFFFFF", x=-5, y=72)],
                          x=690 + (i % 3) * 92, y=60 + (i // 3) * 110))
    kids += [group("xiaohaoMc", [clip("type_mc", [[text(None, 80, 24, "进阶消耗", 16, "#C8B48A")],
                                                  [text(None, 80, 24, "降阶消耗", 16, "#C8B48A")]]),
                                 text("costTf", 100, 24, "", 18, "#FFE070", align="left", bold=True, x=90)],
                   x=690, y=300),
             text("jinjieTipTf", 260, 24, "", 16, "#FF6A5A", align="left", bold=True, x=690, y=300),
             group("up_txtmc", [text(None, 260, 30, "已进阶至最高品阶", 20, "#FFE070", bold=True)], x=690, y=300),
             group("low_txtmc", [text(None, 260, 30, "当前品阶无法降阶", 20, "#FFE070", bold=True)], x=690, y=300),
             K.button("advancedBtn", "进阶", 130, 48, kit.GREEN, x=760, y=370, size=20),
             K.button("lowBtn", "降阶", 130, 48, kit.RED, x=760, y=370, size=20)]
    return group("advance", kids, x=78, y=130)


def resolve_panel():
    # The cards' places: five columns of 104 px tiles 4 px apart (as the
    # panel lays its cards), drawn as empty wells so the cards sit in a grid.
    wells = [kit.rrect(20 + (i % 5) * 108, 20 + (i // 5) * 108, 104, 104, 12, "#2B2218",
                       line=kit.stroke("#5A4A38", 1.5, 0.9)) for i in range(20)]
    kids = [shape([kit.rrect(0, 0, 980, 470, 14, "#1E1812", line=kit.stroke("#6A5A4A", 2))] + wells),
            # The mask reaches past the tiles' first row and column by their
            # selection ring; a tile's step leaves a gap between the rings.
            group("scroll_area", [shape([kit.rect(-6, -6, 552, 442, "#000000", 0.0)], "maskArea"),
                                  group("content_mc", [shape([kit.rect(0, 0, 104, 104, "#000000", 0.0)], "pos")])],
                  x=26, y=26),
            group("nocard_mc", [shape([kit.rrect(110, -8, 320, 46, 10, "#141010", 0.95, line=kit.stroke("#6A5A4A", 1.5))]),
                                text(None, 540, 30, "背包中没有可分解的卡牌", 20, "#A8A8B0", bold=True)], x=20, y=200),
            shape([kit.rrect(590, 20, 370, 430, 14, "#241A10", line=kit.stroke(kit.GOLD, 2))]),
            text(None, 200, 26, "分解可获得", 18, "#FFE9A8", bold=True, x=675, y=34),
            group("noselcard_mc", [text(None, 330, 26, "请选择要分解的卡牌", 17, "#A8A8B0")], x=610, y=150),
            text(None, 120, 24, "已选择", 16, "#C8B48A", align="left", x=620, y=300),
            text("numTf", 60, 24, "0", 18, "#FFE070", align="left", bold=True, x=690, y=300),
            K.button("oneKeyBtn", "一键分解", 140, 48, kit.BLUE, x=610, y=380, size=18),
            K.button("resolveBtn", "分解", 140, 48, kit.GREEN, x=800, y=380, size=20)]
    for i in range(5):
        kids.append(card_slot("slot_%d" % i, 610 + (i % 4) * 86 if i < 4 else 610, 80 if i < 4 else 190, 72))
    return group("resolve", kids, x=78, y=130)


def tips_popup():
    return sources.popup(K, group, card_slot_children(72), star_clip("classMc", 60, 106, 14), 358, 110)


def link_row():
    return sources.link_row(K)


def screen():
    labels = ["升级", "进阶", "降阶", "分解"]
    tabs = [clip("tab_%d" % i, [[K.tab(None, l, 140, 44, kit.BLUE)], [K.tab(None, l, 140, 44, kit.BLUE)],
                                [K.tab(None, l, 140, 44, kit.ORANGE, on=True)]], i * 150, 0)
            for i, l in enumerate(labels)]
    kids = [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("bg", 1060, 590, title="", x=38, y=30, title_bar=False),
            dict(K.title_plate(None, "忍者学院"), x=480, y=14),
            K.close_button("CloseBtn", x=1048, y=24),
            group("tablist", tabs, x=78, y=78),
            K.currency_box("coinBox", "coin", "coinTf", w=170, x=700, y=80),
            K.currency_box("goldBox", "gold", "goldTf", w=170, x=884, y=80),
            upgrade_panel(), advance_panel(), resolve_panel(), tips_popup()]
    return {"name": "card_upgrade", "kind": "sprite", "children": kids}


def picker():
    tile = {"name": "sel_cardslot", "kind": "sprite", "children": [
        card_slot("iconMc", 10, 6, 100),
        # The worn mark on the card's top edge, between its quality letter
        # (top left) and the selection mark (top right).
        group("isEquip_mc", [shape([kit.rrect(0, 0, 44, 20, 6, kit.RED, line=kit.stroke("#FFE9A8", 1.5))]),
                             text(None, 44, 20, "上阵", 13, bold=True)], x=38, y=-6, visible=False),
        group("cardSel_mc", [shape([kit.circle(12, 12, 12, "#3F9B4F", line=kit.stroke("#FFFFFF", 2))]),
                             text(None, 24, 24, "✓", 16, bold=True)], x=92, y=0, visible=False),
        group("num_sp", [shape([kit.rrect(0, 0, 70, 20, 6, "#1A120A", 0.85)]),
                         text("text", 70, 20, "0/1", 14, "#FFE9A8", bold=True)], x=25, y=112),
        shape([kit.rect(0, 0, 120, 136, "#000000", 0.0)], "check"),
        K.button("prepBtn", "-", 30, 30, kit.RED, x=90, y=80, size=22)]}
    bag = {"name": "card_bag", "kind": "sprite", "children": [
        K.panel(None, 760, 520, title="选择卡牌", tone="dark"),
        shape([kit.rect(0, 0, 760, 520, "#000000", 0.0)], "DragSp"),
        K.close_button("CloseBtn", x=712, y=4),
        # The cards' places under the list: five columns of 120 x 136 tiles,
        # 17 and 22 px apart (as the picker lays its cards), as empty wells.
        shape([kit.rrect(30 + 6 + (i % 5) * 137, 56 + 2 + (i // 5) * 158, 100, 100, 12, "#2B2218",
                         line=kit.stroke("#5A4A38", 1.5, 0.9)) for i in range(10)]),
        group("scrollerMc", [shape([kit.rect(0, 0, 700, 390, "#000000", 0.0)], "maskArea"),
                             group("contentMc", [shape([kit.rect(0, 0, 120, 136, "#000000", 0.0)], "pos_item")])],
              x=30, y=56),
        group("nocardlow_mc", [text(None, 700, 30, "没有可降阶的卡牌", 20, "#A8A8B0", bold=True)], x=30, y=220),
        K.button("okBtn", "确定", 140, 46, kit.GREEN, x=310, y=458, size=20)]}
    one = {"name": "onekeyPanel", "kind": "sprite", "children": [
        K.panel(None, 420, 320, title="一键分解", tone="dark"),
        K.close_button("CloseBtn", x=372, y=4)]
        + [group("seleted_%d" % i, [shape([kit.rrect(0, 0, 160, 44, 8, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5))]),
                                    K.checkbox(None, False, 28, x=10, y=8),
                                    group("seleted", [K.checkbox(None, True, 28)], x=10, y=8),
                                    text(None, 100, 44, "%s级卡牌" % STARS[3 - i], 17, "#FFE9A8", bold=True, x=50)],
                 x=40 + (i % 2) * 180, y=70 + (i // 2) * 64) for i in range(4)]
        + [K.button("sureBtn", "确定", 120, 44, kit.GREEN, x=60, y=236, size=18),
           K.button("cancleBtn", "取消", 120, 44, kit.RED, x=240, y=236, size=18)]}
    resolve_tile = {"name": "resolve_card", "kind": "sprite", "children": card_slot_children(100, True)}
    effect = {"name": "card_eat_effect", "kind": "clip", "frameCount": 12, "children": [
        dict(shape([kit.circle(43, 43, 12 + f * 4, kit.GOLD, max(0.1, 0.8 - f * 0.06),
                               line=kit.stroke("#FFF4C0", 3, max(0.1, 1 - f * 0.08)))]), frames=f + 1)
        for f in range(12)]}
    return [bag, tile, one, resolve_tile, effect]


def main():
    symbols = [screen(), link_row()] + picker()
    movie = K.movie(symbols + EXTRA)
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
