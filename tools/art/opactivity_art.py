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
TAB_W, TAB_H = 150, 54

dot = kit.placed_shape([circle(9, 9, 9, "#E0302A", line=stroke("#FFFFFF", 2))], "notifyMc", x=TAB_W - 22, y=4)
for i, label in enumerate(LABELS):
    S.append(K.tab_clip("op_tab_%d" % i, label, TAB_W, TAB_H, extra=[dot]))
sym("op_tablist", "sprite", children=[kit.use("op_tab_%d" % i, "tab_%d" % i, y=i * TAB_H) for i in range(16)])
sym("op_tabscroll", "sprite", children=[
    kit.placed_shape([rect(0, 0, TAB_W, 460, "#000000", 0.01)], "maskArea"),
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
    kit.placed_shape([rrect(0, 0, 44, 20, 4, "#000000", 0.62)]),
    kit.placed_text("numTf", 40, 20, "", 14, "#FFFFFF", align="right", bold=True)])
sym("op_slot", "sprite", children=[
    K.slot(None, 64),
    kit.use("op_slot_di", "di_mc", visible=False),
    kit.use("op_slot_num", "numSp", x=18, y=44, visible=False)])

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

def hidden_panel(name, label):
    return kit.placed_shape([rrect(0, 0, 720, 480, 14, "#3A2414", line=stroke("#8A6238", 2))], name, x=196, y=70,
                            visible=False)

S.append(kit.sprite_symbol("op_activity_ui", [
    K.panel("bg", W, H, "精彩活动"),
    K.close_button("CloseBtn", x=W - 56, y=6),
    kit.placed_shape([rrect(0, 0, TAB_W + 16, 476, 12, "#2B2218", line=stroke("#8A6238", 2))], x=14, y=74),
    kit.use("op_tabscroll", "tableScroview", x=22, y=82),
    kit.use("op_title", "title_mc", x=196, y=78),
    kit.placed_shape([rrect(0, 0, 740, 340, 12, "#2B2218", line=stroke("#8A6238", 2))], x=190, y=234),
    kit.use("op_scroll", "scrollArea", x=196, y=240),
    kit.placed_shape([rect(0, 0, 1, 1, "#000000", 0)], "fund_mc", visible=False),
] + [hidden_panel(p, p) for p in ["continuous_mc", "welfare_mc", "limitDraw_mc", "limitExchange_mc", "vipGift_mc",
                                  "rechargeRank_mc"]]))

kit.write_movie(sys.argv[1], K.movie(S))
