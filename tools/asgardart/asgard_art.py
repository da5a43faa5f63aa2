#!/usr/bin/env python3
"""Writes the mountain cultivation's sample art, packed by moviepack:
resources/movies/ui/dialog/asgard/Asgard/movie.json.

- "Asgard_mc_mainUIPanel" (1136 x 640): the misty peaks, the scene
  "content_mc" the beasts float over, the counters "growTimesMc" and
  "rubTimesMc", the countdowns "rubcdMc", "cdMc" and "coolDownMc", the big
  bless's holders "summonerMc" and "summoner2Mc" (label clips with "txtTf"),
  the big-bless clip "bigMc" (frame 1 empty, 2 its arrival, 3 resting), the
  buttons "callBtn", "refreshBtn", "forwardBtn", "showBtn", "hideBtn", the
  small frog "smallForgIcon", "CloseBtn", "QuestionBtn", the beast choice
  "cultivationPanelMc" (heads "p0Mc".."p4Mc" with "cloudMc", the title row
  "scroller/content_mc/item" with "item1".."item3", "growBtn", "oneCallBtn",
  "startBtn", "CloseBtn") and the beast tip "petTips";
- the beasts "a_beast_1".."a_beast_5" (a deer, a tortoise, a hare, a tiger
  and a goat) and their cloud "Asgard_gh_a_beast_cloud";
- "Asgard_mc_rubPanel" and "Asgard_mc_summonerPanel", the rub and big-bless
  popups.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402
import creatures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/asgard/Asgard/movie.json")

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use
CREAM = "#FFE9A8"
W, H = 1136, 640
# The five beasts by look id (their names are the text table's 80601-80605):
# a creature each (tools/artkit/creatures.py), fitted into one box so that
# beasts on neighbouring rows of the scene (92 apart) never overlap.
BEASTS = [("云角灵鹿", "deer"), ("玄甲石龟", "tortoise"), ("月影灵兔", "hare"), ("金纹灵虎", "tiger"),
          ("银角灵羊", "goat")]
BEAST_W, BEAST_H = 124, 72
SCENE_W = 900


def beast(appr):
    items = creatures.fitted(creatures.creature_items(BEASTS[(appr - 1) % 5][1]), BEAST_W, BEAST_H)
    return sprite("a_beast_%d" % appr, [shape(items)])


def peak(cx, base, w, h, lit, shade_, snow=True):
    """A mountain peak with form: the sunlit face left of its ridge, the
    shaded face right of it, a snow cap and a crease or two."""
    top = (cx, base - h)
    ridge = (cx + w * 0.08, base)
    items = [kit.path([(cx - w / 2, base), top, ridge], lit), kit.path([ridge, top, (cx + w / 2, base)], shade_)]
    for f in (0.35, 0.62):
        items.append(kit.path([(cx - w * 0.18 * f, base - h * (1 - f)), (cx - w * 0.1, base - h * (1 - f) * 0.4),
                               (cx - w * 0.16 * f - 6, base - h * (1 - f) * 0.45)], shade_, 0.55))
    if snow:
        sh = h * 0.22
        items.append(kit.path([(cx - w * 0.5 * sh / h, base - h + sh), top, (cx + w * 0.5 * sh / h, base - h + sh),
                               (cx + w * 0.12 * sh / h, base - h + sh * 0.7), (cx - w * 0.05 * sh / h, base - h + sh),
                               (cx - w * 0.25 * sh / h, base - h + sh * 0.75)], "#F4F6F8"))
    return items


def mist(x, y, w, alpha=0.55):
    """A drift of mist: overlapping puffs over a soft flat base."""
    items = [kit.ellipse(x, y + 10, w, 22, "#FFFFFF", alpha * 0.8)]
    n = max(3, int(w / 50))
    for i in range(n):
        r = 14 + 8 * ((i * 7) % 3)
        items.append(kit.circle(x + 18 + i * (w - 36) / (n - 1), y + 18 - r * 0.4, r, "#FFFFFF", alpha))
    return items


def scenery():
    items = kit.sky_items(W, H, "#7FB7D8", "#D4E4EE")
    items.append(kit.circle(960, 120, 46, "#FFF4D0", 0.85))
    # Far peaks, pale with distance; then the near range, darker and greener.
    # Every peak stays inside the stage: the screen is centred on its art.
    for cx, h, w in [(150, 250, 300), (420, 320, 420), (720, 280, 380), (940, 300, 380)]:
        items += peak(cx, 400, w, h, "#A8BCC8", "#8098A8")
    items.append(kit.rect(0, 398, W, 100, "#8FA6B4"))
    for cx, h, w in [(150, 200, 300), (370, 240, 400), (640, 190, 380), (930, 230, 400)]:
        items += peak(cx, 480, w, h, "#6E9478", "#4E7060", snow=False)
    items.append(kit.rect(0, 478, W, 60, "#557A64"))
    items += kit.hills_items(W, 520, 60, "#4A6A58", seed=9)
    items.append(kit.rect(0, 560, W, 80, "#3E5C4C"))
    for x, y, w in [(100, 250, 260), (520, 200, 300), (840, 290, 240), (280, 440, 300), (760, 480, 280)]:
        items += mist(x, y, w)
    return items


def label(name, w, colour=CREAM, size=20):
    return sprite(name, [shape([kit.rrect(0, 0, w, 34, 10, "#1E2A36", 0.85, line=kit.stroke(kit.GOLD, 1.5))]),
                         text("txtTf", w - 12, 28, "", size, colour, bold=True, x=6, y=3)])


def head(k, i):
    return sprite("__asg_head_%d" % i, [
        k.slot("frame", 96),
        shape([kit.ellipse(8, 70, 80, 20, "#FFFFFF", 0.9), kit.ellipse(20, 64, 56, 16, "#FFFFFF", 0.9)], "cloudMc"),
        use("a_beast_%d" % (i + 1), "pic", x=(96 - BEAST_W * 0.66) / 2, y=72 - BEAST_H * 0.66, scaleX=0.66,
            scaleY=0.66),
        text(None, 120, 24, BEASTS[i][0], 17, CREAM, bold=True, x=-12, y=100),
    ])


def choice(k):
    w, h = 720, 440
    kids = [k.panel("DragSp", w, h, "选择灵兽"), k.close_button("CloseBtn", x=w - 52, y=6)]
    for i in range(5):
        kids.append(use("__asg_head_%d" % i, "p%dMc" % i, x=40 + i * 132, y=70))
    kids += [text(None, 200, 24, "修炼时间", 18, CREAM, x=40, y=200), text(None, 200, 24, "银两", 18, CREAM, x=260, y=200),
             text(None, 200, 24, "声望", 18, CREAM, x=480, y=200),
             use("__asg_scroller", "scroller", x=0, y=230),
             k.button("growBtn", "刷新", 170, 54, kit.BLUE, x=50, y=350),
             k.button("oneCallBtn", "一键召唤", 170, 54, kit.ORANGE, x=275, y=350),
             k.button("startBtn", "开始修炼", 170, 54, kit.GREEN, x=500, y=350)]
    return [sprite("__asg_item", [use("__asg_label_item", "item1", x=40), use("__asg_label_item", "item2", x=260),
                                  use("__asg_label_item", "item3", x=480)]),
            sprite("__asg_content", [use("__asg_item", "item")]),
            sprite("__asg_scroller", [use("__asg_content", "content_mc")]),
            label("__asg_label_item", 200),
            sprite("__asg_choice", kids)]


def rub_panel(k):
    w, h = 460, 330
    return sprite("Asgard_mc_rubPanel", [
        k.panel("DragSp", w, h, "切磋"), k.close_button("CloseBtn", x=w - 52, y=6),
        k.slot("iconMc", 96, x=30, y=66),
        text("nameTf", 260, 30, "", 22, "#FFFFFF", bold=True, align="left", x=146, y=70),
        text("P2lvTf", 120, 26, "", 18, CREAM, align="left", x=146, y=106),
        use("__asg_label_rub", "line0Mc", x=270, y=102),
        text(None, 80, 24, "声望", 18, CREAM, align="left", x=40, y=180),
        text("rpTf", 120, 24, "", 18, "#FFE066", bold=True, align="left", x=110, y=180),
        text(None, 80, 24, "银两", 18, CREAM, align="left", x=240, y=180),
        text("moneyTf", 120, 24, "", 18, "#FFE066", bold=True, align="left", x=310, y=180),
        k.button("rubBtn", "切磋", 170, 54, kit.RED, x=145, y=246)])


def summoner_panel(k):
    w, h = 460, 300
    return sprite("Asgard_mc_summonerPanel", [
        k.panel("DragSp", w, h, "大祝福"), k.close_button("CloseBtn", x=w - 52, y=6),
        text(None, 400, 26, "大祝福期间修炼收益更高，同时只有一人持有", 17, CREAM, x=30, y=66),
        text("ta1Tf", 400, 26, "", 18, "#FFFFFF", x=30, y=104),
        kit.use("__asg_gold", "goldIcon", x=170, y=146),
        text("costTf", 120, 30, "", 22, "#FFE066", bold=True, align="left", x=210, y=150, html=True),
        k.button("btnMc", "祈求祝福", 170, 54, kit.ORANGE, x=145, y=216)])


def big_clip():
    glow = [kit.circle(60, 60, 58, "#FFE066", 0.35), kit.circle(60, 60, 40, "#FFF4C8", 0.6)]
    return clip("__asg_big", [[], [shape(kit.scale_items(glow, 0.6, cx=60, cy=60))],
                              [shape(glow), text(None, 120, 24, "大祝福", 18, "#8A3A2A", bold=True, y=48)]])


def tips(k):
    return sprite("__asg_tips", [
        k.panel("bg", 320, 220, "灵兽"), k.close_button("CloseBtn", x=268, y=6),
        use("__asg_tip_icon", "iconMc", x=20, y=60),
        text("petName", 180, 26, "", 20, "#FFFFFF", bold=True, align="left", x=130, y=62),
        text("petTime", 180, 24, "", 17, CREAM, align="left", x=130, y=98),
        text("petMoney", 180, 24, "", 17, "#FFE066", align="left", x=130, y=128),
        text("petRp", 180, 24, "", 17, "#9CFF6A", align="left", x=130, y=158)])


def main():
    k = kit.Kit()
    syms = [beast(a) for a in range(1, 6)]
    syms.append(sprite("Asgard_gh_a_beast_cloud", [shape([kit.ellipse(-6, 10, BEAST_W + 12, 30, "#FFFFFF", 0.9),
                                                          kit.ellipse(18, 0, BEAST_W - 36, 26, "#FFFFFF", 0.95)])]))
    syms += [head(k, i) for i in range(5)]
    syms += choice(k)
    syms += [label("__asg_label", 200), label("__asg_label_small", 150), label("__asg_label_rub", 150),
             rub_panel(k), summoner_panel(k), big_clip(),
             sprite("__asg_gold", [shape(kit.icon_items("gold", 36))]),
             sprite("__asg_tip_icon", [k.slot("bg", 96)]), tips(k),
             sprite("__asg_frog", [shape([kit.ellipse(0, 20, 70, 44, "#4CAF50", line=kit.stroke("#1E5A24", 2)),
                                          kit.circle(16, 18, 10, "#FFFFFF"), kit.circle(54, 18, 10, "#FFFFFF"),
                                          kit.circle(16, 18, 4, "#1A1410"), kit.circle(54, 18, 4, "#1A1410"),
                                          kit.rect(20, 44, 30, 4, "#1E5A24")]),
                                   text(None, 90, 22, "大祝福", 16, "#FFFFFF", bold=True, x=-10, y=66)]),
             sprite("__asg_scene", [shape([kit.rect(0, 0, SCENE_W, 460, "#000000", 0.0)])])]
    syms.append(sprite("Asgard_mc_mainUIPanel", [
        shape(scenery(), "bgShape"),
        use("__asg_scene", "content_mc", x=68, y=110),
        k.title_plate("title", "妙木山", x=W / 2 - 90, y=8),
        shape([kit.rrect(0, 0, 270, 92, 12, "#1E2A36", 0.92, line=kit.stroke(kit.GOLD, 2))], "countersBg", x=12, y=12),
        shape([kit.rrect(0, 0, 520, 50, 12, "#1E2A36", 0.92, line=kit.stroke(kit.GOLD, 2))], "blessBg", x=290, y=64),
        text(None, 110, 26, "修炼次数", 18, CREAM, align="left", x=24, y=26),
        use("__asg_label_small", "growTimesMc", x=120, y=20),
        text(None, 110, 26, "切磋次数", 18, CREAM, align="left", x=24, y=66),
        use("__asg_label_small", "rubTimesMc", x=120, y=60),
        use("__asg_label_small", "rubcdMc", x=120, y=60),
        text(None, 80, 26, "祝福者", 18, CREAM, align="left", x=300, y=76),
        use("__asg_label", "summonerMc", x=380, y=72),
        use("__asg_label", "summoner2Mc", x=596, y=72),
        use("__asg_big", "bigMc", x=W - 260, y=96),
        use("__asg_frog", "smallForgIcon", x=W - 110, y=90),
        use("__asg_label_small", "coolDownMc", x=W - 180, y=190),
        k.small_button("showBtn", "显示全部", w=120, h=40, color=kit.BLUE, x=W - 140, y=240),
        k.small_button("hideBtn", "隐藏低级", w=120, h=40, color=kit.BLUE, x=W - 140, y=240),
        use("__asg_label", "cdMc", x=W / 2 - 100, y=H - 130),
        k.button("callBtn", "召唤灵兽", 190, 60, kit.GREEN, x=W / 2 - 95, y=H - 80),
        k.button("forwardBtn", "立即完成", 190, 60, kit.ORANGE, x=W / 2 - 95, y=H - 80),
        k.button("refreshBtn", "刷新", 130, 54, kit.BLUE, x=W - 300, y=H - 76),
        k.small_button("QuestionBtn", "帮助", w=80, h=40, color=kit.BLUE, x=W - 200, y=14),
        k.close_button("CloseBtn", x=W - 60, y=10),
        use("__asg_choice", "cultivationPanelMc", x=208, y=100),
        use("__asg_tips", "petTips", x=400, y=200),
    ]))
    kit.write_movie(sys.argv[1] if len(sys.argv) > 1 else OUT, k.movie(syms))


if __name__ == "__main__":
    main()
