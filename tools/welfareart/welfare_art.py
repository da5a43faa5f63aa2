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
  "iscomplete_mc").

ui/dialog/income/income: the first-recharge gift "income_ui": six reward
  slots "slot_0".."slot_5" ("fit", "di_mc", "nameTf"; slot 5 also "numSp"
  with "text"), "getAwardBtn", "gotoIncomeBtn", "CloseBtn".

ui/dialog/benefit/benefit: the rebate "mc_benefitPanel": the number holders
  "num1".."num3" (digit clips "num_0"..), the rewards "item0".."item2" and
  their texts "itemNum0tf".."itemNum2tf", "getBtn", "CloseBtn".

ui/dialog/sevenLogin/SevenLogin: the seven-day login "sevLogin_mc":
  "content_mc" with "slot_0".."slot_6", each with "di_mc", "eff", "daysMC"
  (frame n: day n), "textMC"/"sevenText", "slot" ("fit"), "received_icon",
  "num_list" (three frames by state, digits "num_0".."num_4"), "composeSp"
  ("text"); the grade label "card_categray" (frame n: n stars).

ui/dialog/lamianguan/lamianguan: the ramen shop "lamianguan_ui": "timeMc"
  ("timeTf"), the bowl "lamianMc" with "lamianBtn", the empty counter
  "emptyMc", "CloseBtn"."""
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


def digit_clip(name, colour, size, w):
    """A digit clip: frame d + 1 shows d."""
    return clip(name, [[text(None, w, size + 8, str(d), size, colour, bold=True)] for d in range(10)])


# ---------------------------------------------------------------- the first-recharge gift
def income_movie():
    k = kit.Kit()
    W, H = 860, 500
    syms = slot_symbols("__in")
    syms.append(sprite("__in_num", [text("text", 60, 24, "", 16, "#FFFFFF")]))
    slots = []
    for i in range(6):
        x = 60 + i * 128
        kids = [use("__in_slot", None), text("nameTf", 124, 24, "", 17, "#FFE9A8", x=-26, y=SLOT + 6)]
        if i == 5:
            kids.append(use("__in_num", "numSp", x=6, y=SLOT - 26))
        syms.append(sprite("__in_reward_%d" % i, kids))
        slots.append(use("__in_reward_%d" % i, "slot_%d" % i, x=x, y=250))
    banner = [kit.rrect(40, 80, W - 80, 140, 16, "#7A2A1A", line=kit.stroke(kit.GOLD, 3))]
    syms.append(sprite("income_ui", [
        k.panel("DragSp", W, H, ""),
        k.title_plate(None, "首充礼包", x=(W - kit.title_plate_width("首充礼包")) / 2, y=10),
        shape(banner),
        shape(kit.moved(kit.icon_items("gold", 110), 70, 96)),
        text(None, 560, 44, "首次充值任意金额", 32, "#FFE9A8", align="left", bold=True, x=210, y=104),
        text(None, 560, 34, "即可领取以下全部奖励", 24, "#FFFFFF", align="left", x=210, y=158),
        *slots,
        dict(k.button("gotoIncomeBtn", "前往充值", 200, 60, color=kit.ROLE["go"], x=(W - 200) / 2, y=400),
             visible=False),
        dict(k.button("getAwardBtn", "领取奖励", 200, 60, color=kit.ROLE["confirm"], x=(W - 200) / 2, y=400),
             visible=False),
        k.close_button("CloseBtn", x=W - 56, y=10)]))
    kit.write_movie(out("ui/dialog/income/income"), k.movie(syms))


# ---------------------------------------------------------------- the recharge rebate
def benefit_movie():
    k = kit.Kit()
    W, H = 820, 530
    syms = slot_symbols("__bf")
    # Digits as wide as their 35-point pitch, so a figure reads as one number;
    # hidden until the player's row fills them (a panel without a row shows none).
    syms.append(digit_clip("__bf_digit", "#FFD36A", 46, 35))
    for n, digits_count in ((1, 7), (2, 7), (3, 3)):
        syms.append(sprite("__bf_num%d" % n, [dict(use("__bf_digit", "num_%d" % i, x=i * 35), visible=False)
                                               for i in range(digits_count)]))
    rows = [("累计充值钻石", "num1", 130), ("累计获得VIP经验", "num2", 186), ("累计月卡次数", "num3", 242)]
    kids = [k.panel("DragSp", W, H, ""),
            k.title_plate(None, "充值返利", x=(W - kit.title_plate_width("充值返利")) / 2, y=10),
            shape([kit.rrect(40, 110, W - 80, 190, 14, "#2A1A0C", line=kit.stroke(kit.shade(kit.GOLD, -0.2), 2))]),
            text(None, W - 80, 30, "测试期间的充值将在此返还", 22, "#FFE9A8", x=40, y=72)]
    for label, name, y in rows:
        kids += [text(None, 240, 34, label, 22, "#FFFFFF", align="left", x=70, y=y + 4),
                 use("__bf_" + name, name, x=330, y=y)]
    for i, word in enumerate(("可领取元宝", "可领取月卡", "可领取VIP经验")):
        x = 140 + i * 200
        kids += [use("__bf_slot", "item%d" % i, x=x, y=342),
                 text("itemNum%dtf" % i, 150, 26, "", 20, "#FFE9A8", x=x - 39, y=420),
                 text(None, 150, 22, word, 17, "#D8C8A8", x=x - 39, y=314)]
    kids += [k.button("getBtn", "领取返利", 200, 56, color=kit.ROLE["confirm"], x=(W - 200) / 2, y=458),
             k.close_button("CloseBtn", x=W - 56, y=10)]
    syms.append(sprite("mc_benefitPanel", kids))
    kit.write_movie(out("ui/dialog/benefit/benefit"), k.movie(syms))


# ---------------------------------------------------------------- the seven-day login
def seven_login_movie():
    k = kit.Kit()
    W, H = 960, 520
    DAY_W, DAY_H = 124, 250
    syms = []
    quality = clip("__sl_quality", [[shape([kit.rrect(10, 40, 104, 104, 12, None, line=kit.stroke(c, 4))])]
                                     for c in kit.QUALITY])
    syms.append(quality)
    syms.append(clip("__sl_days", [[text(None, DAY_W, 30, "第%s天" % "一二三四五六七"[d], 22, "#FFE9A8", bold=True)]
                                   for d in range(7)]))
    syms.append(clip("__sl_eff", [[shape([kit.rrect(2, 2, DAY_W - 4, DAY_H - 4, 14, None,
                                                    line=kit.stroke("#FFE066", 3 + f, 0.9 - f * 0.15))])]
                                  for f in range(3)]))
    syms.append(sprite("__sl_text", [text("sevenText", DAY_W - 8, 26, "", 17, "#FFFFFF", x=4)]))
    syms.append(sprite("__sl_icon", [shape([kit.rect(0, 0, 88, 88, "#000000", 0.0)], "fit")]))
    syms.append(digit_clip("__sl_digit_a", "#C8C8C8", 20, 14))
    syms.append(digit_clip("__sl_digit_b", "#FFE066", 20, 14))
    syms.append(digit_clip("__sl_digit_c", "#9AD08A", 20, 14))
    frames = []
    for colour in ("a", "b", "c"):
        frames.append([use("__sl_digit_" + colour, "num_%d" % i, x=i * 14) for i in range(5)])
    syms.append(clip("__sl_num", frames))
    syms.append(stamp("__sl_received", "已领取", w=110, h=46, colour="#3F9B4F"))
    syms.append(sprite("__sl_compose", [text("text", 60, 22, "", 16, "#FFFFFF")]))
    syms.append(sprite("__sl_day", [
        shape([kit.rrect(0, 0, DAY_W, DAY_H, 14, "#3A2414", line=kit.stroke(kit.shade(kit.GOLD, -0.2), 2))]),
        use("__sl_days", "daysMC", y=8),
        shape(kit.slot_items(104), x=10, y=40),
        dict(use("__sl_quality", "di_mc"), visible=False),
        use("__sl_icon", "slot", x=18, y=48),
        use("__sl_num", "num_list", x=46, y=150),
        use("__sl_text", "textMC", y=182),
        dict(use("__sl_eff", "eff"), visible=False),
        dict(use("__sl_compose", "composeSp", x=30, y=120), visible=False),
        dict(use("__sl_received", "received_icon", x=7, y=206), visible=False)]))
    syms.append(sprite("__sl_content", [use("__sl_day", "slot_%d" % i, x=i * (DAY_W + 8)) for i in range(7)]))
    syms.append(clip("card_categray", [[shape([kit.rrect(0, 0, 30 + 14 * n, 22, 6, "#2A1A0C", 0.85)])] +
                                       [dict(k.star(None, True, size=14), x=4 + 14 * s, y=4) for s in range(n)]
                                       for n in range(1, 7)]))
    syms.append(sprite("sevLogin_mc", [
        k.panel("DragSp", W, H, ""),
        k.title_plate(None, "七日登录", x=(W - kit.title_plate_width("七日登录")) / 2, y=10),
        text(None, W - 80, 32, "连续登录七天，每天都有好礼相送", 22, "#FFE9A8", x=40, y=80),
        use("__sl_content", "content_mc", x=(W - 7 * (DAY_W + 8) + 8) / 2, y=140),
        text(None, W - 80, 28, "点击可领取的一天领取奖励", 18, "#D8C8A8", x=40, y=410),
        k.close_button("CloseBtn", x=W - 56, y=10)]))
    kit.write_movie(out("ui/dialog/sevenLogin/SevenLogin"), k.movie(syms))


# ---------------------------------------------------------------- the ramen shop
def lamian_movie():
    k = kit.Kit()
    W, H = 720, 500
    bowl = [kit.ellipse(-110, -20, 220, 60, "#F3E4C2", line=kit.stroke("#8A4A1A", 3)),
            kit.path([(-110, 10), (110, 10), (80, 90), (-80, 90)], "#C0463A", line=kit.stroke("#5A1A14", 3)),
            kit.rect(-60, 40, 120, 10, "#E8B64C"),
            kit.ellipse(-96, -12, 192, 40, "#E8C070")]
    for dx in (-60, -20, 20, 60):
        bowl.append(kit.path([(dx - 6, -8), (dx + 6, -8), (dx + 12, 14), (dx, 14)], "#FFF0C0", 0.9))
    steam = [kit.ellipse(dx - 10, -130, 20, 80, "#FFFFFF", 0.3) for dx in (-50, 0, 50)]
    syms = [sprite("__lm_bowl", [shape(steam + bowl, x=W / 2 - 40, y=200),
                                 k.button("lamianBtn", "品尝拉面", 200, 60, color=kit.ROLE["confirm"],
                                          x=(W - 200) / 2 - 40, y=320)]),
            sprite("__lm_empty", [shape([kit.rrect(W / 2 - 200, 150, 320, 150, 20, "#5B3A1F", line=kit.stroke("#2A1A0C", 3)),
                                         kit.ellipse(W / 2 - 120, 190, 160, 40, "#3A2414")]),
                                  text(None, 400, 34, "面馆正在准备下一碗", 24, "#FFE9A8", x=W / 2 - 240, y=320)]),
            sprite("__lm_time", [shape([kit.rrect(0, 0, 300, 46, 12, "#1A1008", 0.85, line=kit.stroke(kit.GOLD, 2))]),
                                 text(None, 120, 30, "下一碗", 20, "#D8C8A8", align="left", x=16, y=9),
                                 text("timeTf", 160, 32, "", 24, "#FFE066", align="left", bold=True, x=110, y=7)])]
    syms.append(sprite("lamianguan_ui", [
        k.panel("DragSp", W, H, ""),
        k.title_plate(None, "拉面馆", x=(W - kit.title_plate_width("拉面馆")) / 2, y=10),
        shape([kit.rrect(30, 70, W - 60, 340, 16, "#6A4424"), kit.rect(30, 330, W - 60, 80, "#3A2414")]),
        shape([kit.rrect(60, 86, 180, 40, 8, "#C0463A")]),
        text(None, 180, 30, "溪口面馆", 22, "#FFFFFF", bold=True, x=60, y=91),
        dict(use("__lm_bowl", "lamianMc"), visible=False),
        dict(use("__lm_empty", "emptyMc"), visible=False),
        use("__lm_time", "timeMc", x=(W - 300) / 2, y=430),
        k.close_button("CloseBtn", x=W - 56, y=10)]))
    kit.write_movie(out("ui/dialog/lamianguan/lamianguan"), k.movie(syms))


if __name__ == "__main__":
    activity_movie()
    mission_movie()
    income_movie()
    benefit_movie()
    seven_login_movie()
    lamian_movie()
