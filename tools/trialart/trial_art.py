#!/usr/bin/env python3
"""Writes the sample art of the trial land, packed by moviepack:
resources/movies/ui/dialog/TrialLand/trialLand/movie.json.

- "trialLand_ui": the hub over a valley at dawn: the three places as painted
  cards ("trialBtn1" the mountain 妙木山, "trialBtn2" the forest 湿骨林,
  "trialBtn3" the dragon hole 龙穴), the clouds "cloud1-3", the birds
  "birdMc1-4" and "CloseBtn";
- "woodmountain_ui" / "wetboneLin_ui": a place's panel: "homePage" with its
  stage slots ("spear" and "shied" on the mountain, "wetBone_0-2" in the
  forest; day marks "day_n" grey and "normalday_n" / "curday_n" lit, seven
  frames Sunday to Saturday, the rewards "award_n" with their quality frames
  "di_mc"), the mountain's "ruleBtn", the difficulty choice
  "difficulty_selected" ("gobackBtn", "difficulty_0-5", "leftTimes",
  "physicalPower") and "CloseBtn";
- "rulePanel": the rules, "contentTf" and "CloseBtn".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/TrialLand/trialLand/movie.json")

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"
W, H = 1136, 640
DAYS = "日一二三四五六"
PW, PH = 900, 540


def mountain_picture(w, h):
    return [kit.rect(0, 0, w, h, "#9FC7E8"), kit.rect(0, 0, w, h * 0.35, "#6FA4D8", 0.7),
            kit.path([(0, h), (w * 0.2, h * 0.35), (w * 0.38, h * 0.62), (w * 0.58, h * 0.18), (w * 0.8, h * 0.55),
                      (w, h * 0.4), (w, h)], "#5E7A5A"),
            kit.path([(w * 0.58, h * 0.18), (w * 0.52, h * 0.3), (w * 0.58, h * 0.27), (w * 0.64, h * 0.31)], "#F4F8FC"),
            kit.path([(0, h), (0, h * 0.78), (w * 0.3, h * 0.7), (w * 0.6, h * 0.8), (w, h * 0.72), (w, h)], "#3F6A3A"),
            kit.circle(w * 0.2, h * 0.2, 16, "#FFF4C8")]


def forest_picture(w, h):
    items = [kit.rect(0, 0, w, h, "#2E4A3A"), kit.rect(0, h * 0.7, w, h * 0.3, "#1E3326")]
    for i in range(7):
        x = 10 + i * (w - 20) / 6
        items += [kit.rect(x - 4, h * 0.45, 8, h * 0.4, "#4A3320"),
                  kit.path([(x - 28, h * 0.55), (x, h * (0.12 + 0.05 * (i % 3))), (x + 28, h * 0.55)], "#3F7A4A")]
    items += [kit.ellipse(w * 0.1, h * 0.75, w * 0.8, 22, "#B8E0C8", 0.35)]
    return items


def cave_picture(w, h):
    return [kit.rect(0, 0, w, h, "#4A3A5A"),
            kit.path([(0, h), (0, h * 0.3), (w * 0.3, h * 0.1), (w * 0.7, h * 0.12), (w, h * 0.35), (w, h)], "#6A5A6E"),
            kit.ellipse(w * 0.25, h * 0.35, w * 0.5, h * 0.6, "#1A1220"),
            kit.circle(w * 0.42, h * 0.58, 7, "#FFB03A"), kit.circle(w * 0.58, h * 0.58, 7, "#FFB03A"),
            kit.rect(0, h * 0.88, w, h * 0.12, "#3A2E40")]


def place_card(k, name, title, picture, tone):
    cw, ch = 270, 360
    return sprite(name, [
        shape([kit.rrect(0, 0, cw, ch, 18, kit.shade(tone, -0.5), line=kit.stroke(kit.GOLD, 4))]),
        shape(picture(cw - 24, ch - 110), x=12, y=12),
        shape([kit.rrect(12, 12, cw - 24, ch - 110, 10, None, line=kit.stroke("#2B1A0C", 3))]),
        k.title_plate(None, title, w=200, x=35, y=ch - 86),
        text(None, cw, 24, {"妙木山": "挑战关卡 · 选择难度", "湿骨林": "携带对应武将挑战",
                            "龙穴": "猜拳赢取魂玉"}[title], 16, CREAM, y=ch - 32),
    ])


def bird_clip():
    frames = []
    for f in range(2):
        up = -8 if f == 0 else 6
        frames.append([shape([kit.path([(0, 0), (12, up), (18, 4), (24, up), (36, 0), (18, 8)], "#2A2A36")])])
    return clip("__trial_bird", frames)


def cloud():
    return sprite("__trial_cloud", [shape([kit.ellipse(0, 14, 140, 40, "#FFFFFF", 0.85),
                                           kit.ellipse(30, 0, 80, 40, "#FFFFFF", 0.9)])])


def hub(k):
    scene = kit.village_scene_items(W, H, dusk=False)
    return sprite("trialLand_ui", [
        shape(scene, "bg"),
        shape([kit.rect(0, 0, W, H, "#1A1020", 0.25)]),
        use("__trial_cloud", "cloud1", x=80, y=40), use("__trial_cloud", "cloud2", x=520, y=70),
        use("__trial_cloud", "cloud3", x=880, y=30),
        k.title_plate(None, "试炼之地", w=260, x=(W - 260) / 2, y=14),
        use("__trial_card_1", "trialBtn1", x=118, y=150), use("__trial_card_2", "trialBtn2", x=433, y=150),
        use("__trial_card_3", "trialBtn3", x=748, y=150),
        use("__trial_bird", "birdMc1", x=300, y=110), use("__trial_bird", "birdMc2", x=360, y=130),
        use("__trial_bird", "birdMc3", x=700, y=100), use("__trial_bird", "birdMc4", x=980, y=120),
        k.close_button("CloseBtn", x=W - 64, y=14),
    ])


def day_clip(name, lit):
    fill, ink = (kit.GOLD, BROWN) if lit else ("#4A4238", "#9C9080")
    return clip(name, [[shape([kit.circle(15, 15, 15, fill, line=kit.stroke("#2B1A0C", 2))]),
                        text(None, 30, 26, DAYS[d], 16, ink, bold=True, y=3)] for d in range(7)])


def award_slot(k):
    return sprite("__trial_award", [use("__trial_di", "di_mc")])


def mountain_stage(k, name, title, tone):
    sw, sh = 400, 380
    kids = [shape([kit.rrect(0, 0, sw, sh, 16, "#2B2218", line=kit.stroke("#9C7A48", 3))]),
            sprite_holder_pic("picMc", mountain_picture if tone == 0 else forest_picture, sw - 28, 190, 14, 14),
            k.ribbon(None, title, w=180, x=(sw - 180) / 2, y=186),
            text(None, 120, 22, "开放日", 16, CREAM, x=14, y=238, align="left")]
    for i in range(4):
        kids += [use("__trial_day", "day_%d" % i, visible=False, x=90 + i * 40, y=234),
                 use("__trial_day_lit", "normalday_%d" % i, visible=False, x=90 + i * 40, y=234)]
    kids.append(text(None, 120, 22, "奖励", 16, CREAM, x=14, y=290, align="left"))
    for i in range(3):
        kids.append(use("__trial_award", "award_%d" % i, x=90 + i * 70, y=276))
    return sprite(name, kids)


_pics = []


def sprite_holder_pic(name, painter, w, h, x, y):
    key = "__trial_pic_%s_%d" % (painter.__name__, len(_pics))
    _pics.append(sprite(key, [shape(painter(w, h)), shape([kit.rrect(0, 0, w, h, 8, None, line=kit.stroke("#1A1008", 3))])]))
    return use(key, name, x=x, y=y)


def forest_stage(k, name):
    sw, sh = 270, 400
    kids = [shape([kit.rrect(0, 0, sw, sh, 16, "#22301F", line=kit.stroke("#9C7A48", 3))]),
            shape(forest_picture(sw - 24, 200), x=12, y=12),
            use("__trial_holder", "cardMc", x=sw / 2, y=190),
            use("__trial_kind", "gongsufang", x=14, y=20), use("__trial_kindname", "TfMc", x=70, y=218),
            text(None, 80, 22, "开放日", 15, CREAM, x=12, y=262, align="left")]
    for i in range(3):
        kids += [use("__trial_day", "day_%d" % i, visible=False, x=80 + i * 40, y=258),
                 use("__trial_day_lit", "curday_%d" % i, visible=False, x=80 + i * 40, y=258)]
    kids.append(text(None, 80, 22, "奖励", 15, CREAM, x=12, y=318, align="left"))
    for i in range(3):
        kids.append(use("__trial_award", "award_%d" % i, x=70 + i * 64, y=302))
    kids += [shape([kit.rrect(0, 0, sw, sh, 16, "#000000", 0.55)], "maskBg"),
             sprite_lock("lock", sw), use("__trial_click", "clickMc")]
    return sprite(name, kids)


def sprite_lock(name, sw):
    return use("__trial_locked", name, x=(sw - 120) / 2, y=120)


def difficulty_slot(k, i):
    labels = ["简单", "普通", "困难", "噩梦", "地狱", "炼狱"]
    w, h = 250, 110
    frame = clip("__trial_dframe", [[shape([kit.rrect(0, 0, w, h, 14, kit.shade(kit.GOLD, -0.55),
                                                         line=kit.stroke(kit.GOLD, 4))])],
                                      [shape([kit.rrect(0, 0, w, h, 14, "#3A2A1A", line=kit.stroke("#9C7A48", 2))])],
                                      [shape([kit.rrect(0, 0, w, h, 14, "#2E2A26", line=kit.stroke("#5A544C", 2))])]])
    diff = clip("__trial_dname_%d" % i, [[text(None, 150, 34, labels[i], 26, CREAM, bold=True)],
                                          [text(None, 150, 34, labels[i], 26, "#8A8278", bold=True)]])
    stars = clip("__trial_dstars_%d" % i, [[shape([kit.path(kit.star_points(10, 4.5, cx=12 + s * 24, cy=12), kit.GOLD)
                                                 for s in range(min(i + 1, 6))])],
                                            [shape([kit.path(kit.star_points(10, 4.5, cx=12 + s * 24, cy=12), "#5A544C")
                                                    for s in range(min(i + 1, 6))])]])
    return ([frame] if i == 0 else []) + [diff, stars, sprite("__trial_diff_%d" % i, [
        use("__trial_dframe", "frame"), use("__trial_dname_%d" % i, "difficulty", x=50, y=18),
        use("__trial_dstars_%d" % i, "level", x=(w - 24 * min(i + 1, 6)) / 2, y=66),
        use("__trial_dlock", "lockMc", visible=False)])]


def choice(k, with_power):
    kids = [text(None, 200, 30, "选择难度", 24, kit.GOLD, bold=True, x=(PW - 200) / 2, y=62)]
    for i in range(6):
        kids.append(use("__trial_diff_%d" % i, "difficulty_%d" % i, x=45 + (i % 3) * 275, y=110 + (i // 3) * 130))
    kids += [text(None, 110, 26, "剩余次数", 18, CREAM, x=60, y=392, align="left"),
             text("leftTimes", 60, 26, "0", 20, "#FFFFFF", x=160, y=392, bold=True, align="left"),
             text(None, 110, 26, "体力消耗", 18, CREAM, x=260, y=392, align="left"),
             text("physicalPower", 60, 26, "5", 20, "#FFFFFF", x=360, y=392, bold=True, align="left"),
             k.button("gobackBtn", "返回", 140, 50, kit.BLUE, x=PW - 200, y=440)]
    return kids


def place_panel(k, name, title, stages, with_rules):
    home = list(stages)
    if with_rules:
        home.append(k.button("ruleBtn", "规则", 110, 44, kit.ORANGE, x=PW - 150, y=470))
    return [sprite("__%s_home" % name, home), sprite("__%s_choice" % name, choice(k, True)),
            sprite(name, [k.panel("bg", PW, PH, title=title), use("__%s_home" % name, "homePage"),
                          use("__%s_choice" % name, "difficulty_selected"),
                          k.close_button("CloseBtn", x=PW - 56, y=8)])]


# ---------------------------------------------------------------- the dragon hole
CHEST = ["#8A5A2A", "#5A6E9A", "#9A3A4A"]


def chest(t, label):
    c = CHEST[t]
    return sprite("__trial_box_%d" % t, [
        shape([kit.ellipse(10, 150, 180, 26, "#000000", 0.3),
               kit.rrect(20, 70, 160, 90, 10, c, line=kit.stroke("#2B1A0C", 3)),
               kit.path([(20, 80), (40, 30), (160, 30), (180, 80)], kit.shade(c, 0.2), line=kit.stroke("#2B1A0C", 3)),
               kit.rect(20, 86, 160, 12, kit.GOLD), kit.rrect(86, 92, 28, 34, 6, kit.GOLD, line=kit.stroke("#5A3A10", 2)),
               kit.circle(100, 50, 14, "#FFD36A", 0.8)]),
        text(None, 200, 24, label, 18, CREAM, bold=True, y=168),
        text(None, 60, 20, "魂玉", 15, CREAM, x=34, y=198, align="left"),
        text("outputtTf", 90, 24, "0", 20, "#FFFFFF", x=84, y=196, bold=True, align="left"),
    ])


def hand_items(g, s=120, colour="#F2C9A0"):
    edge = kit.stroke("#7A4A2A", 3)
    palm = kit.rrect(s * 0.25, s * 0.42, s * 0.5, s * 0.46, s * 0.16, colour, line=edge)
    if g == 0:  # paper: five fingers spread
        fingers = [kit.rrect(s * (0.22 + i * 0.12), s * (0.1 + abs(i - 2) * 0.05), s * 0.1, s * 0.4, s * 0.05, colour,
                             line=edge) for i in range(5)]
        return fingers + [palm]
    if g == 1:  # scissors: two fingers up
        return [kit.rrect(s * 0.32, s * 0.06, s * 0.11, s * 0.44, s * 0.05, colour, line=edge),
                kit.rrect(s * 0.5, s * 0.06, s * 0.11, s * 0.44, s * 0.05, colour, line=edge), palm]
    return [kit.circle(s * 0.5, s * 0.55, s * 0.3, colour, line=edge),
            kit.path([(s * 0.3, s * 0.45), (s * 0.7, s * 0.45)], None, line=kit.stroke("#7A4A2A", 3))]


def gesture_button(name, g, label):
    return sprite(name, [shape([kit.circle(60, 60, 58, "#3A2A1A", line=kit.stroke(kit.GOLD, 4))]),
                         shape(hand_items(g, 90), x=15, y=6), text(None, 120, 24, label, 18, CREAM, bold=True, y=94)])


def effect(name, label, colour):
    frames = []
    for f in range(8):
        k = 0.6 + 0.06 * f
        frames.append([shape([kit.circle(0, 0, 90 * k, colour, 0.25)]),
                       text(None, 240, 70, label, int(44 * k), colour, bold=True, x=-120, y=-30)])
    return clip(name, frames)


def mark(name, label, colour):
    return clip(name, [[shape([kit.circle(20, 20, 6 + 2 * f, colour, 0.9)]),
                        text(None, 40, 30, label if f >= 4 else "", 22, "#FFFFFF", bold=True, y=6)] for f in range(8)])


def digit_clip(name, colour):
    return clip(name, [[text(None, 20, 28, str(d), 22, colour, bold=True)] for d in range(10)])


def digits(name, digit):
    return sprite(name, [use(digit, "n_%d" % i, x=i * 16) for i in range(3)])


def dragon_symbols(k):
    syms = [chest(0, "青铜宝箱"), chest(1, "白银宝箱"), chest(2, "赤金宝箱")]
    syms.append(sprite("__trial_dragon_item", [use("__trial_box_%d" % t, "box_%d" % t) for t in range(3)]))
    syms.append(sprite("__trial_free", [text(None, 90, 24, "免费刷新", 16, CREAM, align="left"),
                                        text("freeTf", 40, 24, "0", 18, "#FFFFFF", x=84, bold=True, align="left")]))
    syms.append(sprite("__trial_money", [text(None, 90, 24, "刷新花费", 16, CREAM, align="left"),
                                         shape(kit.icon_items("gold", 22), x=84, y=1),
                                         text("freshMoneyTf", 50, 24, "0", 18, "#FFFFFF", x=110, bold=True,
                                              align="left")]))
    syms.append(sprite("dragonPanel", [
        k.panel("bg", PW, PH, title="龙穴"),
        shape(cave_picture(PW - 40, 300), x=20, y=60),
        text(None, 110, 24, "剩余次数", 17, CREAM, x=40, y=392, align="left"),
        text("guessTf", 40, 24, "0", 18, "#FFFFFF", x=130, y=392, bold=True, align="left"),
        use("__trial_free", "freeMc", x=190, y=392), use("__trial_money", "moneyMc", x=190, y=392),
        shape(kit.icon_items("soul", 24), x=40, y=436),
        text("renhun", 90, 24, "0", 18, "#FFFFFF", x=70, y=436, bold=True, align="left"),
        shape(kit.icon_items("gold", 24), x=190, y=436),
        text("goldTf", 90, 24, "0", 18, "#FFFFFF", x=220, y=436, bold=True, align="left"),
        k.button("freshBtn", "刷新", 130, 48, kit.GREEN, x=PW - 330, y=460),
        k.button("ruleBtn", "规则", 130, 48, kit.ORANGE, x=PW - 180, y=460),
        use("__trial_dragon_item", "item0", x=70, y=120), use("__trial_dragon_item", "item1", x=350, y=120),
        use("__trial_dragon_item", "item2", x=630, y=120),
        k.close_button("CloseBtn", x=PW - 56, y=8)]))
    # The round clip and the result.
    syms.append(clip("__trial_round_no", [[text(None, 40, 50, str(n), 44, kit.GOLD, bold=True)] for n in range(1, 6)]))
    syms.append(clip("round_mc", [[shape([kit.rrect(-150, -44, 300, 88, 20, "#241A12", 0.8 if f < 14 else 0.0,
                                                    line=kit.stroke(kit.GOLD, 3) if f < 14 else None)]),
                                   text(None, 80, 50, "第" if f < 14 else "", 40, CREAM, bold=True, x=-110, y=-26),
                                   text(None, 80, 50, "回合" if f < 14 else "", 40, CREAM, bold=True, x=30, y=-26)]
                                  for f in range(16)],
                     common=[use("__trial_round_no", "shuzi", x=-20, y=-26)]))
    syms += [clip("__trial_hand", [[shape(hand_items(g, 140))] for g in range(3)]),
             clip("__trial_hand_enemy", [[shape(hand_items(g, 140, "#C8A8E0"))] for g in range(3)]),
             effect("__trial_win", "胜利", "#FFD36A"), effect("__trial_lost", "失败", "#C0C0D0"),
             effect("__trial_drawn", "平局", "#9AD0FF"),
             mark("__trial_right", "✓", "#3CB043"), mark("__trial_wrong", "✗", "#C0392B"),
             mark("__trial_reverse", "↻", "#E08A2A"),
             sprite("__trial_mark", [use("__trial_right", "right"), use("__trial_wrong", "wrong"),
                                     use("__trial_reverse", "reverse")]),
             digit_clip("__trial_digit", kit.GOLD), digit_clip("__trial_digit_grey", "#8A8278"),
             digits("__trial_num", "__trial_digit"), digits("__trial_graynum", "__trial_digit_grey"),
             sprite("__trial_lost_mc", [k.button("yellowBtn", "逆转", 130, 46, kit.ORANGE, x=0, y=0),
                                        k.button("redBtn", "放弃", 130, 46, kit.RED, x=150, y=0),
                                        text(None, 90, 22, "逆转花费", 15, CREAM, x=0, y=54, align="left"),
                                        shape(kit.icon_items("gold", 20), x=70, y=54),
                                        text("moneyTf", 60, 22, "0", 16, "#FFFFFF", x=94, y=54, bold=True,
                                             align="left")]),
             sprite("__trial_pendant", [k.button("continueBtn", "继续", 150, 48, kit.GREEN, x=70, y=0),
                                        use("__trial_lost_mc", "lostMc", x=10, y=0)])]
    settle = [shape([kit.rrect(0, 0, 420, 300, 18, "#2B2218", line=kit.stroke(kit.GOLD, 4))]),
              text(None, 420, 30, "本局结算", 22, kit.GOLD, bold=True, y=12),
              text(None, 120, 24, "已获魂玉", 17, CREAM, x=30, y=56, align="left"),
              text("hasvalueTf", 80, 26, "0", 20, "#FFFFFF", x=130, y=54, bold=True, align="left")]
    for i in range(1, 4):
        x = 40 + (i - 1) * 130
        # The round's mark sits on its prize's corner, below the round's label.
        settle += [text(None, 110, 22, "第%d回合" % i, 16, CREAM, x=x, y=96),
                   use("__trial_prize_place", "getgray_%d" % i, x=x + 27, y=124),
                   use("__trial_prize", "getItem_%d" % i, x=x + 27, y=124),
                   use("__trial_mark", "resultitem_%d" % i, x=x + 70, y=124),
                   use("__trial_num", "num%d" % i, x=x + 32, y=186),
                   use("__trial_graynum", "graynum%d" % i, x=x + 32, y=186)]
    settle.append(use("__trial_pendant", "pendant", x=60, y=226))
    syms += [sprite("__trial_prize_place", [shape([kit.rrect(0, 0, 56, 56, 8, "#3A2A1A", line=kit.stroke("#9C7A48", 2)),
                                                   kit.circle(28, 28, 14, "#6A5A4A")])]),
             sprite("__trial_prize", [shape([kit.rrect(0, 0, 56, 56, 8, "#4A2A5A", line=kit.stroke(kit.GOLD, 2))]),
                                      shape(kit.icon_items("soul", 40), x=8, y=8)]),
             sprite("__trial_settle", settle)]
    syms.append(sprite("__trial_result", [
        use("__trial_hand", "selfMc", x=60, y=200), use("__trial_hand_enemy", "enemyMc", x=840, y=340, rotation=180),
        use("__trial_win", "winEffect", x=450, y=170), use("__trial_lost", "lostEffect", x=450, y=170),
        use("__trial_drawn", "drawnEffect", x=450, y=170),
        use("__trial_settle", "settleMent", x=240, y=180)]))
    syms.append(sprite("bjc_ui", [
        k.panel("bg", PW, PH, title="猜拳"),
        shape(cave_picture(PW - 40, 330), x=20, y=60),
        shape([kit.rrect(0, 0, 220, 250, 16, "#1A1410", 0.6, line=kit.stroke(kit.GOLD, 3))], x=80, y=90),
        shape([kit.rrect(0, 0, 220, 250, 16, "#1A1410", 0.6, line=kit.stroke("#B07ADA", 3))], x=600, y=90),
        use("__trial_holder", "roleMc", x=190, y=330), use("__trial_holder", "enemyMc", x=710, y=330),
        text(None, 120, 52, "VS", 40, kit.GOLD, bold=True, x=390, y=179),
        text("pleaseGuess", 300, 34, "请出拳", 26, CREAM, bold=True, x=300, y=360),
        gesture_use("bao", 210), gesture_use("jiandao", 390), gesture_use("chui", 570),
        use("__trial_result", "resultMc"),
        k.close_button("CloseBtn", x=PW - 56, y=8)]))
    syms += [gesture_button("__trial_g_bao", 0, "布"), gesture_button("__trial_g_jiandao", 1, "剪刀"),
             gesture_button("__trial_g_chui", 2, "石头")]
    return syms


def gesture_use(name, x):
    return use("__trial_g_" + name, name, x=x, y=404)


def main():
    k = kit.Kit()
    syms = [
        sprite("__trial_holder", []),
        sprite("__trial_click", [shape([kit.rect(0, 0, 270, 400, "#000000", 0.0)])]),
        clip("__trial_di", [[k.slot("q", 56, quality=q)] for q in range(6)]),
        bird_clip(), cloud(),
        place_card(k, "__trial_card_1", "妙木山", mountain_picture, "#5E7A5A"),
        place_card(k, "__trial_card_2", "湿骨林", forest_picture, "#2E4A3A"),
        place_card(k, "__trial_card_3", "龙穴", cave_picture, "#4A3A5A"),
        hub(k),
        day_clip("__trial_day", False), day_clip("__trial_day_lit", True),
        award_slot(k),
        sprite("__trial_locked", [shape([kit.rrect(0, 0, 120, 60, 12, "#1A1410", 0.85, line=kit.stroke(kit.GOLD, 2))]),
                                  k.lock(None, 28, x=10, y=16), text(None, 70, 26, "未开放", 18, CREAM, x=44, y=17)]),
        clip("__trial_kind", [[k.emblem(None, n, r=24)] for n in ("攻", "防", "辅")]),
        clip("__trial_kindname", [[k.ribbon(None, n, w=130, h=34, size=18)] for n in ("攻击型", "防御型", "辅助型")]),
        sprite("__trial_dlock", [shape([kit.rrect(0, 0, 250, 110, 14, "#000000", 0.45)]),
                                 k.lock(None, 28, x=208, y=10),
                                 text(None, 60, 20, "需要等级", 14, CREAM, x=150, y=88, align="right"),
                                 text("textTF", 36, 22, "0", 18, "#FFFFFF", x=212, y=86, bold=True, align="left")]),
    ]
    for i in range(6):
        syms += difficulty_slot(k, i)
    spear = mountain_stage(k, "__trial_spear", "长枪试炼", 0)
    shied = mountain_stage(k, "__trial_shied", "坚盾试炼", 1)
    syms += [spear, shied, forest_stage(k, "__trial_wetbone")]
    syms += place_panel(k, "woodmountain_ui", "妙木山",
                        [use("__trial_spear", "spear", x=40, y=70), use("__trial_shied", "shied", x=460, y=70)], True)
    syms += place_panel(k, "wetboneLin_ui", "湿骨林",
                        [use("__trial_wetbone", "wetBone_%d" % i, x=30 + i * 285, y=66) for i in range(3)], False)
    syms.append(sprite("rulePanel", [k.panel("bg", 560, 400, title="规则"),
                                      shape([kit.rrect(0, 0, 512, 300, 10, "#1E1712", line=kit.stroke("#6B5236", 2))],
                                            x=24, y=70),
                                      text("contentTf", 480, 280, "", 18, CREAM, x=40, y=84, align="left"),
                                      k.close_button("CloseBtn", x=504, y=8)]))
    syms += dragon_symbols(k)
    syms = _pics + syms
    movie = k.movie(syms)
    k.redraw(movie)
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
