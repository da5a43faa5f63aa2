#!/usr/bin/env python3
# Writes the operations events screen's sample art (resources/movies/ui/dialog/huodong/OpActivity/movie.json):
#   tools/art/opactivity_art.py resources/movies/ui/dialog/huodong/OpActivity/movie.json
# "op_activity_ui" is the screen: the tab strip "tableScroview/tablist" with
# sixteen tabs "tab_0" to "tab_15" (each with its label and red dot
# "notifyMc"), the title "title_mc" (its text "contentTf", period "timeTf",
# price "numTf" with "icon_mc", the buttons "buyBtn" and "rechargeBtn" and the
# picture clip "title_mc" of ten title styles), the rows area
# "scrollArea/content" whose "pos" gives the row height, "fund_mc" and the
# six special panels. "opactivity_tile" is one reward row: "titleTf",
# "progressTf", five item slots, the claimed mark "isGet_mc" and "receiveBtn".
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit
from artkit import placement, text, rect, rrect, circle, stroke

K = kit.Kit()
S = []
W, H = 940, 580
sym = lambda name, kind, **kw: kit.add_symbol(S, name, kind, **kw)

LABELS = ["掉落加成", "升级礼包", "连续充值", "累计充值", "VIP福利", "竞技之王", "累计消费", "成长计划",
          "塔王争霸", "每日充值", "充值返利", "回馈活动", "限时抽卡", "VIP礼包", "充值排行", "限时兑换"]
TITLES = ["塔王争霸", "竞技之王", "成长计划", "累计消费", "每日充值", "充值返利", "回馈活动", "", "累计充值", "掉落加成"]
TAB_W, TAB_H = 150, 42

dot = kit.placed_shape([circle(9, 9, 9, "#E0302A", line=stroke("#FFFFFF", 2))], "notifyMc", x=TAB_W - 22, y=4)
for i, label in enumerate(LABELS):
    S.append(K.tab_clip("op_tab_%d" % i, label, TAB_W, TAB_H, extra=[dot]))
sym("op_tablist", "sprite", children=[kit.use("op_tab_%d" % i, "tab_%d" % i, y=i * TAB_H) for i in range(16)])
sym("op_tabscroll", "sprite", children=[
    kit.placed_shape([rect(0, 0, TAB_W, 464, "#000000", 0.01)], "maskArea"),
    kit.use("op_tablist", "tablist")])

# The title pictures: one frame per style, a ribbon with the event's name.
frames = []
for t in TITLES:
    frames.append([K.ribbon(None, t or " ", w=260, h=44)] if t else [kit.placed_shape([rect(0, 0, 1, 1, "#000000", 0)])])
S.append(kit.clip_symbol("op_title_pictures", frames))
sym("op_title", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 720, 150, 14, "#3A2414", line=stroke("#8A6238", 2))]),
    kit.use("op_title_pictures", "title_mc", x=16, y=-18),
    kit.placed_text("contentTf", 470, 76, "", 18, "#F3E4C2", align="left", html=True, x=18, y=34),
    kit.placed_text("timeTf", 470, 26, "", 16, "#FFE9A8", align="left", x=18, y=114),
    K.icon("icon_mc", "gold", 36, x=500, y=40),
    kit.placed_text("numTf", 80, 30, "", 20, "#FFE9A8", align="left", bold=True, x=542, y=44),
    K.button("buyBtn", "购买", 110, 46, kit.ORANGE, x=596, y=30),
    K.button("rechargeBtn", "充值", 110, 46, kit.RED, x=596, y=90),
])

# An item slot as the rows' card slots read it: the frame, the quality frames and the count.
sym("op_slot_di", "clip", frameCount=7, children=[dict(K.slot(None, 64, min(q, 5)), frames=q + 1) for q in range(7)])
sym("op_slot_num", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 58, 20, 4, "#000000", 0.62)]),
    kit.placed_text("text", 54, 20, "", 14, "#FFFFFF", align="right", bold=True)])
# The picture takes the place of "fit", under the count.
sym("op_slot", "sprite", children=[
    K.slot(None, 64),
    kit.use("op_slot_di", "di_mc", visible=False),
    kit.placed_shape([rect(4, 4, 56, 56, "#000000", 0.0)], "fit"),
    kit.use("op_slot_num", "numSp", x=4, y=42, visible=False)])

ROW_W, ROW_H = 716, 96
sym("op_got", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 110, 44, 10, None, line=stroke("#D84A2A", 3))]),
    kit.placed_text("gotTf", 110, 40, "已领取", 22, "#E0583A", bold=True, y=2)])
S.append(kit.sprite_symbol("opactivity_tile", [
    K.slab("bg", ROW_W, ROW_H - 6, "#5A3C22"),
    kit.placed_text("titleTf", 380, 26, "", 18, "#FFE9A8", align="left", html=True, bold=True, x=14, y=6),
    kit.placed_text("progressTf", 120, 24, "", 16, "#D8F0A8", align="left", x=560, y=8),
] + [kit.use("op_slot", "slot_%d" % i, x=14 + i * 72, y=30) for i in range(5)] + [
    kit.use("op_got", "isGet_mc", x=580, y=36),
    K.button("receiveBtn", "领取", 110, 44, kit.GREEN, x=580, y=36),
]))

sym("op_rows", "sprite", children=[kit.placed_shape([rect(0, 0, ROW_W, ROW_H, "#000000", 0)], "pos")])
sym("op_scroll", "sprite", children=[
    kit.placed_shape([rect(0, 0, 730, 330, "#000000", 0.01)], "maskArea"),
    kit.use("op_rows", "content")])

# ---------------------------------------------------------------- the six special panels
# Each panel stands at the screen's origin and covers the content area (x 190, y 74, 742 x 500)
# in the screen's coordinates, so the positions the screen gives (the exchange's fighters at
# x 667, 759 and 851) fall inside it.
AX, AY, AW, AH = 190, 74, 742, 500
LABEL, VALUE, PARCHMENT = "#E8D6B0", "#FFE9A8", kit.PARCHMENT


def frame(title):
    return [kit.placed_shape([rrect(AX, AY, AW, AH, 14, "#3A2414", line=stroke("#8A6238", 2))]),
            K.ribbon(None, title, w=240, h=40, x=AX + 14, y=AY + 8)]


def wrapped(name, w, h, size, colour, x, y, html=False):
    """A text that wraps over several lines."""
    return kit.placement("text", kit.text(w, h, "", size, colour, align="left", html=html, multiline=True,
                                          wordWrap=True), name, x=x, y=y)


def label(t, x, y, w=120, size=17):
    return kit.placed_text(None, w, 26, t, size, LABEL, align="left", x=x, y=y)


def value(name, x, y, w=160, size=17, colour=VALUE, **kw):
    return kit.placed_text(name, w, 26, "", size, colour, align="left", bold=True, x=x, y=y, **kw)


def scroll(name, w, h, content="content"):
    inner = "op_%s_content" % name
    sym(inner, "sprite", children=[])
    sym("op_%s_scroll" % name, "sprite", children=[
        kit.placed_shape([rect(0, 0, w, h, "#000000", 0.01)], "maskArea"),
        kit.use(inner, content)])
    return "op_%s_scroll" % name


# Continuous recharge: the daily and the super reward, each a reward row.
sym("op_continuous", "sprite", children=frame("连续充值") + [
    wrapped("conTiuDesTf", 540, 56, 17, PARCHMENT, AX + 20, AY + 56),
    label("活动时间：", AX + 20, AY + 118), value("timeTf", AX + 110, AY + 118, w=300),
    K.button("rechangeBtn", "充值", 120, 48, kit.RED, x=AX + AW - 144, y=AY + 64),
    kit.placed_shape([rrect(AX + 6, AY + 158, AW - 12, 330, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.use("opactivity_tile", "daily_item", x=AX + 12, y=AY + 176),
    kit.use("opactivity_tile", "super_item", x=AX + 12, y=AY + 290),
])

# VIP welfare: one reward row, the VIP screen and the recharge.
sym("op_welfare", "sprite", children=frame("VIP福利") + [
    kit.placement("text", kit.text(540, 56, "VIP玩家每日可领取专属福利，VIP等级越高福利越丰厚。", 17, PARCHMENT,
                                   align="left", multiline=True, wordWrap=True), x=AX + 20, y=AY + 56),
    label("活动时间：", AX + 20, AY + 118), value("timeTf", AX + 110, AY + 118, w=300),
    kit.placed_shape([rrect(AX + 6, AY + 158, AW - 12, 150, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.use("opactivity_tile", "daily_item", x=AX + 12, y=AY + 186),
    K.button("checkvipBtn", "查看VIP", 140, 50, kit.BLUE, x=AX + 200, y=AY + 360),
    K.button("rechargeBtn", "充值", 140, 50, kit.RED, x=AX + 400, y=AY + 360),
])

# Recharge ranking: the rules, the player's own total and rank, the ranked players.
sym("rechargerank_tile", "sprite", children=[
    K.slab("bg", 420, 40, "#5A3C22"),
    kit.placed_text("rankTf", 60, 26, "", 18, VALUE, bold=True, x=8, y=7),
    kit.placed_text("nameTf", 200, 26, "", 18, "#F3E4C2", align="left", x=90, y=7),
    kit.placed_text("totalTf", 110, 26, "", 18, "#D8F0A8", align="right", bold=True, x=296, y=7)])
RANK_SCROLL = scroll("rank", 424, 300)
sym("op_recharge_rank", "sprite", children=frame("充值排行") + [
    kit.placed_text("contentTf", 680, 28, "", 17, PARCHMENT, align="left", x=AX + 20, y=AY + 56),
    kit.placed_shape([rrect(AX + 10, AY + 90, 440, 400, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.placed_text(None, 60, 24, "排名", 16, LABEL, x=AX + 24, y=AY + 98),
    kit.placed_text(None, 200, 24, "玩家", 16, LABEL, align="left", x=AX + 106, y=AY + 98),
    kit.placed_text(None, 110, 24, "充值元宝", 16, LABEL, align="right", x=AX + 312, y=AY + 98),
    kit.use(RANK_SCROLL, "rechargeArea", x=AX + 18, y=AY + 126),
    kit.placed_shape([rrect(AX + 462, AY + 90, 270, 400, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.placed_text(None, 240, 26, "排行奖励", 18, VALUE, bold=True, x=AX + 477, y=AY + 100),
    wrapped("rebateTf", 240, 170, 16, PARCHMENT, AX + 477, AY + 132, html=True),
    label("我的充值：", AX + 477, AY + 316), value("mysroceTf", AX + 567, AY + 316, w=150),
    label("我的排名：", AX + 477, AY + 350), value("myrankTf", AX + 567, AY + 350, w=150),
    label("活动时间：", AX + 477, AY + 390),
    kit.placed_text("showtimeTf", 250, 50, "", 15, VALUE, align="left", x=AX + 477, y=AY + 418),
])

# VIP gift packs: eight pack tabs (a pack, the chosen pack, no pack), the chosen pack below.
TAB_NAMES = ["一", "二", "三", "四", "五", "六", "七", "八"]
for i, n in enumerate(TAB_NAMES):
    sym("op_vip_tab_%d" % i, "clip", frameCount=3, children=[
        dict(K.tab(None, "礼包" + n, 84, 44, kit.BLUE), frames=1),
        dict(K.tab(None, "礼包" + n, 84, 44, kit.ORANGE, on=True), frames=2),
        dict(kit.placed_shape([rrect(0, 0, 84, 44, 8, "#3A3430", line=stroke("#5A5048", 2))]), frames=3)])
sym("op_vip_gift", "sprite", children=frame("VIP礼包") + [
    kit.use("op_vip_tab_%d" % i, "vipBtn_%d" % i, x=AX + 16 + i * 90, y=AY + 56) for i in range(8)] + [
    kit.placed_shape([rrect(AX + 10, AY + 106, AW - 20, 384, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.placed_text("contentTf", 680, 28, "", 17, PARCHMENT, align="left", x=AX + 24, y=AY + 118),
    kit.placed_text("titleTf", 680, 30, "", 19, VALUE, align="left", bold=True, x=AX + 24, y=AY + 156),
] + [kit.use("op_slot", "slot_%d" % i, x=AX + 30 + i * 84, y=AY + 200) for i in range(5)] + [
    label("原价：", AX + 30, AY + 300, w=70), K.icon(None, "gold", 28, x=AX + 92, y=AY + 298),
    value("originalTf", AX + 126, AY + 300, w=100, colour="#C8B898"),
    kit.placed_shape([rect(AX + 90, AY + 312, 120, 2, "#C0463A")]),
    label("现价：", AX + 250, AY + 300, w=70), K.icon(None, "gold", 28, x=AX + 312, y=AY + 298),
    value("presentTf", AX + 346, AY + 300, w=100),
    K.button("receiveBtn", "购买", 140, 50, kit.GREEN, x=AX + 480, y=AY + 290),
    K.button("gotoRechargeBtn", "充值", 140, 50, kit.RED, x=AX + 480, y=AY + 360),
    label("活动时间：", AX + 30, AY + 440), value("timeTf", AX + 120, AY + 440, w=400),
])

# Limited exchange: the formulas (up to three items for one), the featured fighters.
sym("op_plus", "sprite", children=[kit.placed_text(None, 24, 30, "+", 26, VALUE, bold=True)])
S.append(kit.sprite_symbol("exchangeformula_tile", [
    K.slab("bg", 440, 116, "#5A3C22"),
    kit.placed_text("titleTf", 300, 22, "", 15, VALUE, align="left", x=12, y=4),
    kit.use("op_slot", "slot_0", x=12, y=30),
    kit.use("op_plus", None, x=80, y=46),
    kit.use("op_slot", "slot_1", x=104, y=30),
    kit.use("op_plus", "secplus_mc", x=172, y=46),
    kit.use("op_slot", "slot_2", x=196, y=30),
    kit.placed_text(None, 30, 30, "→", 26, VALUE, bold=True, x=264, y=46),
    kit.use("op_slot", "award_slot", x=296, y=30),
    K.button("exchangeBtn", "兑换", 70, 44, kit.GREEN, x=364, y=40),
]))
EXCHANGE_SCROLL = scroll("exchange", 450, 380)
sym("op_fighter_holder", "sprite", children=[K.slot(None, 80)])
sym("op_limit_exchange", "sprite", children=frame("限时兑换") + [
    kit.placed_shape([rrect(AX + 8, AY + 56, 466, 436, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.use(EXCHANGE_SCROLL, "scrollArea", x=AX + 14, y=AY + 60),
    label("活动时间：", AX + 16, AY + 446), value("showTimeTf", AX + 106, AY + 446, w=240),
    kit.placed_text(None, 240, 26, "本期主打忍者", 18, VALUE, bold=True, x=AX + 488, y=AY + 12),
] + [kit.use("op_fighter_holder", "cardslot_%d" % i, x=[667, 759, 851][i], y=AY + 44) for i in range(3)] + [
    kit.placed_shape([rrect(AX + 484, AY + 136, 248, 356, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    label("活动时长：", AX + 496, AY + 148), value("leftTimeTf", AX + 586, AY + 148, w=130),
    label("已兑换：", AX + 496, AY + 180), value("exchangeTimesTf", AX + 586, AY + 180, w=130),
    kit.placed_text(None, 220, 24, "兑换规则", 17, VALUE, bold=True, align="left", x=AX + 496, y=AY + 216),
    wrapped("ruleTf", 224, 160, 15, PARCHMENT, AX + 496, AY + 244),
    K.button("refreshBtn", "刷新", 140, 50, kit.ORANGE, x=AX + 538, y=AY + 424),
])

# Limited-time draw: the featured fighter with its stars, type and name, the draws, the ranking.
sym("op_draw_stars", "clip", frameCount=5, children=[
    dict(K.star(None, True, 26, x=k * 28), frames=[k + 1, 5]) for k in range(5)])
sym("op_draw_type", "clip", frameCount=5, children=[
    dict(kit.placed_shape([circle(18, 18, 18, c, line=stroke("#FFE9A8", 2))]), frames=f + 1)
    for f, c in enumerate([kit.RED, kit.BLUE, kit.GREEN, kit.PURPLE, kit.ORANGE])] + [
    dict(kit.placed_text(None, 36, 36, t, 18, "#FFFFFF", bold=True, y=6), frames=f + 1)
    for f, t in enumerate(["攻", "防", "辅", "术", "限"])])
sym("arenarank_tile", "sprite", children=[
    K.slab("bg", 300, 36, "#5A3C22"),
    kit.placed_text("rankTf", 44, 24, "", 16, VALUE, bold=True, x=6, y=6),
    kit.placed_text("nameTf", 150, 24, "", 16, "#F3E4C2", align="left", x=56, y=6),
    kit.placed_text("totalTf", 80, 24, "", 16, "#D8F0A8", align="right", bold=True, x=210, y=6)])
DRAW_SCROLL = scroll("draw", 304, 196)
sym("op_draw_must", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 190, 32, 8, "#7A2A10", line=stroke(kit.GOLD, 2))]),
    kit.placed_text(None, 190, 26, "本次必得主打忍者", 17, "#FFE9A8", bold=True, y=3)])
sym("op_draw_again", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 190, 32, 8, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.placed_text(None, 40, 26, "再抽", 17, LABEL, x=6, y=3),
    kit.placed_text("needTf", 40, 26, "", 18, "#FFCC33", bold=True, x=46, y=3),
    kit.placed_text(None, 100, 26, "次必得", 17, LABEL, align="left", x=88, y=3)])
sym("op_draw_name", "sprite", children=[kit.placed_shape([rect(0, 0, 1, 1, "#000000", 0)])])
sym("op_draw_title", "sprite", children=[
    kit.placed_shape([rrect(0, 0, 200, 40, 10, "#2B2218", line=stroke(kit.GOLD, 2))]),
    kit.use("op_draw_name", "com_mc", x=10, y=4)])
sym("op_draw_avatar", "sprite", children=[])
sym("op_limit_draw", "sprite", children=frame("限时抽卡") + [
    kit.placed_shape([rrect(AX + 8, AY + 56, 400, 436, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    kit.placed_shape([circle(AX + 200, AY + 360, 110, "#4A3020", 0.9)]),
    kit.placed_shape([rrect(AX + 110, AY + 380, 180, 16, 8, "#1A120C", 0.6)]),
    kit.use("op_draw_avatar", "avatar_mc", x=AX + 200, y=AY + 388),
    kit.use("op_draw_title", "titleMc", x=AX + 20, y=AY + 64),
    kit.use("op_draw_stars", "cardType_mc", x=AX + 240, y=AY + 72),
    kit.use("op_draw_type", "type_mc", x=AX + 360, y=AY + 66),
    kit.use("op_draw_must", "must_mc", x=AX + 110, y=AY + 120),
    kit.use("op_draw_again", "again_mc", x=AX + 110, y=AY + 120),
    K.button("freeBtn", "免费抽", 116, 48, kit.GREEN, x=AX + 18, y=AY + 400),
    K.button("oneBtn", "抽一次", 116, 48, kit.ORANGE, x=AX + 146, y=AY + 400),
    K.button("tenBtn", "抽十次", 116, 48, kit.RED, x=AX + 274, y=AY + 400),
    kit.placed_text("countTimeTf", 116, 24, "", 16, "#D8F0A8", bold=True, x=AX + 18, y=AY + 452),
    K.icon(None, "gold", 24, x=AX + 166, y=AY + 452),
    kit.placed_text("oneTf", 70, 24, "", 16, VALUE, align="left", bold=True, x=AX + 194, y=AY + 452),
    K.icon(None, "gold", 24, x=AX + 294, y=AY + 452),
    kit.placed_text("tenTf", 70, 24, "", 16, VALUE, align="left", bold=True, x=AX + 322, y=AY + 452),
    kit.placed_shape([rrect(AX + 418, AY + 56, 314, 436, 12, "#2B2218", line=stroke("#8A6238", 2))]),
    wrapped("contentTf", 290, 86, 15, PARCHMENT, AX + 430, AY + 64, html=True),
    label("我的积分：", AX + 430, AY + 154), value("mysroceTf", AX + 520, AY + 154, w=90),
    label("我的排名：", AX + 580, AY + 154, w=90), value("myrankTf", AX + 668, AY + 154, w=60),
    kit.use(DRAW_SCROLL, "rankArea", x=AX + 423, y=AY + 188),
    label("活动时间：", AX + 430, AY + 394),
    kit.placed_text("showtimeTf", 296, 44, "", 15, VALUE, align="left", x=AX + 430, y=AY + 420),
])

S.append(kit.sprite_symbol("op_activity_ui", [
    K.panel("bg", W, H, "精彩活动"),
    K.close_button("CloseBtn", x=W - 56, y=6),
    kit.placed_shape([rrect(0, 0, TAB_W + 16, 476, 12, "#2B2218", line=stroke("#8A6238", 2))], x=14, y=74),
    kit.use("op_tabscroll", "tableScroview", x=22, y=82),
    kit.use("op_title", "title_mc", x=196, y=78),
    kit.placed_shape([rrect(0, 0, 740, 340, 12, "#2B2218", line=stroke("#8A6238", 2))], x=190, y=234),
    kit.use("op_scroll", "scrollArea", x=196, y=240),
    kit.placed_shape([rect(0, 0, 1, 1, "#000000", 0)], "fund_mc", visible=False),
] + [kit.use(sym_name, p, visible=False) for sym_name, p in [
    ("op_continuous", "continuous_mc"), ("op_welfare", "welfare_mc"), ("op_limit_draw", "limitDraw_mc"),
    ("op_limit_exchange", "limitExchange_mc"), ("op_vip_gift", "vipGift_mc"),
    ("op_recharge_rank", "rechargeRank_mc")]]))

kit.write_movie(sys.argv[1], K.movie(S))
