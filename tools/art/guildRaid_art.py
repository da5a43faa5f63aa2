#!/usr/bin/env python3
"""Writes the guild raid's sample art (resources/movies/ui/dialog/guildRaid/GuildRaid/movie.json):
   tools/art/guildRaid_art.py [movie.json]

- "guildRaild_enterui": the chapter list: a framed panel with its title, the
  scrolled "scrollArea" (viewport "maskArea", content "contentMc") and "CloseBtn";
- "content_ui": a chapter tile: "chapterTf", the picture "iconMc", the bar
  "progressBar" with "presentTf", "hasOpen" ("enterBtn", "resetBtn", "resetMc"
  with its cost "resetTf") and "notOpen" (the campaign chapter "chapterNameTf");
- "guildRaild_ui": a chapter's map: the role bar "roleUI", "pageTf", the
  damage box "hurtMc" ("hurtBtn", "leftTimes"), "ruleBtn", the map area
  "raid_map"."raidMapArea" with "content_mc", and "CloseBtn";
- "chapter_1": the map of a chapter, a valley path with the points
  "section_0" ... "section_9" (each "name_mc"."nameTf", "iconMc", "barMc"."bar",
  "numTf", "kill"), and "selraid_effect", the current point's glow;
- "guildRaidnormal_mc": the challenge popup ("titleTf", "descTf", six reward
  slots "item0" ... "item5" with "countTf", "challengeBtn");
- "recount_panel" with its rows "hurtitem_ui" ("iconMc", "LeveTf", "rankTf",
  "hurtTf", "progressBar", "presentTf"), and "rulePanel" ("contentTf")."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "campaignart"))
import make_campaign_art as campaign  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MOVIE = os.path.join(ROOT, "resources/movies/ui/dialog/guildRaid/GuildRaid/movie.json")
CREAM = "#FFE9A8"
BROWN = "#3D1F0C"
text, shape, clip, sprite, use = kit.placed_text, kit.placed_shape, kit.clip_symbol, kit.sprite_symbol, kit.use

# The points of the map along a winding valley path (centre of each point).
POINTS = [(90, 330), (210, 250), (330, 320), (450, 230), (570, 300), (690, 210), (810, 290), (930, 200),
          (1050, 280), (1170, 190)]
MAP_W, MAP_H = 1260, 420


def well(w, h, name=None, fill="#2B2218", alpha=0.92, **kw):
    return shape([kit.rrect(0, 0, w, h, 8, fill, alpha, line=kit.stroke("#9C7A48", 1.5))], name, **kw)


def bar(name, w, h, fill="#D8452A", **kw):
    """A bar: its frame and the fill "bar" (scaled by the code) inside."""
    return ("__raid_bar_%s_%d" % (name, w), [
        shape([kit.rrect(0, 0, w, h, h / 2, "#1A120C", 1.0, line=kit.stroke("#9C7A48", 1.5))]),
        shape([kit.rrect(2, 2, w - 4, h - 4, (h - 4) / 2, fill, 1.0)], "bar", x=0, y=0)], kw)



def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else MOVIE
    k = kit.Kit()
    S = [sprite("__graid_holder", [])]
    bars = {}

    def add_bar(name, w, h, fill, x, y, child_name):
        key, children, _ = bar(name, w, h, fill)
        if key not in bars:
            bars[key] = True
            S.append(sprite(key, children))
        return use(key, child_name, x=x, y=y)

    # ---- the chapter list
    S.append(sprite("__graid_list_content", []))
    S.append(sprite("__graid_list", [well(860, 470, "maskArea"), use("__graid_list_content", "contentMc", x=10, y=10)]))
    S.append(sprite("guildRaild_enterui", [
        k.panel("DragSp", 920, 590, title="家族副本"),
        use("__graid_list", "scrollArea", x=30, y=80),
        text(None, 860, 26, "每个章节的首领被击倒后，家族可进入下一章；会长可重置已通关的章节。", 16, "#D8C7A0",
             x=30, y=556),
        k.close_button("CloseBtn", x=864, y=10)]))
    S.append(sprite("__graid_reset_cost", [
        shape([kit.rrect(0, 0, 150, 30, 8, "#1A120C", 0.9)]),
        text(None, 70, 24, "重置", 16, CREAM, align="left", x=10, y=3),
        k.icon("gold", "gold", 22, x=58, y=4),
        text("resetTf", 60, 24, "", 16, "#FFD75A", align="left", bold=True, x=84, y=3)]))
    S.append(sprite("__graid_open", [
        k.button("enterBtn", "进入", 120, 50, color=kit.GREEN, x=0, y=0),
        k.button("resetBtn", "重置", 120, 50, color="#B0602A", x=0, y=0),
        use("__graid_reset_cost", "resetMc", x=-160, y=10)]))
    S.append(sprite("__graid_closed", [
        shape([kit.rrect(0, 0, 300, 56, 10, "#1A120C", 0.85, line=kit.stroke("#9C7A48", 1))]),
        text(None, 120, 24, "通关战役", 16, "#D8C7A0", align="left", x=14, y=4),
        text("chapterNameTf", 270, 26, "", 18, CREAM, align="left", bold=True, x=14, y=26),
        k.lock("lock", 28, x=260, y=14)]))
    S.append(sprite("content_ui", [
        k.slab("bg", 840, 130, "#F4E2B8"),
        k.slot("frame", 100, quality=4, x=14, y=14), use("__graid_holder", "iconMc", x=22, y=22),
        text("chapterTf", 300, 34, "", 24, BROWN, align="left", bold=True, x=134, y=16),
        text(None, 90, 22, "进度", 16, "#7A5A3A", align="left", x=134, y=66),
        add_bar("progress", 300, 22, "#4FA83A", 184, 66, "progressBar"),
        text("presentTf", 80, 24, "", 18, "#2A6A1A", align="left", bold=True, x=494, y=64),
        use("__graid_open", "hasOpen", x=690, y=40),
        use("__graid_closed", "notOpen", x=520, y=36)]))

    # ---- the map
    S.append(clip("selraid_effect", [
        [shape([kit.circle(32, 32, 46 + 4 * math.sin(f / 6.0 * math.pi), "#FFD75A", 0.35 + 0.1 * (f % 3))])]
        for f in range(12)]))
    S.append(sprite("__graid_kill", [
        shape([kit.circle(0, 0, 22, "#8A1E12", 0.95, line=kit.stroke("#FFD75A", 2))]),
        text(None, 44, 28, "破", 22, "#FFE9A8", bold=True, x=-22, y=-14)]))
    S.append(sprite("__graid_name", [
        shape([kit.rrect(0, 0, 120, 28, 8, "#1A120C", 0.85)]),
        text("nameTf", 120, 24, "", 16, CREAM, bold=True, x=0, y=2)]))
    # The point's disc is its touch area; the head goes into its "holder".
    S.append(sprite("__graid_disc", [
        shape([kit.circle(32, 32, 40, "#2B2218", 1.0, line=kit.stroke("#FFD75A", 3))]),
        use("__graid_holder", "holder", x=0, y=0)]))
    S.append(sprite("__graid_point", [
        use("__graid_disc", "iconMc", x=-32, y=-32),
        add_bar("hp", 100, 14, "#D8452A", -50, 46, "barMc"),
        # The point's number on a dark badge, legible over sky and hills alike.
        shape([kit.rrect(0, 0, 30, 26, 9, "#1A120C", 0.9, line=kit.stroke("#9C7A48", 1.5))], x=-60, y=-52),
        text("numTf", 30, 26, "", 18, "#FFD75A", bold=True, x=-60, y=-51),
        use("__graid_name", "name_mc", x=-60, y=66),
        use("__graid_kill", "kill", x=26, y=-26)]))
    scene = kit.sky_items(MAP_W, MAP_H, "#7FA7C9", "#C9DDE0") + kit.hills_items(MAP_W, 300, 120, "#6E8B5A", seed=3) + \
        kit.hills_items(MAP_W, 380, 80, "#56704A", seed=7)
    path_pts = [(x, y + 20) for x, y in POINTS]
    trail = []
    for (x0, y0), (x1, y1) in zip(path_pts, path_pts[1:]):
        for t in range(1, 8):
            u = t / 8.0
            trail.append(kit.circle(x0 + (x1 - x0) * u, y0 + (y1 - y0) * u, 5, "#E8D6A8", 0.9))
    S.append(sprite("chapter_1", [shape(scene + trail)] +
                    [use("__graid_point", "section_%d" % i, x=x, y=y) for i, (x, y) in enumerate(POINTS)]))
    S.append(sprite("__graid_map_content", []))
    S.append(sprite("__graid_map_area", [
        shape([kit.rect(0, 0, 1000, 420, "#000000", 0.0)], "maskArea"),
        use("__graid_map_content", "content_mc", x=0, y=0)]))
    S.append(sprite("__graid_map", [use("__graid_map_area", "raidMapArea", x=0, y=0)]))
    S.append(sprite("__graid_hurt", [
        shape([kit.rrect(0, 0, 240, 50, 10, "#1A120C", 0.9, line=kit.stroke("#9C7A48", 1.5))]),
        text(None, 100, 24, "剩余挑战", 16, "#D8C7A0", align="left", x=12, y=13),
        text("leftTimes", 40, 28, "", 20, "#FFD75A", align="left", bold=True, x=92, y=10),
        k.button("hurtBtn", "伤害排行", 100, 40, color=kit.BLUE, x=132, y=5)]))
    S.append(sprite("guildRaild_ui", [
        k.panel("DragSp", 1060, 620, title=""),
        well(1004, 428, x=28, y=112),
        use("__graid_map", "raid_map", x=30, y=114),
        text("pageTf", 300, 36, "", 26, CREAM, bold=True, x=640, y=66),
        use("__graid_hurt", "hurtMc", x=620, y=554),
        k.button("ruleBtn", "规则", 100, 44, color="#8A6A3A", x=900, y=556),
        use("__graid_role_bar", "roleUI", x=24, y=4),
        k.close_button("CloseBtn", x=1004, y=10)]))

    # ---- the challenge popup
    S.append(sprite("__graid_reward", [
        k.slot("frame", 72, quality=3), use("__graid_holder", "holder", x=4, y=4),
        text("countTf", 70, 22, "", 15, "#FFFFFF", align="right", x=0, y=50)]))
    S.append(sprite("guildRaidnormal_mc", [
        k.panel("DragSp", 560, 470, title="挑战"),
        text("titleTf", 500, 34, "", 24, CREAM, bold=True, html=True, x=30, y=60),
        well(500, 120, x=30, y=100),
        kit.placement("text", kit.text(480, 110, "", 17, "#E8DCC0", align="left", html=True, multiline=True,
                                       wordWrap=True), "descTf", x=40, y=108),
        text(None, 200, 24, "可能获得", 17, "#D8C7A0", align="left", x=30, y=232)] +
        [use("__graid_reward", "item%d" % i, x=30 + i * 84, y=262) for i in range(6)] +
        [k.button("challengeBtn", "挑战", 160, 56, color=kit.GREEN, x=200, y=380),
         k.close_button("CloseBtn", x=504, y=10)]))

    # ---- the ranking and the rules
    S.append(sprite("hurtitem_ui", [
        k.slab("bg", 600, 80, "#F4E2B8"),
        k.slot("frame", 64, quality=2, x=10, y=8), use("__graid_holder", "iconMc", x=14, y=12),
        text("LeveTf", 70, 22, "", 15, "#7A2A10", align="left", bold=True, x=84, y=48),
        text("rankTf", 200, 28, "", 20, BROWN, align="left", bold=True, x=84, y=12),
        text("hurtTf", 130, 26, "", 18, "#8A1E12", align="right", bold=True, x=450, y=10),
        add_bar("share", 260, 18, "#D8452A", 240, 50, "progressBar"),
        text("presentTf", 80, 22, "", 16, BROWN, align="right", x=500, y=47)]))
    S.append(sprite("__graid_rank_content", []))
    S.append(sprite("__graid_rank", [well(620, 400, "maskArea"), use("__graid_rank_content", "contentMc", x=10, y=10)]))
    S.append(sprite("recount_panel", [
        k.panel("DragSp", 680, 520, title="伤害排行"),
        use("__graid_rank", "scrollArea", x=30, y=80),
        k.close_button("CloseBtn", x=624, y=10)]))
    S.append(sprite("rulePanel", [
        k.panel("DragSp", 620, 480, title="副本规则"),
        well(560, 380, x=30, y=70),
        kit.placement("text", kit.text(530, 360, "", 17, "#E8DCC0", align="left", html=True, multiline=True,
                                       wordWrap=True), "contentTf", x=45, y=80),
        k.close_button("CloseBtn", x=564, y=10)]))

    movie = k.movie(S)
    have = {s["name"] for s in movie["symbols"]}
    movie["symbols"] += [s for s in campaign.role_bar_as("__graid", k) if s["name"] not in have]
    movie = k.redraw(movie)  # the role bar's button faces drawn by the kit
    kit.write_movie(out_path, movie)


if __name__ == "__main__":
    main()
