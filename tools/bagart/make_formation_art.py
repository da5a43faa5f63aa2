#!/usr/bin/env python3
"""Writes the sample art of the formation screen:
resources/movies/ui/dialog/zhenwei/buzhen/movie.json (packed by moviepack
into ui/dialog/zhenwei/buzhen.vmv).

Symbols: the screen "zhenweiMc" with its title clip "title_mc" and the three
team-slot panels "zhen0" to "zhen2": the card clip "zhen" (frame 1 locked,
2 the add button, 3 a fighter's card with "head" holding "di_mc" and
"iconMc"), the sortie marker "chuzhanBtn", the fighting power "cardZhanli",
the press and drop area "put_area", the in-use marker "on_equip" and the
background clip "bg" (frame 1 open, 2 locked or not sortied)."""
import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources/movies/ui/dialog/zhenwei/buzhen/movie.json")
K = kit.Kit()
W, H = 230, 330


# Placements keep their values as given.
text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)


def symbols():
    digit = {"name": "__zw_digit", "kind": "clip", "frameCount": 10, "children": [
        dict(text(None, 16, 24, str(f - 1), 20, "#FFE070", bold=True), frames=f) for f in range(1, 11)]}
    power = {"name": "__zw_power", "kind": "sprite", "children": [
        {"name": "rankT_%d" % i, "symbol": "__zw_digit", "x": i * 14} for i in range(7)]}
    quality = {"name": "__zw_quality", "kind": "clip", "frameCount": 6, "children": [
        {"frames": i + 1, "shape": [kit.rrect(-4, -4, 168, 208, 12, None, line=kit.stroke(c, 4))]}
        for i, c in enumerate(kit.QUALITY)]}
    head = {"name": "__zw_head", "kind": "sprite", "children": [
        {"name": "di_mc", "symbol": "__zw_quality"},
        K.head("iconMc", 160, 200, "blade")]}
    card = {"name": "__zw_card", "kind": "clip", "frameCount": 3, "children": [
        dict(shape([kit.rrect(0, 0, 160, 200, 12, "#20242C", line=kit.stroke("#5A5A62", 2))]), frames=1),
        dict(K.lock(None, 48, x=56, y=60), frames=1),
        dict(text(None, 160, 24, "未开启", 18, "#A8A8B0", bold=True, y=124), frames=1),
        dict(shape([kit.rrect(0, 0, 160, 200, 12, "#1E2E44", line=kit.stroke(kit.GOLD, 2))]), frames=2),
        dict(K.button(None, "+", 72, 72, kit.GREEN, x=44, y=50, size=40), frames=2),
        dict(text(None, 160, 24, "放入忍者", 18, "#FFE9A8", bold=True, y=136), frames=2),
        dict({"name": "head", "symbol": "__zw_head"}, frames=3)]}
    bg = {"name": "__zw_bg", "kind": "clip", "frameCount": 2, "children": [
        dict(K.panel(None, W, H, tone="dark", title_bar=False), frames=1),
        dict(shape([kit.rrect(0, 0, W, H, 14, "#2A2A30", line=kit.stroke("#6A6A6A", 2))]), frames=2)]}
    panel = {"name": "__zw_panel", "kind": "sprite", "children": [
        {"name": "bg", "symbol": "__zw_bg"},
        {"name": "zhen", "symbol": "__zw_card", "x": 35, "y": 24},
        K.ribbon("chuzhanBtn", "出战", w=120, h=34, x=55, y=-14, visible=False),
        shape([kit.rrect(40, 240, 150, 34, 8, "#2A1A0C", line=kit.stroke(kit.GOLD, 1.5))]),
        text(None, 50, 22, "战力", 15, "#FFE9A8", bold=True, x=44, y=246),
        {"name": "cardZhanli", "symbol": "__zw_power", "x": 94, "y": 245},
        shape([kit.rect(0, 0, W, H, "#000000", 0.0)], "put_area"),
        text("on_equip", W, 22, "使用中", 16, "#7CE07C", bold=True, y=290, visible=False)]}
    title = {"name": "__zw_title", "kind": "clip", "frameCount": 2, "children": [
        dict(K.title_plate(None, "阵位"), frames=1), dict(K.title_plate(None, "出战阵位"), frames=2)]}
    labels = ["一号位", "二号位", "三号位"]
    kids = [shape([kit.rect(0, 0, 1136, 640, "#101822")]),
            K.panel("frameBg", 820, 500, title="", x=158, y=70, title_bar=False),
            {"name": "title_mc", "symbol": "__zw_title", "x": 500, "y": 50},
            K.close_button("CloseBtn", x=950, y=58),
            text("tipsTf", 780, 24, "拖动忍者卡可以交换阵位", 16, "#C8B48A", x=178, y=540)]
    for i in range(3):
        kids.append(text(None, W, 24, labels[i], 18, "#FFE9A8", bold=True, x=188 + i * 260, y=130))
        kids.append({"name": "zhen%d" % i, "symbol": "__zw_panel", "x": 188 + i * 260, "y": 160})
    ui = {"name": "zhenweiMc", "kind": "sprite", "children": kids}
    return [ui, panel, card, head, quality, bg, power, digit, title]


def main():
    movie = K.movie(symbols())
    kit.write_movie(OUT, movie)


if __name__ == "__main__":
    main()
