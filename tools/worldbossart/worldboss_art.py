#!/usr/bin/env python3
"""Writes the sample art of the world boss, packed by moviepack:
resources/movies/ui/dialog/worldboss/worldboss/movie.json.

- "worldboss_ui": the boss screen on a battlefield: the boss picture "avatar"
  (a frame per boss id 1-3, its coloured picture "bmp": the python, the
  horned beast and the crow of the boss table), the name plate
  "name_mc" (the same frames), "lvTf", the hit-point bar "hp_bar" with
  "curhpTf" and "totalhpTf", the event countdown "leftTime_mc" ("timeTf",
  the captions "leftTimesTf" and "leftOpenTimesTf"), "reviveTimeTf", the
  buttons "fightBtn", "reviveBtn", "checkBtn" and "rankBtn", the three
  ranking rows "billboard_tile_0-2" ("nameTf", "rpTf", "attpercentTf"), the
  own damage "zhanli_mc" and place "rank_mc" (digit rows "rankT_0-7") and
  "CloseBtn";
- "blood_float" (the hitter's "nameTf" and the empty "context") and
  "blood_mc" (a digit: frame d + 1 shows d), the floating damage numbers;
- "worldboss_rankui": the ranking popup: "rank_area" (its "maskArea" and
  "content_mc" of ten rows "billboard_tile_0-9" with "rankTf") and "CloseBtn";
- "worldboss_awardui": the award popup: "scroller" (its "maskArea"), the
  pieces "contentTf", "rank_mc", "contentTf2", "paimingMc" and "kill_mc"
  that the popup stacks inside it, and "CloseBtn";
- "rankaward_tile": a reward row: "nameTf", four icon slots "slot_0-3" and
  their counts "nameTf_0-3".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402
import creatures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/worldboss/worldboss/movie.json")

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"
W, H = 1136, 640
# The sample bosses, by id: name, creature (tools/artkit/creatures.py), scale
# and where its feet stand in the boss picture. Each faces the player (left)
# with its head in the field's free corner: the screen floats the rivals'
# hits at five fixed places, which never cover the head.
BOSSES = [("岩脊巨蟒", "serpent", 1.0, (150, 310)), ("雷鸣角兽", "horned", 1.0, (206, 190)),
          ("霜翼夜鸦", "crow", 1.0, (68, 246))]
BOSS_W, BOSS_H = 340, 330
AVATAR_X, AVATAR_Y = 392, 176
ROW_W, ROW_H = 270, 58


def boss_items(i):
    _, kind, k, (fx, fy) = BOSSES[i]
    items = kit.scale_items(creatures.creature_items(kind, facing_left=True), k)
    return kit.moved(items, fx, fy)


def boss_clip():
    frames = []
    for i in range(len(BOSSES)):
        bmp = sprite("__wb_boss_%d" % (i + 1), [shape(boss_items(i))])
        frames.append([use(bmp["name"], "bmp")])
        yield bmp
    yield clip("__wb_avatar", frames)


def name_clip(k):
    frames = [[k.ribbon(None, name, w=240, h=42, color=kit.RED, size=22)] for name, _, _, _ in BOSSES]
    return clip("__wb_name", frames)


def digit_row(prefix, n, size, colour):
    return [clip(prefix + "_digit", [[text("d", size * 0.8, size + 6, str(d), size, colour, bold=True)]
                                     for d in range(10)]),
            sprite(prefix + "_digits", [use(prefix + "_digit", "rankT_%d" % j, x=j * size * 0.66)
                                        for j in range(n)])]


def rank_row(k, name, w, with_place):
    kids = [shape([kit.rrect(0, 0, w, ROW_H, 8, "#2A1D14", 0.92, line=kit.stroke("#9C7A48", 2))])]
    x = 10
    if with_place:
        kids.append(shape([kit.circle(24, ROW_H / 2, 18, "#6B4F2A", line=kit.stroke(kit.GOLD, 2))], x=8))
        kids.append(text("rankTf", 40, 26, "", 18, CREAM, bold=True, x=12, y=ROW_H / 2 - 13))
        x = 64
    kids += [text("nameTf", w - x - 96, 26, "", 18, CREAM, align="left", bold=True, x=x, y=4),
             text("rpTf", w - x - 96, 22, "", 15, "#E8DCC0", align="left", x=x, y=32),
             text("attpercentTf", 86, 26, "", 17, "#FFD24A", align="right", bold=True, x=w - 96, y=16)]
    return sprite(name, kids)


def award_tile(name, w, h, slot_scale, with_name=True):
    kids = [shape([kit.rrect(0, 0, w, h, 6, "#3A2A1A", 0.9, line=kit.stroke("#7A5A3A", 1.5))])]
    x0 = 10
    if with_name:
        kids.append(text("nameTf", 150, h - 6, "", 16, CREAM, align="left", html=True, bold=True, x=10, y=4))
        x0 = 170
    size = 64 * slot_scale
    for j in range(4):
        sx = x0 + j * (size + (58 if with_name and slot_scale > 0.5 else 74))
        kids.append(shape([kit.rrect(0, 0, size + 4, size + 4, 4, "#1A120C", line=kit.stroke("#C8A060", 1.5))],
                          x=sx - 2, y=(h - size) / 2 - 2))
        kids.append(use("__wb_slot", "slot_%d" % j, x=sx, y=(h - size) / 2,
                                                    scaleX=slot_scale, scaleY=slot_scale))
        kids.append(text("nameTf_%d" % j, 64, h - 6, "", 15, "#FFFFFF", align="left", bold=True, x=sx + size + 6,
                         y=(h - 20) / 2))
    return sprite(name, kids)


def crags():
    """The boss's lair: dark rock crags along the far ridge and boulders at
    the field's edge, each with a lit face, all inside the stage."""
    items = []
    for x, w, h in [(40, 150, 150), (170, 110, 100), (820, 140, 170), (950, 150, 120), (1040, 90, 90)]:
        base = 360
        items += [kit.path([(x, base), (x + w * 0.45, base - h), (x + w * 0.55, base - h * 0.92), (x + w, base)],
                           "#4A3A56"),
                  kit.path([(x, base), (x + w * 0.45, base - h), (x + w * 0.3, base)], "#6A5A78")]
    for x, y, r in [(60, 520, 46), (150, 548, 30), (990, 530, 52), (1080, 556, 34)]:
        items += [kit.ellipse(x - r, y - r * 0.7, r * 2, r * 1.4, "#3E3048"),
                  kit.ellipse(x - r * 0.8, y - r * 0.65, r * 1.1, r * 0.7, "#6A5A78", 0.8)]
    return items


def screen(k):
    kids = [shape(kit.battlefield_items(W, H, "#8A6A9A")),
            shape(crags()),
            shape([kit.rect(0, 0, W, H, "#000000", 0.18)]),
            k.title_plate(None, "世界BOSS", x=(W - 220) / 2, y=10),
            use("__wb_avatar", "avatar", x=AVATAR_X, y=AVATAR_Y),
            use("__wb_name", "name_mc", x=440, y=112),
            text("lvTf", 90, 28, "", 20, CREAM, bold=True, x=686, y=120),
            # The hit-point bar over its frame.
            shape([kit.rrect(0, 0, 548, 34, 10, "#1A120C", line=kit.stroke(kit.GOLD, 2))], x=294, y=68),
            shape([kit.rrect(0, 0, 540, 26, 8, "#C8302A"), kit.rect(4, 3, 532, 8, "#FF8A7A", 0.5)],
                  "hp_bar", x=298, y=72),
            text("curhpTf", 200, 26, "0", 18, "#FFFFFF", align="right", bold=True, x=366, y=72),
            text("totalhpTf", 200, 26, "/0", 18, "#FFFFFF", align="left", bold=True, x=568, y=72),
            # The event countdown.
            use("__wb_left_time", "leftTime_mc", x=W - 300, y=70),
            # The ranking's first three and the player's own.
            k.ribbon(None, "伤害排行", w=ROW_W, h=38, color=kit.PURPLE, size=20, x=20, y=150)]
    for i in range(3):
        kids.append(use("__wb_row", "billboard_tile_%d" % i, x=20, y=196 + i * (ROW_H + 6)))
    kids += [shape([kit.rrect(0, 0, ROW_W, 104, 10, "#2A1D14", 0.92, line=kit.stroke("#9C7A48", 2))], x=20, y=396),
             text(None, 100, 26, "我的伤害", 17, CREAM, align="left", x=34, y=410),
             use("__wb_big_digits", "zhanli_mc", x=130, y=404),
             text(None, 100, 26, "我的排名", 17, CREAM, align="left", x=34, y=456),
             use("__wb_big_digits", "rank_mc", x=130, y=450),
             text("reviveTimeTf", 200, 30, "00:00:00", 22, "#FF8A7A", bold=True, x=(W - 200) / 2, y=500),
             k.button("fightBtn", "挑战", 180, 64, kit.RED, x=(W - 180) / 2, y=540, size=28),
             k.button("reviveBtn", "立即复活", 180, 64, kit.ORANGE, x=(W - 180) / 2, y=540, size=24),
             k.button("checkBtn", "奖励", 130, 54, kit.BLUE, x=W - 330, y=550),
             k.button("rankBtn", "排行", 130, 54, kit.PURPLE, x=W - 180, y=550),
             k.close_button("CloseBtn", x=W - 60, y=10)]
    return sprite("worldboss_ui", kids)


def blood():
    digit = clip("blood_mc", [[text("d", 30, 40, str(d), 34, "#FFB020", bold=True)] for d in range(10)])
    num = sprite("blood_float", [
        # One dark plate under the hitter's name and the digits: they read on
        # the boss and on the field alike.
        shape([kit.rrect(0, 0, 158, 68, 10, "#1A1020", 0.72, line=kit.stroke("#FFB020", 1.5, 0.6))], x=-6, y=-2),
        text("nameTf", 142, 22, "", 15, "#FFFFFF", align="left", x=0, y=1),
        use("__wb_context", "context", x=0, y=24)])
    return [digit, num]


def rank_popup(k):
    pw, ph = 580, 540
    rows = [use("__wb_rank_row", "billboard_tile_%d" % i, y=i * (ROW_H + 6)) for i in range(10)]
    return [rank_row(k, "__wb_rank_row", 520, True),
            sprite("__wb_rank_content", rows),
            sprite("__wb_rank_area", [shape([kit.rect(0, 0, 520, 440, "#000000", 0.0)], "maskArea"),
                                      use("__wb_rank_content", "content_mc")]),
            sprite("worldboss_rankui", [k.panel("bg", pw, ph, title="伤害排行榜"),
                                        shape([kit.rect(0, 0, pw, ph, "#000000", 0.0)], "DragSp"),
                                        use("__wb_rank_area", "rank_area", x=30, y=70),
                                        k.close_button("CloseBtn", x=pw - 52, y=8)])]


def award_popup(k):
    pw, ph = 660, 560
    sx, sy = 30, 64
    x = sx + 46 + 10  # the popup moves its content 46 units to the left
    return [sprite("__wb_paiming", []),
            sprite("worldboss_awardui", [
                k.panel("bg", pw, ph, title="世界BOSS奖励"),
                shape([kit.rect(0, 0, pw, ph, "#000000", 0.0)], "DragSp"),
                use("__wb_scroller", "scroller", x=sx, y=sy),
                text("contentTf", 560, 30, "", 18, CREAM, align="left", html=True, x=x, y=sy),
                use("__wb_own_tile", "rank_mc", x=x, y=sy + 34),
                text("contentTf2", 560, 52, "", 16, "#E8DCC0", align="left", html=True, x=x, y=sy + 110),
                use("__wb_paiming", "paimingMc", x=x, y=sy + 160),
                use("__wb_kill_tile", "kill_mc", x=x, y=sy + 360),
                k.close_button("CloseBtn", x=pw - 52, y=8)])]


def main():
    k = kit.Kit()
    syms = [sprite("__wb_slot", [])] + list(boss_clip()) + [name_clip(k)]
    syms += digit_row("__wb_big", 8, 26, "#FFD24A")
    syms += [rank_row(k, "__wb_row", ROW_W, False), sprite("__wb_context", []),
             sprite("__wb_left_time", [
                 shape([kit.rrect(0, 0, 230, 74, 10, "#2A1D14", 0.92, line=kit.stroke("#9C7A48", 2))]),
                 text("leftTimesTf", 210, 24, "活动剩余时间", 17, CREAM, x=10, y=8),
                 text("leftOpenTimesTf", 210, 24, "距离活动开启", 17, CREAM, x=10, y=8, visible=False),
                 text("timeTf", 210, 32, "00:00:00", 24, "#FFD24A", bold=True, x=10, y=34)]),
             sprite("__wb_scroller", [shape([kit.rect(0, 0, 600, 470, "#000000", 0.0)], "maskArea")]),
             award_tile("rankaward_tile", 540, 32, 0.47),
             award_tile("__wb_own_tile", 540, 72, 0.9, with_name=False),
             award_tile("__wb_kill_tile", 540, 72, 0.8)]
    syms += [screen(k)] + blood() + rank_popup(k) + award_popup(k)
    movie = k.movie(syms)
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
