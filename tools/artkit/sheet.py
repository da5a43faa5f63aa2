#!/usr/bin/env python3
"""Writes the art kit's sheet, a movie that shows every piece of the kit once
(resources/movies/ui/kit/sheet/movie.json); the art kit's test draws it into
<build>/screenshots/kit_sheet.png and docs/kit-sheet.png is a copy of that:

    tools/artkit/sheet.py resources/movies/ui/kit/sheet/movie.json
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit as kit  # noqa: E402

WIDTH, HEIGHT = 1136, 1210

PICTO_LABELS = {"mall": "商城", "firstpay": "首充", "fortune": "招财", "gift": "礼包", "event": "活动", "seven": "七天",
                "wheel": "转盘", "lucky": "幸运", "festival": "节日", "invite": "邀请", "download": "下载", "bag": "背包",
                "skill": "技能", "friends": "好友", "mail": "邮件", "soul": "命魂", "settings": "设置", "notice": "公告",
                "chat": "聊天", "function": "功能", "mission": "任务", "helper": "助手", "feedback": "反馈",
                "raid": "副本", "vip": "VIP", "lock": "未开"}
ICON_LABELS = {"weapon": "武器", "helmet": "头盔", "armour": "铠甲", "boots": "靴子", "ring": "戒指", "potion": "药水",
               "scroll": "卷轴", "fragment": "碎片", "gem": "宝石", "chest": "宝箱", "coin": "银两", "gold": "元宝",
               "vigour": "体力", "exp": "经验", "stone": "强化石", "reputation": "声望", "honour": "荣誉",
               "soul": "命魂", "card": "武将", "gift": "礼包"}


def caption(t, x, y, w=200):
    return kit.placement("text", kit.text(w, 24, t, 16, "#F3E4C2", align="left", bold=True), x=x, y=y)


def small(t, x, y, w=60):
    return kit.placement("text", kit.text(w, 22, t, 14, "#D8DCE6"), x=x, y=y)


def main(out):
    k = kit.Kit()
    kids = [kit.placement("shape", [kit.rect(0, 0, WIDTH, HEIGHT, kit.SLATE_DEEP)])]
    # icons by kind, each in a quality frame with its count inside
    y = 8
    kids.append(caption("图标 · 品质框 · 数量在框内", 12, y, 400))
    for i, kind in enumerate(kit.ICON_KINDS):
        x = 12 + i * 55
        kids.append(k.item_slot(None, kind, 50, i % 6, "x%d" % (i + 1), x=x, y=y + 28))
        kids.append(small(ICON_LABELS[kind], x - 5, y + 80))
    # pictograms on entry buttons, by role colour
    y = 130
    kids.append(caption("入口与按钮栏的图形 (入口一色, 按钮栏一色)", 12, y, 500))
    for i, kind in enumerate(kit.PICTOGRAMS):
        x = 12 + (i % 13) * 64
        row = i // 13
        color = kit.ROLE["entry"] if row == 0 else kit.ROLE["bar"]
        kids.append(k.entry_button(None, PICTO_LABELS[kind], kind, 56, 60, color, x=x, y=y + 28 + row * 68))
    kids.append(caption("禁用", 860, y + 28))
    kids.append(k.entry_button(None, "商城", "mall", 56, 60, kit.ROLE["entry"], x=860, y=y + 52, state="disabled"))
    kids.append(caption("按下", 930, y + 28))
    kids.append(k.entry_button(None, "商城", "mall", 56, 60, kit.ROLE["entry"], x=930, y=y + 52, state="down"))
    kids.append(k.emblem(None, "副本", "raid", 50, x=1020, y=y + 30))
    # currencies, title plates and ribbons
    y = 306
    kids.append(caption("货币框 · 标题牌 · 彩带", 12, y, 400))
    for i, (kind, tf, value) in enumerate([("coin", "coinTf", "12000"), ("gold", "goldTf", "500"),
                                           ("vigour", "engTf", "60/100")]):
        kids.append(k.currency_box(None, kind, tf, "add", 150, 32, x=12 + i * 162, y=y + 32, value=value))
    kids.append(k.title_plate(None, "青岚纪·登入", x=500, y=y + 26))
    kids.append(k.title_plate(None, "提示", x=744, y=y + 26))
    kids.append(k.ribbon(None, "胜利", x=950, y=y + 30))
    # buttons by role and their states
    y = 396
    kids.append(caption("按钮: 确认 · 取消 · 前往;  常态 · 按下 · 禁用;  小按钮 16 px", 12, y, 700))
    for i, (role, label) in enumerate([("confirm", "确定"), ("cancel", "取消"), ("go", "前往")]):
        for j, state in enumerate(["up", "down", "disabled"]):
            kids.append(k.button(None, label, 104, 46, kit.ROLE[role], x=12 + j * 112 + i * 346, y=y + 30, state=state))
    kids.append(k.close_button(None, x=1080, y=y + 30))
    y = 490
    for i, (label, role) in enumerate([("前往", "go"), ("领取", "confirm"), ("详情", "info"), ("+", "confirm")]):
        kids.append(k.small_button(None, label, None, 34, kit.ROLE[role], x=12 + i * 100, y=y))
    # tabs, drop-downs and check boxes
    kids.append(k.tab(None, "全部", 96, 40, kit.BLUE, on=True, x=440, y=y - 4))
    kids.append(k.tab(None, "装备", 96, 40, kit.BLUE, on=False, x=540, y=y - 4))
    kids.append(k.dropdown(None, "全部品质", 180, 36, x=650, y=y - 2))
    kids.append(k.dropdown(None, "按等级", 150, 36, x=840, y=y - 2, open_=True))
    kids.append(k.checkbox(None, True, 30, x=1010, y=y))
    kids.append(k.checkbox(None, False, 30, x=1060, y=y))
    # states: stars, locks, selection, quality frames
    y = 556
    kids.append(caption("状态: 星 (得到 · 未得) · 锁定 · 选中 · 品质 0-5", 12, y, 600))
    for i in range(3):
        kids.append(k.star(None, i < 2, 34, x=12 + i * 40, y=y + 34))
    kids.append(k.lock(None, 34, x=150, y=y + 34))
    kids.append(k.locked_icon(None, "weapon", 64, x=200, y=y + 28))
    kids.append(k.item_slot(None, "gem", 64, 3, "x3", x=290, y=y + 28))
    kids.append(k.selected_frame(None, 64, 64, x=290, y=y + 28))
    for q in range(6):
        kids.append(k.item_slot(None, "armour", 64, q, x=390 + q * 74, y=y + 28))
    kids.append(k.head(None, 72, 72, "blade", x=850, y=y + 24))
    kids.append(k.head(None, 72, 72, "mage", x=930, y=y + 24))
    kids.append(k.head(None, 72, 72, "scout", x=1010, y=y + 24))
    # panels and the login scene, small
    y = 670
    kids.append(caption("面板 · 登入的风景 (缩小)", 12, y, 400))
    kids.append(k.panel(None, 300, 240, "公告", x=12, y=y + 28))
    kids.append(k.panel(None, 300, 240, "提示", tone="light", x=330, y=y + 28))
    kids.append(kit.placement("shape", kit.village_scene_items(), x=660, y=y + 28, scaleX=0.4, scaleY=0.4))
    # the role choices' figures (taken, not taken); the role's own heads are
    # their busts (hero_bust), cut to the head pictures' frames by storyart
    y = 966
    kids.append(caption("角色: 选择的形象 (选中 · 未选)", 12, y, 500))
    for i, (kind, on) in enumerate([("male", True), ("female", True), ("male", False), ("female", False)]):
        kids.append(kit.placement("shape", kit.hero_card_items(kind, on), x=72 + i * 124, y=y + 132, scaleX=0.5,
                                  scaleY=0.5))
    # the goods' own pictures and the skills' school marks
    x0, y = 600, 966
    kids.append(caption("物品图形 · 技能系别", x0, y, 400))
    goods = [kind for kind in kit.EXTRA_ICONS if kind not in kit.ICON_KINDS][:16]
    for i, kind in enumerate(goods):
        x, row = x0 + (i % 8) * 66, i // 8
        kids.append(kit.placement("shape", [kit.rrect(0, 0, 56, 56, 8, "#2B2218", line=kit.stroke("#8A6A3A", 2))] +
                                  kit.moved(kit.item_icon(kind, 48), 4, 4), x=x, y=y + 28 + row * 62))
    colours = ["#E0583C", "#3C9CE0", "#6CC04C", "#E0B43C", "#B05CE0", "#3CC0B0", "#E07CA8", "#9C9C9C", "#E0883C",
               "#5C6CE0", "#6A1E1A", "#6A1E1A"]
    for i, school in enumerate(kit.SCHOOLS):
        kids.append(kit.placement("shape", [kit.rrect(0, 0, 40, 40, 7, colours[i])] +
                                  kit.moved(kit.school_emblem_items(school, 32), 4, 4), x=x0 + i * 44, y=y + 160))
    kit.write_movie(out, k.movie([], {"children": kids}))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "movie.json")
