#!/usr/bin/env python3
# Writes the town's placeholder art (resources/movies/ui/dialog/mainui/mainui/movie.json):
#   tools/art/town_art.py resources/movies/ui/dialog/mainui/mainui/movie.json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit
K = kit.Kit()
S = []
def sym(name, kind, **kw):
    d = {"name": name, "kind": kind}; d.update(kw); S.append(d); return name
def ph(name, w, h, color, label=None, x=0, y=0, **kw):
    p = {"width": w, "height": h, "color": color}
    if label is not None: p["label"] = label
    d = {"name": name, "placeholder": p, "x": x, "y": y}; d.update(kw); return d
def txt(name, w, h, text, size=16, color="#FFFFFF", x=0, y=0, html=False, bold=False, align="left"):
    t = {"width": w, "height": h, "text": text, "format": {"size": size, "color": color, "bold": bold, "align": align}}
    if html: t["html"] = True
    d = {"text": t, "x": x, "y": y}
    if name: d["name"] = name
    return d
def shp(items, name=None, x=0, y=0, **kw):
    d = {"shape": items, "x": x, "y": y}
    if name: d["name"] = name
    d.update(kw); return d
def inst(symbol, name, x=0, y=0, **kw):
    d = {"symbol": symbol, "name": name, "x": x, "y": y}; d.update(kw); return d
def rect(x, y, w, h, fill, a=1, line=None):
    d = {"type": "rect", "x": x, "y": y, "width": w, "height": h, "fill": fill, "fillAlpha": a}
    if line: d["line"] = line
    return d
def rrect(x, y, w, h, r, fill, a=1, line=None):
    d = {"type": "roundRect", "x": x, "y": y, "width": w, "height": h, "radius": r, "fill": fill, "fillAlpha": a}
    if line: d["line"] = line
    return d
def circ(x, y, r, fill, a=1, line=None):
    d = {"type": "circle", "x": x, "y": y, "radius": r, "fill": fill, "fillAlpha": a}
    if line: d["line"] = line
    return d
def path(pts, fill, a=1):
    return {"type": "path", "points": pts, "fill": fill, "fillAlpha": a}
def ell(x, y, w, h, fill, a=1):
    return {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "fill": fill, "fillAlpha": a}
line = lambda c, t=2: {"thickness": t, "color": c}

# red dots
sym("red_dot", "sprite", children=[shp([circ(0, 0, 10, "#E02020", 1, line("#FFFFFF", 2))]), txt(None, 20, 20, "!", 14, "#FFFFFF", -10, -10, bold=True, align="center")])
def dot(name, x, y, visible=True):
    return inst("red_dot", name, x, y, visible=visible)
# The box the tutorial's guide measures round a control: nothing of it is
# seen (an unseen outline: unfilled, so it takes no touch from the control).
def guid(x, y, w, h):
    return shp([{"type": "rect", "x": 0, "y": 0, "width": w, "height": h, "line": {"thickness": 1, "color": "#000000", "alpha": 0}}], "guidMc", x, y)

# The top child of a button's art: the touch button's hit area goes just
# below the last child, so a label never sits above it.
def cap():
    return shp([rect(0, 0, 1, 1, "#000000", 0)], "cap")
# a labelled button sprite
def button(name, label, w, h, color, with_dot=False, dot_visible=True):
    kids = [K.button("face", label, w, h, color)]
    kids.append(dot("notifyMc", w - 6, 6, dot_visible) if with_dot else cap())
    return sym(name, "sprite", children=kids)

# ---------------------------------------------------------------- digits
sym("digit_clip", "clip", frameCount=10, children=[
    {"text": {"width": 16, "height": 22, "text": str(d), "format": {"size": 18, "color": "#FFE066", "bold": True}}, "frames": d + 1} for d in range(10)])
sym("fight_num_mc", "clip", frameCount=10, children=[
    {"text": {"width": 22, "height": 24, "text": str(d if d < 10 else 0), "format": {"size": 20, "color": "#FF9933", "bold": True}}, "frames": d} for d in range(1, 11)])

# ---------------------------------------------------------------- role bar
sym("role_head", "sprite", children=[K.head("frame", 84, 84, "blade")])
sym("role_vip", "sprite", children=[shp([rrect(0, 0, 72, 26, 6, "#5A1E6C", 1, line(kit.GOLD, 1.5))]), txt(None, 36, 24, "VIP", 15, "#FFE066", 4, 2, bold=True),
    inst("digit_clip", "rankT_0", 38, 2), inst("digit_clip", "rankT_1", 52, 2)])
# a button with its pictogram above its label, one colour per role
def entry(name, label, kind, w, h, color, with_dot=False, dot_visible=True):
    kids = [K.entry_button("face", label, kind, w, h, color)]
    kids.append(dot("notifyMc", w - 6, 6, dot_visible) if with_dot else cap())
    return sym(name, "sprite", children=kids)
entry("role_skill", "技能", "skill", 52, 56, kit.ROLE["bar"])
entry("role_mission", "任务", "mission", 52, 56, kit.ROLE["bar"], True, True)
# the currency boxes: opaque pills, the currency's icon inside the left end
def currency(name, kind, tf, add):
    return sym(name, "sprite", children=[shp(kit.currency_box_items(kind, 150, 32), "bg"),
        txt(tf, 86, 24, "0", 17, "#FFFFFF", 38, 4, bold=True), inst("add_btn", add, 121, 3)])
sym("add_btn", "sprite", children=[shp([kit.circle(13, 13, 13, kit.GREEN, line=kit.stroke("#E8FFD8", 1.5)),
    kit.path([(11, 5), (15, 5), (15, 11), (21, 11), (21, 15), (15, 15), (15, 21), (11, 21), (11, 15), (5, 15), (5, 11), (11, 11)], "#FFFFFF")]), cap()])
currency("coin_box", "coin", "coinTf", "addCoinBtn")
currency("gold_box", "gold", "goldTf", "addGoldBtn")
currency("eng_box", "vigour", "engTf", "addEngBtn")
# the entries: every one of them opens a feature, so one colour; nine on the
# first row, the invitation and the download beneath the last ones
# (those shown only at times stand last in their row, so that a hidden one
# leaves no gap between the others)
entries = [("mallBtn", "商城", "mall", False), ("shouchongMc", "首充", "firstpay", False), ("FortuneCat", "招财", "fortune", False),
           ("loginBtn", "礼包", "gift", True), ("huodong", "活动", "event", True), ("SevenBtn", "七天", "seven", True),
           ("zhuanPanBtn", "转盘", "wheel", True), ("luckyBtn", "幸运", "lucky", False), ("festivalShopBtn", "节日", "festival", False),
           ("teamInvite", "邀请", "invite", False), ("APKBtn", "下载", "download", False)]
EW, EH, ES = 52, 58, 57
center_kids = [inst("coin_box", "coin_mc", 0, 6), inst("gold_box", "gold_mc", 160, 6), inst("eng_box", "eng_mc", 320, 6)]
for i, (n, label, kind, d) in enumerate(entries):
    entry("entry_" + n, label, kind, EW, EH, kit.ROLE["entry"], d, False)
    col, row = (i, 0) if i < 9 else (i - 2, 1)
    center_kids.append(inst("entry_" + n, n, col * ES, 44 + row * (EH + 8)))
# the buttons the features declare with their own art (kit.town_bar_button)
# on the second row, between the rebate beneath the first place and the
# invitation
bar_declared = kit.town_bar_buttons()
if len(bar_declared) > 6:
    raise SystemExit("town_art: the centre bar's second row holds six declared buttons, not %d" % len(bar_declared))
for i, b in enumerate(bar_declared):
    entry("entry_" + b["name"], b["label"], b["kind"], EW, EH, kit.ROLE["entry"])
    center_kids.append(inst("entry_" + b["name"], b["name"], (1 + i) * ES, 44 + EH + 8))
# the gift's turning light: a thin gold ring round its button, under nothing it would hide
center_kids.insert(3, shp([kit.rrect(-3, -3, EW + 6, EH + 6, 12, None, line=kit.stroke("#FFE066", 2.5, 0.9))], "libaoeff", 3 * ES, 44))
sym("center_bar", "sprite", children=center_kids)
# the role bar's own rebate entry beneath the centre bar's first one (its tap
# goes out as its name)
entry("entry_benefitBtn", "返利", "rebate", EW, EH, kit.ROLE["entry"])
sym("role_bar", "sprite", children=[
    shp([rrect(0, 0, 420, 100, 12, "#3A2614", 1, line(kit.GOLD, 2)), rrect(6, 6, 408, 88, 9, "#1A2236", 1),
         rrect(8, 8, 404, 30, 8, "#FFFFFF", 0.06)], "bgShape"),
    inst("role_head", "iconMc", 8, 8), guid(4, 4, 92, 92),
    shp([circ(20, 84, 16, "#2060A0", 1, line("#FFFFFF", 2))], "lvBg"), txt("levelTf", 32, 22, "1", 16, "#FFFFFF", 4, 73, align="center"),
    txt("nameTf", 190, 26, "", 18, "#FFFFFF", 100, 8, html=True),
    inst("role_vip", "vipMc", 300, 8),
    txt("expTf", 180, 20, "", 14, "#DDEEFF", 100, 37, html=True),
    shp([rect(0, 0, 180, 8, "#333333")], "hpBg", 100, 60), shp([rect(0, 0, 180, 8, "#F0C020")], "hpMc", 100, 60),
    txt(None, 40, 22, "战力", 16, "#FFB050", 100, 71, bold=True), {"symbol": "fight_pos_box", "name": "fight_pos", "x": 140, "y": 70},
    inst("role_skill", "skillBtn", 300, 38), inst("role_mission", "missionBtn", 358, 38),
    inst("center_bar", "center_mc", 430, 0),
    inst("entry_benefitBtn", "benefitBtn", 430, 44 + EH + 8),
    inst("role_light", "l5", 36, 126), inst("role_function", "functionBtn", 8, 108), inst("role_funcmenu", "funcMc", 70, 102)])
# the function button, its turning light and its menu (helper, feedback)
entry("role_function", "功能", "function", 52, 56, kit.ROLE["bar"])
entry("role_menu_helper", "助手", "helper", 52, 56, kit.ROLE["bar"])
entry("role_menu_feedback", "反馈", "feedback", 52, 56, kit.ROLE["bar"])
import math
def rays(n, r, w, colour, alpha):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        b = a + w
        out.append(path([[0, 0], [round(r * math.cos(a), 2), round(r * math.sin(a), 2)], [round(r * math.cos(b), 2), round(r * math.sin(b), 2)]], colour, alpha))
    return out
sym("role_light", "clip", frameCount=1, children=[shp(rays(8, 40, 0.196, "#FFE066", 0.5)), shp(rays(12, 32, 0.131, "#FFFFFF", 0.4))])
sym("role_funcmenu", "sprite", children=[shp([rrect(0, 0, 128, 68, 8, "#1A2236", 1, line(kit.GOLD, 2))], "bg"),
    inst("role_menu_helper", "helperMc", 8, 6), inst("role_menu_feedback", "fenxiangBtn", 68, 6)])
sym("fight_pos_box", "sprite", children=[])

# ---------------------------------------------------------------- top bar
sym("raid_btn", "sprite", children=[K.emblem("face", "副本", "raid", 55), cap()])
sym("raid_box", "sprite", children=[inst("raid_btn", "qRaidBtn", 0, 0), guid(-4, -4, 118, 118)])
sym("raid_glow", "sprite", children=[shp([path([[0, -70], [8, 0], [0, 70], [-8, 0]], "#FFDD66", 0.5), path([[-70, 0], [0, 8], [70, 0], [0, -8]], "#FFDD66", 0.5)])])
sym("top_bar", "sprite", children=[inst("raid_glow", "fubenEff", -71, 63, blendMode="add"), inst("raid_box", "qRaidBtn", -126, 8)])

# ---------------------------------------------------------------- chat bar
sym("chat_button", "clip", frameCount=2, children=[
    {"name": "face", "symbol": K.entry_button(None, "聊天", "chat", 64, 44, kit.ROLE["bar"])["symbol"], "y": -4,
     # the lit frame warms the face to a deep amber, on which the white label still reads
     "keys": [{"frame": 1, "colorTransform": {"redOffset": 110, "greenOffset": 20, "blueOffset": -110}}, {"frame": 2, "colorTransform": {"redOffset": 0}}]},
    {"name": "cap", "shape": [rect(0, 0, 1, 1, "#000000", 0)]}])
sym("liaotianvfx", "clip", frameCount=10, children=[
    {"shape": [{"type": "roundRect", "x": 0, "y": 0, "width": 72, "height": 48, "radius": 10, "line": {"thickness": 4, "color": "#FFEE66", "alpha": 0.8}}], "x": 2, "y": -48, "blendMode": "add",
     "keys": [{"frame": 1, "alpha": 1}, {"frame": 5, "alpha": 0.3}, {"frame": 10, "alpha": 1}]}])
sym("chat_last_bg", "sprite", children=[shp([rrect(0, 0, 480, 36, 8, "#1A1E2C", 1, line(kit.shade(kit.GOLD, -0.3), 1.5))]), cap()])
chat_kids = [inst("chat_last_bg", "lastBg", 76, -44), inst("chat_button", "bg", 6, -46),
             txt("lastTf", 464, 28, "", 15, "#FFFFFF", 84, -39, html=True)]
sym("chat_bar", "sprite", children=chat_kids)
sym("mainui_chatUI", "sprite", children=chat_kids)

# ---------------------------------------------------------------- bottom bar
BAR = kit.ROLE["bar"]
def inner_button(name, label, kind):
    entry("face_" + name, label, kind, 80, 70, BAR)
    return sym("btn_" + name, "sprite", children=[inst("face_" + name, name, 0, 0), guid(-4, -4, 88, 78)])
inner_button("beibaoBtn", "背包", "bag")
inner_button("jinengBtn", "技能", "skill")
entry("btn_haoyouBtn", "好友", "friends", 80, 70, BAR, True, False)
entry("btn_mailBtn", "邮件", "mail", 80, 70, BAR, True, False)
entry("btn_lifeBtn", "命魂", "soul", 80, 70, BAR)
entry("btn_shezhiBtn", "设置", "settings", 70, 64, BAR)
entry("btn_gonggaoMc", "公告", "notice", 70, 64, BAR)
sym("fold_button", "clip", frameCount=1, children=[
    {"shape": [circ(0, 2, 34, "#3A1008"), circ(0, 0, 34, kit.GOLD, 1, line("#8A5A08", 2)), circ(0, 0, 29, "#A8302A"), path([[-14, -8], [0, 10], [14, -8]], "#FFFFFF")]},
    {"symbol": "red_dot", "name": "notifyMc", "x": 22, "y": -24}])
sym("bottom_bar", "sprite", children=[
    shp([rrect(-10, 140, 570, 80, 14, "#3A2614", 1, line(kit.GOLD, 2)), rrect(-4, 146, 558, 68, 10, "#1A2236")], "bgMc"),
    inst("btn_beibaoBtn", "beibaoBtn", 0, 145), inst("btn_jinengBtn", "jinengBtn", 90, 145),
    inst("btn_haoyouBtn", "haoyouBtn", 180, 145), inst("btn_mailBtn", "mailBtn", 270, 145),
    inst("btn_lifeBtn", "lifeBtn", 360, 145),
    inst("btn_shezhiBtn", "shezhiBtn", 475, 0), inst("btn_gonggaoMc", "gonggaoMc", 475, 72),
    inst("fold_button", "kongzhiBtn", 510, 180)])

sym("mainui_UI", "sprite", children=[inst("chat_bar", "chatUI", 0, 640), inst("top_bar", "topUI", 1136, 0),
    inst("bottom_bar", "bottomUI", 536, 420), inst("role_bar", "roleUI", 0, 0)])

# ---------------------------------------------------------------- map
# The buildings the features declare with their own art (kit.town_building)
# stand east of the silver mine, one every 200 points; the map grows with them.
declared = kit.town_buildings()
W = max(3700, 3540 + 200 * len(declared) + 60)
# The map is drawn FLOOR points tall, past the design's 640: a screen taller
# than the design (a tablet, 848 design points in the phone layout) shows the
# meadow down to its lower edge, where the chat and bottom bars stand.
FLOOR = 960
far = [shp([rect(0, 0, 1800, FLOOR, "#8FCBEA"), rect(0, 0, 1800, 120, "#6FB3DF"), circ(1400, 90, 46, "#FFF2A8")]),
       shp([path([[0, 330], [160, 170], [330, 300], [520, 130], [720, 290], [900, 160], [1100, 300], [1300, 150], [1500, 290], [1650, 190], [1800, 300], [1800, FLOOR], [0, FLOOR]], "#6C8FA8")]),
       shp([path([[0, 360], [200, 250], [420, 340], [640, 240], [860, 350], [1080, 250], [1300, 340], [1540, 240], [1800, 340], [1800, FLOOR], [0, FLOOR]], "#5E8A6A")])]
for i, (cx, cy) in enumerate([(150, 70), (520, 110), (900, 60), (1200, 120), (1650, 80)]):
    far.append(shp([ell(cx, cy, 120, 34, "#FFFFFF", 0.85), ell(cx + 30, cy - 14, 80, 30, "#FFFFFF", 0.85)], "cloud%d" % i))
sym("mainbg_far", "sprite", children=far)

buildings = [("deathforestMc", "木叶之门", 80, 380, "#2E5E2E"), ("sarvekdatingMc", "活动大厅", 300, 210, "#8E5E2E"),
             ("renzhewuMc", "忍者屋", 520, 390, "#5E4E8E"), ("shoppingmallMc", "宠物屋", 740, 210, "#C07890"),
             ("tiejiangpuMc", "铁匠铺", 960, 390, "#6E6E6E"), ("jingjichangMc", "竞技场", 1180, 200, "#A04040"),
             ("bangMc", "排行榜", 1400, 400, "#7E6E3E"), ("lamianguanMc", "拉面馆", 1620, 220, "#D08030"),
             ("IzakayaMc", "居酒屋", 1840, 390, "#905030"), ("lianjinfangMc", "炼金坊", 2060, 210, "#3E8E8E"),
             ("jiazuMc", "家族", 2280, 390, "#3E5EA0"), ("shilianzhidiMc", "试炼之地", 2500, 210, "#6E8E3E"),
             ("gateMc", "远征之门", 2530, 430, "#8E3E6E"), ("lostTowerMc", "爬塔", 2760, 150, "#505080")]
# the east quarter beyond the river: the hot spring, the cultivation's mountain and the silver mine
east = [("spaBtn", "温泉", 3000, 390, 170, 130), ("miaokiyamaMc", "山中修行", 3150, 120, 210, 220),
        ("goldmineMc", "银矿", 3340, 390, 170, 130)]
near = [shp([rect(0, 300, W, FLOOR - 300, "#6BA34A"), rect(0, 300, W, 24, "#5A8F3C")], "ground"),
        shp([path([[0, 540], [W, 520], [W, 580], [0, 600]], "#D9C08A")], "road"),
        shp([path([[1260, 0 + 330], [1300, 330], [1330, 530], [1270, 530]], "#D9C08A")], "pathArena"),
        shp([path([[2920, 300], [2980, 300], [2820, FLOOR], [2740, FLOOR]], "#4A90D0"),
             path([[2935, 300], [2950, 300], [2786, FLOOR], [2768, FLOOR]], "#8CC4EC", 0.6)], "river"),
        # the road's bridge over the river: its deck, its rails and their posts
        shp([path([[2832, 532], [2972, 522], [2964, 586], [2822, 598]], "#9A6A3A"),
             rect(2826, 514, 150, 6, "#6A4424"), rect(2818, 590, 150, 6, "#6A4424"),
             rect(2832, 506, 6, 16, "#5A3418"), rect(2962, 500, 6, 16, "#5A3418"),
             rect(2824, 582, 6, 16, "#5A3418"), rect(2954, 576, 6, 16, "#5A3418")], "bridge")]
for (n, label, x, y, w, h) in east:
    near.append(shp([path([[x + w / 2 - 12, y + h], [x + w / 2 + 12, y + h], [x + w / 2 + 20, 540], [x + w / 2 - 20, 540]], "#D9C08A")]))
for (n, label, x, y, color) in buildings:
    w, h = (150, 210) if n == "lostTowerMc" else (150, 130)
    near.append(shp([path([[x + w / 2 - 12, y + h], [x + w / 2 + 12, y + h], [x + w / 2 + 20, 540], [x + w / 2 - 20, 540]], "#D9C08A")]))
for i in range(49):
    tx = 40 + i * 75 + (i % 3) * 11
    ty = 320 + (i * 37) % 60
    near.append(shp([rect(tx - 3, ty, 6, 18, "#6B4A2A"), circ(tx, ty - 2, 14, "#2F7A35")], "tree%d" % i))
for (n, label, x, y, color) in buildings:
    w, h = (150, 210) if n == "lostTowerMc" else (150, 130)
    kids = [shp(kit.building_items(w, h, color, kit.shade(color, -0.35), n == "lostTowerMc"), "DragSp"),
            shp([kit.rrect(w * 0.1, h - 32, w * 0.8, 26, 8, "#2A1A0C", 0.8)]),
            txt(None, w * 0.8, 24, label, 17, "#FFF2C8", w * 0.1, h - 31, bold=True, align="center"),
            {"symbol": "lock_box", "name": "lockMc", "x": w - 16, "y": 6}]
    if n == "lamianguanMc":
        kids.append(shp([kit.ellipse(0, 8, 40, 22, "#FFFFFF", 1, kit.stroke("#8A5A2C", 2)), kit.ellipse(4, 4, 32, 12, "#F0C060")], "lamianMc", 10, 70))
    sym("jz_" + n, "sprite", children=kids)
    near.append(inst("jz_" + n, n, x, y))


def mountain_items(w, h):
    """The cultivation's mountain: two peaks with snow, a waterfall into a
    pool, and a small shrine with its lanterns at the foot (base line y = h)."""
    rock, dark = "#6A7E68", "#47594A"
    items = [kit.ellipse(-w * 0.04, h - 14, w * 1.08, 26, "#000000", 0.22),
             kit.path([(0, h - 8), (w * 0.3, h * 0.08), (w * 0.46, h * 0.3), (w * 0.62, 0), (w, h - 8)], rock,
                      line=kit.stroke(dark, 2)),
             kit.path([(w * 0.62, 0), (w, h - 8), (w * 0.7, h - 8), (w * 0.66, h * 0.4)], dark, 0.55),
             kit.path([(w * 0.3, h * 0.08), (w * 0.37, h * 0.2), (w * 0.31, h * 0.18), (w * 0.25, h * 0.22)], "#F4F8FA"),
             kit.path([(w * 0.62, 0), (w * 0.7, h * 0.14), (w * 0.63, h * 0.12), (w * 0.55, h * 0.15)], "#F4F8FA"),
             kit.rect(w * 0.2, h * 0.3, w * 0.05, h * 0.42, "#BFE6F6", 0.9),
             kit.ellipse(w * 0.08, h * 0.68, w * 0.3, h * 0.1, "#6FC0D8", line=kit.stroke("#D8F0F8", 1.5))]
    sw, sh = w * 0.42, h * 0.36  # the shrine
    items += kit.moved(kit.building_items(sw, sh, "#B8483A", "#3A3A4A"), w * 0.46, h - sh - 4)
    for lx in (w * 0.4, w * 0.93):
        items += [kit.rect(lx - 3, h - 30, 6, 22, "#8A8478"), kit.rect(lx - 8, h - 40, 16, 12, "#FFD27A",
                                                                       line=kit.stroke("#6A5A40", 1.5))]
    return items


def mine_items(w, h):
    """The silver mine: a rocky hill with a timbered tunnel, rails out of it
    and a cart of silver ore before it (base line y = h)."""
    items = [kit.ellipse(-w * 0.06, h - 12, w * 1.12, 24, "#000000", 0.22),
             kit.path([(0, h - 6), (w * 0.12, h * 0.3), (w * 0.38, 0), (w * 0.7, h * 0.12), (w * 0.92, h * 0.4),
                       (w, h - 6)], "#7A6A58", line=kit.stroke("#3A2E22", 2)),
             kit.path([(w * 0.7, h * 0.12), (w * 0.92, h * 0.4), (w, h - 6), (w * 0.78, h - 6)], "#5A4C3E", 0.6),
             kit.rrect(w * 0.3, h * 0.38, w * 0.36, h * 0.62 - 6, w * 0.16, "#1A1008"),
             kit.rect(w * 0.26, h * 0.36, w * 0.07, h * 0.64 - 6, "#8A5A2C", line=kit.stroke("#3A2010", 1.5)),
             kit.rect(w * 0.63, h * 0.36, w * 0.07, h * 0.64 - 6, "#8A5A2C", line=kit.stroke("#3A2010", 1.5)),
             kit.rect(w * 0.22, h * 0.3, w * 0.52, h * 0.09, "#9A6A34", line=kit.stroke("#3A2010", 1.5)),
             kit.rect(w * 0.36, h - 8, w * 0.03, 8, "#A0A4AC"), kit.rect(w * 0.57, h - 8, w * 0.03, 8, "#A0A4AC"),
             kit.rect(w * 0.7, h * 0.3, 10, 14, "#FFD27A", line=kit.stroke("#6A5A40", 1.5))]
    cx, cy = w * 0.35, h * 0.5  # the cart, out of the tunnel on its rails
    items += [kit.path([(cx, cy), (cx + 44, cy), (cx + 38, cy + 24), (cx + 6, cy + 24)], "#5A6270",
                       line=kit.stroke("#2A2E36", 1.5)),
              kit.circle(cx + 12, cy + 4, 7, "#E8ECF2", line=kit.stroke("#8A96A8", 1)),
              kit.circle(cx + 24, cy - 2, 8, "#F4F6FA", line=kit.stroke("#8A96A8", 1)),
              kit.circle(cx + 34, cy + 4, 6, "#D8DEE8", line=kit.stroke("#8A96A8", 1)),
              kit.circle(cx + 12, cy + 26, 5, "#2A2E36"), kit.circle(cx + 32, cy + 26, 5, "#2A2E36")]
    return items


def spring_items(w, h):
    """The hot spring: a bathhouse behind its steaming stone pool (base line y = h)."""
    hw, hh = w * 0.62, h * 0.7
    items = kit.moved(kit.building_items(hw, hh, "#C89A6A", "#4A5A7A"), w * 0.34, 0)
    items += [kit.ellipse(-w * 0.04, h - 30, w * 0.74, 34, "#000000", 0.2),
              kit.ellipse(0, h * 0.6, w * 0.66, h * 0.32, "#8A8478", line=kit.stroke("#4A463E", 2)),
              kit.ellipse(w * 0.05, h * 0.64, w * 0.56, h * 0.22, "#6FC0D8", line=kit.stroke("#D8F0F8", 1.5)),
              kit.ellipse(w * 0.12, h * 0.67, w * 0.3, h * 0.08, "#A8E0F0", 0.7)]
    for dx in (0.12, 0.26, 0.4):
        items.append(kit.ellipse(w * dx, h * 0.22, w * 0.08, h * 0.4, "#FFFFFF", 0.45))
    return items


for (n, label, x, y, w, h) in east:
    art = {"spaBtn": spring_items, "miaokiyamaMc": mountain_items, "goldmineMc": mine_items}[n](w, h)
    kids = [shp(art, "DragSp"),
            shp([kit.rrect(w * 0.1, h - 32, w * 0.8, 26, 8, "#2A1A0C", 0.8)]),
            txt(None, w * 0.8, 24, label, 17, "#FFF2C8", w * 0.1, h - 31, bold=True, align="center"),
            {"symbol": "lock_box", "name": "lockMc", "x": w - 16, "y": 6}]
    sym("jz_" + n, "sprite", children=kids)
    near.append(inst("jz_" + n, n, x, y))
for i, b in enumerate(declared):
    n, w, h = b["name"], 150, 130
    x, y = 3540 + 200 * i, 390
    near.insert(5, shp([path([[x + w / 2 - 12, y + h], [x + w / 2 + 12, y + h], [x + w / 2 + 20, 540], [x + w / 2 - 20, 540]], "#D9C08A")]))
    kids = [shp(kit.building_items(w, h, b["wall"], b["roof"]), "DragSp"),
            shp([kit.rrect(w * 0.1, h - 32, w * 0.8, 26, 8, "#2A1A0C", 0.8)]),
            txt(None, w * 0.8, 24, b["label"], 17, "#FFF2C8", w * 0.1, h - 31, bold=True, align="center"),
            {"symbol": "lock_box", "name": "lockMc", "x": w - 16, "y": 6}]
    sym("jz_" + n, "sprite", children=kids)
    near.append(inst("jz_" + n, n, x, y))
sym("lock_box", "sprite", children=[inst("red_dot", "hongdian", 0, 0)])
# the gate's turning portal: over the building's front, above its name plate (plate top at y 528)
sym("gate_glow", "sprite", children=[shp([circ(0, 0, 44, "#FF88FF", 0.0, {"thickness": 5, "color": "#FF88FF", "alpha": 0.7}),
    path([[0, -44], [5, 0], [0, 44], [-5, 0]], "#FFCCFF", 0.6)])])
near.append(inst("gate_glow", "gate_eff", 2605, 474, blendMode="add"))
sym("walker", "sprite", children=[shp([rect(-6, -30, 12, 30, "#304080"), circ(0, -36, 7, "#F0C8A0")])])
near.append(inst("walker", "walker1Mc", 1500, 570))
sym("yile_eff", "clip", frameCount=2, children=[{"shape": [circ(0, 0, 20, "#FFFFFF", 0.5)], "frames": 1}])
near.append(inst("yile_eff", "yileEffMc", 1700, 300))
sym("mainbg_near", "sprite", children=near)
sym("main_openUIEffect", "clip", frameCount=20, children=[{"shape": [circ(0, 0, 50, "#FFFFAA", 0.6)], "keys": [{"frame": 1, "scaleX": 0.2, "scaleY": 0.2}, {"frame": 20, "scaleX": 1, "scaleY": 1, "alpha": 0}]}])

kit.write_movie(sys.argv[1] if len(sys.argv) > 1 else "movie.json", K.movie(S, {"children": []}))
