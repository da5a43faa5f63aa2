#!/usr/bin/env python3
"""Writes the sample art of the team dungeons, packed by moviepack:
resources/movies/ui/dialog/teamRaid/teamRaid/movie.json.

- "teamRaid_ui": the entrance screen over a mountain dusk: five entrances
  "entrance_0-4" (a gate picture per dungeon, its name, the description
  "contentTf" and the lock overlay "unlock_mc"), the resets left
  "resetNumTf" with "addBtn", the buttons "ruleBtn", "exchangeBtn" and
  "gotoBattleBtn", "CloseBtn", and the rules popup "teamraid_rule" (the
  screen takes it out and shows it on demand);
- "teamraid_map": a dungeon's section map: the background "DragSp" and the
  title "chapter_mc" (clips of six frames, frame (dungeon mod 100) + 1),
  "chapterTf", five sections "point_0-4" ("nameTf", "levelTf", "stateTf",
  the head "avatar_mc", the boss mark "boss_mc", the base "di_mc" of two
  frames, "challengeBtn", "resetBtn"), the drops "item0-2" and boss drops
  "bossitem0-2" (slots with their "fit"), "teamInvite" and "CloseBtn";
- "buildteam_ui": a section's room list: "teams_area" (its "content" and
  "maskArea") of "dupTeam_tile" rows ("avatar_mc", "nameTf", "numTf",
  "joinBtn", "inviteBtn"), "creatBtn" and "CloseBtn";
- "teamroom_ui": the room: "raidNameTf", three slots "teamTile_0-2"
  ("di_mc" of two frames, "avatar_mc", "nameTf", "levelTf", "familyTf",
  "family_mc", the leader mark "myself_mc", "checkBtn", "kickBtn", "upBtn"),
  "startBtn", "goBattleBtn", "inviteBtn", "allChatBtn", "leaveBtn" and
  "CloseBtn";
- "friendteam_mc": the friend invitation list: "tiles_area" (its "content"
  and "maskArea") of "dupTeam_tile" rows and "CloseBtn";
- "team_shop": the team shop: six slots "shoptile_0-5" ("shopIcon_mc" with
  its "fit", "nameTf", "priceTf", "buyBtn", the mark "soldOut_mc"), the
  score "soulTf", "refreshShopBtn" and "timeTf" (the screen hides both) and
  "CloseBtn";
- "Hire_FriendTips": another member's team, the bag's popup.

It also writes the invitation inbox, resources/movies/ui/dialog/teamRaid/
teamInvite/movie.json: "teaminvite_ui" ("tiles_area" with its "content" and
"maskArea", "CloseBtn") and its row "teaminvite_tile" ("avatar_mc",
"nameTf", "numTf", "joinBtn", "rejectBtn").
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bagart"))
import make_bag_art as bag  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/teamRaid/teamRaid/movie.json")
INVITE = os.path.join(ROOT, "resources/movies/ui/dialog/teamRaid/teamInvite/movie.json")

shape, clip, sprite, use = kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use


def text(name, w, h, t="", size=16, colour="#FFFFFF", align="center", bold=False, x=0, y=0, wrap=False):
    """A placed text field; `wrap` breaks its lines at the field's width."""
    if not wrap:
        return kit.placed_text(name, w, h, t, size, colour, align=align, bold=bold, x=x, y=y)
    return kit.placement("text", kit.text(w, h, t, size, colour, align=align, bold=bold, multiline=True,
                                          wordWrap=True), name, x, y)
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"
W, H = 1136, 640
# The five dungeons of the sample table: name and tone.
DUNGEONS = [("雾松谷", "#3F7A5A"), ("赤砂古道", "#B0643A"), ("寒潭石窟", "#3C6A9C"),
            ("焰脊山", "#A8423A"), ("星落废城", "#6A4E9A")]
ENTRY_W, ENTRY_H = 196, 330
MAP_W, MAP_H = 1000, 580
POINT_W, POINT_H = 176, 262


def gate_items(tone, w, h):
    """An entrance's picture: a sky of its tone, two peaks and a stone gate."""
    items = [kit.rrect(0, 0, w, h, 10, kit.shade(tone, -0.45)),
             kit.rect(6, 6, w - 12, h * 0.55, kit.shade(tone, 0.15)),
             kit.path([(6, h * 0.6), (w * 0.3, h * 0.22), (w * 0.55, h * 0.6)], kit.shade(tone, -0.25)),
             kit.path([(w * 0.4, h * 0.6), (w * 0.72, h * 0.16), (w - 6, h * 0.6)], kit.shade(tone, -0.15)),
             kit.rect(6, h * 0.6, w - 12, h * 0.4 - 6, kit.shade(tone, -0.55)),
             kit.rect(w * 0.28, h * 0.34, w * 0.44, h * 0.3, "#5C5560"),
             kit.rrect(w * 0.38, h * 0.42, w * 0.24, h * 0.22, 30, "#1C1620"),
             kit.rect(w * 0.24, h * 0.3, w * 0.52, 10, "#7A7280"),
             kit.circle(w * 0.5, h * 0.12, 10, "#FFE7A0", alpha=0.8)]
    return items


def entrance(k, i):
    name, tone = DUNGEONS[i]
    return sprite("__tr_entrance_%d" % i, [
        shape([kit.rrect(0, 0, ENTRY_W, ENTRY_H, 14, "#2B2118", line=kit.stroke(kit.GOLD, 3))], "frame"),
        shape(gate_items(tone, ENTRY_W - 16, 176), "gate", x=8, y=8),
        k.ribbon(None, name, w=ENTRY_W - 24, h=38, color=tone, size=20, x=12, y=170),
        shape([kit.rrect(0, 0, ENTRY_W - 24, 100, 8, "#F4E2B8", line=kit.stroke("#9C7A48", 2))], x=12, y=216),
        text("contentTf", ENTRY_W - 40, 90, "", 16, BROWN, x=20, y=224, align="left", wrap=True),
        use("__tr_lock", "unlock_mc"),
    ])


def lock_symbol(k):
    # Over the gate picture only: the dungeon's name stays legible under it.
    return sprite("__tr_lock", [
        shape([kit.rrect(8, 8, ENTRY_W - 16, 160, 10, "#000000", 0.62),
               kit.rrect(12, 216, ENTRY_W - 24, 100, 8, "#000000", 0.35)]),
        k.lock(None, 56, x=ENTRY_W / 2 - 28, y=40),
        text(None, ENTRY_W, 28, "未开启", 20, "#E8E0D0", y=104, bold=True),
    ])


def rule_popup(k):
    lines = ["1. 每个副本有五个关卡，三名玩家组队挑战。",
             "2. 队长开始战斗，队员一同进入。",
             "3. 通关的关卡可以重置后再次挑战。",
             "4. 重置次数用完后可用元宝购买。",
             "5. 挑战获得的积分可在兑换商店使用。"]
    kids = [k.panel("bg", 560, 360, title="组队规则"),
            shape([kit.rrect(0, 0, 512, 250, 10, "#F4E2B8", line=kit.stroke("#9C7A48", 2))], x=24, y=70)]
    for n, line in enumerate(lines):
        kids.append(text(None, 480, 28, line, 18, BROWN, x=40, y=86 + n * 44, align="left"))
    kids.append(k.close_button("CloseBtn", x=508, y=8))
    return sprite("__tr_rule", kids)


def screen(k):
    sky = kit.sky_items(W, H, "#2A3358", "#B8705A")
    hills = kit.hills_items(W, H - 60, 200, "#33283A", seed=7)
    kids = [shape(sky + hills, "bgArt"),
            shape([kit.rect(0, 0, W, H, "#000000", 0.0)], "DragSp"),
            k.title_plate(None, "组队副本", x=W / 2 - 110, y=14, w=220)]
    for i in range(5):
        kids.append(use("__tr_entrance_%d" % i, "entrance_%d" % i, x=38 + i * 214, y=96))
    kids += [
        shape([kit.rrect(0, 0, 300, 56, 12, "#241A12", 0.92, line=kit.stroke("#9C7A48", 2))], x=38, y=558),
        text(None, 170, 28, "剩余重置次数", 19, CREAM, x=52, y=572, align="left"),
        text("resetNumTf", 60, 30, "", 22, "#FFFFFF", x=200, y=570, bold=True),
        k.small_button("addBtn", "+", 44, 40, kit.GREEN, x=276, y=566),
        k.button("ruleBtn", "规则", 120, 50, kit.BLUE, x=640, y=562),
        k.button("exchangeBtn", "兑换", 120, 50, kit.ORANGE, x=780, y=562),
        k.button("gotoBattleBtn", "布阵", 120, 50, kit.PURPLE, x=920, y=562),
        k.close_button("CloseBtn", x=W - 64, y=14),
        use("__tr_rule", "teamraid_rule", x=(W - 560) / 2, y=(H - 360) / 2),
    ]
    return sprite("teamRaid_ui", kids)


def map_background():
    frames = []
    for f in range(6):
        name, tone = DUNGEONS[(f - 1) % 5] if f > 0 else ("", "#4A4A5A")
        items = [kit.rrect(0, 0, MAP_W, MAP_H, 18, kit.shade(tone, -0.6), line=kit.stroke(kit.GOLD, 4)),
                 kit.rrect(12, 60, MAP_W - 24, 330, 12, kit.shade(tone, -0.2)),
                 kit.path([(12, 390), (200, 150), (420, 390)], kit.shade(tone, -0.35)),
                 kit.path([(330, 390), (600, 110), (860, 390)], kit.shade(tone, -0.3)),
                 kit.path([(700, 390), (880, 200), (MAP_W - 12, 390)], kit.shade(tone, -0.4)),
                 kit.rrect(12, 400, MAP_W - 24, 168, 12, "#2B2118", line=kit.stroke("#9C7A48", 2))]
        frames.append([shape(items)])
    return clip("__tr_map_bg", frames)


def map_title(k):
    frames = [[k.ribbon(None, "组队副本", w=300, h=44, color=kit.RED, size=24)]]
    for name, tone in DUNGEONS:
        frames.append([k.ribbon(None, name, w=300, h=44, color=tone, size=24)])
    return clip("__tr_map_title", frames)


def point_symbols(k):
    base = clip("__tr_point_base", [
        [shape([kit.rrect(0, 0, POINT_W, POINT_H, 14, "#2B2118", line=kit.stroke("#9C7A48", 3))])],
        [shape([kit.rrect(0, 0, POINT_W, POINT_H, 14, "#3A1A16", line=kit.stroke(kit.GOLD, 4)),
                kit.rrect(6, 6, POINT_W - 12, POINT_H - 12, 10, None, line=kit.stroke("#F06A4A", 2, 0.7))])]])
    boss = sprite("__tr_boss_mark", [shape([kit.rrect(0, 0, 56, 28, 8, kit.RED, line=kit.stroke(kit.GOLD, 2))]),
                                     text(None, 56, 24, "首领", 16, "#FFFFFF", y=2, bold=True)])
    head = sprite("__tr_head", [k.slot("frame", 88), shape([kit.rect(6, 6, 76, 76, "#000000", 0)], "fit")])
    point = sprite("__tr_point", [
        use("__tr_point_base", "di_mc"),
        text("nameTf", POINT_W - 16, 28, "", 19, CREAM, x=8, y=10, bold=True),
        use("__tr_head", "avatar_mc", x=(POINT_W - 88) / 2, y=44),
        use("__tr_boss_mark", "boss_mc", x=POINT_W - 62, y=40),
        text(None, 60, 24, "等级", 16, "#D8C8A8", x=14, y=142, align="left"),
        text("levelTf", 70, 24, "", 17, "#FFFFFF", x=90, y=142, align="left", bold=True),
        text(None, 70, 24, "体力消耗", 16, "#D8C8A8", x=14, y=170, align="left"),
        text("stateTf", 60, 24, "", 17, "#FFFFFF", x=90, y=170, align="left", bold=True),
        k.button("challengeBtn", "挑战", 132, 44, kit.RED, x=(POINT_W - 132) / 2, y=204),
        k.button("resetBtn", "重置", 132, 44, kit.GREEN, x=(POINT_W - 132) / 2, y=204),
    ])
    return [base, boss, head, point]


def drop_slot(k):
    return sprite("__tr_slot", [k.slot("frame", 64), shape([kit.rect(6, 6, 52, 52, "#000000", 0)], "fit")])


def raid_map(k):
    kids = [use("__tr_map_bg", "DragSp"),
            use("__tr_map_title", "chapter_mc", x=30, y=10),
            shape([kit.rrect(0, 0, 150, 36, 10, "#241A12", 0.9, line=kit.stroke("#9C7A48", 2))], x=346, y=14),
            text("chapterTf", 150, 30, "", 20, "#FFFFFF", x=346, y=18, bold=True)]
    for i in range(5):
        kids.append(use("__tr_point", "point_%d" % i, x=26 + i * 192, y=112))
    kids += [text(None, 100, 26, "副本掉落", 18, CREAM, x=40, y=410, align="left"),
             text(None, 100, 26, "首领掉落", 18, CREAM, x=430, y=410, align="left")]
    for i in range(3):
        kids.append(use("__tr_slot", "item%d" % i, x=40 + i * 92, y=448))
        kids.append(use("__tr_slot", "bossitem%d" % i, x=430 + i * 92, y=448))
    kids += [k.button("teamInvite", "组队邀请", 150, 52, kit.ORANGE, x=MAP_W - 190, y=470),
             k.close_button("CloseBtn", x=MAP_W - 58, y=10)]
    return sprite("teamraid_map", kids)


ROOMS_W, ROOMS_H = 640, 480
ROW_W, ROW_H = 580, 88
ROOM_W, ROOM_H = 900, 520
MATE_W, MATE_H = 260, 330


def room_list(k):
    area = sprite("__tr_rooms_area", [
        shape([kit.rrect(0, 0, ROW_W + 12, 308, 10, "#1E1712", line=kit.stroke("#6B5236", 2))], "bg"),
        use("__tr_holder", "content", x=6, y=6),
        shape([kit.rect(0, 0, ROW_W + 12, 308, "#000000")], "maskArea"),
    ])
    head = sprite("__tr_row_head", [k.slot("frame", 68), shape([kit.rect(4, 4, 60, 60, "#000000", 0)], "fit")])
    row = sprite("dupTeam_tile", [
        shape([kit.rrect(0, 0, ROW_W, ROW_H - 8, 12, "#F4E2B8", line=kit.stroke("#9C7A48", 2))], "bg"),
        use("__tr_row_head", "avatar_mc", x=8, y=6),
        text("nameTf", 220, 28, "", 20, BROWN, x=92, y=12, align="left", bold=True),
        text("numTf", 120, 24, "", 18, "#7A5A32", x=92, y=43, align="left", bold=True),
        k.button("joinBtn", "加入", 120, 46, kit.GREEN, x=ROW_W - 136, y=17),
        k.button("inviteBtn", "邀请", 120, 46, kit.ORANGE, x=ROW_W - 136, y=17),
    ])
    panel = sprite("buildteam_ui", [
        k.panel("bg", ROOMS_W, ROOMS_H, title="组队房间"),
        shape([kit.rect(0, 0, ROOMS_W, ROOMS_H, "#000000", 0.0)], "DragSp"),
        use("__tr_rooms_area", "teams_area", x=(ROOMS_W - ROW_W - 12) / 2, y=70),
        k.button("creatBtn", "创建房间", 180, 52, kit.RED, x=(ROOMS_W - 180) / 2, y=400),
        k.close_button("CloseBtn", x=ROOMS_W - 52, y=8),
    ])
    friends = sprite("friendteam_mc", [
        k.panel("bg", ROOMS_W, ROOMS_H, title="邀请好友"),
        shape([kit.rect(0, 0, ROOMS_W, ROOMS_H, "#000000", 0.0)], "DragSp"),
        text(None, ROOMS_W - 80, 26, "在线好友", 18, CREAM, x=40, y=62, align="left"),
        use("__tr_friends_area", "tiles_area", x=(ROOMS_W - ROW_W - 12) / 2, y=94),
        k.close_button("CloseBtn", x=ROOMS_W - 52, y=8),
    ])
    friends_area = sprite("__tr_friends_area", [
        shape([kit.rrect(0, 0, ROW_W + 12, 360, 10, "#1E1712", line=kit.stroke("#6B5236", 2))], "bg"),
        use("__tr_holder", "content", x=6, y=6),
        shape([kit.rect(0, 0, ROW_W + 12, 360, "#000000")], "maskArea"),
    ])
    return [sprite("__tr_holder", []), area, head, row, panel, friends_area, friends]


def room(k):
    base = clip("__tr_mate_base", [
        [shape([kit.rrect(0, 0, MATE_W, MATE_H, 14, "#3A2A16", line=kit.stroke(kit.GOLD, 4))])],
        [shape([kit.rrect(0, 0, MATE_W, MATE_H, 14, "#2B2118", line=kit.stroke("#9C7A48", 3))])]])
    head = sprite("__tr_mate_head", [k.slot("frame", 120), shape([kit.rect(8, 8, 104, 104, "#000000", 0)], "fit")])
    leader = sprite("__tr_leader_mark", [shape([kit.rrect(0, 0, 60, 28, 8, kit.RED, line=kit.stroke(kit.GOLD, 2))]),
                                         text(None, 60, 24, "队长", 16, "#FFFFFF", y=2, bold=True)])
    family = sprite("__tr_family_mark", [shape([kit.circle(12, 12, 11, kit.BLUE, line=kit.stroke(kit.GOLD, 2))]),
                                         text(None, 24, 20, "家", 13, "#FFFFFF", y=3, bold=True)])
    mate = sprite("__tr_mate", [
        use("__tr_mate_base", "di_mc"),
        use("__tr_mate_head", "avatar_mc", x=(MATE_W - 120) / 2, y=20),
        use("__tr_leader_mark", "myself_mc", x=MATE_W - 70, y=12),
        text("nameTf", MATE_W - 20, 28, "", 20, CREAM, x=10, y=148, bold=True),
        text("levelTf", MATE_W - 20, 24, "", 17, "#FFFFFF", x=10, y=180),
        use("__tr_family_mark", "family_mc", x=40, y=210),
        text("familyTf", MATE_W - 90, 24, "", 16, "#D8C8A8", x=70, y=210, align="left"),
        k.small_button("upBtn", "上移", 70, 34, kit.BLUE, x=16, y=276),
        k.small_button("checkBtn", "查看", 70, 34, kit.PURPLE, x=(MATE_W - 70) / 2, y=276),
        k.small_button("kickBtn", "移出", 70, 34, kit.RED, x=MATE_W - 86, y=276),
    ])
    kids = [k.panel("bg", ROOM_W, ROOM_H, title="我的队伍"),
            shape([kit.rect(0, 0, ROOM_W, ROOM_H, "#000000", 0.0)], "DragSp"),
            text("raidNameTf", 300, 28, "三人同心", 18, CREAM, x=(ROOM_W - 300) / 2, y=56)]
    for i in range(3):
        # An empty place shows under a hidden slot.
        kids.append(shape([kit.rrect(0, 0, MATE_W, MATE_H, 14, "#1E1712", line=kit.stroke("#6B5236", 2))],
                          x=45 + i * 280, y=92))
        kids.append(text(None, MATE_W, 30, "等待队友加入", 20, "#9C8A6A", x=45 + i * 280, y=92 + MATE_H / 2 - 15))
        kids.append(use("__tr_mate", "teamTile_%d" % i, x=45 + i * 280, y=92))
    kids += [k.button("startBtn", "开始战斗", 150, 52, kit.RED, x=40, y=444),
             k.button("goBattleBtn", "布阵", 120, 52, kit.PURPLE, x=210, y=444),
             k.button("inviteBtn", "邀请好友", 140, 52, kit.ORANGE, x=350, y=444),
             k.button("allChatBtn", "招募", 120, 52, kit.BLUE, x=510, y=444),
             k.button("leaveBtn", "离开", 120, 52, kit.GREY, x=650, y=444),
             k.close_button("CloseBtn", x=ROOM_W - 52, y=8)]
    return [base, head, leader, family, mate, sprite("teamroom_ui", kids)]


SHOP_W, SHOP_H = 700, 560
TILE_W, TILE_H = 200, 204


def shop(k):
    icon = sprite("__tr_goods_icon", [k.slot("frame", 76, quality=3),
                                      shape([kit.rect(6, 6, 64, 64, "#000000", 0)], "fit")])
    tile = sprite("__tr_shop_tile", [
        k.slab("bg", TILE_W, TILE_H, "#F4E2B8"),
        use("__tr_goods_icon", "shopIcon_mc", x=(TILE_W - 76) / 2, y=10),
        text("nameTf", TILE_W - 10, 26, "", 17, BROWN, bold=True, x=5, y=92),
        text(None, 50, 24, "积分", 16, "#7A5A32", x=44, y=124, align="left"),
        text("priceTf", 80, 24, "", 17, "#B53300", bold=True, align="left", x=92, y=124),
        k.button("buyBtn", "兑换", 120, 42, color=kit.GREEN, x=(TILE_W - 120) / 2, y=154),
        k.ribbon("soldOut_mc", "已兑换", w=110, h=34, color="#5A6A7A", size=18, x=(TILE_W - 110) / 2, y=48)])
    kids = [k.panel("bg", SHOP_W, SHOP_H, title="兑换商店")]
    for i in range(6):
        kids.append(use("__tr_shop_tile", "shoptile_%d" % i, x=30 + (i % 3) * 215, y=70 + (i // 3) * 215))
    kids += [shape([kit.rrect(0, 0, 240, 40, 10, "#241A12", 0.92, line=kit.stroke("#9C7A48", 2))], x=30, y=504),
             text(None, 100, 26, "组队积分", 17, CREAM, align="left", x=44, y=511),
             text("soulTf", 110, 26, "", 18, "#FFD36A", bold=True, align="left", x=140, y=511),
             text("timeTf", 120, 26, "", 18, "#FFFFFF", bold=True, align="left", x=330, y=511),
             k.button("refreshShopBtn", "刷新", 120, 46, color=kit.BLUE, x=540, y=500),
             k.close_button("CloseBtn", x=SHOP_W - 54, y=10)]
    return [icon, tile, sprite("team_shop", kids)]


INBOX_W, INBOX_H = 640, 480


def inbox(k):
    head = sprite("__ti_head", [k.slot("frame", 68), shape([kit.rect(4, 4, 60, 60, "#000000", 0)], "fit")])
    row = sprite("teaminvite_tile", [
        shape([kit.rrect(0, 0, ROW_W, ROW_H - 8, 12, "#F4E2B8", line=kit.stroke("#9C7A48", 2))], "bg"),
        use("__ti_head", "avatar_mc", x=8, y=6),
        text("nameTf", 200, 28, "", 20, BROWN, x=92, y=10, align="left", bold=True),
        text(None, 60, 24, "邀请你", 16, "#7A5A32", x=92, y=44, align="left"),
        text("numTf", 170, 24, "", 18, "#B53300", x=150, y=44, align="left", bold=True),
        k.button("joinBtn", "加入", 110, 46, kit.GREEN, x=ROW_W - 240, y=17),
        k.button("rejectBtn", "拒绝", 110, 46, kit.GREY, x=ROW_W - 120, y=17),
    ])
    area = sprite("__ti_area", [
        shape([kit.rrect(0, 0, ROW_W + 12, 360, 10, "#1E1712", line=kit.stroke("#6B5236", 2))], "bg"),
        use("__ti_holder", "content", x=6, y=6),
        shape([kit.rect(0, 0, ROW_W + 12, 360, "#000000")], "maskArea"),
    ])
    ui = sprite("teaminvite_ui", [
        k.panel("bg", INBOX_W, INBOX_H, title="组队邀请"),
        text(None, INBOX_W - 80, 26, "好友邀请你一同挑战", 18, CREAM, x=40, y=62, align="left"),
        use("__ti_area", "tiles_area", x=(INBOX_W - ROW_W - 12) / 2, y=94),
        k.close_button("CloseBtn", x=INBOX_W - 52, y=8),
    ])
    return [sprite("__ti_holder", []), head, row, area, ui]


def main():
    k = kit.Kit()
    syms = [lock_symbol(k)] + [entrance(k, i) for i in range(5)] + [rule_popup(k), screen(k)]
    syms += [map_background(), map_title(k), drop_slot(k)] + point_symbols(k) + [raid_map(k)]
    syms += room_list(k) + room(k) + shop(k)
    movie = k.movie(syms)
    k.redraw(movie)
    # Another member's team, the bag's popup, with its own kit pieces.
    have = {sym["name"] for sym in movie["symbols"]}
    movie["symbols"] += [sym for sym in bag.K.movie(bag.friend_tips_symbols())["symbols"] if sym["name"] not in have]
    kit.write_movie(OUT, movie)
    k2 = kit.Kit()
    invite = k2.movie(inbox(k2))
    k2.redraw(invite)
    kit.write_movie(INVITE, invite)


if __name__ == "__main__":
    main()
