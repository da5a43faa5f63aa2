#!/usr/bin/env python3
"""Writes the sample art of the activity hub and the welfare screens, packed by
moviepack (run with no argument; each movie goes to its catalog row's path):

ui/dialog/activity/activity: the hub "activity_ui": "goldTf" and "coinTf" in
  their currency boxes, the scroll area "activity_area" ("maskArea",
  "content_mc" with the five tiles "worldbossBtn", "rechmanBtn", "spaBtn",
  "kuangdongBtn", "teamBtn"), "CloseBtn". A tile has "bg" (its scene),
  "type_mc" (the badge: 1 a red "!" dot, 2 a gold "满"), "unlock_mc" (the
  lock), "limit_mc" (the "未开启" plate), "guidMc" (the guide target) and, on
  the boss tile, "yijishaMc" (the killed stamp).

ui/dialog/mission/mission: the task screen "mission_ui": "DragSp" (the
  frame), "tablist" (tabs "tab_0".."tab_2": 主线, 支线, 日常, and the red dots
  "red_sp_0".."red_sp_2" with "numTf"), the main-line panel "main_line"
  ("titleTf", "scroll_content" with "maskArea" and "content_mc"/"content",
  the stamp "iscompele_mc", four reward slots "slot_0".. with "fit" and
  "di_mc", their texts "nameTf_0".., "gotoBtn", "prizeBtn"), the list
  "taskArea" ("maskArea", "content_mc"), "CloseBtn"; the row "mission_tile"
  ("titleTf", three slots and texts, "receiveBtn", "gotoBtn", the stamp
  "iscomplete_mc")."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CREAM = "#FFE9A8"
text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use


def out(path):
    return os.path.join(ROOT, "resources/movies", path, "movie.json")


# ---------------------------------------------------------------- the activity hub
TILE_W, TILE_H, TILE_STEP = 210, 330, 236


def tile_scene(kind, w, h):
    """The painted picture of one activity on its tile."""
    sky = kit.sky_items(w, h * 0.62, "#355C8C", "#8FB8D8")
    hills = kit.hills_items(w, h * 0.62, 60, "#3E5A3A", seed=len(kind))
    ground = [kit.rect(0, h * 0.62, w, h * 0.38, "#4A3A26")]
    items = sky + hills + ground
    cx, base = w / 2, h * 0.78
    if kind == "boss":
        pal = {"$main": "#6A2A5A", "$dark": "#3A1430", "$light": "#A85A90", "$skin": "#D8A080",
               "$hair": "#2A1C14", "$metal": "#A0A8B8", "$accent": "#C8A030"}
        items += kit.moved([kit.fill_tokens(i, pal) for i in kit.scale_items(kit.fighter_items("brute", "stand"), 1.3)],
                           cx, base)
    elif kind == "beast":
        pal = {"$main": "#E89A3C", "$dark": "#8A4A1A", "$accent": "#FFF0C8"}
        items += kit.moved([kit.fill_tokens(i, pal) for i in kit.scale_items(kit.beast_items("stand"), 1.4)],
                           cx - 10, base)
    elif kind == "spa":
        items += [kit.ellipse(cx - 80, base - 40, 160, 56, "#6FC0D8", line=kit.stroke("#D8F0F8", 3)),
                  kit.ellipse(cx - 60, base - 30, 120, 30, "#A8E0F0", 0.6)]
        for dx in (-40, 0, 40):
            items += [kit.ellipse(cx + dx - 8, base - 110, 16, 60, "#FFFFFF", 0.35)]
    elif kind == "mine":
        items += [kit.path([(cx - 90, base), (cx - 60, base - 120), (cx + 60, base - 120), (cx + 90, base)], "#5A4A3A",
                           line=kit.stroke("#2A1A10", 2)),
                  kit.ellipse(cx - 40, base - 80, 80, 80, "#1A1008")]
        items += kit.moved(kit.icon_items("coin", 48), cx - 60, base - 40)
        items += kit.moved(kit.icon_items("coin", 40), cx + 16, base - 30)
    elif kind == "team":
        pals = [{"$main": c, "$dark": kit.shade(c, -0.4), "$light": kit.shade(c, 0.3), "$skin": "#E8B890",
                 "$hair": "#2A1C14", "$metal": "#A0A8B8", "$accent": "#E8B64C"} for c in ("#2F5D9A", "#A8323A", "#3FA86A")]
        for n, (sil, dx) in enumerate((("blade", -50), ("lancer", 0), ("mage", 50))):
            items += kit.moved([kit.fill_tokens(i, pals[n]) for i in kit.fighter_items(sil, "stand")], cx + dx, base)
    return items


def hub_tile(k, name, label, kind, boss=False):
    badge = clip("__act_badge", [
        [shape([kit.circle(0, 0, 20, "#D8302A", line=kit.stroke("#FFFFFF", 3))]),
         text(None, 40, 30, "!", 26, "#FFFFFF", bold=True, x=-20, y=-15)],
        [shape([kit.circle(0, 0, 22, "#E8B64C", line=kit.stroke("#FFFFFF", 3))]),
         text(None, 44, 30, "满", 22, "#5A1A08", bold=True, x=-22, y=-14)]])
    kids = [
        sprite("__act_bg_" + kind, [
            shape([kit.rrect(0, 0, TILE_W, TILE_H, 14, "#2A1A0C", line=kit.stroke(kit.GOLD, 3))]),
            shape(kit.moved(tile_scene(kind, TILE_W - 16, TILE_H - 80), 8, 8)),
            shape([kit.rrect(8, TILE_H - 66, TILE_W - 16, 56, 10, "#3A2414", line=kit.stroke(kit.shade(kit.GOLD, -0.2), 2))]),
            text(None, TILE_W - 16, 36, label, 24, CREAM, bold=True, x=8, y=TILE_H - 56)]),
    ]
    syms = [badge, kids[0]]
    children = [use("__act_bg_" + kind, "bg"),
                shape([kit.rect(0, 0, TILE_W, TILE_H, "#000000", 0.0)], "guidMc"),
                use("__act_badge", "type_mc", x=TILE_W - 26, y=26),
                use("__act_lock", "unlock_mc"),
                use("__act_limit", "limit_mc", x=(TILE_W - 150) / 2, y=TILE_H / 2 - 4)]
    if boss:
        children.append(use("__act_killed", "yijishaMc", x=20, y=TILE_H / 2 - 40))
    syms.append(sprite("__act_tile_" + kind, children))
    return syms, use("__act_tile_" + kind, name)


def activity_movie():
    k = kit.Kit()
    W, H = 900, 540
    syms = [sprite("__act_lock", [k.lock(None, size=64, x=(TILE_W - 64) / 2, y=TILE_H / 2 - 90)]),
            sprite("__act_limit", [shape([kit.rrect(0, 0, 150, 38, 10, "#1A1008", 0.85, line=kit.stroke(kit.GREY, 2))]),
                                   text(None, 150, 30, "未开启", 20, "#E0E0E0", bold=True, y=5)]),
            sprite("__act_killed", [shape([kit.rrect(0, 0, TILE_W - 40, 64, 12, "#5A1410", 0.9,
                                                     line=kit.stroke("#F0D060", 3))]),
                                    text(None, TILE_W - 40, 44, "已击杀", 30, "#FFE9A8", bold=True, y=10)])]
    tiles = []
    for i, (name, label, kind) in enumerate((("worldbossBtn", "世界首领", "boss"), ("rechmanBtn", "山中修行", "beast"),
                                              ("spaBtn", "温泉", "spa"), ("kuangdongBtn", "银矿", "mine"),
                                              ("teamBtn", "组队副本", "team"))):
        s, placed = hub_tile(k, name, label, kind, boss=(kind == "boss"))
        for sym in s:
            if not any(x["name"] == sym["name"] for x in syms):
                syms.append(sym)
        tiles.append(dict(placed, x=i * TILE_STEP))
    syms = [s for s in syms if s]
    syms.append(sprite("__act_content", tiles))
    area_w = W - 64
    syms.append(sprite("__act_area", [shape([kit.rect(0, 0, area_w, TILE_H + 10, "#000000", 0.0)], "maskArea"),
                                      use("__act_content", "content_mc", x=6, y=4)]))
    syms.append(sprite("activity_ui", [
        k.panel("DragSp", W, H, ""),
        k.title_plate(None, "日常活动", x=(W - kit.title_plate_width("日常活动")) / 2, y=10),
        k.currency_box(None, "gold", "goldTf", w=170, x=40, y=72, value="0"),
        k.currency_box(None, "coin", "coinTf", w=170, x=230, y=72, value="0"),
        use("__act_area", "activity_area", x=32, y=120),
        k.close_button("CloseBtn", x=W - 56, y=10)]))
    kit.write_movie(out("ui/dialog/activity/activity"), k.movie(syms))


# ---------------------------------------------------------------- shared pieces
SLOT = 72


def slot_symbols(prefix):
    """An item slot: its frame, the icon's place "fit" and the quality frame "di_mc" (frames 1 to 6)."""
    quality = clip(prefix + "_quality", [[shape([kit.rrect(-2, -2, SLOT + 4, SLOT + 4, 10, None, line=kit.stroke(c, 4))])]
                                         for c in kit.QUALITY])
    slot = sprite(prefix + "_slot", [shape(kit.slot_items(SLOT), "back"),
                                     shape([kit.rect(5, 5, SLOT - 10, SLOT - 10, "#000000", 0.0)], "fit"),
                                     dict(use(prefix + "_quality", "di_mc"), visible=False)])
    return [quality, slot]


def stamp(name, word, w=120, h=52, colour="#C0463A"):
    """A round-cornered stamp with its word, slightly turned."""
    return sprite(name, [shape([kit.rrect(0, 0, w, h, 12, "#FFF6DC", 0.92, line=kit.stroke(colour, 4))]),
                         text(None, w, h - 12, word, 26, colour, bold=True, y=6)])


def red_dot(name):
    return sprite(name, [shape([kit.circle(14, 14, 14, "#D8302A", line=kit.stroke("#FFFFFF", 2))]),
                         text("numTf", 28, 22, "0", 16, "#FFFFFF", bold=True, y=3)])


# ---------------------------------------------------------------- the task screen
def mission_movie():
    k = kit.Kit()
    W, H = 900, 560
    syms = slot_symbols("__ms")
    syms.append(stamp("__ms_done", "已完成"))
    syms.append(red_dot("__ms_dot"))
    tabs = [k.tab_clip("__ms_tab_%d" % i, label, 150, 50, color=kit.BLUE, on_color=kit.ORANGE)
            for i, label in enumerate(["主线", "支线", "日常"])]
    syms += tabs
    syms.append(sprite("__ms_tabs", [use("__ms_tab_%d" % i, "tab_%d" % i, x=i * 160) for i in range(3)] +
                       [dict(use("__ms_dot", "red_sp_%d" % i, x=i * 160 + 128, y=-8), visible=False) for i in range(3)]))
    # The main-line panel.
    syms.append(sprite("__ms_content", [text("content", 500, 260, "", 20, "#3D1F0C", align="left", html=True)]))
    syms.append(sprite("__ms_scroll", [shape([kit.rect(0, 0, 560, 120, "#000000", 0.0)], "maskArea"),
                                       use("__ms_content", "content_mc")]))
    slots = []
    for i in range(4):
        slots += [use("__ms_slot", "slot_%d" % i, x=40 + i * 130, y=244),
                  text("nameTf_%d" % i, 100, 24, "", 18, "#3D1F0C", x=26 + i * 130, y=322)]
    syms.append(sprite("__ms_main", [
        k.panel(None, 820, 390, "", tone="light", title_bar=False),
        shape([kit.rrect(20, 16, 780, 48, 10, "#6A4424")]),
        text("titleTf", 600, 32, "", 24, "#FFE9A8", align="left", bold=True, x=40, y=24),
        use("__ms_scroll", "scroll_content", x=40, y=80),
        text(None, 200, 26, "任务奖励", 20, "#6A4424", align="left", bold=True, x=40, y=210),
        *slots,
        dict(use("__ms_done", "iscompele_mc", x=660, y=80), visible=False),
        k.button("gotoBtn", "前往", 150, 54, color=kit.ROLE["go"], x=640, y=290),
        dict(k.button("prizeBtn", "领取", 150, 54, color=kit.ROLE["confirm"], x=640, y=290), visible=False)]))
    # A list row.
    row_slots = []
    for i in range(3):
        row_slots += [use("__ms_slot", "slot_%d" % i, x=300 + i * 110, y=14, scaleX=0.8, scaleY=0.8),
                      text("nameTf_%d" % i, 90, 22, "", 17, "#FFE9A8", x=290 + i * 110, y=76)]
    syms.append(sprite("mission_tile", [
        k.slab(None, 800, 116, "#4A3420"),
        text("titleTf", 250, 60, "", 21, "#FFE9A8", align="left", bold=True, x=20, y=28),
        *row_slots,
        dict(use("__ms_done", "iscomplete_mc", x=640, y=6, scaleX=0.8, scaleY=0.8), visible=False),
        k.button("gotoBtn", "前往", 130, 48, color=kit.ROLE["go"], x=650, y=50),
        dict(k.button("receiveBtn", "领取", 130, 48, color=kit.ROLE["confirm"], x=650, y=50), visible=False)]))
    syms.append(sprite("__ms_area", [shape([kit.rect(0, 0, 820, 390, "#000000", 0.0)], "maskArea"),
                                     use("__ms_list", "content_mc")]))
    syms.append(sprite("__ms_list", []))
    syms.append(sprite("mission_ui", [
        k.panel("DragSp", W, H, ""),
        k.title_plate(None, "任务", x=(W - kit.title_plate_width("任务")) / 2, y=10),
        use("__ms_tabs", "tablist", x=40, y=76),
        use("__ms_main", "main_line", x=40, y=140),
        use("__ms_area", "taskArea", x=40, y=140),
        k.close_button("CloseBtn", x=W - 56, y=10)]))
    kit.write_movie(out("ui/dialog/mission/mission"), k.movie(syms))


if __name__ == "__main__":
    activity_movie()
    mission_movie()
