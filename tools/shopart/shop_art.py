#!/usr/bin/env python3
"""Writes the sample art of the shop, packed by moviepack:

ui/dialog/shangcheng/shoppingmall: the panel "shangcheng_mc_mallPanel" with
- the tab strip "tablist" (clips "tab_0".."tab_4": frames 1-2 off, 3 on);
- "scroller_mc" with six tiles of each kind: "item_N" (recharge packages),
  "propItem_N" (props) and "vipItem_N" (VIP packs), and the redeem panel
  "redeemCode_mc" ("codeTf", "comfirmBtn");
- the page flipper "flipPage" ("prevBtn", "pageTf", "nextBtn");
- the coins and gold "moneyTf" and "goldTf" over their currency boxes;
- the VIP side panel "vipmc" ("ignoreAllBtn", "prizeList", the digit blocks
  "curVipMc", "nextvip" > "nextVipMc", "curVipMcPrize" with "rankT_0"/"rankT_1",
  "expTf", "nextvip" > "rechargeNum", the bar "expbarMc");
- the side panel's prize entry "vipprizeitem" ("icon", "numSp", "di_mc").

A tile's "iconMc" is the holder of the goods' picture from the icon archive
(its "fit" box gives the picture's place and size), "di_mc" the quality frames (frame = quality frame 1..6),
"moneyMc" the currency (1 gold, 2 coins, 3 yuan, 4 other: the recharge
packages' dollars) and "sign" the corner mark (1 hot, 2 first purchase,
3 limited, 4 none)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/shangcheng/shoppingmall/movie.json")

CREAM = "#FFE9A8"
TILE_W, TILE_H = 196, 178


text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use


def symbols(k):
    out = []
    # Tabs: off on frames 1 and 2, on at frame 3.
    labels = ["充值", "道具", "VIP礼包", "兑换码", "网页充值"]
    tabs = []
    for i, label in enumerate(labels):
        out.append(clip("__mall_tab_%d" % i, [[k.tab("bg", label, 118, 44)], [k.tab("bg", label, 118, 44)],
                                              [k.tab("bgOn", label, 118, 44, on=True)]]))
        tabs.append(use("__mall_tab_%d" % i, "tab_%d" % i, x=i * 126))
    out.append(sprite("__mall_tabs", tabs))

    # The picture holder, quality frames, currencies and corner marks.
    out.append(sprite("__mall_icon", [shape([kit.rect(0, 0, 72, 72, "#000000", 0.0)], "fit", x=4, y=4)]))
    out.append(clip("__mall_di", [[k.slot("frame", 80, quality=q)] for q in range(6)]))
    money = [[shape(kit.icon_items("gold", 24))], [shape(kit.icon_items("coin", 24))],
             [text("rmb", 24, 24, "¥", 20, "#FFD36A", bold=True)], [text("usd", 24, 24, "$", 20, "#7CF08A", bold=True)]]
    out.append(clip("__mall_money", money))
    marks = [[k.ribbon("mark", "热卖", w=60, h=22, size=14)], [k.ribbon("mark", "首充", w=60, h=22, color=kit.GREEN,
                                                                     size=14)],
             [k.ribbon("mark", "限购", w=60, h=22, color=kit.PURPLE, size=14)], []]
    out.append(clip("__mall_sign", marks))
    out.append(sprite("__mall_num", [shape([kit.rrect(0, 0, 40, 20, 4, "#000000", 0.62)]),
                                     text("text", 38, 20, "", 14, "#FFFFFF", align="right", bold=True)]))

    def tile(name, extra, charge=False):
        kids = [k.slab("bg", TILE_W, TILE_H, "#6B4F2A"),
                text("titleTf", TILE_W - 16, 24, "", 17, CREAM, bold=True, x=8, y=10),
                use("__mall_di", "di_mc", x=12, y=38),
                use("__mall_icon", "iconMc", x=12, y=38),
                use("__mall_num", "numSp", x=50, y=96),
                use("__mall_money", "moneyMc", x=104, y=50),
                text("priceTf", 64, 24, "", 18, "#FFFFFF", align="left", bold=True, x=130, y=50),
                text("zhekouOrFanliTf", 92, 22, "", 15, "#FFC070", align="left", x=100, y=82),
                k.button("btnMc", "购买", 110, 38, x=(TILE_W - 110) / 2, y=130),
                use("__mall_sign", "sign", x=TILE_W - 60, y=-14)]
        if charge:
            kids.append(text("monthCardiTf", 92, 40, "", 14, "#A8F0A8", align="left", x=100, y=104))
        return sprite(name, kids + extra)

    out.append(tile("__mall_prop", []))
    out.append(tile("__mall_charge", [], charge=True))
    out.append(sprite("__mall_lockbg", [shape([kit.rrect(0, 0, 92, 26, 6, "#3A1E12", 0.9)])]))
    out.append(sprite("__mall_lim", [shape([kit.rrect(0, 0, 84, 22, 6, "#1E2A3A", 0.9)]),
                                     text("limLabel", 40, 22, "限购", 14, "#C8D8F0", x=2)]))
    out.append(sprite("__mall_soldout", [shape([kit.rrect(0, 0, 110, 38, 8, "#5A5A5A", 0.95,
                                                          line=kit.stroke("#D8D8D8", 2))]),
                                         text("label", 110, 30, "已售罄", 18, "#FFFFFF", bold=True, y=6)]))
    out.append(tile("__mall_vippack", [
        use("__mall_lockbg", "vipDiMc", x=100, y=104),
        text("vipText", 92, 26, "", 14, "#FFB0A0", x=100, y=106),
        use("__mall_lim", "limMc", x=100, y=104),
        text("limCountTxt", 44, 22, "", 14, "#FFFFFF", align="left", x=140, y=104),
        use("__mall_soldout", "SoldOut", x=(TILE_W - 110) / 2, y=130)]))

    # The redeem panel.
    out.append(sprite("__mall_redeem", [
        k.panel("bg", 600, 330, title="兑换码", tone="light"),
        text("hint", 520, 24, "输入礼包兑换码（字母与数字，至多12位）", 17, kit.INK, x=40, y=86),
        shape([kit.rrect(0, 0, 400, 46, 8, "#FFFFFF", line=kit.stroke("#9C7A48", 2))], x=100, y=130),
        text("codeTf", 380, 36, "", 22, kit.INK, align="left", x=110, y=136),
        k.button("comfirmBtn", "兑换", 150, 50, x=225, y=220)]))

    scroller = []
    for i in range(6):
        x, y = 8 + (i % 3) * (TILE_W + 12), 4 + (i // 3) * (TILE_H + 10)
        scroller.append(use("__mall_charge", "item_%d" % i, x=x, y=y))
        scroller.append(use("__mall_prop", "propItem_%d" % i, x=x, y=y))
        scroller.append(use("__mall_vippack", "vipItem_%d" % i, x=x, y=y))
    scroller.append(use("__mall_redeem", "redeemCode_mc", x=8, y=20))
    out.append(sprite("__mall_scroller", scroller))

    out.append(sprite("__mall_flip", [k.button("prevBtn", "◀", 60, 36, color="#5A6A7A"),
                                      text("pageTf", 70, 30, "", 18, "#FFFFFF", x=66, y=5),
                                      k.button("nextBtn", "▶", 60, 36, color="#5A6A7A", x=142)]))

    # Digits: frame d + 1 shows d.
    out.append(clip("__mall_digit", [[text("d", 22, 32, str(d), 28, "#FFD36A", bold=True)] for d in range(10)]))
    out.append(sprite("__mall_rank", [use("__mall_digit", "rankT_0"), use("__mall_digit", "rankT_1", x=20)]))
    out.append(sprite("__mall_vipword", [text("vip", 54, 32, "VIP", 24, "#FFD36A", bold=True)]))

    out.append(sprite("vipprizeitem", [use("__mall_di", "di_mc", scaleX=0.75, scaleY=0.75),
                                       use("__mall_icon", "icon", scaleX=0.75, scaleY=0.75),
                                       use("__mall_num", "numSp", x=18, y=40)]))
    out.append(sprite("__mall_prizes", [
        shape([kit.rrect(0, 0, 222, 160, 8, "#2B2218")], "maskArea"),
        shape([kit.rrect(0, 0, 6, 160, 3, "#9C7A48")], "scrollbar", x=224),
        use("vipprizeitem", "prize0", x=8, y=8), use("vipprizeitem", "prize1", x=80, y=8),
        use("vipprizeitem", "prize2", x=8, y=80)]))
    out.append(sprite("__mall_bar", [shape([kit.rrect(0, 0, 210, 16, 8, "#F0A830")])]))
    out.append(sprite("__mall_next", [
        text("nextLabel", 90, 24, "再充值", 16, "#E8DCC0", align="left"),
        text("rechargeNum", 70, 24, "", 16, "#7CF08A", align="left", bold=True, x=62),
        text("nextLabel2", 60, 24, "元宝成为", 16, "#E8DCC0", align="left", x=128),
        use("__mall_vipword", "vipLabel", x=60, y=26),
        use("__mall_rank", "nextVipMc", x=108, y=26)]))
    vip = sprite("__mall_vip", [
        k.panel("bg", 250, 486, title="VIP特权"),
        use("__mall_vipword", "curLabel", x=20, y=64),
        use("__mall_rank", "curVipMc", x=70, y=64),
        text("expTf", 110, 24, "", 16, "#FFFFFF", align="right", x=120, y=70),
        shape([kit.rrect(0, 0, 214, 20, 10, "#1E140C", line=kit.stroke("#9C7A48", 2))], x=18, y=104),
        use("__mall_bar", "expbarMc", x=20, y=106),
        use("__mall_next", "nextvip", x=20, y=134),
        text("packLabel", 120, 28, "礼包预览", 18, kit.GOLD, bold=True, x=20, y=200),
        use("__mall_vipword", "packVip", x=134, y=198),
        use("__mall_rank", "curVipMcPrize", x=184, y=198),
        use("__mall_prizes", "prizeList", x=10, y=236),
        k.button("ignoreAllBtn", "查看特权", 170, 46, color=kit.ORANGE, x=40, y=418)])
    out.append(vip)

    panel = sprite("shangcheng_mc_mallPanel", [
        k.panel("bg", 960, 580),
        k.title_plate("titlePlate", "商城", w=220, x=370, y=-16),
        k.currency_box("coinBox", "coin", "coinAmount", w=170, x=30, y=20, value=""),
        text("moneyTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=68, y=24),
        k.currency_box("goldBox", "gold", "goldAmount", w=170, x=214, y=20, value=""),
        text("goldTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=252, y=24),
        k.close_button("CloseBtn", x=900, y=12),
        use("__mall_tabs", "tablist", x=30, y=64),
        shape([kit.rrect(0, 0, 640, 404, 10, "#241A12", line=kit.stroke("#9C7A48", 2))], x=22, y=112),
        use("__mall_scroller", "scroller_mc", x=24, y=118),
        use("__mall_flip", "flipPage", x=272, y=524),
        use("__mall_vip", "vipmc", x=684, y=64)])
    return [panel] + out


def main():
    k = kit.Kit()
    movie = k.movie(symbols(k))
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
