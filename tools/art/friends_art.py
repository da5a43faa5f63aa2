#!/usr/bin/env python3
# Writes the friends window's sample art (resources/movies/ui/dialog/haoyou/haoyou/movie.json):
#   tools/art/friends_art.py resources/movies/ui/dialog/haoyou/haoyou/movie.json
# "friend_ui" is the window (four tabs, the row list, the search, the buttons
# of each tab, the friend count with its more-slots button, the gift counter,
# the two badges and the coins, gold and friend points), "friend_tile" one
# person's row with the buttons of every kind, "friend_menu" a friend's menu,
# and the bag's "Hire_FriendTips" (another player's team).
import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit as kit
from artkit import placement, text, rect, rrect, circle, stroke
from social_parts import field, friend_tips_symbols

K = kit.Kit()
S = []
W, H = 900, 580
ROW_W, ROW_H = 560, 84
AREA_W, AREA_H = 580, 400


def hidden(d):
    d["visible"] = False
    return d


sym = functools.partial(kit.add_symbol, S)


def tab_clip(name, label):
    S.append(K.tab_clip(name, label, 124, 44))
    return name


tabs = [tab_clip("friend_tab_%d" % i, label) for i, label in enumerate(["好友", "添加好友", "好友申请", "体力赠送"])]
sym("friend_tablist", "sprite", children=[placement("symbol", t, "tab_%d" % i, x=i * 132) for i, t in enumerate(tabs)])

# A red badge with its number.
sym("friend_badge", "sprite", children=[
    placement("shape", [circle(13, 13, 13, "#D8322A", line=stroke("#FFE0D0", 2))]),
    placement("text", text(26, 20, "", 14, "#FFFFFF", bold=True), "tTf", y=4)])


def mark(name, label, color):
    return sym(name, "sprite", children=[
        placement("shape", [rrect(0, 0, 96, 36, 8, kit.shade(color, -0.35), line=stroke(color, 2))]),
        placement("text", text(96, 24, label, 17, "#FFF2D0", bold=True), y=6)])


mark("friend_presented", "已赠送", kit.GREY)
mark("friend_applyed", "已申请", kit.GREY)

# The portrait holder: the creature's head is fitted into its 60 x 60.
sym("friend_avatar", "sprite", children=[placement("shape", [rect(0, 0, 60, 60, "#000000", 0)])])

sym("friend_tile", "sprite", children=[
    K.slab(None, ROW_W, ROW_H, kit.SLATE),
    K.head(None, 68, sil="blade", x=8, y=8),
    placement("symbol", "friend_avatar", "avatar_mc", x=12, y=12),
    field("nameTf", 200, 28, "", 20, "#FFFFFF", x=92, y=10, bold=True),
    field("levelTf", 90, 24, "", 17, "#FFE066", x=92, y=46),
    field(None, 60, 24, "战力", 17, "#D8C8A8", x=190, y=46),
    field("fightTf", 110, 24, "", 17, "#FFB070", x=236, y=46, bold=True),
    K.button("presentBtn", "赠送", 96, 40, kit.ROLE["confirm"], x=346, y=22),
    placement("symbol", "friend_presented", "presented_mc", x=346, y=24, visible=False),
    K.button("functionBtn", "操作", 96, 40, kit.ROLE["go"], x=452, y=22),
    K.button("applyBtn", "申请", 96, 40, kit.ROLE["confirm"], x=452, y=22, visible=False),
    placement("symbol", "friend_applyed", "applyed_mc", x=452, y=24, visible=False),
    K.button("agreeBtn", "同意", 96, 40, kit.ROLE["confirm"], x=346, y=22, visible=False),
    K.button("rejectBtn", "拒绝", 96, 40, kit.ROLE["cancel"], x=452, y=22, visible=False),
    K.button("receiveBtn", "领取", 96, 40, kit.ROLE["confirm"], x=452, y=22, visible=False),
])

# The list: its mask, and the content whose placeholder gives the row size.
sym("friend_content", "sprite", children=[
    placement("shape", [rect(0, 0, ROW_W, ROW_H, "#000000", 0)], "tile_pos", x=6, y=6)])
sym("friend_area", "sprite", children=[
    placement("shape", [rect(0, 0, AREA_W, AREA_H, "#000000", 0.01)], "maskArea"),
    placement("symbol", "friend_content", "content")])

# The search caption with the field's frame under the search text.
sym("friend_search", "sprite", children=[
    field(None, 200, 26, "查找玩家", 18, kit.GOLD, x=3, bold=True),
    placement("shape", [rrect(0, 0, 210, 42, 10, kit.PARCHMENT, line=stroke("#9C7A48", 2))], y=34)])

SIDE = 640
sym("friend_ui", "sprite", children=[
    K.panel("DragSp", W, H, title_bar=True),
    field(None, 200, 34, "好友", 24, kit.GOLD, x=28, y=14, bold=True),
    placement("symbol", "friend_tablist", "tablist", x=28, y=62),
    placement("symbol", "friend_badge", "notifyMc", x=396, y=50),
    placement("symbol", "friend_badge", "getNotifyMc", x=528, y=50, visible=False),
    placement("shape", [rrect(0, 0, AREA_W + 16, AREA_H + 16, 12, "#120C08", 0.92, line=stroke("#7E6648", 2))],
              x=24, y=110),
    placement("symbol", "friend_area", "friendArea", x=32, y=118),
    # The side column: the friend count, the counter and each tab's controls.
    placement("shape", [rrect(0, 0, 232, 416, 12, "#2A2018", 0.95, line=stroke("#7E6648", 2))], x=SIDE, y=110),
    field(None, 100, 26, "好友数量", 18, kit.GOLD, x=SIDE + 14, y=124, bold=True),
    field("countTf", 90, 26, "0/0", 18, "#FFFFFF", x=SIDE + 108, y=124, bold=True),
    K.small_button("addBtn", "扩充", 64, 34, x=SIDE + 160, y=120),
    field("give_sp", 120, 26, "今日赠送", 18, kit.GOLD, x=SIDE + 14, y=172, bold=True),
    hidden(field("get_sp", 120, 26, "今日领取", 18, kit.GOLD, x=SIDE + 14, y=172, bold=True)),
    field("numTf", 90, 26, "", 18, "#FFFFFF", x=SIDE + 126, y=172, bold=True),
    placement("symbol", "friend_search", "search_tabel", x=SIDE + 11, y=172, visible=False),
    field("searchTf", 190, 30, "请输入玩家名字", 18, kit.INK, x=SIDE + 21, y=212),
    K.button("searchBtn", "搜索", 100, 44, kit.ROLE["go"], x=SIDE + 11, y=262, visible=False),
    K.button("refreshBtn", "换一批", 100, 44, kit.ROLE["entry"], x=SIDE + 121, y=262, visible=False),
    K.button("okGiveBtn", "一键赠送", 200, 50, kit.ROLE["confirm"], x=SIDE + 16, y=460),
    K.button("allAgreeBtn", "全部同意", 200, 50, kit.ROLE["confirm"], x=SIDE + 16, y=460, visible=False),
    K.button("okGetBtn", "一键领取", 200, 50, kit.ROLE["confirm"], x=SIDE + 16, y=460, visible=False),
    K.currency_box(None, "coin", "__coin", w=150, x=380, y=16, value=""),
    field("coinTf", 90, 26, "0", 17, "#FFFFFF", x=418, y=19, bold=True),
    K.currency_box(None, "gold", "__gold", w=150, x=540, y=16, value=""),
    field("goldTf", 90, 26, "0", 17, "#FFFFFF", x=578, y=19, bold=True),
    placement("shape", [rrect(0, 0, 150, 32, 16, "#1C1410", line=stroke(kit.GOLD, 1.5)),
                        circle(16, 16, 12, "#E86A8A", line=stroke("#FFE0E8", 1.5))], x=700, y=16),
    field(None, 24, 22, "友", 15, "#FFFFFF", x=704, y=21, bold=True),
    field("friendTf", 90, 26, "0", 17, "#FFFFFF", x=738, y=19, bold=True),
    K.close_button("CloseBtn", x=W - 54, y=8),
])

sym("friend_menu", "sprite", children=[
    K.panel("DragSp", 320, 330, "好友操作"),
    K.button("checkBtn", "查看阵容", 220, 48, kit.ROLE["entry"], x=50, y=72),
    K.button("fightBtn", "切磋", 220, 48, kit.ROLE["go"], x=50, y=132),
    K.button("messageBtn", "写邮件", 220, 48, kit.ROLE["confirm"], x=50, y=192),
    K.button("delBtn", "删除好友", 220, 48, kit.ROLE["cancel"], x=50, y=252),
    K.close_button("CloseBtn", x=320 - 54, y=8),
])

# Another player's team, which the friend menu's view button shows.
friend_tips_symbols(K, sym)

kit.write_movie(sys.argv[1], K.movie(S))
