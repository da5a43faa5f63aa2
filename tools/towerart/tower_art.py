#!/usr/bin/env python3
"""Writes the sample art of the climbing tower, packed by moviepack:
resources/movies/ui/dialog/lostTower/lostTower/movie.json.

- "lostTower_ui": the screen over a dusk sky: the role bar "roleUI" (the
  campaign's bar), the resets left "leftTimesTf" with "addBtn", the formation
  "prizeBtn" and exchange "exchangBtn" buttons, "CloseBtn", "QuestionBtn",
  the tower map "scroll_map", the floor panel "tower_info", and in its place
  the quick report "quick_report" and the auto panel "autotower_ui";
- "scroll_map": the window "maskArea" (480 x 560), the two backdrop pieces
  "bgmap_1" (the tower's stone body, four floors of 213 points) and "bgmap_2"
  (its windows and banners), their copies' holders "copy_1" and "copy_2",
  the floor labels "floor" and "floor2" ("floor_0-3", each three digit clips
  "num_0-2": frames 1-9 the digits, 10 the 0), the climber's holder
  "avatar_mc" and the auto climb's swirl "tower_auto_effect";
- the lines "towerReport_tile" (quick report) and "autotower_tile" (auto log);
- "mc_mallPanel": the exchange shop: the tabs "tablist" ("tab_0-3"), nine
  goods "scroller_mc/item_0-8" ("titleTf", "iconMc", "btnMc", "zhekouMc" with
  the currency "gouyuGMc" and "priceTf"), the currency held ("scroller_mc"'s
  "gouyuGMc" and "goldTf"), the coin and gold "coinTf" and "goldTf", the page
  control "flipPage" and "CloseBtn".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "campaignart"))
import make_campaign_art as campaign  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/lostTower/lostTower/movie.json")

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"
STONE = "#6E6A78"
STONE_DARK = "#4A4656"
W, H = 1136, 640
MAP_W, MAP_H = 480, 560
FLOOR_H = 213
SET_H = 845


def digit_clip(name, size=30, colour="#FFD36A"):
    return clip(name, [[text("d", 22, size + 6, str(d % 10), size, colour, bold=True)] for d in range(1, 11)])


def digits(name, digit_symbol, x=0, y=0):
    return use(digit_symbol, name, x, y)


def digit_row(name, digit_symbol):
    return sprite(name, [use(digit_symbol, "num_%d" % i, x=i * 21) for i in range(3)])


def tower_body():
    """Four floors of the tower's stone body, floor 0 at the bottom."""
    items = [kit.rect(40, 0, 400, SET_H, STONE)]
    for f in range(4):
        top = SET_H - (f + 1) * FLOOR_H
        # The floor's slab, its stone courses and the stairs between the two sides.
        items += [kit.rect(40, top + FLOOR_H - 26, 400, 26, STONE_DARK),
                  kit.rect(40, top + FLOOR_H - 30, 400, 4, "#8C8898")]
        for row in range(4):
            y = top + 20 + row * 44
            off = 0 if row % 2 == 0 else 30
            for col in range(7):
                x = 44 + off + col * 60
                if x + 54 <= 440:
                    items.append(kit.rrect(x, y, 54, 38, 4, kit.shade(STONE, -0.08 if (row + col) % 2 else 0.05)))
        for s in range(6):
            items.append(kit.rect(150 + s * 30, top + FLOOR_H - 30 - (s + 1) * 14, 34, 14, "#57535F"))
    items += [kit.rect(30, 0, 14, SET_H, STONE_DARK), kit.rect(436, 0, 14, SET_H, STONE_DARK)]
    return items


def tower_windows():
    """The windows, torches and banners of each floor (right of x 0 of its own piece)."""
    items = []
    for f in range(4):
        top = SET_H - (f + 1) * FLOOR_H
        for x in (60, 260):
            items += [kit.rrect(x, top + 40, 40, 64, 20, "#1E2436"),
                      kit.rrect(x + 6, top + 48, 28, 52, 14, "#F0C060", alpha=0.55)]
        items += [kit.path([(380, top + 62), (410, top + 62), (410, top + 142), (395, top + 128), (380, top + 142)],
                           kit.RED if f % 2 else kit.BLUE),
                  kit.circle(395, top + 82, 8, kit.GOLD)]
    return items


def floor_labels(name):
    kids = []
    for i in range(4):
        top = SET_H - (i + 1) * FLOOR_H
        # Over the banner's side of the floor: the climber stands left and
        # right of the middle and never in front of it.
        kids.append(use("__tower_label", "floor_%d" % i, x=394, y=top + 10))
    return sprite(name, kids)


def effect_clip():
    frames = []
    for f in range(8):
        items = []
        for k in range(6):
            a = (f * 15 + k * 60) * 3.14159 / 180
            import math
            items.append(kit.circle(60 + 44 * math.cos(a), 60 + 44 * math.sin(a), 9, "#FFE27A", alpha=0.9))
        items += [kit.circle(60, 60, 26, "#FF8A3A", alpha=0.5), kit.circle(60, 60, 12, "#FFF4C0")]
        frames.append([shape(items)])
    return clip("__tower_effect", frames)


def scroll_map():
    return sprite("__tower_scroll_map", [
        shape([kit.rect(0, 0, MAP_W, MAP_H, "#2A3050")], "mapBg"),
        shape(tower_body(), "bgmap_1"),
        shape(tower_windows(), "bgmap_2", x=0),
        sprite_holder("copy_1"), sprite_holder("copy_2"),
        use("__tower_floor", "floor"), use("__tower_floor", "floor2"),
        use("__tower_holder", "avatar_mc", x=330, y=520),
        use("__tower_effect", "tower_auto_effect", x=0, y=380),
        shape([kit.rect(0, 0, MAP_W, MAP_H, "#000000", 1.0)], "maskArea"),
        shape([kit.rrect(-6, -6, MAP_W + 12, MAP_H + 12, 14, None, line=kit.stroke(kit.GOLD, 4))], "mapFrame"),
    ])


def sprite_holder(name):
    return use("__tower_holder", name)


def slot_symbol(k):
    return sprite("__tower_slot", [k.slot("frame", 56), use("__tower_di", "di_mc")])


def info_panel(k):
    return sprite("__tower_info", [
        k.panel("bg", 300, 440, title="爬塔"),
        text(None, 120, 24, "当前层数", 17, CREAM, x=20, y=66, align="left"),
        use("__tower_digits", "cur_floor_mc", x=150, y=60),
        text(None, 120, 24, "最高层数", 17, CREAM, x=20, y=106, align="left"),
        use("__tower_digits", "floor_mc", x=150, y=100),
        shape([kit.rrect(0, 0, 268, 120, 10, "#2B2218", line=kit.stroke("#9C7A48", 2))], x=16, y=146),
        text(None, 240, 22, "本层奖励", 16, kit.GOLD, x=28, y=152, align="left"),
        shape(kit.icon_items("exp", 28), x=28, y=182), text("nameTf_0", 80, 24, "", 16, "#FFFFFF", x=60, y=184,
                                                            align="left"),
        shape(kit.icon_items("coin", 28), x=28, y=222), text("nameTf_1", 80, 24, "", 16, "#FFFFFF", x=60, y=224,
                                                             align="left"),
        text(None, 80, 20, "可能掉落", 14, CREAM, x=150, y=176, align="left"),
        sprite_with_slot("item_0", 150, 196), sprite_with_slot("item_1", 214, 196),
        k.button("nextFloorBtn", "下一层", 128, 48, kit.RED, x=16, y=290),
        k.button("quickFightBtn", "快速爬塔", 128, 48, kit.ORANGE, x=156, y=290),
        k.button("autoFightBtn", "自动爬塔", 128, 48, kit.BLUE, x=16, y=352),
        k.button("resetBtn", "重置", 128, 48, kit.GREEN, x=156, y=352),
    ])


def sprite_with_slot(name, x, y):
    return use("__tower_item", name, x=x, y=y)


def report_panel(k):
    return sprite("__tower_quick", [
        k.panel("bg", 300, 440, title="快速爬塔"),
        use("__tower_report_area", "area", x=10, y=60),
        k.button("okBtn", "确定", 128, 48, kit.GREEN, x=86, y=378),
    ])


def auto_panel(k):
    return sprite("__tower_auto", [
        k.panel("bg", 300, 440, title="自动爬塔"),
        text(None, 90, 24, "剩余时间", 16, CREAM, x=20, y=62, align="left"),
        text("leftTimeTf", 120, 26, "00:00:00", 20, "#FFFFFF", x=120, y=60, bold=True, align="left"),
        text(None, 90, 24, "进度", 16, CREAM, x=20, y=92, align="left"),
        text("progressTf", 120, 26, "0/0", 20, "#FFFFFF", x=120, y=90, bold=True, align="left"),
        use("__tower_log_area", "area", x=10, y=122),
        k.button("startBtn", "开始", 128, 44, kit.GREEN, x=16, y=384),
        k.button("stopBtn", "停止", 128, 44, kit.RED, x=16, y=384),
        k.button("completeBtn", "立即完成", 128, 44, kit.ORANGE, x=156, y=384),
        k.button("okBtn", "返回", 128, 44, kit.BLUE, x=156, y=384),
    ])


def area_symbol(name, h):
    return sprite(name, [
        shape([kit.rrect(0, 0, 280, h, 8, "#3A2C1E", line=kit.stroke("#8A6A44", 2))], "bg"),
        shape([kit.rect(0, 0, 280, h, "#000000", 0.0)], "maskArea"),
        use("__tower_holder", "content_mc", x=0, y=0),
    ])


def report_tile(k):
    return sprite("towerReport_tile", [
        shape([kit.rrect(0, 0, 262, 60, 8, "#F4E2B8", line=kit.stroke("#9C7A48", 2))], "bg"),
        use("__tower_floor_tag", "floor_mc", x=8, y=16),
        use("__tower_result", "icon", x=70, y=14),
        text("contentTf", 240, 26, "", 17, BROWN, x=10, y=17, bold=True),
        use("__tower_value_exp", "exp", x=104, y=6),
        use("__tower_value_coin", "money", x=104, y=32),
        use("__tower_slot", "slot", x=200, y=2),
        k.small_button("checkBtn", "回放", 60, 32, kit.BLUE, x=192, y=14),
    ])


def value_symbol(name, kind):
    return sprite(name, [shape(kit.icon_items(kind, 20)), text("valueTf", 70, 20, "", 14, BROWN, x=24, y=0,
                                                                align="left", bold=True)])


def auto_tile():
    return sprite("autotower_tile", [
        shape([kit.rrect(0, 0, 266, 34, 6, "#2E241A")], "bg"),
        text("contentTf", 200, 24, "", 15, CREAM, x=5, y=5, align="left"),
        use("__tower_result", "win_mc", x=232, y=4, scaleX=0.6, scaleY=0.6),
        use("__tower_slot_small", "slot", x=200, y=2),
    ])


def screen(k):
    sky = kit.sky_items(W, H, "#27335A", "#C8785A")
    hills = kit.hills_items(W, H - 40, 160, "#3A2E3E", seed=4)
    return sprite("lostTower_ui", [
        shape(sky + hills, "bgArt"),
        shape([kit.rect(0, 0, W, H, "#000000", 0.0)], "DragSp"),
        use("__tower_scroll_map", "scroll_map", x=300, y=60),
        use("__tower_info", "tower_info", x=810, y=130),
        use("__tower_quick", "quick_report", x=810, y=130),
        use("__tower_auto", "autotower_ui", x=810, y=130),
        shape([kit.rrect(0, 0, 250, 52, 10, "#241A12", 0.9, line=kit.stroke("#9C7A48", 2))], x=24, y=560),
        text(None, 150, 26, "剩余重置次数", 17, CREAM, x=36, y=573, align="left"),
        text("leftTimesTf", 40, 28, "0", 20, "#FFFFFF", x=160, y=571, bold=True),
        k.small_button("addBtn", "+", 40, 36, kit.GREEN, x=220, y=568),
        k.button("prizeBtn", "阵容", 84, 44, kit.PURPLE, x=850, y=62),
        k.button("exchangBtn", "兑换", 84, 44, kit.ORANGE, x=944, y=62),
        k.button("QuestionBtn", "?", 44, 44, kit.BLUE, x=1040, y=62),
        k.close_button("CloseBtn", x=1086, y=60),
        use("__tower_role_bar", "roleUI", x=0, y=0),
        use("__tower_holder", "l4", x=0, y=0),
    ])


def currency_clip():
    """The exchange currencies (items 5040 and up), a frame each: 塔币 and 登塔令
    as their own item pictures, so a currency looks as it does in the bag and
    every other shop; the frames past the table's currencies a jade token."""
    own = [shape(kit.item_icon(kind, 24)) for kind in ("towercoin", "towertoken")]
    spare = [shape([kit.circle(12, 12, 11, c, line=kit.stroke("#FFF4C0", 2)), kit.circle(8, 8, 4, "#FFFFFF", alpha=0.6)])
             for c in ("#B058E8", "#F09A2C")]
    return clip("__tower_gouyu", [[frame] for frame in own + spare])


def shop_symbols(k):
    out = [currency_clip()]
    tabs = []
    for i, label in enumerate(["兑换一", "兑换二", "兑换三", "兑换四"]):
        out.append(clip("__tower_tab_%d" % i, [[k.tab("bg", label, 118, 44)], [k.tab("bg", label, 118, 44)],
                                               [k.tab("bgOn", label, 118, 44, on=True)]]))
        tabs.append(use("__tower_tab_%d" % i, "tab_%d" % i, x=i * 126))
    out.append(sprite("__tower_tabs", tabs))
    out.append(sprite("__tower_price", [use("__tower_gouyu", "gouyuGMc"),
                                        text("priceTf", 60, 22, "", 16, BROWN, x=28, y=1, align="left", bold=True)]))
    out.append(clip("__tower_stack_digit", [[text(None, 14, 20, str(d), 15, "#FFFFFF", bold=True)] for d in range(10)]))
    out.append(sprite("__tower_stack", [use("__tower_stack_digit", "rankT_%d" % i, x=i * 12) for i in range(3)]))
    out.append(sprite("__tower_goods", [
        shape([kit.rrect(0, 0, 224, 112, 10, "#F4E2B8", line=kit.stroke("#9C7A48", 2))], "bg"),
        text("titleTf", 130, 24, "", 16, BROWN, x=84, y=10, align="left", bold=True),
        use("__tower_slot", "iconMc", x=14, y=28),
        use("__tower_stack", "numSp", x=30, y=66),
        use("__tower_price", "zhekouMc", x=84, y=42),
        k.small_button("btnMc", "兑换", 72, 32, kit.GREEN, x=140, y=72),
    ]))
    slots = [use("__tower_goods", "item_%d" % i, x=(i % 3) * 234, y=(i // 3) * 120) for i in range(9)]
    slots += [shape([kit.rrect(0, 0, 220, 34, 8, "#241A12", line=kit.stroke("#9C7A48", 2))], x=0, y=366),
              text(None, 90, 24, "拥有", 16, CREAM, x=10, y=371, align="left"),
              use("__tower_gouyu", "gouyuGMc", x=70, y=371),
              text("goldTf", 100, 24, "0", 17, "#FFFFFF", x=100, y=371, align="left", bold=True)]
    out.append(sprite("__tower_scroller", slots))
    out.append(sprite("__tower_flip", [k.button("prevBtn", "◀", 60, 36, color="#5A6A7A"),
                                       text("pageTf", 70, 30, "", 18, "#FFFFFF", x=66, y=5),
                                       k.button("nextBtn", "▶", 60, 36, color="#5A6A7A", x=142)]))
    out.append(sprite("mc_mallPanel", [
        k.panel("bg", 760, 560, title="兑换商店"),
        shape([kit.rect(0, 0, 760, 560, "#000000", 0.0)], "DragSp"),
        shape(kit.currency_box_items("coin", 150, 32), x=420, y=70),
        text("coinTf", 100, 24, "0", 16, "#FFFFFF", x=458, y=75, align="left"),
        shape(kit.currency_box_items("gold", 150, 32), x=580, y=70),
        text("goldTf", 100, 24, "0", 16, "#FFFFFF", x=618, y=75, align="left"),
        use("__tower_tabs", "tablist", x=30, y=64, scaleX=0.8, scaleY=0.8),
        use("__tower_scroller", "scroller_mc", x=30, y=118),
        use("__tower_flip", "flipPage", x=280, y=500),
        k.close_button("CloseBtn", x=712, y=4),
    ]))
    return out



def main():
    k = kit.Kit()
    syms = [
        sprite("__tower_holder", []),
        digit_clip("__tower_digit"),
        digit_clip("__tower_label_digit", 26, "#FFF4C8"),
        sprite("__tower_digits", [use("__tower_digit", "num_%d" % i, x=i * 21) for i in range(3)]),
        sprite("__tower_label", [shape([kit.rrect(-14, 0, 90, 40, 10, "#241A12", 0.9,
                                                  line=kit.stroke(kit.GOLD, 2))], "plate")] +
               [use("__tower_label_digit", "num_%d" % i, x=i * 21, y=2) for i in range(3)]),
        floor_labels("__tower_floor"),
        effect_clip(),
        scroll_map(),
        clip("__tower_di", [[k.slot("q", 56, quality=q)] for q in range(6)]),
        slot_symbol(k),
        sprite("__tower_slot_small", [use("__tower_slot", "s", scaleX=0.5, scaleY=0.5)]),
        sprite("__tower_item", [use("__tower_slot", "slot")]),
        info_panel(k), report_panel(k), auto_panel(k),
        area_symbol("__tower_report_area", 300), area_symbol("__tower_log_area", 252),
        sprite("__tower_floor_tag", [shape([kit.rrect(0, 0, 56, 28, 8, kit.WOOD)]),
                                     text("floorTf", 56, 26, "", 17, CREAM, y=1, bold=True)]),
        clip("__tower_result", [[shape([kit.circle(16, 16, 16, kit.GREEN)]), text(None, 32, 30, "胜", 18, "#FFFFFF",
                                                                                    bold=True, y=1)],
                                [shape([kit.circle(16, 16, 16, "#6A6A7A")]), text(None, 32, 30, "败", 18, "#FFFFFF",
                                                                                    bold=True, y=1)]]),
        value_symbol("__tower_value_exp", "exp"), value_symbol("__tower_value_coin", "coin"),
        report_tile(k), auto_tile(),
        screen(k),
    ] + shop_symbols(k) + campaign.role_bar_as("__tower", k)
    movie = k.movie(syms)
    k.redraw(movie)
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
