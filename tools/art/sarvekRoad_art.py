#!/usr/bin/env python3
# Writes the expedition road's sample art (resources/movies/ui/dialog/sarvekRoad/sarvekRoad/movie.json):
#   tools/art/sarvekRoad_art.py resources/movies/ui/dialog/sarvekRoad/sarvekRoad/movie.json
# "sarvekroad_ui" is the screen: a mountain pass at dusk, the title plate, the
# top bar ("coin_mc"/"coinTf"/"addCoinBtn", "gold_mc"/"goldTf"/"addGoldBtn",
# "eng_mc"/"engTf"/"addEngBtn"), the scroll area "scrollArea" ("maskArea" and
# "content": the winding road with the fifteen stations "level_0".."level_14",
# their boxes "box_0".."box_14" (frame 1 ready, 2 opened, 3 closed) and the
# bobbing "float_arrow"), the revives "numTf" and resets "resetTf", the buttons
# "ruleBtn", "exchangeBtn", "resetBtn", "myStationBtn", the rule popup
# "sarvek_rule", the box preview "check_award" (two slots) and the reward panel
# "get_award" (three slots and "okBtn"), and "CloseBtn".
# "check_station" is the station panel: "title_mc" (1 my team, 2 the guard),
# "iconMc", "nameTf", "levelTf", the card tiles "slot_0".."slot_2" ("HpBar" of
# 101 frames, "isDeaded", "slot" with "di_mc", "strengthenSp" digits,
# "cardType" stars, "useSp"/"text"; "numSp"), "kabutoBtn", "stationBtn",
# "challengeBtn" and "CloseBtn". "supplydepot" is the depot: six tiles
# "shoptile_0".."_5" ("nameTf", "priceTf", "buyBtn", "soldOut_mc",
# "shopIcon_mc"), "soulTf" (medals), "timeTf", "refreshShopBtn", "CloseBtn".
# "sarvekbox_eff" is the box-opening burst (six frames).
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit
from artkit import rect, rrect, circle, ellipse, path, stroke

K = kit.Kit()
S = []
text, shape, use, clip, sprite = kit.placed_text, kit.placed_shape, kit.use, kit.clip_symbol, kit.sprite_symbol
CREAM = "#FFE9A8"
LIGHT = "#F3E4C2"
W, H = 1136, 640
STEP = 200          # the stations' spacing on the road
ROAD_W = 160 + 15 * STEP
AREA_Y, AREA_H = 96, 430


def medal_items(s):
    """The expedition medal: a gold disc on a red ribbon, a mountain in relief."""
    m = s / 64.0
    return [path([(20 * m, 4 * m), (30 * m, 4 * m), (36 * m, 30 * m), (26 * m, 30 * m)], "#B8322A"),
            path([(44 * m, 4 * m), (34 * m, 4 * m), (28 * m, 30 * m), (38 * m, 30 * m)], "#D8443A"),
            circle(32 * m, 40 * m, 20 * m, kit.GOLD, line=stroke("#8A5A10", 2 * m)),
            path([(18 * m, 48 * m), (28 * m, 32 * m), (33 * m, 40 * m), (37 * m, 35 * m), (46 * m, 48 * m)], "#8A5A10")]


# ---------------------------------------------------------------- the road

def scenery():
    items = kit.sky_items(W, H, top="#5A6FA8", bottom="#E8B48A")
    items += [circle(930, 120, 46, "#FFE2B0", 0.9)]
    items += kit.hills_items(W, 300, 150, "#5B6A8C", seed=3)
    items += kit.hills_items(W, 380, 120, "#46606A", seed=7)
    items += [rect(0, 470, W, H - 470, "#3A4A3A")]
    return items


def road_items():
    items = []
    pts = []
    for i in range(0, ROAD_W + 40, 40):
        pts.append((i, 300 + 40 * math.sin(i / 260.0)))
    upper = [(x, y - 26) for x, y in pts]
    lower = [(x, y + 26) for x, y in reversed(pts)]
    items.append(path(upper + lower, "#8A6A44", line=stroke("#4A3420", 3)))
    items.append(path([(x, y - 2) for x, y in pts] + [(x, y + 2) for x, y in reversed(pts)], "#A88860", 0.6))
    for i in range(12):
        x = 120 + i * 260
        items += [rect(x - 4, 150, 8, 60, "#4A3320"),
                  path([(x - 30, 170), (x, 90 + (i % 3) * 12), (x + 30, 170)], "#2F5A3A")]
    return items


def station_y(i):
    return 300 + 40 * math.sin((80 + i * STEP + 50) / 260.0) - 118


def gate_items(n, up=True):
    """A station: a stone gate with a banner carrying its number."""
    wall = "#8C8478" if up else "#5A564E"
    return [rrect(0, 40, 100, 70, 6, wall, line=stroke("#3A362E", 2)),
            rect(8, 30, 14, 14, wall), rect(43, 30, 14, 14, wall), rect(78, 30, 14, 14, wall),
            path([(34, 110), (34, 78), (50, 64), (66, 78), (66, 110)], "#2A1E14"),
            rect(48, 0, 4, 40, "#4A3320"),
            path([(52, 2), (86, 10), (52, 20)], kit.RED, line=stroke("#7A1A14", 1.5))]


def station_symbol(i):
    name = "__road_gate_%d" % i
    S.append(sprite(name, [shape(gate_items(i)),
                           shape([circle(50, 90, 16, "#1E140C", line=stroke(kit.GOLD, 2))]),
                           text(None, 40, 24, str(i + 1), 18, CREAM, bold=True, x=30, y=79)]))
    return name


def box_clip():
    chest = kit.icon_items("chest", 64)
    ready = [circle(32, 34, 34, "#FFE680", 0.45)] + chest + [path(kit.star_points(10, 4, cx=52, cy=10), "#FFF6C0")]
    opened = [path([(6, 30), (58, 30), (54, 56), (10, 56)], "#6A4420", line=stroke("#3A2410", 2)),
              path([(4, 10), (60, 4), (58, 24), (6, 28)], "#8A5A2C", line=stroke("#3A2410", 2)),
              rect(10, 32, 44, 6, "#2A1808")]
    closed = chest
    S.append(clip("__road_box", [[shape(ready)], [shape(opened)], [shape(kit.greyed(closed) if False else closed)]]))


def arrow_symbol():
    S.append(sprite("__road_arrow", [shape([path([(14, 0), (34, 0), (34, 22), (46, 22), (24, 46), (2, 22), (14, 22)],
                                                  "#FFD24A", line=stroke("#8A5A10", 2))])]))


def content():
    kids = [shape(road_items(), "road")]
    for i in range(15):
        x = 80 + i * STEP
        y = station_y(i)
        kids.append(use(station_symbol(i), "level_%d" % i, x=x, y=y))
        kids.append(use("__road_box", "box_%d" % i, x=x + 110, y=y + 60))
    kids.append(use("__road_arrow", "float_arrow", x=100, y=60))
    # The road's last stretch: the summit flag.
    kids.append(shape([rect(ROAD_W - 60, 120, 6, 120, "#4A3320"),
                       path([(ROAD_W - 54, 122), (ROAD_W - 10, 138), (ROAD_W - 54, 154)], kit.GOLD)]))
    S.append(sprite("__road_content", kids))
    S.append(sprite("__road_area", [shape([rect(0, 0, W, AREA_H, "#000000", 0.0)], "maskArea"),
                                    use("__road_content", "content")]))


# ---------------------------------------------------------------- shared pieces

S.append(clip("__road_di", [[K.slot("frame", 72, quality=q)] for q in range(6)]))
S.append(sprite("__road_itemslot", [use("__road_di", "di_mc")]))
S.append(sprite("__road_portrait", [shape([rrect(0, 0, 96, 96, 12, "#4A3018", line=stroke(kit.GOLD, 2))])]))
S.append(clip("__road_digit", [[text(None, 18, 24, str(d), 18, "#FFE066", bold=True)] for d in range(10)]))
S.append(sprite("__road_digits", [use("__road_digit", "rankT_%d" % i, x=i * 14) for i in range(2)]))
S.append(clip("__road_stars", [[shape([path(kit.star_points(8, 3.5, cx=9 + j * 17, cy=9), kit.GOLD,
                                             line=stroke("#8A5A10", 1)) for j in range(n)])] for n in range(1, 6)]))


def hp_bar():
    frames = []
    for f in range(101):
        w = 128 * f / 100.0
        fill = "#4CC15A" if f > 50 else "#E0B03A" if f > 20 else "#D8443A"
        items = [rrect(0, 0, 132, 14, 7, "#1A1410", line=stroke("#6B5236", 1.5))]
        if w > 0:
            items.append(rrect(2, 2, max(w, 4), 10, 5, fill))
        frames.append([shape(items)])
    S.append(clip("__road_hpbar", frames))


def card_tile():
    S.append(sprite("__road_use", [shape([rrect(0, 0, 64, 22, 6, "#1E140C", 0.85)]),
                                   text("text", 64, 22, "", 15, "#FFFFFF", bold=True)]))
    S.append(sprite("__road_cardslot", [use("__road_di", "di_mc"),
                                        use("__road_stars", "cardType", x=-6, y=-24),
                                        use("__road_digits", "strengthenSp", x=44, y=2),
                                        use("__road_use", "useSp", x=4, y=76)]))
    S.append(sprite("__road_fallen", [shape([rrect(0, 0, 96, 34, 8, "#5A1A14", 0.92, line=stroke("#F0A0A0", 2))]),
                                      text(None, 96, 30, "已阵亡", 18, "#FFFFFF", bold=True, y=2)]))
    S.append(sprite("__road_tile", [
        K.slab("bg", 150, 214, "#5A4428"),
        use("__road_cardslot", "slot", x=39, y=28),
        use("__road_hpbar", "HpBar", x=9, y=130),
        text("hpLabel", 132, 22, "生命", 15, LIGHT, x=9, y=146),
        use("__road_fallen", "isDeaded", x=27, y=172),
        sprite_holder("numSp", 10, 10),
    ]))


HOLDERS = set()


def sprite_holder(name, w, h, x=0, y=0, **kw):
    key = "__road_holder_%dx%d" % (w, h)
    if key not in HOLDERS:
        HOLDERS.add(key)
        S.append(sprite(key, [shape([rect(0, 0, w, h, "#000000", 0.0)])]))
    return use(key, name, x=x, y=y, **kw)


# ---------------------------------------------------------------- the station panel

def station_panel():
    PW, PH = 640, 476
    S.append(clip("__road_title", [[K.ribbon(None, "我的队伍", w=220)], [K.ribbon(None, "守关对手", w=220)]]))
    kids = [K.panel("bg", PW, PH, ""),
            use("__road_title", "title_mc", x=(PW - 220) / 2, y=6),
            use("__road_portrait", "iconMc", x=30, y=64),
            text("nameTf", 420, 30, "", 22, CREAM, align="left", bold=True, x=142, y=74),
            text("levelLabel", 60, 26, "等级", 18, LIGHT, align="left", x=142, y=114),
            text("levelTf", 80, 26, "", 18, "#FFFFFF", align="left", bold=True, x=196, y=114)]
    for i in range(3):
        kids.append(use("__road_tile", "slot_%d" % i, x=70 + i * 172, y=170))
    kids += [K.button("kabutoBtn", "复活", 150, 52, kit.GREEN, x=150, y=402),
             K.button("stationBtn", "布阵", 150, 52, kit.BLUE, x=340, y=402),
             K.button("challengeBtn", "挑战", 170, 56, kit.RED, x=(PW - 170) / 2, y=400),
             K.close_button("CloseBtn", x=PW - 56, y=6)]
    S.append(sprite("check_station", kids))


def award_panel(name, title, n, ok):
    PW = 140 + n * 120
    PH = 280 if ok else 230
    kids = [K.panel("bg", PW, PH, title)]
    x0 = (PW - n * 120 + 30) / 2
    for i in range(n):
        kids += [use("__road_itemslot", "slot_%d" % i, x=x0 + i * 120, y=70),
                 text("nameTf_%d" % i, 90, 26, "", 18, "#FFFFFF", bold=True, x=x0 + i * 120 - 9, y=150)]
    if ok:
        kids.append(K.button("okBtn", "确定", 150, 50, kit.GREEN, x=(PW - 150) / 2, y=200))
    else:
        kids.append(text("hint", PW - 40, 24, "击败守关对手后可领取", 16, LIGHT, x=20, y=188))
    kids.append(K.close_button("CloseBtn", x=PW - 56, y=6))
    return sprite("__road_" + name, kids)


# ---------------------------------------------------------------- the depot

def depot():
    S.append(sprite("__road_soldout", [shape([rrect(0, 0, 120, 40, 8, "#5A5A5A", 0.95, line=stroke("#D8D8D8", 2))]),
                                       text("label", 120, 30, "已售罄", 18, "#FFFFFF", bold=True, y=6)]))
    S.append(sprite("__road_shoptile", [
        K.slab("bg", 220, 190, "#6B4F2A"),
        text("nameTf", 200, 24, "", 17, CREAM, bold=True, x=10, y=8),
        use("__road_itemslot", "shopIcon_mc", x=14, y=40),
        shape(medal_items(26), x=104, y=56),
        text("priceTf", 80, 26, "", 18, "#FFFFFF", align="left", bold=True, x=134, y=58),
        K.button("buyBtn", "购买", 120, 40, x=50, y=140),
        use("__road_soldout", "soldOut_mc", x=50, y=140)]))
    kids = [K.panel("bg", 760, 560, title="补给站"),
            shape([rrect(0, 0, 170, 32, 16, "#1E140C", line=stroke("#9C7A48", 2))], x=30, y=60),
            shape(medal_items(28), x=34, y=62),
            text("soulTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=68, y=64),
            text("timeLabel", 120, 26, "刷新倒计时", 16, CREAM, align="right", x=420, y=64),
            text("timeTf", 110, 26, "", 17, "#A8F0A8", align="left", bold=True, x=548, y=64),
            K.close_button("CloseBtn", x=700, y=0)]
    for i in range(6):
        kids.append(use("__road_shoptile", "shoptile_%d" % i, x=30 + (i % 3) * 236, y=104 + (i // 3) * 204))
    kids.append(K.button("refreshShopBtn", "刷新", 160, 46, color=kit.ORANGE, x=300, y=506))
    S.append(sprite("supplydepot", kids))


def box_effect():
    frames = []
    for f in range(6):
        r = 20 + f * 14
        a = 1.0 - f * 0.15
        frames.append([shape([circle(60, 60, r, "#FFE680", a * 0.5),
                              path(kit.star_points(r * 0.9, r * 0.4, n=8, cx=60, cy=60), "#FFF6C0", a)])])
    S.append(clip("sarvekbox_eff", frames))


# ---------------------------------------------------------------- the screen

def rules():
    kids = [K.panel("bg", 560, 400, "规则"),
            shape([rrect(0, 0, 512, 300, 10, "#1E1712", line=stroke("#6B5236", 2))], x=24, y=70),
            text("contentTf", 480, 280,
                 "1. 苍岚之路共十五座关卡，依次挑战守关对手。\n"
                 "2. 出战卡牌的生命在关卡之间保留，倒下的卡牌需复活后才能再战。\n"
                 "3. 击败守关对手后领取宝箱，才能前往下一关。\n"
                 "4. 每日可复活与重置的次数有限，重置后从第一关重新开始。\n"
                 "5. 宝箱中的勋章可在补给站兑换物资。", 18, CREAM, x=40, y=84, align="left"),
            K.close_button("CloseBtn", x=504, y=8)]
    return sprite("__road_rules", kids)


def screen():
    hp_bar()
    card_tile()
    box_clip()
    arrow_symbol()
    content()
    station_panel()
    S.append(award_panel("check", "宝箱奖励", 2, False))
    S.append(award_panel("get", "获得奖励", 3, True))
    S.append(rules())
    depot()
    box_effect()
    bar_y = 14
    # "DragSp" is the screen's frame: the stage, whatever the road's length.
    kids = [shape([rect(0, 0, W, H, "#000000", 0.0)], "DragSp"),
            shape(scenery(), "bg"),
            K.title_plate(None, "苍岚之路", w=260, x=40, y=10),
            K.currency_box("coin_mc", "coin", "coinTf", "addCoinBtn", w=170, x=480, y=bar_y),
            K.currency_box("gold_mc", "gold", "goldTf", "addGoldBtn", w=170, x=664, y=bar_y),
            K.currency_box("eng_mc", "vigour", "engTf", "addEngBtn", w=150, x=848, y=bar_y),
            K.close_button("CloseBtn", x=W - 60, y=8),
            use("__road_area", "scrollArea", y=AREA_Y),
            shape([rrect(0, 0, W - 40, 88, 14, "#2B2218", 0.96, line=stroke("#9C7A48", 2))], x=20, y=536),
            K.button("myStationBtn", "我的队伍", 150, 54, kit.BLUE, x=40, y=553),
            text("numLabel", 110, 28, "剩余复活", 18, LIGHT, align="right", x=210, y=566),
            text("numTf", 50, 28, "", 20, "#FFFFFF", align="left", bold=True, x=328, y=566),
            text("resetLabel", 110, 28, "剩余重置", 18, LIGHT, align="right", x=380, y=566),
            text("resetTf", 50, 28, "", 20, "#FFFFFF", align="left", bold=True, x=498, y=566),
            K.button("resetBtn", "重置", 130, 54, kit.ORANGE, x=590, y=553),
            K.button("exchangeBtn", "补给站", 150, 54, kit.GREEN, x=740, y=553),
            K.button("ruleBtn", "规则", 120, 54, kit.PURPLE, x=910, y=553),
            use("__road_rules", "sarvek_rule", x=(W - 560) / 2, y=(H - 400) / 2),
            use("__road_check", "check_award", x=(W - 380) / 2, y=(H - 230) / 2),
            use("__road_get", "get_award", x=(W - 500) / 2, y=(H - 280) / 2)]
    S.append(sprite("sarvekroad_ui", kids))


screen()
kit.write_movie(sys.argv[1], K.movie(S))
