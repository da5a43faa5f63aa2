#!/usr/bin/env python3
"""Writes the sample art of the guild, packed by moviepack.

ui/dialog/guild/guild:
- "creatguild_ui": the lobby of a player without a guild: the home pane
  "freeman_mc" (the search field "searchTf", "searchBtn", "joinBtn",
  "creatBtn"), the list pane "guilds_mc" (a scrolled "content" with the row
  placeholder "tile_pos"), the creation pane "creat_mc" (the chosen emblem
  "iconMc", "masterNameTf", the name field "familyNameTf", the emblem area
  "kamon_area", "costTf", "creatBtn"), the title clip "title_mc" (1 creation,
  2 guilds to join, 3 search results, 4 home), "returnBtn" and "CloseBtn";
- "guild_tile" (a guild of the list) and "guild_monsh" (an emblem cell);
- "guild_ui": the guild screen: emblem, name, level, experience bar, member
  count, notice and contribution, the member list "member_area", the button
  strip "btn_area" (more with its red dot, skills, shop, war with its red dot,
  sign-in, raid, worship, and the three lock marks), the member tips;
- "member_tile" (a member row), "guildmanage_ui" (the management menu),
  "member_list_ui" with "guildapply_tile" (the applications), "membermange_ui"
  (the member actions), and the bag's "Hire_FriendTips" (another player's team).
icon/monsh/NN.png: the emblem pictures of the guild table's emblem rows, a
shield in the emblem's colour with its own mark."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smithyart"))
from make_smithy_art import png  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bagart"))
import make_bag_art as bag  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MOVIE = os.path.join(ROOT, "resources/movies/ui/dialog/guild/guild/movie.json")
EMBLEMS = os.path.join(ROOT, "resources/icon/monsh")
FAMILY = os.path.join(ROOT, "resources/config/family.xml")
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"
PALE = "#E8DCC0"

text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use


def well(w, h, fill="#2B2218", alpha=0.92, name=None, **kw):
    return shape([kit.rrect(0, 0, w, h, 8, fill, alpha, line=kit.stroke("#9C7A48", 1.5))], name, **kw)


def area(out, sym, w, h, content_children=()):
    """A scrolled area: its viewport "maskArea" and its "content"."""
    out.append(sprite(sym + "_content", list(content_children)))
    out.append(sprite(sym, [well(w, h, name="maskArea"), use(sym + "_content", "content", x=6, y=6)]))


def dot(name, x=0, y=0):
    return shape([kit.circle(9, 9, 9, "#E0302A", line=kit.stroke("#FFFFFF", 2))], name, x=x, y=y)


def lobby(k, out):
    out.append(sprite("__guild_holder", []))
    out.append(sprite("__guild_emblem_80", [k.slot("frame", 80, quality=3), use("__guild_holder", "holder", x=8, y=8)]))
    out.append(sprite("guild_monsh", [k.slot("frame", 80, quality=3), use("__guild_holder", "icon", x=8, y=8)]))
    # A guild of the list.
    out.append(sprite("guild_tile", [
        k.slab("bg", 820, 96, "#F4E2B8"),
        k.slot("frame", 80, quality=2, x=10, y=8), use("__guild_holder", "guild_mc", x=18, y=16),
        text("nameTf", 220, 30, "", 20, BROWN, align="left", bold=True, x=104, y=10),
        text("levelTf", 80, 26, "", 17, "#7A2A10", align="left", bold=True, x=330, y=12),
        text(None, 70, 24, "成员", 16, "#7A5A3A", align="left", x=420, y=14),
        text("limitTf", 110, 24, "", 16, BROWN, align="left", x=462, y=14),
        text(None, 90, 24, "等级需求", 16, "#7A5A3A", align="left", x=590, y=14),
        text("levellimitTf", 50, 24, "", 16, BROWN, align="left", bold=True, x=670, y=14),
        text("noticeTf", 560, 44, "", 15, "#5A3A1A", align="left", x=104, y=46),
        k.button("joinBtn", "申请", 100, 44, color=kit.GREEN, x=704, y=44),
        k.button("cancelApplyBtn", "取消申请", 100, 44, color="#8A5A4A", x=704, y=44)]))
    area(out, "__guild_list", 840, 440, [shape([kit.rect(0, 0, 820, 96, "#000000", 0.0)], "tile_pos")])
    out.append(sprite("__guild_home", [
        k.slab("banner", 600, 200, "#6B4F2A"),
        text(None, 560, 40, "同心协力，共筑家族", 26, CREAM, bold=True, x=20, y=28),
        text(None, 560, 60, "加入一个家族，或以自己的名号创立新家族。", 18, PALE, x=20, y=90),
        well(380, 48, "#F4E2B8", 1.0, x=60, y=250),
        text("searchTf", 360, 40, "输入家族名称", 20, BROWN, align="left", x=72, y=256),
        k.button("searchBtn", "搜索", 140, 52, color=kit.BLUE, x=460, y=248),
        k.button("joinBtn", "加入家族", 220, 64, color=kit.GREEN, x=60, y=330),
        k.button("creatBtn", "创建家族", 220, 64, color=kit.ORANGE if hasattr(kit, "ORANGE") else kit.RED,
                 x=320, y=330)]))
    area(out, "__guild_kamon", 200, 240)
    out.append(sprite("__guild_creat", [
        k.slab("bg", 600, 440, "#6B4F2A"),
        text(None, 120, 26, "家族徽章", 18, CREAM, bold=True, align="left", x=24, y=20),
        k.slot("frame", 96, quality=4, x=24, y=54), use("__guild_holder", "iconMc", x=32, y=62),
        text(None, 100, 26, "族长", 18, CREAM, align="left", x=150, y=62),
        text("masterNameTf", 220, 26, "", 18, "#FFFFFF", bold=True, align="left", x=220, y=62),
        text(None, 100, 26, "家族名称", 18, CREAM, align="left", x=150, y=112),
        well(220, 40, "#F4E2B8", 1.0, x=240, y=104),
        text("familyNameTf", 204, 32, "点击输入名称", 18, BROWN, align="left", x=248, y=108),
        text(None, 320, 24, "最多五个汉字或十个字母", 15, PALE, align="left", x=150, y=152),
        use("__guild_kamon", "kamon_area", x=24, y=180),
        well(150, 36, "#2B2218", 0.95, x=300, y=300),
        k.icon("goldIcon", "gold", 32, x=304, y=302),
        text("costTf", 100, 30, "500", 18, "#FFD36A", bold=True, align="left", x=344, y=304),
        k.button("creatBtn", "创建", 180, 56, color=kit.GREEN, x=290, y=360)]))
    titles = ["创建家族", "加入家族", "搜索结果", "家族"]
    out.append(clip("__guild_title", [[k.title_plate("t", t, w=260)] for t in titles]))
    out.append(sprite("creatguild_ui", [
        k.panel("bg", 900, 580),
        use("__guild_title", "title_mc", x=320, y=-10),
        use("__guild_home", "freeman_mc", x=150, y=90),
        use("__guild_list", "guilds_mc", x=30, y=80),
        use("__guild_creat", "creat_mc", x=150, y=90),
        k.button("returnBtn", "返回", 110, 46, color="#8A5A4A", x=30, y=516),
        k.close_button("CloseBtn", x=844, y=12)]))


def screen(k, out):
    # A member row.
    out.append(clip("__guild_member_di", [[k.slab("bg", 560, 80, c)] for c in ("#F4E2B8", "#EAD3A0", "#CFE6B8")]))
    out.append(clip("__guild_member_type", [[k.ribbon("m", "官员", w=64, h=28, color=kit.BLUE, size=15)],
                                           [k.ribbon("m", "会长", w=64, h=28, color=kit.RED, size=15)]]))
    out.append(sprite("member_tile", [
        use("__guild_member_di", "member_di"),
        k.head("headBg", 64, sil="blade", x=8, y=8), use("__guild_holder", "iconMc", x=8, y=8),
        use("__guild_member_type", "member_type", x=2, y=52),
        text("nameTf", 170, 28, "", 18, BROWN, align="left", bold=True, x=84, y=8),
        text("levelTf", 70, 24, "", 16, "#7A2A10", align="left", x=260, y=10),
        text(None, 50, 22, "战力", 15, "#7A5A3A", align="left", x=84, y=44),
        text("fightingTf", 90, 22, "", 15, BROWN, align="left", bold=True, x=124, y=44),
        text(None, 50, 22, "贡献", 15, "#7A5A3A", align="left", x=220, y=44),
        text("contributionTf", 110, 22, "", 15, BROWN, align="left", html=True, x=260, y=44),
        text("lastIn", 100, 24, "", 15, "#3A6A2A", align="right", html=True, x=330, y=10),
        k.small_button("worshipBtn", "膜拜", w=84, h=38, x=462, y=32)]))
    area(out, "__guild_members", 580, 352)
    # The button strip.
    out.append(sprite("__guild_more", [k.entry_button("moreBtn", "管理", "function", w=86, h=86), dot("notifyMc", 70, -4)]))
    out.append(sprite("__guild_battle", [k.entry_button("face", "家族战", "raid", w=86, h=86),
                                          dot("notifyMc", 70, -4)]))
    strip = [use("__guild_more", "moreMc", x=0, y=4),
             k.entry_button("skillBtn", "技能", "skill", w=86, h=86, x=100, y=4),
             k.entry_button("shopBtn", "商店", "mall", w=86, h=86, x=200, y=4),
             use("__guild_battle", "battleBtn", x=300, y=4),
             k.entry_button("signinBtn", "签到", "mission", w=86, h=86, x=400, y=4),
             k.entry_button("famliyworshipBtn", "膜拜", "gift", w=86, h=86, x=500, y=4),
             k.entry_button("raidBtn", "副本", "raid", w=86, h=86, x=600, y=4),
             k.lock("lock_skill", 30, x=150, y=0), k.lock("lock_shop", 30, x=250, y=0),
             k.lock("lock_battle", 30, x=350, y=0)]
    out.append(sprite("__guild_strip_content", strip))
    out.append(sprite("__guild_strip", [shape([kit.rrect(0, 0, 700, 100, 8, "#000000", 0.0)], "maskArea"),
                                         use("__guild_strip_content", "content", x=4, y=2)]))
    area(out, "__guild_raid", 200, 100)
    out.append(sprite("__guild_tips", [
        k.slab("bg", 300, 130, "#2B2218"),
        text(None, 280, 110, "会长：管理家族的一切事务\n官员：审批申请、编辑公告\n成员：签到、膜拜、学习技能", 16, PALE,
             align="left", x=14, y=10)]))
    out.append(sprite("guild_ui", [
        k.panel("bg", 940, 600),
        k.slab("head", 300, 520, "#6B4F2A", x=20, y=60),
        k.slot("frame", 110, quality=4, x=115, y=74), use("__guild_holder", "iconMc", x=123, y=82),
        text("familyNameTf", 280, 34, "", 24, CREAM, bold=True, x=30, y=192),
        text(None, 80, 24, "家族等级", 17, PALE, align="left", x=40, y=236),
        text("guildLvTf", 60, 24, "", 18, "#FFD36A", bold=True, align="left", x=130, y=236),
        shape([kit.rrect(0, 0, 280, 20, 10, "#1A120C", line=kit.stroke("#9C7A48", 1.5))], x=30, y=270),
        shape([kit.rrect(0, 0, 276, 16, 8, "#5CC84A")], "exp_mc", x=32, y=272),
        text("expTf", 280, 20, "", 14, "#FFFFFF", bold=True, x=30, y=271),
        text(None, 80, 24, "成员", 17, PALE, align="left", x=40, y=304),
        text("memberCountTf", 120, 24, "", 18, "#FFFFFF", align="left", x=130, y=304),
        text(None, 80, 24, "家族资金", 17, PALE, align="left", x=40, y=336),
        text("monshTf", 140, 24, "", 18, "#FFD36A", align="left", x=130, y=336),
        text(None, 80, 24, "公告", 17, PALE, align="left", x=40, y=372),
        well(270, 180, "#F4E2B8", 1.0, x=35, y=400),
        text("noticeTf", 250, 164, "", 16, BROWN, align="left", x=45, y=408),
        k.title_plate("titlePlate", "家族", w=200, x=370, y=-10),
        use("__guild_members", "member_area", x=340, y=60),
        k.small_button("memberTipsBtn", "?", w=36, h=36, x=884, y=424),
        use("__guild_strip", "btn_area", x=230, y=430 + 50),
        use("__guild_raid", "raid_area", x=700, y=400),
        use("__guild_tips", "memberTips", x=574, y=286),
        k.close_button("CloseBtn", x=884, y=12)]))


def popups(k, out):
    out.append(sprite("guildmanage_ui", [
        k.panel("bg", 360, 400, title="家族管理"),
        k.button("applyBtn", "入族申请", 240, 56, color=kit.BLUE, x=60, y=70),
        k.button("noticeBtn", "编辑公告", 240, 56, color=kit.BLUE, x=60, y=146),
        k.button("setupBtn", "家族设置", 240, 56, color=kit.BLUE, x=60, y=222),
        k.button("exitBtn", "退出家族", 240, 56, color=kit.RED, x=60, y=298),
        k.close_button("CloseBtn", x=306, y=10)]))
    out.append(sprite("guildapply_tile", [
        k.slab("bg", 600, 80, "#F4E2B8"),
        k.head("headBg", 64, sil="mage", x=8, y=8), use("__guild_holder", "iconMc", x=8, y=8),
        text("nameTf", 180, 28, "", 18, BROWN, align="left", bold=True, x=84, y=10),
        text("levelTf", 80, 24, "", 16, "#7A2A10", align="left", x=84, y=44),
        text(None, 50, 24, "战力", 15, "#7A5A3A", align="left", x=180, y=44),
        text("fightingTf", 100, 24, "", 16, BROWN, align="left", bold=True, x=224, y=44),
        k.button("agreeBtn", "同意", 100, 44, color=kit.GREEN, x=370, y=18),
        k.button("refuseBtn", "拒绝", 100, 44, color="#8A5A4A", x=484, y=18)]))
    area(out, "__guild_applies", 620, 380)
    out.append(sprite("member_list_ui", [
        k.panel("bg", 660, 470, title="入族申请"),
        use("__guild_applies", "member_area", x=20, y=66),
        k.close_button("CloseBtn", x=606, y=10)]))
    out.append(sprite("__guild_head_btn", [k.head("headBg", 96, sil="blade"), use("__guild_holder", "holder", x=4, y=4)]))
    out.append(sprite("membermange_ui", [
        k.panel("bg", 500, 420, title="成员信息"),
        use("__guild_head_btn", "iconMc", x=30, y=70),
        text("nameTf", 220, 30, "", 20, CREAM, align="left", bold=True, x=146, y=72),
        text("levelTf", 120, 24, "", 17, "#FFD36A", align="left", x=146, y=108),
        text(None, 60, 24, "职位", 17, PALE, align="left", x=146, y=138),
        text("dutyTf", 120, 24, "", 17, "#FFFFFF", align="left", x=206, y=138),
        text(None, 60, 24, "贡献", 17, PALE, align="left", x=300, y=138),
        text("contributeTf", 120, 24, "", 17, "#FFFFFF", align="left", x=350, y=138),
        k.button("changeBtn", "转让会长", 200, 52, color=kit.RED, x=40, y=200),
        k.button("upBtn", "提升官员", 200, 52, color=kit.GREEN, x=260, y=200),
        k.button("downBtn", "降为成员", 200, 52, color="#8A5A4A", x=260, y=200),
        k.button("removeBtn", "移出家族", 200, 52, color="#8A5A4A", x=40, y=272),
        k.button("addFriendBtn", "加为好友", 200, 52, color=kit.BLUE, x=260, y=272),
        text(None, 440, 24, "点击头像查看阵容", 15, PALE, x=30, y=350),
        k.close_button("CloseBtn", x=446, y=10)]))


def hall(k, out):
    # The notice editor and the setup.
    out.append(sprite("guildNotice_ui", [
        k.panel("bg", 520, 360, title="编辑公告"),
        well(460, 200, "#F4E2B8", 1.0, x=30, y=70),
        text("noticeTf", 440, 184, "", 18, BROWN, align="left", x=40, y=78),
        text(None, 460, 22, "最多五十个字节（二十五个汉字）", 15, PALE, x=30, y=278),
        k.button("okBtn", "确定", 160, 50, color=kit.GREEN, x=180, y=300),
        k.close_button("CloseBtn", x=466, y=10)]))
    arrow = lambda name, label, x, y: k.button(name, label, 48, 44, color=kit.BLUE, x=x, y=y)
    out.append(sprite("__guild_setup_emblem", [k.slot("frame", 96, quality=4), use("__guild_holder", "holder", x=8, y=8)]))
    out.append(sprite("guildsetup_ui", [
        k.panel("bg", 520, 420, title="家族设置"),
        text(None, 120, 26, "家族徽章", 18, CREAM, align="left", x=40, y=90),
        use("__guild_emblem_80", "iconMc", x=180, y=66),
        text(None, 220, 22, "点击徽章更换", 15, PALE, align="left", x=280, y=96),
        text(None, 120, 26, "加入方式", 18, CREAM, align="left", x=40, y=186),
        arrow("stateLBtn", "◀", 170, 178), well(170, 44, "#F4E2B8", 1.0, x=226, y=178),
        text("typeTxtTf", 170, 30, "", 18, BROWN, x=226, y=186), arrow("stateRBtn", "▶", 404, 178),
        text(None, 120, 26, "等级限制", 18, CREAM, align="left", x=40, y=256),
        arrow("limitLBtn", "◀", 170, 248), well(170, 44, "#F4E2B8", 1.0, x=226, y=248),
        text("limitTxtTf", 170, 30, "", 18, BROWN, x=226, y=256), arrow("limitRBtn", "▶", 404, 248),
        k.button("okBtn", "保存", 160, 50, color=kit.GREEN, x=180, y=330),
        k.close_button("CloseBtn", x=466, y=10)]))
    area(out, "__guild_monsh_area", 390, 300)
    out.append(sprite("guildmonsh_ui", [
        k.panel("bg", 440, 390, title="选择徽章"),
        use("__guild_monsh_area", "kamon_area", x=25, y=66),
        k.close_button("CloseBtn", x=386, y=10)]))
    # Sign-in: three tiers, two awards each.
    # An award's quality frame (frame n + 1 for quality n), over the plain slot.
    out.append(clip("__guild_award_di", [[k.slot("frame", 64, quality=q)] for q in range(6)]))
    out.append(sprite("__guild_award", [k.slot("frame", 64), use("__guild_award_di", "di_mc"),
                                        use("__guild_holder", "holder", x=4, y=4)]))
    tiers = []
    for i, (label, slot, count, btn, cost, color) in enumerate([
            ("普通签到", "normal", "normalTf_", "normalBtn", None, kit.GREEN),
            ("中级签到", "middle", "middleTf_", "middleBtn", "costTf", kit.BLUE),
            ("高级签到", "advance", "advanceTf_", "advancedBtn", "costTf1", kit.RED)]):
        x = 30 + i * 220
        tiers += [k.slab("tier%d" % i, 200, 300, "#6B4F2A", x=x, y=66),
                  text(None, 200, 30, label, 20, CREAM, bold=True, x=x, y=80)]
        for j in range(2):
            tiers += [k.slot(None, 64, x=x + 22 + j * 92, y=130),
                      use("__guild_award_di", slot + "Di" + str(j), x=x + 22 + j * 92, y=130),
                      use("__guild_holder", slot + str(j), x=x + 26 + j * 92, y=134),
                      text(count + str(j), 80, 22, "", 15, "#FFFFFF", bold=True, x=x + 14 + j * 92, y=198)]
        if cost:
            tiers += [k.icon("gold%d" % i, "gold", 28, x=x + 50, y=236),
                      text(cost, 80, 26, "", 18, "#FFD36A", bold=True, align="left", x=x + 84, y=238)]
        else:
            tiers.append(text(None, 200, 26, "免费", 18, "#7CF08A", bold=True, x=x, y=238))
        tiers.append(k.button(btn, "签到", 150, 48, color=color, x=x + 25, y=300))
    out.append(sprite("guildsignin_ui", [k.panel("bg", 700, 400, title="家族签到")] + tiers +
                      [k.close_button("CloseBtn", x=646, y=10)]))
    out.append(sprite("guildworship_ui", [
        k.panel("bg", 440, 340, title="膜拜奖励"),
        text(None, 200, 26, "今日膜拜次数", 18, CREAM, align="left", x=40, y=80),
        text("countTf", 100, 26, "", 18, "#FFFFFF", bold=True, align="left", x=240, y=80),
        text(None, 360, 26, "被其他成员膜拜可领取铜钱", 17, PALE, align="left", x=40, y=120),
        k.icon("coinIcon", "coin", 72, quality=3, x=184, y=156),
        text("numTf", 120, 26, "", 18, "#FFD36A", bold=True, x=160, y=232),
        k.button("receiveBtn", "领取", 160, 50, color=kit.GREEN, x=140, y=270),
        k.close_button("CloseBtn", x=386, y=10)]))
    # Skills: a tab per type, three tiles.
    tabs = []
    for i, label in enumerate(["攻击", "防御", "收益"]):
        out.append(clip("__guild_tab_%d" % i, [[k.tab("bg", label, 120, 44)], [k.tab("bg", label, 120, 44)],
                                               [k.tab("bgOn", label, 120, 44, on=True)]]))
        tabs.append(use("__guild_tab_%d" % i, "tab_%d" % i, x=i * 126))
    out.append(sprite("__guild_tabs", tabs))
    out.append(sprite("__guild_need", [k.slab("bg", 180, 30, "#5A1A14"),
                                        text(None, 110, 24, "家族等级需求", 14, "#FFFFFF", align="left", x=8, y=3),
                                        text("textTf", 50, 24, "", 15, "#FFD36A", bold=True, align="left", x=120, y=3)]))
    out.append(sprite("__guild_skill_icon", [k.slot("frame", 80, quality=4), use("__guild_holder", "holder", x=8, y=8)]))
    for i in range(3):
        out.append(sprite("__guild_skill_tile_%d" % i, [
            k.slab("bg", 210, 300, "#F4E2B8"),
            use("__guild_skill_icon", "iconMc", x=65, y=16),
            text("titleTf", 190, 28, "", 19, BROWN, bold=True, x=10, y=104),
            text(None, 80, 24, "消耗贡献", 15, "#7A5A3A", align="left", x=20, y=144),
            text("priceTf", 90, 24, "", 16, "#B53300", bold=True, align="left", x=100, y=144),
            use("__guild_need", "needLv_mc", x=15, y=184),
            k.button("btnMc", "学习", 150, 48, color=kit.GREEN, x=30, y=234)]))
    out.append(sprite("guildskill_ui", [
        k.panel("bg", 720, 440, title="家族技能"),
        use("__guild_tabs", "tablist", x=30, y=60),
        use("__guild_skill_tile_0", "skill_tile_0", x=30, y=114),
        use("__guild_skill_tile_1", "skill_tile_1", x=255, y=114),
        use("__guild_skill_tile_2", "skill_tile_2", x=480, y=114),
        text(None, 100, 24, "我的贡献", 16, PALE, align="left", x=440, y=70),
        text("monshTf", 100, 24, "", 17, "#FFD36A", bold=True, align="left", x=530, y=70),
        k.close_button("CloseBtn", x=666, y=10)]))
    out.append(sprite("guildSkillInfo_ui", [
        k.panel("bg", 420, 280),
        use("__guild_skill_icon", "iconMc", x=24, y=24),
        text("nameTf", 260, 30, "", 20, CREAM, bold=True, align="left", x=124, y=30),
        text("levelTf", 120, 24, "", 17, "#FFD36A", align="left", x=124, y=68),
        text(None, 80, 24, "当前效果", 16, PALE, align="left", x=24, y=130),
        text("curTf", 280, 24, "", 17, "#FFFFFF", align="left", x=112, y=130),
        text(None, 80, 24, "下级效果", 16, PALE, align="left", x=24, y=180),
        text("nextTf", 280, 24, "", 17, "#7CF08A", align="left", x=112, y=180)]))
    # The shop: six slots.
    # A goods' slot: its quality frame "di_mc" (frame n + 1 for quality n) over the plain slot.
    out.append(clip("__guild_goods_di", [[k.slot("frame", 72, quality=q)] for q in range(6)]))
    out.append(sprite("__guild_goods_icon", [k.slot("frame", 72), use("__guild_goods_di", "di_mc"),
                                             use("__guild_holder", "holder", x=4, y=4)]))
    slots = []
    for i in range(6):
        out.append(sprite("__guild_shop_tile_%d" % i, [
            k.slab("bg", 200, 200, "#F4E2B8"),
            use("__guild_goods_icon", "icon_mc", x=64, y=12),
            text("titleTf", 190, 26, "", 17, BROWN, bold=True, x=5, y=92),
            k.icon("coinIcon", "gold", 26, x=56, y=124),
            text("priceTf", 80, 24, "", 17, "#B53300", bold=True, align="left", x=88, y=125),
            k.button("buyBtn", "购买", 120, 42, color=kit.GREEN, x=40, y=150),
            k.ribbon("soldOut_mc", "已售", w=96, h=34, color="#5A6A7A", size=18, x=52, y=46),
            k.lock("islock_mc", 48, x=76, y=60)]))
        slots.append(use("__guild_shop_tile_%d" % i, "itemtile_%d" % i, x=30 + (i % 3) * 215, y=70 + (i // 3) * 215))
    out.append(sprite("guildshop_ui", [k.panel("bg", 700, 560, title="家族商店")] + slots + [
        text(None, 110, 26, "家族币", 17, PALE, align="left", x=36, y=512),
        text("monshTf", 120, 26, "", 18, "#FFD36A", bold=True, align="left", x=104, y=512),
        text(None, 90, 26, "刷新倒计时", 17, PALE, align="left", x=250, y=512),
        text("timeTf", 120, 26, "", 18, "#FFFFFF", bold=True, align="left", x=344, y=512),
        k.button("refreshBtn", "立即刷新", 150, 46, color=kit.BLUE, x=520, y=504),
        k.close_button("CloseBtn", x=646, y=10)]))


# Emblem colours and marks, one per emblem number.
EMBLEM_LOOKS = [((0xC0, 0x46, 0x3A), "star"), ((0x3C, 0x78, 0xC0), "moon"), ((0x3F, 0x9B, 0x4F), "leaf"),
                ((0xE8, 0xB6, 0x4C), "sun"), ((0x7A, 0x4A, 0xB0), "drop"), ((0x2C, 0x8A, 0x8A), "wave"),
                ((0x9A, 0x5A, 0x2A), "mountain"), ((0x5A, 0x6A, 0x7A), "cross")]


def emblem_picture(number, n=64):
    fill, mark = EMBLEM_LOOKS[(number - 1) % len(EMBLEM_LOOKS)]

    def marked(u, v):
        if mark == "star":
            a = math.atan2(v, u)
            return math.hypot(u, v) < 0.28 + 0.16 * math.cos(5 * a)
        if mark == "moon":
            return math.hypot(u, v) < 0.42 and math.hypot(u - 0.18, v - 0.1) > 0.36
        if mark == "leaf":
            return abs(u) < 0.32 * (1 - abs(v + 0.05) / 0.5) and abs(v + 0.05) < 0.5
        if mark == "sun":
            return math.hypot(u, v) < 0.24 or (math.hypot(u, v) < 0.44 and int((math.atan2(v, u) + 4) * 8 / math.pi) % 2)
        if mark == "drop":
            return math.hypot(u, v - 0.08) < 0.3 or (v < 0.08 and abs(u) < (v + 0.5) * 0.5 and v > -0.5)
        if mark == "wave":
            return abs(v - 0.14 * math.sin(u * 7)) < 0.09 or abs(v + 0.24 - 0.14 * math.sin(u * 7)) < 0.07
        if mark == "mountain":
            return v > -0.3 + abs(u) * 1.1 and v < 0.35
        return (abs(u) < 0.1 or abs(v) < 0.1) and abs(u) < 0.42 and abs(v) < 0.42

    def draw(x, y):
        acc = [0, 0, 0, 0]
        for sy in (0.25, 0.75):
            for sx in (0.25, 0.75):
                u, v = (x + sx) / n * 2 - 1, (y + sy) / n * 2 - 1
                # A shield: flat top, round foot.
                inside = abs(u) < 0.86 and v > -0.86 and (v < 0.1 or math.hypot(u, v - 0.1) < 0.86)
                if not inside:
                    continue
                edge = abs(u) > 0.74 or v < -0.74 or (v >= 0.1 and math.hypot(u, v - 0.1) > 0.74)
                c = (0xE8, 0xB6, 0x4C) if edge else ((0xFF, 0xF6, 0xDC) if marked(u, v + 0.05) else fill)
                acc = [acc[0] + c[0], acc[1] + c[1], acc[2] + c[2], acc[3] + 1]
        if acc[3] == 0:
            return (0, 0, 0, 0)
        return (acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], acc[3] * 255 // 4)
    return draw


def wrapped(name, w, h, t, size, colour, html=False, **kw):
    """A text field that wraps over several lines."""
    return kit.placement("text", kit.text(w, h, t, size, colour, align="left", html=html, multiline=True,
                                          wordWrap=True), name, **kw)


def war(k, out):
    """The guild war screen "family_warui" with its three stage panels, the rank
    lists ("rank_item"), the report lines ("repoort_item", four templates),
    and the rules with their reward rows ("guildnattlerule_ui", "rankaward_tile")."""
    out.append(sprite("rank_item", [
        shape([kit.rect(0, 0, 300, 34, "#000000", 0.0)]),
        text("nameTf", 190, 26, "", 17, CREAM, align="left", x=8, y=4),
        text("scoreTf", 90, 26, "", 17, "#FFD36A", align="right", x=200, y=4)]))
    for name in ("__guild_war_family", "__guild_war_world"):
        out.append(sprite(name + "_content", []))
        out.append(sprite(name, [well(312, 146, name="maskArea"), use(name + "_content", "contentMc", x=6, y=6)]))
    # A list's own entry: a strip under the list, its label and the score.
    # Its score field stays the screen's own child, over the strip.
    for sym, label in (("__guild_war_own_guild", "本族积分"), ("__guild_war_own_self", "个人积分")):
        out.append(sprite(sym, [
            shape([kit.rrect(0, 0, 312, 34, 8, "#3A2A14", line=kit.stroke("#C9A25A", 1.5))]),
            text(None, 120, 24, label, 16, PALE, align="left", x=14, y=5)]))
    # The sign-up panel.
    out.append(sprite("__guild_war_count", [
        text(None, 150, 26, "本家族已报名", 17, PALE, align="left", x=0, y=0),
        text("familySignUpNumTf", 80, 26, "", 18, "#FFD36A", align="left", bold=True, x=118, y=0)]))
    out.append(sprite("__guild_war_time", [
        text(None, 120, 26, "", 17, PALE, align="left", x=0, y=0),
        text("signUpTimetf", 140, 30, "", 22, "#FFD36A", align="left", bold=True, x=0, y=0)]))
    out.append(sprite("__guild_war_signup_time", [
        text(None, 130, 26, "报名截止", 17, PALE, align="left", x=0, y=4),
        text("signUpTimetf", 140, 30, "", 22, "#FFD36A", align="left", bold=True, x=96, y=0)]))
    out.append(sprite("__guild_war_before_time", [
        text(None, 130, 26, "报名开始", 17, PALE, align="left", x=0, y=4),
        text("signUpTimetf", 140, 30, "", 22, "#FFD36A", align="left", bold=True, x=96, y=0)]))
    out.append(sprite("__guild_war_signup", [
        k.slab("bg", 560, 380, "#6B4F2A"),
        text(None, 520, 36, "家族战", 26, CREAM, bold=True, x=20, y=20),
        wrapped(None, 520, 84, "报名后，你的阵容将代表家族出战，每场胜利为家族和自己赢得积分、铜币与声望。", 17, PALE,
                x=20, y=70),
        use("__guild_war_count", "signdescMc", x=40, y=170),
        use("__guild_war_signup_time", "signup", x=40, y=210),
        use("__guild_war_before_time", "beforeSignUp", x=40, y=210),
        k.button("signUpBtn", "报名参战", 200, 60, color=kit.GREEN, x=180, y=290)]))
    # The start panel: the own fighters.
    out.append(sprite("__guild_war_level", [text("text", 70, 22, "", 15, "#FFFFFF", bold=True)]))
    out.append(sprite("__guild_war_quality", [text("numTf", 30, 24, "", 18, "#FFD36A", bold=True)]))
    out.append(sprite("__guild_war_fighter", [
        k.slot("di_mc", 96, quality=4), use("__guild_holder", "holder", x=8, y=8),
        use("__guild_war_quality", "strengthenSp", x=64, y=4),
        use("__guild_war_level", "useSp", x=14, y=72)]))
    out.append(sprite("__guild_war_start", [
        k.slab("bg", 560, 380, "#6B4F2A"),
        text(None, 520, 36, "已报名", 26, CREAM, bold=True, x=20, y=20),
        text(None, 120, 26, "报名截止", 17, PALE, align="left", x=40, y=76),
        text("signUpTimetf", 160, 30, "", 22, "#FFD36A", align="left", bold=True, x=136, y=72),
        use("__guild_war_count", "signNumMc", x=330, y=76)] +
        [use("__guild_war_fighter", "avatar_%d" % i, x=70 + i * 150, y=130) for i in range(3)] +
        [k.button("battleArrayBtn", "调整阵容", 180, 56, color=kit.BLUE, x=80, y=290),
         k.button("skillBtn", "技能", 180, 56, color=kit.BLUE, x=300, y=290)]))
    # The report panel.
    out.append(clip("__guild_war_tab_0", [[k.tab("bg", "个人", 110, 40)], [k.tab("bg", "个人", 110, 40)],
                                          [k.tab("bgOn", "个人", 110, 40, on=True)]]))
    out.append(clip("__guild_war_tab_1", [[k.tab("bg", "本家族", 110, 40)], [k.tab("bg", "本家族", 110, 40)],
                                          [k.tab("bgOn", "本家族", 110, 40, on=True)]]))
    out.append(clip("__guild_war_tab_2", [[k.tab("bg", "全服", 110, 40)], [k.tab("bg", "全服", 110, 40)],
                                          [k.tab("bgOn", "全服", 110, 40, on=True)]]))
    out.append(sprite("__guild_war_tabs", [use("__guild_war_tab_%d" % i, "tab_%d" % i, x=i * 116) for i in range(3)]))
    out.append(sprite("__guild_war_lines", []))
    out.append(sprite("__guild_war_scroll", [well(560, 210, name="maskArea"), use("__guild_war_lines", "contentMc", x=8, y=6)]))
    out.append(sprite("__guild_war_self", [
        text(None, 40, 22, "胜", 16, PALE, align="left", x=0, y=0),
        text("winCount", 50, 22, "0", 16, "#92D050", align="left", bold=True, x=24, y=0),
        text(None, 40, 22, "负", 16, PALE, align="left", x=80, y=0),
        text("loseCount", 50, 22, "0", 16, "#E36C0A", align="left", bold=True, x=104, y=0),
        text(None, 50, 22, "铜币", 16, PALE, align="left", x=160, y=0),
        text("money", 70, 22, "0", 16, "#FFD36A", align="left", bold=True, x=200, y=0),
        text(None, 50, 22, "声望", 16, PALE, align="left", x=280, y=0),
        text("reputation", 70, 22, "0", 16, "#FFD36A", align="left", bold=True, x=320, y=0)]))
    out.append(sprite("__guild_war_today", [
        text(None, 160, 26, "本场战斗剩余", 17, PALE, align="left", x=0, y=4),
        text("signUpTimetf", 140, 30, "", 22, "#FFD36A", align="left", bold=True, x=112, y=0)]))
    out.append(sprite("__guild_war_yesterday", [text(None, 200, 30, "上一场战报", 20, CREAM, align="left", bold=True)]))
    out.append(sprite("__guild_war_streak", [
        text(None, 80, 22, "最高连胜", 15, PALE, align="left", x=0, y=6),
        text("numTf", 60, 32, "0", 26, "#FFD36A", align="right", bold=True, x=60, y=0)]))
    out.append(sprite("__guild_war_head", [
        k.head("bg", 64, sil="blade"), use("__guild_holder", "holder", x=0, y=0)]))
    out.append(sprite("__guild_war_place_head", [
        shape([kit.rect(0, 0, 64, 64, "#000000", 0.0)], "roleHead"),
        text("rankTf", 120, 22, "", 15, CREAM, html=True, x=-28, y=66),
        text("nameTf", 120, 20, "", 14, "#FFD36A", x=-28, y=86)]))
    for i in range(1, 4):
        out.append(sprite("__guild_war_place_%d" % i, [
            use("__guild_war_head", "iconMc"),
            use("__guild_war_place_head", "headPic"),
            text(None, 30, 24, str(i), 18, "#FFD36A", bold=True, x=-10, y=-6)]))
    out.append(sprite("__guild_war_report", [
        k.slab("bg", 580, 470, "#6B4F2A"),
        use("__guild_war_tabs", "tabList", x=10, y=10),
        use("__guild_war_streak", "numSp", x=440, y=10),
        use("__guild_war_today", "todayTitle", x=12, y=58),
        use("__guild_war_yesterday", "yesterdayTitle", x=12, y=58),
        use("__guild_war_self", "selfScroeMc", x=12, y=96),
        use("__guild_war_scroll", "scrollview", x=10, y=124)] +
        [use("__guild_war_place_%d" % i, "rank_%d" % i, x=70 + (i - 1) * 170, y=350) for i in range(1, 4)]))
    out.append(sprite("family_warui", [
        k.panel("DragSp", 1000, 600, title="家族战"),
        text(None, 312, 26, "家族排行", 18, CREAM, bold=True, x=20, y=58),
        well(312, 146, fill="#162234", x=20, y=86),
        use("__guild_war_family", "familyScrollView", x=20, y=86),
        use("__guild_war_own_guild", None, x=20, y=238),
        text("selfGuildscoreTf", 120, 24, "", 17, "#FFD36A", align="right", bold=True, x=200, y=243),
        text(None, 312, 26, "全服排行", 18, CREAM, bold=True, x=20, y=282),
        well(312, 146, fill="#162234", x=20, y=310),
        use("__guild_war_world", "worldScrollView", x=20, y=310),
        use("__guild_war_own_self", None, x=20, y=462),
        text("selfscoreTf", 120, 24, "", 17, "#FFD36A", align="right", bold=True, x=200, y=467),
        text(None, 160, 26, "报名总数", 17, PALE, align="left", x=190, y=536),
        text("signUpNumTf", 100, 26, "", 18, "#FFD36A", align="left", bold=True, x=270, y=536),
        use("__guild_war_signup", "signUpPanel", x=380, y=100),
        use("__guild_war_start", "startPanel", x=380, y=100),
        use("__guild_war_report", "fightingPanel", x=360, y=70),
        k.button("ruleBtn", "规则", 120, 50, color="#8A6A3A", x=40, y=528),
        k.close_button("CloseBtn", x=944, y=12)]))
    # A report line: the four templates the code fills.
    out.append(sprite("repoort_item", [
        wrapped("tf_1", 540, 48, "|param1|击败了|param2|，获得|param3|铜币、|param4|声望、|param5|积分。", 16,
                "#E8DCC0", html=True, x=0, y=0),
        wrapped("tf_2", 540, 48, "|param1|击败了|param2|，取得|param3|连胜！获得|param4|铜币、|param5|声望，连胜积分"
             "|param6|。", 16, "#E8DCC0", html=True, x=0, y=0),
        wrapped("tf_3", 540, 48, "|param1|终结了|param2|的|param3|连胜，获得终结积分|param4|。", 16, "#FFD36A",
                html=True, x=0, y=0),
        wrapped("tf_4", 540, 48, "|param1|本轮轮空，获得|param2|铜币、|param3|声望、|param4|积分。", 16, "#E8DCC0",
                html=True, x=0, y=0)]))
    # The rules and a reward row.
    out.append(sprite("__guild_award_slot", [
        k.slot("frame", 64), use("__guild_award_di", "di_mc"), use("__guild_holder", "holder", x=0, y=0)]))
    out.append(sprite("rankaward_tile", [
        k.slab("bg", 600, 84, "#F4E2B8"),
        text("nameTf", 150, 28, "", 18, BROWN, align="left", bold=True, x=14, y=28)] +
        [use("__guild_award_slot", "slot_%d" % i, x=180 + i * 100, y=10) for i in range(4)] +
        [text("nameTf_%d" % i, 64, 20, "", 14, "#FFFFFF", align="right", bold=True, x=178 + i * 100, y=52)
         for i in range(4)]))
    out.append(sprite("__guild_rule_content", []))
    out.append(sprite("__guild_rule_scroll", [well(640, 420, name="maskArea"), use("__guild_rule_content", "content_mc", x=10, y=10)]))
    out.append(sprite("guildnattlerule_ui", [
        k.panel("DragSp", 700, 520, title="家族战规则"),
        use("__guild_rule_scroll", "scroller", x=30, y=70),
        k.close_button("CloseBtn", x=644, y=10)]))


def emblem_numbers():
    with open(FAMILY, encoding="utf-8") as f:
        return sorted(int(v) for v in re.findall(r"<家族图标><id>(\d+)</id>", f.read()))


def main():
    os.makedirs(EMBLEMS, exist_ok=True)
    for number in emblem_numbers():
        png(os.path.join(EMBLEMS, "%02d.png" % number), 64, emblem_picture(number))
    k = kit.Kit()
    out = []
    lobby(k, out)
    screen(k, out)
    popups(k, out)
    hall(k, out)
    war(k, out)
    movie = k.movie(out)
    # Another player's team, the bag's popup, over the member actions.
    have = {sym["name"] for sym in movie["symbols"]}
    movie["symbols"] += [sym for sym in bag.K.movie(bag.friend_tips_symbols())["symbols"] if sym["name"] not in have]
    kit.write_movie(MOVIE, movie)


if __name__ == "__main__":
    main()
