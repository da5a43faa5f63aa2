#!/usr/bin/env python3
"""Writes the sample art of the VIP screen and the gift-pack window, packed by moviepack:

ui/dialog/vip/vip: the panel "mc_VIPPanel" with
- the player's VIP level "exp_num1Mc" (digits "num_0", "num_1"), the
  experience text "pgBarTf" over the bar "pgBarMc" (416 wide when full),
  the next-level tip "nextVipTip" ("next_num1Mc", "upTf"), "mallBtn";
- the level shown "tequan_num1Mc" above the privilege list "scroller"
  ("maskArea", "content_mc"), the page flipper "flipPage";
- the pack panel "item_1" ("num1Mc", the prize list "prizeList" with its
  placeholders "prize0".."prize2"), its price "buymoneyTxt" and the buttons
  "buyBtn" and "buyedBtn";
- the symbols "mc_VipAdvItem" (a privilege row: "timeTf", "txtTf") and
  "vipptequan_item" (a pack prize: "icon" with its "fit", "numSp" digits,
  "di_mc", "useSp"); "DragSp" is the panel's frame.

ui/dialog/libao/libao: the window "libao_loginUI" with
- the title clip "titileMc" (1 sign-in, 2 level prizes, 3 online prizes,
  4 VIP packs), the text line "textMc" ("textTf"), "CloseBtn";
- the tab strip "tabScrollMc" ("maskArea", "contentMc" with "tab_0".."tab_3"
  and the badges "red_sp_0".."red_sp_2", each with "numTf");
- the calendar "awardArea" ("maskArea", "content_mc" with 31 days
  "slot_0".."slot_30", five a row, rows 130 apart): a day has "bg" (3 frames:
  -, claimable, other), "di_mc" (quality frames), "slot" (the icon's "fit"),
  "eff" (the glow), "num_list" (3 frames, digits "num_0".."num_4"),
  "composeSp" ("text"), "doubleMc", "VIPmc" (frame v: VIP v) and the stamp
  "received_icon";
- the lists "onlinePanel" and "levelPanel" ("maskArea", "contentMc");
- the rows "Item_LevePrize" (with the go button "Btn") and
  "Item_OnlinePrize": "lvTf", "getBtn", the prize slots "icon_0".. (an item
  slot: "fit", "di_mc", "numTf") and "DragSp" (the row pitch)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VIP_OUT = os.path.join(ROOT, "resources/movies/ui/dialog/vip/vip/movie.json")
LIBAO_OUT = os.path.join(ROOT, "resources/movies/ui/dialog/libao/libao/movie.json")
CREAM = "#FFE9A8"


text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use


def digit_symbols(prefix, colour, size, w):
    """A digit clip (frame d + 1 shows d)."""
    return clip(prefix + "_digit", [[text("d", w, size + 6, str(d), size, colour, bold=True)] for d in range(10)])


def digits(symbol, name, n, step, x=0, y=0):
    """A block of n digit slots "num_0".. named `name`."""
    return sprite(name, [use(symbol, "num_%d" % i, x=i * step) for i in range(n)]), use(name, name, x=x, y=y)


def vip_word(size=26):
    return text(None, 56, size + 8, "VIP", size, "#FFD36A", bold=True)


def vip_symbols(k):
    out = [digit_symbols("__vip_big", "#FFD36A", 30, 22), digit_symbols("__vip_small", "#FFFFFF", 15, 11)]
    blocks = {}
    for name, sym, n, step in [("__vip_level", "__vip_big_digit", 2, 20), ("__vip_shown", "__vip_big_digit", 2, 20),
                               ("__vip_next", "__vip_big_digit", 2, 20), ("__vip_pack", "__vip_big_digit", 2, 20),
                               ("__vip_count", "__vip_small_digit", 5, 10)]:
        block, _ = digits(sym, name, n, step)
        out.append(block)
        blocks[name] = name

    # A privilege row: the label on the left, the text beside it.
    out.append(sprite("mc_VipAdvItem", [
        shape([kit.rrect(0, 2, 452, 28, 6, "#3A2A18", 0.85)]),
        shape([kit.circle(14, 16, 5, kit.GOLD)]),
        # The label column holds the longest label (ten characters).
        text("timeTf", 168, 24, "", 16, CREAM, align="left", bold=True, x=26, y=5),
        text("txtTf", 252, 24, "", 16, "#FFFFFF", align="left", x=198, y=5)]))

    # A pack prize: the icon in its slot, the count in small digits.
    out.append(clip("__vip_di", [[k.slot("frame", 64, quality=q)] for q in range(6)]))
    out.append(sprite("__vip_icon", [shape([kit.rect(4, 4, 56, 56, "#000000", 0.0)], "fit")]))
    out.append(sprite("__vip_use", [text("t", 40, 18, "", 12, "#FFFFFF")]))
    out.append(sprite("vipptequan_item", [
        k.slot("back", 64),
        use("__vip_di", "di_mc"),
        use("__vip_icon", "icon"),
        use("__vip_use", "useSp", x=4, y=4),
        shape([kit.rrect(14, 44, 48, 18, 4, "#000000", 0.55)]),
        use("__vip_count", "numSp", x=14, y=44)]))

    out.append(sprite("__vip_prizes", [
        use("vipptequan_item", "prize0", x=0, y=0), use("vipptequan_item", "prize1", x=100, y=0),
        use("vipptequan_item", "prize2", x=0, y=72)]))
    out.append(sprite("__vip_packpanel", [
        k.panel("bg", 370, 390, title="VIP礼包", tone="dark"),
        vip_word(22) | {"x": 120, "y": 54},
        use("__vip_pack", "num1Mc", x=176, y=52),
        text("packWord", 60, 30, "礼包", 22, CREAM, bold=True, x=216, y=56),
        use("__vip_prizes", "prizeList", x=103, y=94)]))

    out.append(sprite("__vip_flip", [k.button("prevBtn", "◀", 60, 36, color="#5A6A7A"),
                                     text("pageTf", 70, 30, "", 18, "#FFFFFF", x=66, y=5),
                                     k.button("nextBtn", "▶", 60, 36, color="#5A6A7A", x=142)]))
    # A deep amber fill, so that the white count over it reads (5:1).
    out.append(sprite("__vip_bar", [shape([kit.rrect(0, 0, 416, 18, 9, "#A85A14", line=kit.stroke("#F0A830", 1.5))])]))
    out.append(sprite("__vip_tip", [
        text("t1", 60, 24, "还需", 16, "#E8DCC0", align="left"),
        text("upTf", 90, 24, "", 16, "#7CF08A", align="left", bold=True, x=40),
        text("t2", 80, 24, "经验升至", 16, "#E8DCC0", align="left", x=124),
        vip_word(18) | {"x": 196, "y": -4},
        use("__vip_next", "next_num1Mc", x=238, y=-8)]))
    out.append(sprite("__vip_content", []))
    out.append(sprite("__vip_scroller", [
        shape([kit.rrect(0, 0, 460, 300, 8, "#000000", 0.0)], "maskArea"),
        use("__vip_content", "content_mc", x=4, y=4)]))

    panel = sprite("mc_VIPPanel", [
        k.panel("bg", 960, 580),
        shape([kit.rect(0, 0, 960, 580, "#000000", 0.0)], "DragSp"),
        k.title_plate("titlePlate", "VIP特权", w=240, x=360, y=-16),
        k.close_button("CloseBtn", x=900, y=12),
        # The player's level and progress.
        shape([kit.rrect(0, 0, 900, 96, 12, "#2B1E12", line=kit.stroke("#9C7A48", 2))], x=30, y=44),
        vip_word(30) | {"x": 50, "y": 66},
        use("__vip_level", "exp_num1Mc", x=112, y=62),
        shape([kit.rrect(0, 0, 420, 22, 11, "#1E140C", line=kit.stroke("#9C7A48", 2))], x=178, y=62),
        use("__vip_bar", "pgBarMc", x=180, y=64),
        text("pgBarTf", 416, 22, "", 15, "#FFFFFF", bold=True, x=180, y=62),
        use("__vip_tip", "nextVipTip", x=180, y=98),
        k.button("mallBtn", "充值", 150, 50, color=kit.ORANGE, x=750, y=66),
        # The level shown: its privileges and its pack.
        shape([kit.rrect(0, 0, 500, 390, 12, "#241A12", line=kit.stroke("#9C7A48", 2))], x=30, y=152),
        vip_word(24) | {"x": 52, "y": 160},
        use("__vip_shown", "tequan_num1Mc", x=108, y=158),
        text("tequanWord", 90, 30, "特权", 22, CREAM, bold=True, x=150, y=164),
        use("__vip_scroller", "scroller", x=50, y=202),
        use("__vip_flip", "flipPage", x=180, y=510),
        use("__vip_packpanel", "item_1", x=560, y=152),
        shape(kit.icon_items("gold", 28), x=584, y=488),
        text("priceWord", 60, 28, "价格", 18, CREAM, align="left", x=618, y=490),
        text("buymoneyTxt", 90, 28, "", 20, "#FFFFFF", align="left", bold=True, x=668, y=488),
        k.button("buyBtn", "购买", 150, 48, color=kit.GREEN, x=762, y=478),
        k.button("buyedBtn", "已购买", 150, 48, state="disabled", x=762, y=478)])
    return [panel] + out


TABS = ["每日签到", "在线奖励", "VIP礼包", "等级礼包"]
TITLES = ["每日签到", "等级礼包", "在线奖励", "VIP礼包"]
DAY, DAY_STEP, ROW_STEP = 116, 134, 130


def day_symbols(k):
    out = [digit_symbols("__libao_num", "#FFFFFF", 15, 11)]
    out.append(clip("__libao_bg", [[shape([kit.rrect(0, 0, DAY, DAY + 8, 10, c, line=kit.stroke(e, 2))])]
                                   for c, e in [("#3A2A18", "#9C7A48"), ("#5A3A10", "#FFD36A"),
                                                ("#2E2419", "#7A6040")]]))
    out.append(clip("__libao_di", [[k.slot("frame", 72, quality=q)] for q in range(6)]))
    out.append(sprite("__libao_icon", [shape([kit.rect(4, 4, 64, 64, "#000000", 0.0)], "fit")]))
    out.append(clip("__libao_eff", [[shape([kit.rrect(-4, -4, DAY + 8, DAY + 16, 12, None,
                                                      line=kit.stroke(c, 4))])] for c in ("#FFE070", "#FFB030")]))
    digits_row = [use("__libao_num_digit", "num_%d" % i, x=i * 10) for i in range(5)]
    out.append(clip("__libao_count", [digits_row, digits_row, digits_row]))
    out.append(sprite("__libao_compose", [shape([kit.rrect(0, 0, 40, 20, 4, "#000000", 0.6)]),
                                          text("text", 40, 20, "", 14, "#7CF08A", bold=True)]))
    out.append(sprite("__libao_double", [k.ribbon("mark", "双倍", w=52, h=22, size=13)]))
    out.append(clip("__libao_vip", [[shape([kit.rrect(0, 0, 48, 20, 6, "#7A2FA0")]),
                                     text("t", 48, 20, "VIP%d" % v, 13, "#FFE9A8", bold=True)] for v in range(1, 13)]))
    out.append(sprite("__libao_stamp", [shape([kit.rrect(0, 0, DAY, DAY + 8, 10, "#000000", 0.55)]),
                                        shape([kit.circle(DAY / 2, 54, 34, None, line=kit.stroke("#E04040", 4))]),
                                        text("t", DAY, 30, "已领取", 20, "#FF6060", bold=True, y=40)]))
    for i in range(31):
        out.append(sprite("__libao_day_%d" % i, [
            use("__libao_bg", "bg"),
            use("__libao_eff", "eff"),
            # The day's name sits left of the VIP mark in the top-right corner.
            text("dayTf", 62, 20, "第%d天" % (i + 1), 14, CREAM, align="left", bold=True, x=8, y=4),
            use("__libao_di", "di_mc", x=22, y=26),
            use("__libao_icon", "slot", x=22, y=26),
            use("__libao_count", "num_list", x=40, y=80),
            use("__libao_compose", "composeSp", x=52, y=28),
            use("__libao_double", "doubleMc", x=-6, y=DAY - 14),
            use("__libao_vip", "VIPmc", x=66, y=-6),
            use("__libao_stamp", "received_icon")]))
    return out


def row_symbols(k):
    out = [clip("__libao_q", [[k.slot("frame", 72, quality=q)] for q in range(6)])]
    out.append(sprite("__libao_stack", [use("__libao_num_digit", "rankT_%d" % i, x=i * 10) for i in range(5)]))
    out.append(sprite("__libao_slot", [
        shape(kit.slot_items(72), "back"),
        use("__libao_q", "di_mc", visible=False),
        shape([kit.rect(6, 6, 60, 60, "#000000", 0.0)], "fit"),
        text("numTf", 64, 20, "", 14, "#FFFFFF", align="right", bold=True, x=2, y=50),
        use("__libao_stack", "numSp", x=18, y=50)]))

    def row(name, slots, go):
        kids = [shape([kit.rrect(0, 0, 670, 100, 10, "#3A2A18", line=kit.stroke("#9C7A48", 2))]),
                shape([kit.rect(0, 0, 670, 106, "#000000", 0.0)], "DragSp"),
                text("lvTf", 150, 28, "", 16, CREAM, align="left", bold=True, x=14, y=36)]
        kids += [use("__libao_slot", "icon_%d" % i, x=170 + i * 66, y=20, scaleX=0.82, scaleY=0.82)
                 for i in range(slots)]
        kids.append(k.button("getBtn", "领取", 96, 46, color=kit.GREEN, x=566, y=27))
        if go:
            kids.append(k.button("Btn", "前往", 96, 46, color=kit.ORANGE, x=566, y=27))
        return sprite(name, kids)
    out.append(row("Item_LevePrize", 6, True))
    out.append(row("Item_OnlinePrize", 3, False))
    return out


def libao_symbols(k):
    out = day_symbols(k) + row_symbols(k)
    out.append(clip("__libao_title", [[k.title_plate("plate", t, w=240)] for t in TITLES]))
    out.append(sprite("__libao_text", [shape([kit.rrect(0, 0, 700, 34, 8, "#1E140C", 0.9)]),
                                       text("textTf", 680, 26, "", 17, "#FFFFFF", align="left", x=14, y=5)]))
    tabs = []
    for i, label in enumerate(TABS):
        out.append(clip("__libao_tab_%d" % i, [[k.tab("bg", label, 160, 56)], [k.tab("bg", label, 160, 56)],
                                               [k.tab("bgOn", label, 160, 56, on=True)]]))
        tabs.append(use("__libao_tab_%d" % i, "tab_%d" % i, y=i * 66))
    out.append(sprite("__libao_badge", [shape([kit.circle(13, 13, 13, "#E03030", line=kit.stroke("#FFFFFF", 2))]),
                                        text("numTf", 26, 22, "", 14, "#FFFFFF", bold=True, y=2)]))
    # Badges: sign-in on tab 0, level prizes on tab 3, online prizes on tab 1.
    for badge, tab in ((0, 0), (1, 3), (2, 1)):
        tabs.append(use("__libao_badge", "red_sp_%d" % badge, x=140, y=tab * 66 - 6))
    out.append(sprite("__libao_tabs", tabs))
    out.append(sprite("__libao_strip", [shape([kit.rrect(0, 0, 172, 420, 8, "#000000", 0.0)], "maskArea"),
                                        use("__libao_tabs", "contentMc", x=4, y=8)]))
    days = [use("__libao_day_%d" % i, "slot_%d" % i, x=(i % 5) * DAY_STEP + 6, y=(i // 5) * ROW_STEP + 10)
            for i in range(31)]
    out.append(sprite("__libao_days", days))
    out.append(sprite("__libao_award", [shape([kit.rrect(0, 0, 690, 400, 8, "#000000", 0.0)], "maskArea"),
                                        use("__libao_days", "content_mc")]))
    out.append(sprite("__libao_list", []))
    out.append(sprite("__libao_listpanel", [shape([kit.rrect(0, 0, 690, 420, 8, "#000000", 0.0)], "maskArea"),
                                            use("__libao_list", "contentMc", x=10, y=6)]))
    out.append(sprite("libao_loginUI", [
        k.panel("bg", 960, 580),
        shape([kit.rect(0, 0, 960, 580, "#000000", 0.0)], "DragSp"),
        use("__libao_title", "titileMc", x=360, y=-16),
        k.close_button("CloseBtn", x=900, y=12),
        shape([kit.rrect(0, 0, 188, 480, 10, "#241A12", line=kit.stroke("#9C7A48", 2))], x=24, y=60),
        use("__libao_strip", "tabScrollMc", x=32, y=72),
        shape([kit.rrect(0, 0, 714, 500, 10, "#241A12", line=kit.stroke("#9C7A48", 2))], x=222, y=52),
        use("__libao_text", "textMc", x=230, y=60),
        use("__libao_award", "awardArea", x=234, y=104),
        use("__libao_listpanel", "onlinePanel", x=234, y=104),
        use("__libao_listpanel", "levelPanel", x=234, y=104)]))
    return out


def main():
    k = kit.Kit()
    kit.write_movie(VIP_OUT, k.movie(vip_symbols(k)))
    k = kit.Kit()
    kit.write_movie(LIBAO_OUT, k.movie(libao_symbols(k)))


if __name__ == "__main__":
    main()
