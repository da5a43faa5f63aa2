#!/usr/bin/env python3
# Writes the mail window's sample art and the main movie's mail writer:
#   tools/art/mail_art.py resources/movies/ui/dialog/mail/mail/movie.json resources/movies/QzMain/movie.json
# "mail_ui" is the window (the inbox and sent tabs, the mail rows, the open
# mail, five attachment slots, the buttons and the coins and gold),
# "mail_tile" one row, "mailfriend_ui" the friend picker with its
# "mail_friend_tile" rows. "writemail_ui" goes into the mail movie and, in
# place, into the main movie, whose writer the other screens open.
import json
import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit as kit
from artkit import placement, text, rect, rrect, stroke
from social_parts import field, writemail_symbols

K = kit.Kit()
S = []
W, H = 900, 580


sym = functools.partial(kit.add_symbol, S)


def two_frames(name, first, second):
    a = dict(first, frames=1)
    b = dict(second, frames=2)
    return sym(name, "clip", frameCount=2, children=[a, b])


def tab_clip(name, label):
    S.append(K.tab_clip(name, label, 120, 44))
    return name


tabs = [tab_clip("mail_tab_%d" % i, label) for i, label in enumerate(["收件箱", "已发送"])]
sym("mail_tablist", "sprite", children=[placement("symbol", t, "tab_%d" % i, x=i * 128) for i, t in enumerate(tabs)])

# A row: the envelope (closed, open), the background (read, unread), the kind
# icon (system, player), the attachment mark and the selection frame.
two_frames("mail_box_state", placement("shape", [rrect(0, 8, 44, 30, 4, "#E8C070", line=stroke("#7A4A18", 2)),
                                                 {"type": "path", "points": [[0, 8], [22, 26], [44, 8]], "fill": "#C8963C"}]),
           placement("shape", [rrect(0, 8, 44, 30, 4, "#B8A890", line=stroke("#6A5A48", 2)),
                               {"type": "path", "points": [[0, 38], [22, 18], [44, 38]], "fill": "#9A8A70"}]))
two_frames("mail_bg_state", placement("shape", [rrect(0, 0, 320, 70, 10, "#3A2C20", line=stroke("#6A5038", 2))]),
           placement("shape", [rrect(0, 0, 320, 70, 10, "#5A4028", line=stroke(kit.GOLD, 2))]))
two_frames("mail_type_icon", placement("text", text(44, 22, "系统", 14, "#FFE9A8", bold=True)),
           placement("text", text(44, 22, "玩家", 14, "#A8E0FF", bold=True)))
sym("mail_tile", "sprite", children=[
    placement("symbol", "mail_bg_state", "bg_state"),
    placement("symbol", "mail_box_state", "box_state", x=12, y=8),
    K.icon("hasaward_mc", "chest", 48, 4, x=10, y=11),
    placement("symbol", "mail_type_icon", "type_icon", x=266, y=6),
    field("nameTf", 200, 28, "", 19, "#AE7A4E", x=66, y=8, bold=True),
    field("timeTf", 240, 22, "", 14, "#D8C8A8", x=66, y=40),
    placement("shape", [rrect(0, 0, 320, 70, 10, None, line=stroke("#FFE066", 3))], "sel_sp", visible=False),
])

# The list area: its placeholders give the first row's place and the pitch.
sym("mail_area", "sprite", children=[
    placement("shape", [rect(0, 0, 330, 410, "#000000", 0.01)], "maskArea"),
    placement("shape", [rect(0, 0, 320, 70, "#000000", 0)], "tile_0", x=4, y=4),
    placement("shape", [rect(0, 0, 320, 70, "#000000", 0)], "tile_1", x=4, y=82)])

# An attachment slot: its quality frame (one frame per quality) and its count.
sym("mail_slot_di", "clip", frameCount=7, children=[dict(K.slot(None, 80, min(q, 5)), frames=q + 1) for q in range(7)])
sym("mail_slot_num", "sprite", children=[
    placement("shape", [rrect(0, 0, 50, 22, 4, "#000000", 0.62)]),
    placement("text", text(46, 22, "", 15, "#FFFFFF", align="right", bold=True), "numTf")])
sym("mail_slot", "sprite", children=[
    K.slot(None, 80),
    placement("symbol", "mail_slot_di", "di_mc", visible=False),
    placement("symbol", "mail_slot_num", "numSp", x=28, y=56, visible=False)])

sym("mail_ui", "sprite", children=[
    K.panel("DragSp", W, H, "邮件"),
    # The open mail comes before the list, so that its fields are the window's first of their names.
    placement("shape", [rrect(0, 0, 490, 300, 12, kit.PARCHMENT, line=stroke("#9C7A48", 2))], x=386, y=62),
    field("titleLabelTf", 80, 28, "发件人：", 19, kit.INK, x=402, y=74, bold=True),
    field("nameTf", 300, 28, "", 19, "#7A2A10", x=484, y=74, bold=True),
    field("contentTf", 460, 240, "", 18, kit.INK, x=402, y=110, multiline=True, wordWrap=True),
    placement("symbol", "mail_tablist", "tablist", x=28, y=62),
    placement("shape", [rrect(0, 0, 346, 430, 12, "#120C08", 0.92, line=stroke("#7E6648", 2))], x=24, y=110),
    placement("symbol", "mail_area", "mailsArea", x=32, y=118),
    field(None, 120, 26, "附件", 18, kit.GOLD, x=390, y=370, bold=True),
] + [placement("symbol", "mail_slot", "slot_%d" % i, x=390 + i * 96, y=398) for i in range(5)] + [
    K.button("writeBtn", "写邮件", 120, 48, kit.ROLE["go"], x=386, y=500),
    K.button("replyBtn", "回复", 110, 48, kit.ROLE["confirm"], x=512, y=500),
    K.button("collectBtn", "领取", 110, 48, kit.ROLE["confirm"], x=628, y=500),
    K.button("delBtn", "删除", 110, 48, kit.ROLE["cancel"], x=744, y=500),
    K.small_button("clearBtn", "删除已读", 88, 36, x=282, y=68),
    K.currency_box(None, "coin", "__coin", w=150, x=540, y=16, value=""),
    field("coinTf", 90, 26, "0", 17, "#FFFFFF", x=578, y=19, bold=True),
    K.currency_box(None, "gold", "__gold", w=150, x=700, y=16, value=""),
    field("goldTf", 90, 26, "0", 17, "#FFFFFF", x=738, y=19, bold=True),
    K.close_button("CloseBtn", x=W - 54, y=8),
])

# The friend picker.
sym("mail_friend_tile", "sprite", children=[
    K.slab(None, 300, 64, kit.SLATE),
    K.head("slot", 52, sil="blade", x=8, y=6),
    field("nameTf", 160, 28, "", 19, "#FFFFFF", x=70, y=8, bold=True),
    field("lvTf", 80, 24, "", 16, "#FFE066", x=70, y=36)])
sym("mail_friend_area", "sprite", children=[
    placement("shape", [rect(0, 0, 310, 300, "#000000", 0.01)], "maskArea"),
    placement("shape", [rect(0, 0, 300, 64, "#000000", 0)], "tile_0", x=4, y=4),
    placement("shape", [rect(0, 0, 300, 64, "#000000", 0)], "tile_1", x=4, y=81)])
sym("mail_addfriend", "sprite", children=[
    placement("shape", [rrect(0, 0, 300, 120, 12, "#2A2018", line=stroke(kit.GOLD, 2))]),
    field(None, 280, 60, "还没有好友，\n去添加好友吧", 20, "#FFE9A8", x=10, y=14, multiline=True),
    K.small_button(None, "去添加", 110, 36, x=95, y=76)])
sym("mailfriend_ui", "sprite", children=[
    K.panel("DragSp", 360, 420, "选择好友"),
    placement("symbol", "mail_friend_area", "friendArea", x=24, y=70),
    placement("symbol", "mail_addfriend", "addfriend_mc", x=30, y=150)])

writemail_symbols(K, sym)
kit.write_movie(sys.argv[1], K.movie(S))

# The main movie keeps its own symbols; the writer and the kit pieces it uses
# replace those of the same names, at the front of its library.
if len(sys.argv) > 2:
    W2 = kit.Kit()
    S2 = []
    writemail_symbols(W2, lambda name, kind, **kw: S2.append(dict({"name": name, "kind": kind}, **kw)))
    parts = W2.movie(S2)["symbols"]
    names = {s["name"] for s in parts}
    with open(sys.argv[2], encoding="utf-8") as f:
        main = json.load(f)
    main["symbols"] = parts + [s for s in main["symbols"] if s["name"] not in names]
    kit.write_movie(sys.argv[2], main)
