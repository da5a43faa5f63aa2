#!/usr/bin/env python3
# Draws the login family on the art kit, in the town's style: the login and
# registration forms, the server choice and its list, the role creation. The
# movies are hand-written for their structure (names, places the code reads);
# this rewrites the symbols that a player sees of each, in place:
#   tools/art/login_art.py   (the movies under resources/movies/ui/dialog, the
#                             notice panel's colours, and the message box and
#                             warning of resources/movies/QzMain)
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "resources", "movies", "ui", "dialog")
P = kit.placement
CREAM = "#F3E4C2"
GOLDTEXT = "#FFE9A8"


def load(rel):
    with open(os.path.join(ROOT, rel, "movie.json"), encoding="utf-8") as f:
        return json.load(f)


def save(rel, movie, k):
    # the kit symbols made now replace those of an earlier run
    movie["symbols"] = [s for s in movie["symbols"] if not s["name"].startswith("kit_") or s["name"] in used(movie)]
    kit.write_movie(os.path.join(ROOT, rel, "movie.json"), k.redraw(movie))


def used(movie):
    names = set()

    def walk(o):
        if isinstance(o, dict):
            if isinstance(o.get("symbol"), str):
                names.add(o["symbol"])
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)
    walk([s for s in movie["symbols"] if not s["name"].startswith("kit_")])
    walk(movie.get("root", {}))
    return names


def put(movie, name, children):
    for s in movie["symbols"]:
        if s["name"] == name:
            s["children"] = children
            return
    raise KeyError(name)


def text(name, w, h, t, size, color, x=0, y=0, align="left", bold=False):
    return P("text", kit.text(w, h, t, size, color, align=align, bold=bold), name, x=x, y=y)


def shape(name, items, x=0, y=0):
    return P("shape", items, name, x=x, y=y)


def field_box(w, h):
    """An input well: a light field in a dark rim, the text on it dark."""
    return [kit.rrect(0, 0, w, h, 7, "#2A1A0C"), kit.rrect(2, 2, w - 4, h - 4, 6, "#FFF8E8",
                                                          line=kit.stroke(kit.shade(kit.GOLD, -0.3), 1.5))]


def tile_items(w, h, recent=False):
    """A server's row: a dark lacquered slab with a gold rim (the recent ones bluer)."""
    base = "#24344E" if recent else "#3A2614"
    return [kit.rrect(0, 2, w, h - 2, 10, "#120C06"),
            kit.rrect(0, 0, w, h - 2, 10, base, line=kit.stroke(kit.shade(kit.GOLD, -0.15), 1.5)),
            kit.rrect(4, 3, w - 8, (h - 2) * 0.4, 7, "#FFFFFF", 0.08)]


def badge(movie, name, label, color):
    put(movie, name, [shape("bg", [kit.rrect(0, 0, 52, 28, 8, color, line=kit.stroke("#FFFFFF", 1.5))]),
                      text("t", 52, 24, label, 18, "#FFFFFF", 0, 2, "center", True)])


def login():
    m = load("login/login")
    k = kit.Kit()
    put(m, "InputBox", [shape("bg", field_box(300, 40)), text("txtTf", 284, 32, "", 20, "#222222", 8, 5)])
    for sym, label, role in (("RegistButton", "注册账号", "go"), ("LoginButton", "登录游戏", "confirm"),
                             ("FacebookButton", "Facebook登入", "info")):
        put(m, sym, [k.button("face", label, 200, 60, kit.ROLE[role], size=24), kit.cap()])
    plate = k.title_plate("title", "青岚纪·登入", size=30, h=54)
    plate["x"] = (1136 - kit.title_plate_width("青岚纪·登入", 30, 54)) / 2
    plate["y"] = 26
    put(m, "login1", [shape("bleed", kit.village_bleed_items()), shape("DragSp", kit.village_scene_items()),
                      plate,
                      P("symbol", "RegistButton", "registBtn", x=196, y=520),
                      P("symbol", "LoginButton", "loginBtn", x=468, y=520),
                      P("symbol", "FacebookButton", "facebookBtn", x=740, y=520)])
    put(m, "LoginMc", [shape("panelBg", kit.panel_items(520, 260, "dark", False)),
                       text("nameLabel", 120, 34, "账号", 22, CREAM, 40, 46, bold=True),
                       P("symbol", "InputBox", "user_name", x=170, y=40),
                       text("pwLabel", 120, 34, "密码", 22, CREAM, 40, 116, bold=True),
                       P("symbol", "InputBox", "pass_word", x=170, y=110),
                       P("symbol", "CheckBox", "selectedItem", x=170, y=180),
                       text("rememberLabel", 200, 34, "记住密码", 20, CREAM, 214, 186)])
    put(m, "CheckBox", [shape("box", [kit.rrect(0, 0, 34, 34, 6, "#1A1E2C", line=kit.stroke(kit.GOLD, 2))]),
                        shape("seleted", [kit.path([(6, 17), (14, 27), (30, 7), (26, 4), (14, 20), (10, 13)], "#7CE08A",
                                                   line=kit.stroke("#1A4A20", 1))])])
    title = k.title_plate("title", "注册新账号", size=26, h=48)
    title["x"] = (560 - kit.title_plate_width("注册新账号", 26, 48)) / 2
    title["y"] = -22
    put(m, "RegistMc", [shape("panelBg", kit.panel_items(560, 360, "dark", False)), title,
                        text("nameLabel", 150, 34, "账号", 22, CREAM, 40, 76, bold=True),
                        P("symbol", "InputBox", "user_name", x=200, y=70),
                        text("pwLabel", 150, 34, "密码", 22, CREAM, 40, 136, bold=True),
                        P("symbol", "InputBox", "pass_word", x=200, y=130),
                        text("confirmLabel", 150, 34, "确认密码", 22, CREAM, 40, 196, bold=True),
                        P("symbol", "InputBox", "confirm_pass_word", x=200, y=190),
                        k.button("confirm_btn", "确定", 160, 54, kit.ROLE["confirm"], x=90, y=270),
                        k.button("cancel_btn", "取消", 160, 54, kit.ROLE["cancel"], x=310, y=270)])
    save("login/login", m, k)


def servers():
    m = load("xuanfu/chooseservers")
    k = kit.Kit()
    badge(m, "NewMark", "新", "#2A8A3A")
    badge(m, "HotMark", "火爆", "#C8342A")
    for sym, recent in (("server_tile", False), ("RecentTile", True)):
        put(m, sym, [shape("bg", tile_items(300, 56, recent)),
                     text("nameTf", 200, 32, "", 22, "#FFF2C8", 16, 12),
                     P("symbol", "NewMark", "new_icon", x=236, y=8), P("symbol", "HotMark", "hot_icon", x=236, y=8)])
    put(m, "SelectedArea", [shape("bg", tile_items(420, 70)),
                            text("hint", 120, 28, "当前服务器", 16, "#E8D8B0", 16, 4),
                            text("nameTf", 250, 36, "", 26, GOLDTEXT, 16, 28, bold=True),
                            P("symbol", "NewMark", "new_icon", x=278, y=32), P("symbol", "HotMark", "hot_icon", x=278, y=32),
                            text("change", 76, 28, "点击换服", 16, "#8FD0FF", 336, 24)])
    put(m, "EnterButton", [k.button("face", "进入游戏", 240, 70, kit.ROLE["go"], size=30), kit.cap()])
    # the current server and the way in, on one panel under the title
    # (a warning shows across the middle of the screen: the gap between the
    # two keeps both of them readable under it)
    put(m, "EnterPanel", [shape("panelBg", kit.panel_items(560, 290, "dark", False), x=288, y=140),
                          shape("divider", [kit.rect(0, -1, 440, 2, kit.shade(kit.GOLD, -0.3)),
                                            kit.path([(220, -9), (229, 0), (220, 9), (211, 0)], kit.GOLD),
                                            kit.circle(8, 0, 4, kit.GOLD), kit.circle(432, 0, 4, kit.GOLD)], x=348, y=287),
                          P("symbol", "SelectedArea", "clickarea", x=358, y=168),
                          P("symbol", "EnterButton", "enterBtn", x=448, y=336),
                          k.button("returnBtn", "返回", 120, 50, kit.ROLE["cancel"], x=40, y=560)])
    for s in m["symbols"]:
        if s["name"] == "ServerSel":
            s["children"][0] = shape("bg", kit.panel_items(688, 480, "dark", False))
        if s["name"] == "ServersContent":
            for c in s["children"]:
                if c.get("name") in ("recentTitle", "allTitle"):
                    c["text"]["format"]["color"] = GOLDTEXT
    plate = k.title_plate("title", "选择服务器", size=30, h=54)
    plate["x"] = (1136 - kit.title_plate_width("选择服务器", 30, 54)) / 2
    plate["y"] = 40
    put(m, "chooseservers_ui", [shape("bleed", kit.village_bleed_items()), shape("DragSp", kit.village_scene_items()),
                                plate,
                                P("symbol", "EnterPanel", "enterMc"),
                                P("symbol", "ServerSel", "server_sel", x=224, y=120)])
    save("xuanfu/chooseservers", m, k)


def create():
    m = load("chuangjian/create")
    k = kit.Kit()
    plate = k.title_plate("title", "选择你的忍者", size=30, h=54)
    plate["x"] = -kit.title_plate_width("选择你的忍者", 30, 54) / 2
    plate["y"] = -308
    put(m, "create_UI", [shape("bleed", kit.moved(kit.village_bleed_items(), -568, -320)),
                         shape("DragSp", kit.moved(kit.village_scene_items(), -568, -320)), plate,
                         P("symbol", "MaleFigure", "p1Mc", x=-300, y=-44, scaleX=0.9, scaleY=0.9),
                         P("symbol", "FemaleFigure", "p2Mc", x=300, y=-44, scaleX=0.9, scaleY=0.9),
                         P("symbol", "NamePanel", "nameMc", y=192), P("symbol", "CreateButton", "createBtn", y=276)])
    for name, kind, label in (("MaleFigure", "male", "男"), ("FemaleFigure", "female", "女")):
        put(m, name, [shape("look", kit.hero_card_items(kind, True)), shape("look2", kit.hero_card_items(kind, False)),
                      text("label", 220, 50, label, 32, "#FFFFFF", -110, -192, align="center", bold=True)])
        for s in m["symbols"]:
            if s["name"] == name:
                s["children"][0]["frames"] = 1
                s["children"][1]["frames"] = 2
    put(m, "NamePanel", [shape("bg", tile_items(420, 80), x=-210, y=-40),
                         text("nameTf", 220, 40, "", 26, "#FFF2C8", -120, -20),
                         P("symbol", "NanMark", "nan", x=-200, y=-24), P("symbol", "NvMark", "nv", x=-200, y=-24),
                         P("symbol", "DiceButton", "touzi", x=120, y=-30)])
    put(m, "DiceFace", [k.button("b", "骰子", 80, 60, kit.ROLE["info"], size=22), kit.cap()])
    put(m, "CreateFace", [k.button("b", "创建角色", 240, 70, kit.ROLE["go"], size=30), kit.cap()])
    save("chuangjian/create", m, k)


def boxes():
    """The shared boxes of the main movie: the message box's title on a
    plate over its framed panel; the warning an opaque framed strip; the gain
    toast's figures haloed."""
    path = os.path.join(HERE, "..", "..", "resources", "movies", "QzMain", "movie.json")
    with open(path, encoding="utf-8") as f:
        m = json.load(f)
    k = kit.Kit()
    for s in m["symbols"]:
        if s["name"] == "MessageBox_UI":
            for i, c in enumerate(s["children"]):
                if c.get("name") == "bg":
                    s["children"][i] = shape("bg", kit.panel_items(540, 300, "dark", False))
                if c.get("name") == "title":
                    plate = k.title_plate("title", "提示", size=24, h=44)
                    plate["x"] = (540 - kit.title_plate_width("提示", 24, 44)) / 2
                    plate["y"] = -18
                    s["children"][i] = plate
        # The gain toast's plus and digits: bright green with a dark halo, so
        # that they read on any panel they rise over.
        if s["name"] in ("TipNumber", "__toastPlus"):
            for c in s["children"]:
                if "text" in c:
                    c["filters"] = [{"type": "glow", "color": "#0A2406", "alpha": 1, "blurX": 4, "blurY": 4,
                                     "strength": 10}]
        if s["name"] == "share_warning":
            s["children"][0] = shape("warnBg", [
                kit.rrect(0, 0, 440, 40, 10, "#1A1E2C", line=kit.stroke("#C9A24A", 1.5)),
                kit.rrect(3, 3, 434, 14, 7, "#FFFFFF", 0.08)])
    # Under every layer: the valley at dusk, a little dimmed, seen where one
    # screen has closed and the next is still on its way.
    backdrop = {"name": "StageBackdrop", "kind": "sprite",
                "children": [shape("scene", kit.village_bleed_items(dusk=True) + kit.village_scene_items(dusk=True) +
                                   [kit.rect(-420, -420, 1976, 1480, kit.SLATE_DEEP, 0.35)])]}
    m["symbols"] = [s for s in m["symbols"] if s["name"] != "StageBackdrop"] + [backdrop]
    kit.write_movie(path, k.redraw(m))


def notice():
    """The notice panel: badge colours on which their white words read (4.5:1
    or more), and the chosen row a deep gold with a bright rim rather than a
    pale fill under white words."""
    m = load("gonggao/gonggao")
    recolour = {"#D68910": "#A8650A", "#2E8B57": "#23714A"}
    for s in m["symbols"]:
        if s["name"] in ("__badge_guanfang", "__badge_huodong"):
            for c in s["children"]:
                for item in c.get("shape", []):
                    item["fill"] = recolour.get(item["fill"], item["fill"])
        if s["name"] == "gonggaoItem":
            for c in s["children"]:
                if c.get("frames") == 2 and "shape" in c:
                    c["shape"] = [kit.rrect(0, 0, 266, 64, 8, "#7A5418", line=kit.stroke("#FFE08A", 3)),
                                  kit.rrect(4, 4, 258, 22, 6, "#FFFFFF", 0.1)]
    kit.write_movie(os.path.join(ROOT, "gonggao/gonggao", "movie.json"), m)


if __name__ == "__main__":
    login()
    servers()
    create()
    boxes()
    notice()
