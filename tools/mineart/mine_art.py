#!/usr/bin/env python3
"""Writes the silver mine's sample art, packed by moviepack:
resources/movies/ui/dialog/yinkuang/Mine/movie.json.

- "mine_ui": the mountain over a dusk sky, the area choice "DragSp" with the
  private and public mine mouths "privateEnterBtn" and "publicEnterBtn", the
  private area "private_map" with its tile "private_mc", the public holder
  "public_container", "backBtn", "CloseBtn", the hidden "assistantBtn", the
  role bar "roleUI" (the campaign's bar), the mine bar "mine_bar" (plunder
  times "leftTimesTf", "QuestionBtn", the buy button "phBtn"), the entrance
  effect "enterEff", the plunder effect "plunder_effect" and the guide marks
  "guid1", "guid2";
- "public_mine": a room of ten tiles "mine_tile_0".."mine_tile_9" in two rows
  and the page control "flipPage" ("prevBtn", "nextBtn", "pageTf");
- a tile: the occupied look "state_mc" ("timeTf", "nameTf", "lvTf"), the empty
  look "none_mc", the own mark "is_myself", the look "mine_type" (two frames:
  the plain and the VIP mine) and the working pick "effect" (two frames);
- "mine_dialog": "DragSp", "CloseBtn", "nameTf", "levelTf", "outputTf" and the
  panels "occupy_mc" ("occupyBtn"), "harvest_mc" ("harvestBtn", "mineralTf",
  "coinTf", "timeTf") and "plunder_mc" ("plunderBtn").
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "campaignart"))
import make_campaign_art as campaign  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/yinkuang/Mine/movie.json")

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use
CREAM = "#FFE9A8"
ROCK = "#5E5048"
ROCK_DARK = "#3E342E"
W, H = 1136, 640
TILE_W, TILE_H = 180, 150



def mountain_items():
    items = kit.sky_items(W, H, "#3B4A78", "#C98A6A")
    items += kit.hills_items(W, 420, 200, "#4A3E48", seed=3)
    items += [kit.path([(0, 640), (0, 430), (220, 250), (420, 330), (600, 170), (820, 300), (1000, 210),
                        (1136, 300), (1136, 640)], ROCK),
              kit.path([(0, 640), (0, 520), (300, 440), (700, 480), (1136, 430), (1136, 640)], ROCK_DARK)]
    for x, y in [(160, 470), (520, 520), (900, 500), (330, 590), (760, 600)]:
        items += [kit.circle(x, y, 10, "#D8D8E8"), kit.circle(x + 14, y + 6, 7, "#B8C0D8")]
    return items


def cave_items():
    """Inside the mine: dark rock walls, timber props and hanging lamps."""
    items = [kit.rect(0, 0, W, H, "#241C18")]
    for i, x in enumerate(range(0, W, 160)):
        items += [kit.path([(x, 0), (x + 80, 60 + (i % 3) * 20), (x + 160, 0)], "#322722"),
                  kit.rect(x + 20, 90, 14, 520, "#6A4428"), kit.rect(x + 10, 90, 140, 12, "#7A5030"),
                  kit.circle(x + 80, 120, 10, "#F0C060", 0.9), kit.circle(x + 80, 120, 24, "#F0C060", 0.2)]
    items.append(kit.rect(0, 600, W, 40, "#3A2E28"))
    return items


def mouth_items(w, h, lit):
    """A mine mouth: a timber frame round a dark hole, a cart of silver before it."""
    return [kit.ellipse(0, 10, w, h, "#1A1410"),
            kit.rect(4, 0, 14, h, "#7A5030"), kit.rect(w - 18, 0, 14, h, "#7A5030"),
            kit.rect(0, 0, w, 16, "#8A6038", line=kit.stroke("#4A3018", 2)),
            kit.rrect(w / 2 - 40, h - 36, 80, 32, 6, "#6A6A78", line=kit.stroke("#2A2A32", 2)),
            kit.circle(w / 2 - 24, h - 2, 8, "#2A2A32"), kit.circle(w / 2 + 24, h - 2, 8, "#2A2A32"),
            kit.ellipse(w / 2 - 30, h - 48, 60, 22, lit)]


def entrance(k, name, label, colour, x, y):
    sym = "__mine_" + name
    return sym, sprite(sym, [shape(mouth_items(220, 170, colour)),
                             k.ribbon("plate", label, w=200, x=10, y=178)]), use(sym, name, x, y)


def tile_symbols():
    face = [kit.rrect(0, 0, TILE_W, TILE_H, 14, "#3A2C22", line=kit.stroke(kit.GOLD, 2)),
            kit.rrect(8, 8, TILE_W - 16, 86, 10, "#1E1814")]
    ore = [kit.path([(40, 86), (70, 40), (100, 60), (130, 30), (150, 86)], "#8C8CA0"),
           kit.circle(80, 62, 8, "#E8ECF8"), kit.circle(118, 52, 6, "#E8ECF8"), kit.circle(100, 74, 5, "#F8E8A0")]
    vip = ore + [kit.circle(60, 70, 7, "#F0C040"), kit.circle(134, 70, 6, "#F0C040")]
    return [
        clip("__mine_type", [[shape(ore)], [shape(vip)]]),
        clip("__mine_pick", [[shape([kit.rect(0, 14, 36, 6, "#8A6038"), kit.path([(28, 4), (44, 14), (28, 24)], "#C8C8D8")])],
                             [shape([kit.rect(0, 10, 36, 6, "#8A6038"), kit.path([(30, 0), (44, 8), (30, 18)], "#C8C8D8")])]]),
        sprite("__mine_state", [
            text("nameTf", TILE_W - 12, 24, "", 17, "#FFFFFF", bold=True, x=6, y=96),
            text("lvTf", 70, 20, "", 15, CREAM, align="left", x=10, y=122),
            text("timeTf", 96, 20, "", 15, "#9CFF6A", align="right", x=TILE_W - 106, y=122)]),
        sprite("__mine_none", [text(None, TILE_W - 12, 26, "空矿位", 18, "#03DF01", bold=True, x=6, y=104)]),
        sprite("__mine_myself", [shape([kit.rrect(0, 0, 40, 22, 6, "#2F8A3A", line=kit.stroke("#FFFFFF", 1.5))]),
                                 text(None, 40, 20, "我的", 14, "#FFFFFF", bold=True, y=1)]),
        sprite("__mine_tile", [shape(face), use("__mine_type", "mine_type"), use("__mine_state", "state_mc"),
                               use("__mine_none", "none_mc"), use("__mine_myself", "is_myself", x=TILE_W - 48, y=12),
                               use("__mine_pick", "effect", x=16, y=20)]),
    ]


def mine_bar(k):
    return sprite("__mine_bar", [
        shape([kit.rrect(0, 0, 330, 54, 12, "#2A1E14", line=kit.stroke(kit.GOLD, 2))]),
        text(None, 130, 26, "掠夺次数", 18, CREAM, align="left", x=14, y=14),
        text("leftTimesTf", 60, 28, "0", 22, "#FFFFFF", bold=True, align="left", x=110, y=12),
        k.small_button("phBtn", "购买", w=70, h=36, color=kit.GREEN, x=172, y=9),
        k.small_button("QuestionBtn", "帮助", w=70, h=36, color=kit.BLUE, x=250, y=9),
    ])


def public_symbol(k):
    kids = [k.panel("bg", 1000, 430, "公共矿区", x=0, y=0)]
    for i in range(10):
        col, row = i % 5, i // 5
        kids.append(use("__mine_tile", "mine_tile_%d" % i, x=24 + col * 192, y=60 + row * 162))
    kids.append(use("__mine_flip", "flipPage", x=380, y=384))
    return [
        sprite("__mine_flip", [
            k.small_button("prevBtn", "上一页", w=76, h=34, color=kit.BLUE, x=0, y=0),
            text("pageTf", 80, 28, "第1页", 18, CREAM, x=82, y=4),
            k.small_button("nextBtn", "下一页", w=76, h=34, color=kit.BLUE, x=164, y=0)]),
        sprite("public_mine", kids),
    ]


def dialog_symbol(k):
    w, h = 480, 330
    return [sprite("mine_dialog", [
        k.panel("DragSp", w, h, "矿位"),
        k.close_button("CloseBtn", x=w - 52, y=6),
        text("nameTf", 300, 30, "", 22, "#FFFFFF", bold=True, align="left", x=30, y=66),
        text("levelTf", 120, 26, "", 18, CREAM, align="right", x=w - 150, y=70),
        text(None, 120, 24, "每小时产出", 18, CREAM, align="left", x=30, y=110),
        kit.use("__mine_coin", "coinIcon", x=140, y=104),
        text("outputTf", 160, 26, "", 20, "#FFE066", bold=True, align="left", x=180, y=108),
        use("__mine_occupy", "occupy_mc", x=30, y=160),
        use("__mine_harvest", "harvest_mc", x=30, y=160),
        use("__mine_plunder_panel", "plunder_mc", x=30, y=160),
    ])]


def dialog_panels(k):
    return [
        sprite("__mine_occupy", [text(None, 420, 26, "这里空着，占领后每分钟都有银两进账", 17, CREAM, x=0, y=0),
                                 k.button("occupyBtn", "占领", 160, 52, kit.GREEN, x=130, y=80)]),
        sprite("__mine_harvest", [text(None, 90, 24, "已产银两", 17, CREAM, align="left"),
                              text("coinTf", 110, 24, "", 18, "#FFE066", bold=True, align="left", x=92),
                              text(None, 60, 24, "矿石", 17, CREAM, align="left", x=220),
                              text("mineralTf", 60, 24, "", 18, "#FFFFFF", bold=True, align="left", x=284),
                              text(None, 90, 24, "剩余时间", 17, CREAM, align="left", y=34),
                              text("timeTf", 140, 24, "", 18, "#9CFF6A", bold=True, align="left", x=92, y=34),
                              k.button("harvestBtn", "收获", 160, 52, kit.ORANGE, x=130, y=80)]),
        sprite("__mine_plunder_panel", [text(None, 420, 26, "击败矿主就能夺走一部分银两", 17, CREAM, x=0, y=0),
                                        k.button("plunderBtn", "掠夺", 160, 52, kit.RED, x=130, y=80)]),
    ]


def main():
    k = kit.Kit()
    syms = [sprite("__mine_holder", [])]
    syms += campaign.role_bar_as("__mine", k)
    syms += tile_symbols()
    syms.append(sprite("__mine_coin", [shape(kit.icon_items("coin", 32))]))
    priv_sym, priv, priv_use = entrance(k, "privateEnterBtn", "私人矿区", "#E8ECF8", 230, 250)
    pub_sym, pub, pub_use = entrance(k, "publicEnterBtn", "公共矿区", "#F0D070", 690, 230)
    syms += [priv, pub, mine_bar(k)]
    syms += public_symbol(k)
    syms += dialog_panels(k)
    syms += dialog_symbol(k)
    syms.append(sprite("__mine_mountain", [shape(mountain_items())]))
    syms.append(sprite("__mine_private_map", [
        k.panel("bg", 560, 360, "私人矿区"),
        shape([kit.rrect(30, 60, 500, 270, 14, "#1E1814")] + [kit.circle(80 + i * 90, 300, 14, "#6A6A78") for i in range(5)])]))
    syms.append(sprite("__mine_effect", [shape([kit.ellipse(0, 0, 300, 220, "#FFF4C8", 0.5), kit.ellipse(60, 40, 180, 140, "#FFFFFF", 0.5)])]))
    syms.append(sprite("__mine_plunder", [shape([kit.circle(80, 80, 80, "#F0C040", 0.5)] + kit.star_items(60, True))]))
    syms.append(sprite("mine_ui", [
        shape(cave_items(), "bgShape"),
        use("__mine_mountain", "DragSp"),
        priv_use, pub_use,
        use("__mine_private_map", "private_map", x=288, y=150),
        use("__mine_tile", "private_mc", x=478, y=250),
        use("__mine_holder", "public_container", x=68, y=130),
        use("__mine_role_bar", "roleUI"),
        use("__mine_bar", "mine_bar", x=W - 350, y=H - 70),
        k.small_button("backBtn", "返回", w=90, h=40, color=kit.BLUE, x=W - 110, y=14),
        k.small_button("assistantBtn", "助手", w=90, h=40, color=kit.BLUE, x=W - 210, y=14),
        k.close_button("CloseBtn", x=W - 60, y=10),
        use("__mine_effect", "enterEff", x=418, y=200),
        use("__mine_plunder", "plunder_effect", x=488, y=240),
        use("__mine_holder", "guid1"), use("__mine_holder", "guid2"),
    ]))
    kit.write_movie(sys.argv[1] if len(sys.argv) > 1 else OUT, k.movie(syms))


if __name__ == "__main__":
    main()
