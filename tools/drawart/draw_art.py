#!/usr/bin/env python3
"""Writes the sample art of the card-draw hall, packed by moviepack:

ui/dialog/claw/drawcard:
- "drawCardMc" (the hall, 1136 x 640): the draw buttons "FriendDrawBtn",
  "GoldBtn", "TenGoldBtn", "chargeBtn", "enterShopBtn", "tujianBtn",
  "CloseBtn"; the currency texts "goldTf", "friendTf"; the price tips
  "friendMoney" and "goldMoney" (frame 1 price, 2 free; "takeTxt", the gold
  tip "cdTxt" and on its price frame the currency clip "typeMc": 1 gold,
  2 ticket); the ten-draw price "takeTxt" with "typeMc"; the counter clip
  "leftTimesMc" (frame 1 with "numTf", frame 2 without).
- "SingleCardMc" (centred on its origin; frame 1 exp card, 2 fighter):
  "okBtn", "againBtn", "friendMoney", "goldMoney", "CardTypeMc" (frame n:
  n stars), "fitConMc" (the large picture), "CardName" (the name picture),
  "sugongfang" (the type: 1 攻, 2 防, 3 速, 4 经验).
- "TenGoldCard": "DragSp" (the backdrop), "cardMc" (the large card, frame 1
  exp, 2 fighter, with "fitConMc" and "CardTypeMc"), "cardType",
  "gongsufang", "CardName", ten slots "item0".."item9" ("di_mc" quality
  frames, "cardType" stars, "iconMc"), the marker "selMc" ("up", "down",
  "left", "right"), "okBtn", "againBtn", "takeTxt", "typeMc".
- "randomShop_ui": the hall's rotating shop, six tiles "shoptile_0".."_5"
  ("nameTf", "priceTf", "buyBtn", "soldOut_mc", "shopIcon_mc"),
  "refreshShopBtn", "soulTf", "timeTf", "CloseBtn"."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/claw/drawcard/movie.json")

CREAM = "#FFE9A8"
TYPES = [("攻", kit.RED), ("防", kit.BLUE), ("速", kit.GREEN), ("经验", kit.PURPLE)]


text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use


def star_row(n, size=26):
    return [kit.placement("shape", kit.star_items(size), x=i * (size + 4)) for i in range(n)]


def rays(cx, cy, r, colour, n=12, alpha=0.22):
    """Soft light rays round a centre: a glow behind what a draw gives."""
    out = [kit.circle(cx, cy, r * 0.55, colour, alpha * 1.4)]
    for i in range(n):
        a = i * 2 * math.pi / n
        b = a + math.pi / n * 0.55
        out.append(kit.path([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a)),
                             (cx + r * math.cos(b), cy + r * math.sin(b))], colour, alpha))
    return out


def ornate_card(w, h, colour):
    """A card back: a gold-rimmed face in the draw's colour, a lighter crown
    band, an inner gold line and gold studs at the corners."""
    deep = kit.shade(colour, -0.45)
    items = [kit.rrect(0, 0, w, h, 14, deep, line=kit.stroke(kit.GOLD, 3)),
             kit.rrect(8, 8, w - 16, h * 0.42, 10, kit.shade(colour, -0.15)),
             kit.rrect(10, 10, w - 20, h - 20, 10, None, line=kit.stroke(kit.shade(kit.GOLD, 0.2), 1.5, 0.8))]
    for x, y in [(14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)]:
        items.append(kit.path([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], kit.GOLD))
    items += rays(w / 2, h * 0.46, w * 0.46, "#FFF2B0", 12, 0.16)
    return items


def hall_backdrop(w, h):
    """The hall behind the draws: a lacquered wall, two pillars, hanging lanterns
    and a wooden floor."""
    items = [kit.rect(0, 0, w, h, "#3A1612"), kit.rect(0, 0, w, 110, "#2A0E0C"),
             kit.rect(0, h - 120, w, 120, "#4A2A16"), kit.rect(0, h - 124, w, 6, "#8A5A2C")]
    for i in range(12):
        items.append(kit.rect(i * w / 12, h - 118, 3, 118, "#3A2010", 0.8))
    for x in (24, w - 56):
        items += [kit.rect(x, 0, 32, h - 120, "#7A2A1C", line=kit.stroke("#2A0E0C", 2)),
                  kit.rect(x - 6, h - 140, 44, 20, "#5A3A1F")]
    for x in (210, 922):
        items += [kit.rect(x - 1, 0, 2, 34, "#2A1A0C"),
                  kit.ellipse(x - 16, 30, 32, 40, "#D8402C", line=kit.stroke("#8A1A10", 2)),
                  kit.rect(x - 8, 26, 16, 6, kit.GOLD), kit.rect(x - 8, 68, 16, 6, kit.GOLD),
                  kit.circle(x, 50, 22, "#FFB060", 0.18)]
    return items


def symbols(k):
    out = []
    # Currency icons (1 gold, 2 ticket), stars, types, quality frames.
    out.append(clip("__claw_money", [[shape(kit.icon_items("gold", 26))], [shape(kit.item_icon("token", 26))]]))
    out.append(clip("__claw_stars", [star_row(n) for n in range(1, 7)]))
    out.append(clip("__claw_type", [[dict(k.emblem(None, label, "info", r=30))] for label, _ in TYPES]))
    out.append(clip("__claw_di", [[k.slot("frame", 84, quality=q)] for q in range(6)]))
    heart = shape(kit.item_icon("friendpoint", 26))

    def tip(name, gold):
        price = [use("__claw_money", "typeMc", x=0, y=2)] if gold else [shape(kit.item_icon("friendpoint", 26))]
        free = [shape([kit.rrect(-4, 0, 160, 30, 8, "#1F5A28", line=kit.stroke("#7CF08A", 1.5))])]
        if gold:  # the free gold draw names itself; the friend draw writes its count
            free.append(text(None, 160, 28, "本次免费", 18, "#FFFFFF", bold=True, x=-4, y=1))
        common = [text("takeTxt", 120, 28, "", 18, CREAM, align="left", bold=True, x=32, y=2)]
        if gold:
            common.append(text("cdTxt", 200, 22, "", 15, "#A8F0A8", align="left", x=0, y=32))
        return clip(name, [price, free], common)

    out.append(tip("__claw_friendtip", False))
    out.append(tip("__claw_goldtip", True))
    out.append(clip("__claw_counter", [
        [text("pre", 120, 24, "再抽", 16, CREAM, align="right"),
         text("numTf", 40, 24, "", 18, "#FFD36A", bold=True, x=124),
         text("post", 160, 24, "次必得精英", 16, CREAM, align="left", x=168)],
        [text("done", 320, 24, "本次金币抽卡必得精英", 16, "#FFD36A", bold=True)]]))

    def column(x, title, colour, pic):
        return [shape([kit.rrect(0, 0, 300, 400, 16, "#20140E", 0.94, line=kit.stroke(colour, 3))], x=x, y=118),
                shape(kit.title_plate_items(220, 40), x=x + 40, y=128),
                text(None, 300, 34, title, 24, CREAM, bold=True, x=x, y=132),
                shape(ornate_card(180, 240, colour) + kit.moved(pic, 30, 60), x=x + 60, y=176)]

    hall = [k.panel("bg", 1136, 640, title=""),
            shape(hall_backdrop(1120, 624), x=8, y=8),
            k.title_plate("titlePlate", "名忍堂", w=240, x=448, y=8),
            k.currency_box("goldBox", "gold", "goldAmount", w=170, x=700, y=64, value=""),
            text("goldTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=738, y=68),
            shape([kit.rrect(0, 0, 170, 32, 16, "#1E140C", line=kit.stroke("#9C7A48", 2))], x=890, y=64),
            shape(kit.item_icon("friendpoint", 26), x=896, y=67),
            text("friendTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=928, y=68)]
    # Each draw shows what it is paid with or gives: friendship (two friends),
    # gold (a shining ingot) and ten at once (a gilded chest spilling light).
    friend_pic = kit.pictogram_items("friends", 120)
    gold_pic = (rays(60, 60, 64, "#FFE070", 12, 0.25) + kit.moved(kit.icon_items("gold", 112), 4, 10) +
                [kit.path([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], "#FFF6C0")
                 for x, y in [(10, 18), (108, 26), (92, 100), (20, 96)]])
    chest_pic = (rays(60, 56, 70, "#FFE070", 14, 0.3) + kit.icon_items("chest", 120, "#B0502C") +
                 [kit.rect(8, 56, 104, 6, kit.GOLD), kit.rect(56, 40, 8, 70, kit.GOLD)] +
                 [kit.path([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], "#FFF6C0")
                  for x, y in [(14, 14), (104, 20), (96, 4), (24, 0)]])
    hall += column(60, "友情抽卡", kit.GREEN, friend_pic)
    hall += column(418, "金币抽卡", kit.ORANGE, gold_pic)
    hall += column(776, "十连抽", kit.PURPLE, chest_pic)
    hall += [use("__claw_friendtip", "friendMoney", x=130, y=432),
             use("__claw_goldtip", "goldMoney", x=488, y=408),
             use("__claw_money", "typeMc", x=846, y=434),
             text("takeTxt", 120, 28, "", 18, CREAM, align="left", bold=True, x=878, y=434),
             k.button("FriendDrawBtn", "抽一次", 200, 56, color=kit.GREEN, x=110, y=470),
             k.button("GoldBtn", "抽一次", 200, 56, color=kit.ORANGE, x=468, y=470),
             k.button("TenGoldBtn", "抽十次", 200, 56, color=kit.PURPLE, x=826, y=470),
             use("__claw_counter", "leftTimesMc", x=408, y=84),
             k.entry_button("chargeBtn", "充值", "gift", x=20, y=560),
             k.entry_button("tujianBtn", "图鉴", "bag", x=116, y=560),
             k.entry_button("enterShopBtn", "商店", "mall", x=1040, y=560),
             k.close_button("CloseBtn", x=1076, y=14)]
    out.append(sprite("drawCardMc", hall))

    # The single-draw result, centred on its origin.
    w, h = 420, 560
    card_back = [k.panel("bg", w, h, title="获得忍者", x=-w / 2, y=-h / 2),
                 shape([kit.rrect(-130, -200, 260, 300, 14, "#1A1410", line=kit.stroke(kit.GOLD, 3))])]
    card_common = [use("__claw_stars", "CardTypeMc", x=-88, y=110),
                   sprite_placement("fitConMc", -120, -190, 240, 280),
                   sprite_placement("CardName", -100, 52, 200, 40),
                   use("__claw_type", "sugongfang", x=90, y=-190),
                   use("__claw_friendtip", "friendMoney", x=-80, y=160),
                   use("__claw_goldtip", "goldMoney", x=-80, y=156),
                   k.button("okBtn", "确定", 150, 50, color=kit.BLUE, x=-180, y=220),
                   k.button("againBtn", "再抽一次", 150, 50, color=kit.ORANGE, x=30, y=220)]
    fighter_face = [shape(kit.moved(kit.icon_items("card", 180), -90, -150))]
    exp_face = [shape(kit.moved(ornate_card(220, 260, kit.PURPLE), -110, -180) +
                      kit.moved(kit.item_icon("expcard", 150), -75, -140))]
    out.append(clip("SingleCardMc", [card_back + exp_face, card_back + fighter_face], card_common))

    # The ten-draw result.
    big = clip("__claw_bigcard", [
        [shape(ornate_card(300, 400, kit.PURPLE) + kit.moved(kit.item_icon("expcard", 180), 60, 70))],
        [shape(ornate_card(300, 400, "#8A5A2C"))]],
        [sprite_placement("fitConMc", 20, 20, 260, 320), use("__claw_stars", "CardTypeMc", x=60, y=350)])
    out.append(big)
    out.append(sprite("__claw_slot", [use("__claw_di", "di_mc"), sprite_placement("iconMc", 6, 6, 72, 72),
                                      use("__claw_stars", "cardType", x=4, y=62, scaleX=0.5, scaleY=0.5)]))
    arrow = [kit.path([(0, 0), (14, 0), (7, 10)], "#FFE14A", line=kit.stroke("#8A5A08", 1.5))]
    out.append(clip("__claw_sel", [[
        shape(arrow, "up", x=35, y=-14), shape(kit.moved(arrow, 0, 0), "down", x=49, y=98, rotation=180),
        shape(arrow, "left", x=-14, y=49, rotation=-90), shape(arrow, "right", x=98, y=35, rotation=90)]]))
    ten = [k.panel("DragSp", 1136, 640, title=""),
           shape(hall_backdrop(1120, 624), x=8, y=8),
           k.title_plate("titlePlate", "十连抽结果", w=260, x=438, y=8),
           use("__claw_bigcard", "cardMc", x=60, y=96),
           # The first entry's stars show on its large card; this row stays hidden.
           use("__claw_stars", "cardType", x=96, y=510, visible=False),
           use("__claw_type", "gongsufang", x=300, y=80),
           # The name picture stands on the large card, between its picture and its stars.
           sprite_placement("CardName", 80, 392, 260, 40)]
    for i in range(10):
        ten.append(use("__claw_slot", "item%d" % i, x=420 + (i % 5) * 130, y=130 + (i // 5) * 150))
    ten += [use("__claw_sel", "selMc", x=420, y=130),
            use("__claw_money", "typeMc", x=700, y=480),
            text("takeTxt", 120, 28, "", 18, CREAM, align="left", bold=True, x=732, y=480),
            k.button("okBtn", "确定", 170, 54, color=kit.BLUE, x=480, y=530),
            k.button("againBtn", "再抽十次", 170, 54, color=kit.PURPLE, x=700, y=530)]
    out.append(clip("TenGoldCard", [ten]))

    # The rotating shop.
    out.append(sprite("__claw_soldout", [shape([kit.rrect(0, 0, 120, 40, 8, "#5A5A5A", 0.95,
                                                          line=kit.stroke("#D8D8D8", 2))]),
                                         text("label", 120, 30, "已售罄", 18, "#FFFFFF", bold=True, y=6)]))
    out.append(sprite("__claw_tile", [
        k.slab("bg", 220, 190, "#6B4F2A"),
        text("nameTf", 200, 24, "", 17, CREAM, bold=True, x=10, y=8),
        use("__claw_shopicon", "shopIcon_mc", x=14, y=40),
        shape(kit.icon_items("soul", 24), x=110, y=58),
        text("priceTf", 80, 26, "", 18, "#FFFFFF", align="left", bold=True, x=138, y=58),
        k.button("buyBtn", "购买", 120, 40, x=50, y=140),
        use("__claw_soldout", "soldOut_mc", x=50, y=140)]))
    out.append(sprite("__claw_shopicon", [use("__claw_di", "di_mc"), shape([kit.rect(0, 0, 72, 72, "#000000", 0.0)], "fit",
                                                                             x=6, y=6)]))
    shop = [k.panel("bg", 760, 560, title="神秘商店"),
            shape([kit.rrect(0, 0, 170, 32, 16, "#1E140C", line=kit.stroke("#9C7A48", 2))], x=30, y=60),
            shape(kit.icon_items("soul", 26), x=36, y=63),
            text("soulTf", 120, 26, "", 17, "#FFFFFF", align="left", bold=True, x=68, y=64),
            text("timeLabel", 120, 26, "刷新倒计时", 16, CREAM, align="right", x=420, y=64),
            text("timeTf", 110, 26, "", 17, "#A8F0A8", align="left", bold=True, x=548, y=64),
            k.close_button("CloseBtn", x=700, y=0)]
    for i in range(6):
        shop.append(use("__claw_tile", "shoptile_%d" % i, x=30 + (i % 3) * 236, y=104 + (i // 3) * 204))
    shop.append(k.button("refreshShopBtn", "刷新", 160, 46, color=kit.ORANGE, x=300, y=506))
    out.append(sprite("randomShop_ui", shop))
    return out + [sprite(key, [shape([kit.rect(0, 0, w, h, "#000000", 0.0)], "fit")]) for key, (w, h) in HOLDERS.items()]


HOLDERS = {}


def sprite_placement(name, x, y, w, h):
    """An empty container for a picture loaded at run time, sized by a clear box."""
    key = "__claw_holder_%dx%d" % (w, h)
    HOLDERS[key] = (w, h)
    return use(key, name, x=x, y=y)


def main():
    k = kit.Kit()
    movie = k.movie(symbols(k))
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
