#!/usr/bin/env python3
"""Writes the sample art of the arena and of the leaderboards, packed by moviepack.

ui/dialog/arena/Arena:
- "Arena_mc_Main": the own standing ("rankNum" digits, "zhanli", "paimingTf",
  "chenghaoTf", "winTf", "shengchangTf", "shenglvTf"), the attempts box "infoMc"
  ("leftTimesTf", "phBtn"), the cooldown box "resetMc" ("resetTime", "goldTf")
  with "resetBtn", "refreshBtn" and "refreshGoldBtn", the opponents "item0-2"
  ("iconMc", "nameTf", "rankTf", "lvTf", "levelTf"), the lineup "zhen0-2"
  ("cardicon", "nameTf", "cardType", "useSp", "strengthenSp", "numSp", "di_mc"),
  the buttons ("zhenweiBtn", "skillBtn", "reportBtn", "billBoardBtn", "detailBtn",
  "rpPrizeBtn", "rankPrizeBtn", "CloseBtn", "QuestionBtn") and the hidden panels
  "prizePanel", "titlePanel" and "reportPanel";
- "Arena_item_reportItem" (a report row), "rankaward_tile" (a prize tier row),
  "mc_arenamall" (the exchange shop with six tiles), "chenghao_effect",
  "chenghao_effect_1", "chenghao_effect_2" (the title glows).
ui/dialog/billboard/billboard: "billboard_ui" with the tabs, ten rows and the
own place, and the bag's popup of another player's team "Hire_FriendTips".
The title pictures icon/chenghao/chenghao<level>.png that the title panel
loads into "picMc" (88 x 88) carry the realm's name, which needs a text
layout: tools/arenaart/titleart.cpp writes them."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bagart"))
import make_bag_art as bag  # noqa: E402


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ARENA = os.path.join(ROOT, "resources/movies/ui/dialog/arena/Arena/movie.json")
BOARD = os.path.join(ROOT, "resources/movies/ui/dialog/billboard/billboard/movie.json")
TITLE_SIZE = 88
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"


text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use


def box(w, h, fill="#241A12", alpha=1.0, line="#9C7A48", r=10):
    return shape([kit.rrect(0, 0, w, h, r, fill, alpha, line=kit.stroke(line, 2))])


def digits(out, prefix, n, size=28, colour="#FFD36A"):
    """A digit clip (frame d + 1 shows d) and a row of n of them."""
    out.append(clip(prefix + "_digit", [[text("d", size * 0.8, size + 4, str(d), size, colour, bold=True)]
                                         for d in range(10)]))
    out.append(sprite(prefix + "_digits", [use(prefix + "_digit", "rankT_%d" % i, x=i * size * 0.72)
                                           for i in range(n)]))


def arena_symbols(k):
    out = []
    digits(out, "__arena", 5, 34)
    digits(out, "__arena_small", 3, 18, "#FFFFFF")

    # An opponent card: head, name, rank, power and level.
    sils = ["blade", "mage", "lancer"]
    for i, sil in enumerate(sils):
        out.append(sprite("__arena_face_%d" % i, [k.head("face", 96, sil=sil)]))
    card = [k.slab("bg", 230, 250, "#6B4F2A"),
            shape([kit.rrect(0, 0, 206, 40, 8, "#F4E2B8")], x=12, y=150),
            shape([kit.rrect(0, 0, 206, 30, 8, "#F4E2B8")], x=12, y=196),
            text("nameTf", 206, 26, "", 19, CREAM, bold=True, x=12, y=118),
            text("rankTf", 206, 26, "", 17, BROWN, html=True, x=12, y=156),
            text("lvTf", 206, 24, "", 16, BROWN, html=True, x=12, y=199),
            shape([kit.rrect(0, 0, 40, 24, 8, "#2A1A0C", 0.85)], x=172, y=14),
            text("levelTf", 40, 24, "", 15, "#FFFFFF", bold=True, x=172, y=16)]
    for i in range(3):
        out.append(sprite("__arena_card_%d" % i, card[:1] + [use("__arena_face_%d" % i, "face", x=67, y=14),
                                                             kit.placement("symbol", "__arena_holder", "iconMc",
                                                                           x=67, y=14)] + card[1:]))
    out.append(sprite("__arena_holder", []))
    # The lineup's head holder: the loaded card face fills its clear box "fit", over the drawn head.
    for size in (76,):
        out.append(sprite("__arena_head_%d" % size, [shape([kit.rect(0, 0, size, size, "#000000", 0.0)], "fit")]))

    # A lineup tab: the card's head and its marks, or the empty slot's text.
    out.append(clip("__arena_star", [[text("s", 90, 18, "★" * n, 14, "#FFD36A")] for n in range(1, 7)]))
    out.append(clip("__arena_di", [[k.slot("frame", 84, quality=q)] for q in range(6)]))
    out.append(sprite("__arena_lv", [text("t", 60, 18, "", 13, "#FFFFFF", bold=True)]))
    for i, sil in enumerate(["scout", "brute", "mage"]):
        out.append(sprite("__arena_zhen_%d" % i, [
            use("__arena_di", "di_mc"),
            k.head("head", 76, sil=sil, x=4, y=4),
            use("__arena_head_76", "cardicon", x=4, y=4),
            use("__arena_star", "cardType", x=-3, y=64),
            use("__arena_lv", "useSp", x=2, y=2),
            use("__arena_small_digits", "strengthenSp", x=58, y=2),
            use("__arena_holder", "numSp"),
            text("nameTf", 84, 40, "未开启", 15, "#C8B890", y=22)]))

    # The report row.
    out.append(clip("__arena_outcome", [[k.ribbon("won", "胜", w=56, h=34, color=kit.RED, size=18)],
                                        [k.ribbon("lost", "败", w=56, h=34, color="#5A6A7A", size=18)]]))
    out.append(sprite("Arena_item_reportItem", [
        k.slab("bg", 700, 76, "#F4E2B8"),
        use("__arena_outcome", "icomMc", x=14, y=20),
        # The texts start clear of the outcome ribbon's right tail.
        text("infoTf", 390, 28, "", 17, BROWN, align="left", html=True, x=104, y=12),
        text("timeTf", 300, 22, "", 15, "#7A5A3A", align="left", x=104, y=44),
        k.button("viewBtn", "回放", 90, 40, color=kit.BLUE, x=500, y=18),
        k.button("revengeBtn", "复仇", 90, 40, color=kit.RED, x=598, y=18)]))

    # The prize tier row and the current prize's reward row (the world boss's
    # reward row: icon slots "slot_0-3" that take a 64 x 64 icon, counts "nameTf_0-3",
    # quality frames "di_0-3": frame n + 1 for quality n).
    out.append(sprite("__arena_award_slot", []))
    out.append(clip("__arena_award_di", [[k.slot("frame", 56, quality=q)] for q in range(6)]))

    def award_slots(x0):
        kids = []
        for j in range(4):
            x = x0 + j * 100
            kids += [k.slot(None, 56, x=x, y=9), use("__arena_award_di", "di_%d" % j, x=x, y=9),
                     use("__arena_award_slot", "slot_%d" % j, x=x + 2, y=11, scaleX=0.8, scaleY=0.8),
                     text("nameTf_%d" % j, 60, 18, "", 13, "#FFFFFF", align="right", bold=True, x=x - 4, y=49)]
        return kids

    tile = [k.slab("bg", 620, 74, "#6B4F2A"),
            text("nameTf", 170, 30, "", 17, CREAM, align="left", html=True, bold=True, x=14, y=22)]
    out.append(sprite("rankaward_tile", tile + award_slots(200)))
    out.append(sprite("__arena_cur_awards", [text("nameTf", 10, 10, "", 12, CREAM)] + award_slots(0)))
    out.append(sprite("__arena_maxrank", [text("nameTf", 200, 30, "", 18, CREAM, align="left", x=0, y=2),
                                          use("__arena_digits", "digits", x=206)]))
    out.append(sprite("__arena_holder_box", []))
    out.append(sprite("__arena_prize_content", [
        text("contentTf", 620, 30, "", 18, CREAM, align="left", html=True),
        use("__arena_cur_awards", "rank_mc", y=34),
        use("__arena_maxrank", "maxrank_mc", y=104),
        text("contentTf2", 620, 52, "", 16, "#E8DCC0", align="left", html=True, y=146),
        use("__arena_holder_box", "paimingMc", y=200),
        text("shenglueTf0", 620, 24, "……", 18, CREAM, y=250),
        text("contentTf3", 620, 52, "", 16, "#E8DCC0", align="left", html=True, y=280),
        sprite_inline("dabiaoMc", [text("shenglueTf1", 620, 24, "……", 18, CREAM)])]))
    out.append(sprite("__arena_prize_scroller", [
        shape([kit.rrect(0, 0, 640, 400, 8, "#2B2218")], "maskArea"),
        use("__arena_prize_content", "content_mc", x=10, y=6)]))
    prize = sprite("__arena_prize_panel", [
        k.panel("bg", 700, 500, title="每日奖励"),
        use("__arena_prize_scroller", "scroller", x=30, y=70),
        k.close_button("CloseBtn", x=644, y=10)])
    out.append(prize)

    # The title panel: the current and the next realm with their pictures.
    # A deep amber fill, so that the white count over it reads (5:1).
    out.append(sprite("__arena_pg", [shape([kit.rrect(0, 0, 400, 20, 10, "#A85A14", line=kit.stroke("#F0A830", 1.5))])]))
    # The realm's title picture (icon/chenghao, 88 x 88) in its slot, the glow centred on it.
    half = TITLE_SIZE // 2
    out.append(sprite("__arena_title_pic", [
        shape([kit.circle(half, half + 3, half + 4, "#120C08"),
               kit.circle(half, half, half + 4, "#2B2218", line=kit.stroke(kit.GOLD, 2))], "slot"),
        use("__arena_holder", "picMc"),
        use("__arena_holder", "jingjieMC", x=half, y=half)]))
    attr = [text("label%d" % j, 110, 24, "", 16, "#E8DCC0", align="left", y=j * 30) for j in range(3)]
    attr += [text("value%d" % j, 160, 24, "", 16, "#7CF08A", align="left", x=110, y=j * 30) for j in range(3)]
    attr.append(text("deductTf", 270, 24, "", 15, "#FFFF00", align="left", html=True, y=96))
    out.append(sprite("__arena_attr", attr))
    out.append(sprite("__arena_title_panel", [
        k.panel("bg", 700, 470, title="境界称号"),
        use("__arena_title_pic", "ChenghaoName", x=170, y=112),
        use("__arena_title_pic", "nextChenghaoName", x=520, y=112),
        text("curLabel", 200, 24, "当前境界", 17, kit.GOLD, bold=True, x=70, y=200),
        text("nextTf", 200, 24, "下一境界", 17, kit.GOLD, bold=True, x=420, y=200),
        use("__arena_attr", "attr1Mc", x=50, y=232),
        use("__arena_attr", "attr2Mc", x=400, y=232),
        text("maxTf", 280, 60, "", 17, CREAM, x=380, y=240),
        shape([kit.rrect(0, 0, 404, 24, 12, "#1E140C", line=kit.stroke("#9C7A48", 2))], x=148, y=356),
        use("__arena_pg", "pgMc", x=150, y=358),
        text("pgTf", 404, 24, "", 15, "#FFFFFF", bold=True, x=148, y=358),
        text("reqRpTf", 600, 28, "", 16, CREAM, html=True, x=50, y=396),
        k.close_button("CloseBtn", x=644, y=10)]))

    # The report panel.
    out.append(sprite("__arena_report_scroller", [
        shape([kit.rrect(0, 0, 720, 380, 8, "#2B2218")], "maskArea"),
        sprite_inline("content_mc", [], x=10, y=6)]))
    out.append(sprite("__arena_report_panel", [
        k.panel("bg", 760, 480, title="战报"),
        use("__arena_report_scroller", "scroller", x=20, y=70),
        k.close_button("CloseBtn", x=704, y=10)]))

    # The boxes of the main screen.
    out.append(sprite("__arena_info", [box(250, 56, "#2B2218", 0.92),
                                       text("label", 90, 24, "挑战次数", 16, "#E8DCC0", x=8, y=16),
                                       text("leftTimesTf", 70, 26, "", 18, "#7CF08A", bold=True, x=96, y=15),
                                       k.small_button("phBtn", "购买", w=70, h=36, x=172, y=10)]))
    out.append(sprite("__arena_reset", [box(250, 56, "#2B2218", 0.92),
                                        text("label", 70, 24, "冷却", 16, "#E8DCC0", x=6, y=16),
                                        text("resetTime", 70, 26, "", 18, "#FF9A6A", bold=True, x=64, y=15),
                                        shape(kit.icon_items("gold", 22), x=138, y=17),
                                        text("goldTf", 40, 24, "", 16, "#FFD36A", bold=True, align="left",
                                             x=162, y=16)]))
    out.append(sprite("__arena_stand", [box(300, 210, "#2B2218", 0.92),
                                        text("myRank", 100, 26, "我的排名", 17, kit.GOLD, bold=True, x=10, y=12),
                                        use("__arena_digits", "rankNum", x=120, y=6),
                                        text("zhanli", 90, 24, "", 16, "#E8DCC0", align="left", x=14, y=56),
                                        # The power's place comes in the design's dark red: on a light plate.
                                        shape([kit.rrect(90, 54, 120, 28, 8, kit.PARCHMENT,
                                                         line=kit.stroke("#9C7A48", 1.5))]),
                                        text("paimingTf", 110, 24, "|param1|", 16, "#3D1F0C", align="left",
                                             html=True, x=98, y=57),
                                        text("chenghaoTf", 280, 24, "", 16, "#FFFFFF", align="left", x=14, y=88),
                                        text("winLabel", 80, 24, "连胜", 16, "#E8DCC0", align="left", x=14,
                                             y=120),
                                        text("winTf", 120, 24, "", 16, "#7CF08A", align="left", x=96, y=120),
                                        text("recLabel", 80, 24, "胜场", 16, "#E8DCC0", align="left", x=14, y=152),
                                        text("shengchangTf", 80, 24, "", 16, "#FFFFFF", align="left", x=96,
                                             y=152),
                                        text("rateLabel", 60, 24, "胜率", 16, "#E8DCC0", align="left", x=176,
                                             y=152),
                                        text("shenglvTf", 60, 24, "", 16, "#FFFFFF", align="left", x=230, y=152)]))

    kids = [shape([kit.rrect(0, 0, 1100, 596, 0, "#000000", 0.0)], "DragSp"),
            k.panel("bg", 1100, 596),
            k.title_plate("titlePlate", "竞技场", w=240, x=430, y=-8),
            use("__arena_stand", "standMc", x=24, y=60),
            text("teamLabel", 300, 26, "我的阵容", 18, kit.GOLD, bold=True, x=24, y=284)]
    for i in range(3):
        kids.append(use("__arena_zhen_%d" % i, "zhen%d" % i, x=30 + i * 96, y=316))
    kids += [k.button("zhenweiBtn", "布阵", 130, 44, color=kit.BLUE, x=30, y=418),
             k.button("skillBtn", "技能", 130, 44, color=kit.PURPLE, x=180, y=418),
             use("__arena_info", "infoMc", x=24, y=470),
             use("__arena_reset", "resetMc", x=24, y=530),
             k.small_button("resetBtn", "清除", w=80, h=36, x=286, y=540),
             text("oppLabel", 300, 26, "选择对手", 20, kit.GOLD, bold=True, x=560, y=64)]
    for i in range(3):
        kids.append(use("__arena_card_%d" % i, "item%d" % i, x=360 + i * 244, y=100))
    kids += [k.button("refreshBtn", "换一批", 150, 46, color=kit.GREEN, x=610, y=370),
             k.button("refreshGoldBtn", "换一批(10)", 170, 46, color=kit.ORANGE, x=600, y=370),
             k.entry_button("reportBtn", "战报", "mail", x=380, y=460),
             k.entry_button("billBoardBtn", "排行", "event", x=500, y=460),
             k.entry_button("rpPrizeBtn", "奖励", "gift", x=620, y=460),
             k.entry_button("detailBtn", "称号", "vip", x=740, y=460),
             k.entry_button("rankPrizeBtn", "兑换", "mall", x=860, y=460),
             k.close_button("CloseBtn", x=1044, y=12),
             k.small_button("QuestionBtn", "?", w=44, h=44, x=990, y=12),
             use("__arena_prize_panel", "prizePanel", x=200, y=60),
             use("__arena_title_panel", "titlePanel", x=200, y=70),
             use("__arena_report_panel", "reportPanel", x=170, y=70)]
    main = sprite("Arena_mc_Main", kids)

    # The exchange shop.
    out.append(sprite("__mall_price", [shape(kit.item_icon("emblem", 22)),
                                       text("priceTf", 70, 22, "", 16, "#FFD36A", bold=True, align="left", x=26,
                                            y=1)]))
    out.append(sprite("__mall_limit", [text("limitTf", 150, 22, "", 15, "#FF9A6A", x=0, y=0)]))
    # The exchanges left on a near-black plate: the design's red 0 of a sold-out good reads on it (4.8:1).
    out.append(sprite("__mall_times", [shape([kit.rrect(-6, -2, 104, 26, 8, "#120C06", 0.95)]),
                                       text("label", 50, 22, "剩余", 14, "#E8DCC0", align="left"),
                                       text("timesTf", 70, 22, "", 15, "#FFFFFF", html=True, align="left", x=36)]))
    # The good's slot, an item label: its icon goes into "fit", its quality frame is "di_mc"
    # (frame n + 1 for quality n).
    out.append(clip("__mall_di", [[k.slot("frame", 72, quality=q)] for q in range(6)]))
    out.append(sprite("__mall_slot", [k.slot("frame", 72), use("__mall_di", "di_mc"),
                                      shape([kit.rect(6, 6, 60, 60, "#000000", 0.0)], "fit")]))
    out.append(sprite("__arena_shop_tile", [
        k.slab("bg", 196, 188, "#6B4F2A"),
        text("nameTf", 180, 24, "", 17, CREAM, bold=True, x=8, y=8),
        use("__mall_slot", "itemMc", x=14, y=38),
        use("__mall_times", "product", x=96, y=46),
        use("__mall_price", "price_mc", x=96, y=82),
        use("__mall_limit", "limitMc", x=22, y=146),
        k.button("btnMc", "兑换", 110, 38, x=43, y=138)]))
    out.append(clip("__arena_rank_badge", [[k.ribbon("r", name, w=110, h=30, color=kit.PURPLE, size=16)]
                                           for name in ["见习", "游侠", "剑客", "锋卫", "夜巡", "宗师", "天衡", "星岚"]]))
    out.append(sprite("__arena_flip", [k.button("prevBtn", "◀", 60, 36, color="#5A6A7A"),
                                       text("pageTf", 70, 30, "", 18, "#FFFFFF", x=66, y=5),
                                       k.button("nextBtn", "▶", 60, 36, color="#5A6A7A", x=142)]))
    mall = [k.panel("bg", 700, 540, title="荣誉兑换"),
            k.currency_box("coinBox", "emblem", "coinAmount", w=190, x=30, y=64, value=""),
            text("coinTf", 130, 26, "", 17, "#FFFFFF", align="left", bold=True, x=70, y=68),
            use("__arena_rank_badge", "rank", x=540, y=64),
            k.close_button("CloseBtn", x=644, y=10)]
    for i in range(6):
        mall.append(use("__arena_shop_tile", "item_%d" % i, x=40 + (i % 3) * 210, y=108 + (i // 3) * 196))
    mall.append(use("__arena_flip", "flipPage", x=250, y=498))
    out.append(sprite("mc_arenamall", mall))

    # The title glows: a ring of light, three strengths.
    for name, colour in [("chenghao_effect", "#FFD36A"), ("chenghao_effect_1", "#7CD0FF"),
                         ("chenghao_effect_2", "#FF8AE0")]:
        out.append(clip(name, [[shape([kit.rrect(-50 - f * 2, -50 - f * 2, 100 + f * 4, 100 + f * 4, 50 + f * 2,
                                                 None, line=kit.stroke(colour, 4, 0.8 - f * 0.1))])]
                               for f in range(4)]))
    return [main] + out


INLINE = []


def sprite_inline(name, children, x=0, y=0):
    """A child container of its own (a named sprite symbol placed once)."""
    sym = "__inline_%s_%d" % (name, len(INLINE))
    INLINE.append(sprite(sym, children))
    return use(sym, name, x=x, y=y)


def board_symbols(k):
    out = []
    digits(out, "__board", 3, 26, BROWN)
    labels = ["战力", "竞技", "等级", "副本", "财富"]
    tabs = []
    for i, label in enumerate(labels):
        out.append(clip("__board_tab_%d" % i, [[k.tab("bg", label, 112, 44)], [k.tab("bg", label, 112, 44)],
                                               [k.tab("bgOn", label, 112, 44, on=True)]]))
        tabs.append(use("__board_tab_%d" % i, "tab_%d" % i, x=i * 118))
    out.append(sprite("__board_tabs", tabs))
    captions = ["", "战力", "排名", "等级", "关卡", "银两", "声望"]
    # The captions and levels in a deep brown: they read on both row tints.
    out.append(clip("__board_type", [[text("t", 70, 24, c, 16, "#5E4228", align="left")] for c in captions]))
    out.append(clip("__board_mytype", [[text("t", 70, 24, c, 17, "#E8DCC0", align="left")] for c in captions]))
    out.append(sprite("__board_holder", []))
    out.append(sprite("__board_medal_top", [k.ribbon("m", "", w=54, h=34, color=kit.GOLD, size=18)]))
    for i in range(10):
        medal = ([k.ribbon("medal", str(i + 1), w=54, h=34, color=[kit.GOLD, "#B8C0C8", "#D08C58"][i], size=18,
                           ink="#3D1F0C", x=14, y=16)] if i < 3 else [use("__board_digits", "rankMc", x=16, y=16)])
        out.append(sprite("__board_tile_%d" % i, [
            shape([kit.rrect(0, 0, 760, 66, 8, "#F4E2B8" if i % 2 == 0 else "#EAD3A0")], "tile_bg")] + medal + [
            k.head("headBg", 54, sil=kit.SILHOUETTES[i % 5], x=94, y=6),
            use("__board_holder", "iconMc", x=94, y=6),
            text("nameTf", 220, 28, "", 18, BROWN, align="left", bold=True, x=164, y=8),
            text("lvTf", 120, 22, "", 15, "#5E4228", align="left", x=164, y=38),
            use("__board_type", "typeMc", x=420, y=22),
            text("rpTf", 150, 26, "", 18, "#B53300", align="left", bold=True, x=490, y=20),
            k.small_button("checkBtn", "查看", w=80, h=36, x=666, y=15)]))
    content = [use("__board_tile_%d" % i, "billboard_tile_%d" % i, y=i * 70) for i in range(10)]
    out.append(sprite("__board_content", content))
    out.append(sprite("__board_scroller", [shape([kit.rrect(0, 0, 780, 400, 8, "#2B2218")], "maskArea"),
                                           use("__board_content", "content_mc", x=10, y=6)]))
    out.append(sprite("__board_my", [use("__board_mytype", "mytypeMc"),
                                     text("rpTf", 160, 26, "", 18, "#7CF08A", bold=True, align="left", x=70)]))
    ui = sprite("billboard_ui", [
        shape([kit.rrect(0, 0, 840, 590, 0, "#000000", 0.0)], "DragSp"),
        k.panel("bg", 840, 590),
        k.title_plate("titlePlate", "排行榜", w=220, x=310, y=-8),
        use("__board_tabs", "tablist", x=30, y=56),
        use("__board_scroller", "scroller", x=20, y=106),
        box(800, 50, "#2B2218", 0.92),
        text("myLabel", 100, 26, "我的排名", 18, kit.GOLD, bold=True, x=40, y=530),
        text("rankTf", 120, 26, "", 18, "#FFFFFF", bold=True, align="left", x=150, y=530),
        use("__board_my", "my_type", x=420, y=530),
        k.close_button("CloseBtn", x=784, y=12)])
    # The own-place strip sits at the panel's foot.
    ui["children"][5] = dict(ui["children"][5], x=20, y=518)
    return [ui] + out


def main():
    k = kit.Kit()
    syms = arena_symbols(k)
    kit.write_movie(ARENA, k.movie(syms + INLINE))
    del INLINE[:]
    k2 = kit.Kit()
    # Another player's team, the bag's popup, over the board.
    # Its symbols come with the kit pieces of the bag's own kit.
    board = k2.movie(board_symbols(k2) + INLINE)
    have = {sym["name"] for sym in board["symbols"]}
    board["symbols"] += [sym for sym in bag.K.movie(bag.friend_tips_symbols())["symbols"] if sym["name"] not in have]
    kit.write_movie(BOARD, board)


if __name__ == "__main__":
    main()
