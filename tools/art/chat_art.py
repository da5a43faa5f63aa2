#!/usr/bin/env python3
# Writes the chat window's sample art (resources/movies/ui/dialog/liaotian/liaotian/movie.json):
#   tools/art/chat_art.py resources/movies/ui/dialog/liaotian/liaotian/movie.json
# "liaotianMc" is the window: the channel tabs, the line area, the channel
# label, the input with its send button and the hidden private-partner panel;
# "chatmsg" is one line and "friendcla" one partner row.
import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit as kit
from artkit import placement, text, rect, rrect, stroke
from social_parts import writemail_symbols, friend_tips_symbols

K = kit.Kit()
S = []
W, H = 720, 560
AREA_W, AREA_H = 660, 350


sym = functools.partial(kit.add_symbol, S)


from social_parts import field  # noqa: E402


# A tab: frame 1 (and 2) the plain tab, frame 3 the chosen one.
def tab_clip(name, label):
    S.append(K.tab_clip(name, label, 104, 42))
    return name


tabs = [tab_clip("chat_tab_%d" % i, label) for i, label in enumerate(["世界", "家族", "私聊", "组队", "系统"])]
sym("chat_tablist", "sprite", children=[placement("symbol", t, "tab_%d" % i, x=i * 112) for i, t in enumerate(tabs)])

# The channel label: one plate per tab.
labels = []
for i, label in enumerate(["世界", "家族"]):
    plate = K.slab(None, 84, 36, kit.ORANGE if i == 0 else kit.GREEN, label)
    plate["frames"] = i + 1
    labels.append(plate)
sym("chat_channel_label", "clip", frameCount=2, children=labels)
sym("chat_chanellist", "sprite", children=[
    K.slab("item%d" % (i + 1), 84, 34, kit.SLATE, label, y=-40 * (i + 1)) for i, label in enumerate(["世界", "家族", "私聊"])])
sym("chat_mc_channel", "sprite", children=[
    placement("symbol", "chat_channel_label", "channel_label"),
    placement("symbol", "chat_chanellist", "chanellist", visible=False)])

# The line area: its mask and scroll bar stay; everything else is removed by the window.
sym("chat_area", "sprite", children=[
    placement("shape", [rect(0, 0, AREA_W, AREA_H, "#000000", 0.01)], "maskArea"),
    placement("shape", [rrect(0, 0, 8, AREA_H, 4, "#6A4424", 0.9), rrect(1, 4, 6, 90, 3, kit.GOLD)], "scrollbar",
              x=AREA_W - 10),
    placement("shape", [rect(0, 0, 10, 10, "#000000", 0)], "placeholder")])

# The input group: a parchment field with its prompt.
sym("chat_worldinput", "sprite", children=[
    placement("shape", [rrect(0, 0, 440, 44, 10, kit.PARCHMENT, line=stroke("#9C7A48", 2))]),
    field("input", 420, 34, "请输入内容", 20, kit.INK, x=10, y=6)])

# The private-partner panel (the window keeps it hidden).
sym("friendcla", "sprite", children=[K.slab(None, 200, 44, kit.SLATE), field("friend", 180, 30, "", 18, "#FFFFFF", x=10, y=7)])
sym("chat_friendlist", "sprite", children=[
    placement("shape", [rrect(0, 0, 220, 260, 10, kit.SLATE_DEEP, line=stroke(kit.GOLD, 2))]),
    placement("symbol", "chat_area", "friendInfoArea", x=10, y=10, scaleX=0.3, scaleY=0.7)])
sym("chat_friendui", "sprite", children=[
    placement("shape", [rrect(0, 0, 220, 44, 10, kit.PARCHMENT, line=stroke("#9C7A48", 2))]),
    field("friend", 150, 30, "好友名字", 18, kit.INK, x=10, y=7),
    K.small_button("listbtn", "▼", 44, 36, x=170, y=4),
    field("input", 200, 30, "", 18, kit.INK, x=10, y=50),
    placement("symbol", "chat_friendlist", "friendList", y=90)])

# One chat line: the whole line is "msg"; the other fields stay empty.
sym("chatmsg", "sprite", children=[
    field("time", 1, 1, x=0), field("pindao", 1, 1, x=0), field("player", 1, 1, x=0),
    placement("text", text(AREA_W - 24, 34, "", 18, "#FCE1E1", align="left", html=True, multiline=True,
                           wordWrap=True), "msg")])

sym("liaotianMc", "sprite", children=[
    K.panel("DragSp", W, H, "聊天"),
    placement("symbol", "chat_tablist", "tablist", x=24, y=62),
    # Near black and opaque: the design's blue names (#026dff) read on it (4.6:1).
    placement("shape", [rrect(0, 0, AREA_W + 12, AREA_H + 12, 12, "#050302", line=stroke("#7E6648", 2))],
              x=24, y=110),
    placement("symbol", "chat_area", "chatInfoArea", x=30, y=116),
    placement("symbol", "chat_mc_channel", "mc_channel", x=24, y=490),
    placement("symbol", "chat_worldinput", "worldinput", x=118, y=486),
    K.button("sendBtn", "发送", 120, 50, kit.ROLE["confirm"], x=574, y=483),
    placement("symbol", "chat_friendui", "friendui", x=118, y=430, visible=False),
    K.close_button("CloseBtn", x=W - 54, y=8),
])

# The chat's own mail writer (its friend button stays hidden).
writemail_symbols(K, sym)

# Another player's team, shown when the player's profile arrives.
friend_tips_symbols(K, sym)

kit.write_movie(sys.argv[1], K.movie(S))
