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
- the beasts "a_beast_1".."a_beast_5" (spirit foxes in five palettes) and
  their cloud "Asgard_gh_a_beast_cloud";
- "Asgard_mc_rubPanel" and "Asgard_mc_summonerPanel", the rub and big-bless
  popups.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/asgard/Asgard/movie.json")

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use
CREAM = "#FFE9A8"
W, H = 1136, 640
PALETTES = [("#D8C8A8", "#8A7A5A", "#C0463A"), ("#E8A060", "#9A5A2A", "#3C78C0"), ("#A8D0F0", "#4A7AA0", "#E8B64C"),
            ("#B890E0", "#6A4A9A", "#F0F0F0"), ("#F0D060", "#A07A20", "#C0463A")]


def beast(appr):
    main, dark, accent = PALETTES[(appr - 1) % 5]
    items = [kit.fill_tokens(i, {"$main": main, "$dark": dark, "$accent": accent}) for i in kit.beast_items("stand")]
    return sprite("a_beast_%d" % appr, [shape(kit.moved(items, 70, 84))])


def scenery():
    items = kit.sky_items(W, H, "#7FB7D8", "#E8E0D0")
    items += kit.hills_items(W, 360, 220, "#6A8A7A", seed=5)
    items += kit.hills_items(W, 470, 160, "#4E7060", seed=9)
    items.append(kit.rect(0, 540, W, 100, "#4E7060"))
    for x, y, w in [(120, 220, 260), (520, 160, 320), (860, 260, 240), (300, 420, 300), (760, 470, 280)]:
        items.append(kit.ellipse(x, y, w, 46, "#FFFFFF", 0.5))
    return items


def label(name, w, colour=CREAM, size=20):
    return sprite(name, [shape([kit.rrect(0, 0, w, 34, 10, "#1E2A36", 0.85, line=kit.stroke(kit.GOLD, 1.5))]),
                         text("txtTf", w - 12, 28, "", size, colour, bold=True, x=6, y=3)])


def head(k, i):
    return sprite("__asg_head_%d" % i, [
        k.slot("frame", 96),
        use("a_beast_%d" % (i + 1), "pic", x=-6, y=-10, scaleX=0.8, scaleY=0.8),
        shape([kit.ellipse(8, 72, 80, 22, "#FFFFFF", 0.9), kit.ellipse(20, 66, 56, 18, "#FFFFFF", 0.9)], "cloudMc"),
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
    syms.append(sprite("Asgard_gh_a_beast_cloud", [shape([kit.ellipse(0, 10, 150, 34, "#FFFFFF", 0.9),
                                                          kit.ellipse(24, 0, 100, 30, "#FFFFFF", 0.95)])]))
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
             sprite("__asg_scene", [shape([kit.rect(0, 0, 1000, 460, "#000000", 0.0)])])]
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
