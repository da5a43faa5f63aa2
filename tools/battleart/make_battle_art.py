#!/usr/bin/env python3
"""Writes the placeholder battle art source folder
resources/movies/ui/dialog/fightmainui/Battle (movie.json and its digit
pictures) and the result screen's resources/movies/ui/dialog/fightresult/fightresult,
which moviepack packs into their .vmv files.

The creature clips are drawn in light grey; the battle view tints them by
appearance, so every appearance shows as a figure of its own colour. Run it
again after changing this file; the output is committed."""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit as kit  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "resources", "movies", "ui", "dialog", "fightmainui", "Battle")


def png(width, height, pixels):
    """pixels: list of rows of (r, g, b, a)."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# Seven-segment glyphs in a 22 x 30 cell: segments a b c d e f g.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
            "7": "abc", "8": "abcdefg", "9": "abcdfg", "+": "gv", "-": "g"}
CW, CH, T = 22, 30, 4


def glyph_pixels(ch, colour):
    on = set(SEGMENTS[ch])
    r, g, b = colour
    pixels = []
    for y in range(CH):
        row = []
        for x in range(CW):
            hit = False
            mid = CH // 2
            if "a" in on and 2 <= y < 2 + T and 4 <= x < CW - 4: hit = True
            if "g" in on and mid - T // 2 <= y < mid + T // 2 and 4 <= x < CW - 4: hit = True
            if "d" in on and CH - 2 - T <= y < CH - 2 and 4 <= x < CW - 4: hit = True
            if "f" in on and 2 <= y < mid and 3 <= x < 3 + T: hit = True
            if "e" in on and mid <= y < CH - 2 and 3 <= x < 3 + T: hit = True
            if "b" in on and 2 <= y < mid and CW - 3 - T <= x < CW - 3: hit = True
            if "c" in on and mid <= y < CH - 2 and CW - 3 - T <= x < CW - 3: hit = True
            if "v" in on and 7 <= y < CH - 7 and CW // 2 - T // 2 <= x < CW // 2 + T // 2: hit = True
            # a dark outline one pixel around every lit pixel is drawn below
            row.append((r, g, b, 255) if hit else (0, 0, 0, 0))
        pixels.append(row)
    # outline
    out = [list(row) for row in pixels]
    for y in range(CH):
        for x in range(CW):
            if pixels[y][x][3] == 0:
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        yy, xx = y + dy, x + dx
                        if 0 <= yy < CH and 0 <= xx < CW and pixels[yy][xx][3] == 255:
                            out[y][x] = (30, 20, 10, 255)
    return out


def glyph(ch, colour):
    return png(CW, CH, glyph_pixels(ch, colour))


def rect(x, y, w, h, fill, **kw):
    d = {"type": "rect", "x": x, "y": y, "width": w, "height": h, "fill": fill}
    d.update(kw)
    return d


def text(w, h, t, size=14, colour="#FFFFFF", align="center", bold=False, **kw):
    d = {"width": w, "height": h, "text": t, "format": {"size": size, "color": colour, "align": align, "bold": bold}}
    d.update(kw)
    return d


# Creature actions: id -> (caption, frames, labels, pose keys).
def pose(frames, **kw):
    return [dict(frame=f, **kw) for f in frames]


ACTIONS = {
    4: ("站立", 12, {}, "stand"),
    11: ("准备", 8, {}, "stand"),
    12: ("跑", 8, {}, "run"),
    13: ("攻击", 14, {"A(1": 6, "A(1|Z1": 10}, "attack"),
    14: ("受伤", 8, {}, "injure"),
    10: ("倒地", 10, {}, "down"),
    15: ("跳", 10, {}, "jump"),
    16: ("胜利", 10, {}, "win"),
    18: ("击飞", 12, {}, "fly"),
    19: ("撞墙", 12, {}, "fly"),
    21: ("跳向", 10, {}, "jump"),
    22: ("残影", 8, {}, "dash"),
    23: ("残影回", 8, {}, "dash"),
    24: ("残影回", 10, {}, "dash"),
}
for s in range(51, 60):
    ACTIONS[s] = ("技能%d" % (s - 50), 16, {}, "skill")


def figure_children(kind, frames):
    """The figure: body (legs, torso, head) and arm; feet at (0, 0), facing
    right. Each frame's pose is a transform of the body (rotation about the
    feet, offset, scale, alpha); the arm follows it."""
    import math
    body_keys = []
    arm_keys = []
    for f in range(1, frames + 1):
        t = (f - 1) / max(1, frames - 1)
        rot, dx, dy, sc, alpha, arm_scale, arm_rot = 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0
        if kind == "stand":
            dy = -2 if (f // 3) % 2 else 0
        elif kind == "run":
            rot, dy = 12, (-4 if f % 2 else 0)
        elif kind == "attack":
            hit = 5 <= f <= 10
            arm_scale, rot = (2.0 if hit else 0.6), (10 if hit else 0)
        elif kind == "injure":
            rot, dx = (-18, -6) if f < 6 else (-6, 0)
        elif kind == "down":
            rot = -90 * min(1.0, t * 1.5)
        elif kind == "fly":
            k = 1 - abs(2 * t - 1)
            rot, dy = -60 * k, -40 * k
        elif kind == "jump":
            dy = -70 * (1 - abs(2 * t - 1))
        elif kind == "dash":
            alpha = 0.35 if f % 2 else 0.8
        elif kind == "win":
            arm_rot, dy = -80, (-6 if f % 4 < 2 else 0)
        elif kind == "skill":
            sc, arm_rot = 1 + 0.1 * (f % 3), -40
        body_keys.append({"frame": f, "rotation": rot, "x": dx, "y": dy, "scaleX": sc, "scaleY": sc, "alpha": alpha})
        a = math.radians(rot)
        ax, ay = 6 * sc, -78 * sc
        arm_keys.append({"frame": f, "x": round(ax * math.cos(a) - ay * math.sin(a) + dx, 2),
                         "y": round(ax * math.sin(a) + ay * math.cos(a) + dy, 2), "rotation": rot + arm_rot,
                         "scaleX": arm_scale * sc, "scaleY": sc, "alpha": alpha})
    fig = [
        {"name": "legL", "shape": [rect(-16, -36, 12, 36, "#BBBBBB", line={"thickness": 2, "color": "#333333"})]},
        {"name": "legR", "shape": [rect(4, -36, 12, 36, "#BBBBBB", line={"thickness": 2, "color": "#333333"})]},
        {"name": "torso", "shape": [{"type": "roundRect", "x": -24, "y": -92, "width": 48, "height": 60, "radius": 10,
                                     "fill": "#EEEEEE", "line": {"thickness": 2, "color": "#333333"}}]},
        {"name": "head", "shape": [{"type": "circle", "x": 0, "y": -110, "radius": 18, "fill": "#F4F4F4",
                                    "line": {"thickness": 2, "color": "#333333"}},
                                   {"type": "circle", "x": 9, "y": -113, "radius": 4, "fill": "#202020"}]},
    ]
    body = {"name": "body", "symbol": "__creature_body", "keys": body_keys}
    arm = {"name": "arm", "symbol": "__creature_arm", "keys": arm_keys}
    return fig, body, arm


PLATE_W, PLATE_H = 200, 44


PLATE_FILLS = [(150, 30, 40), (40, 70, 150), (100, 40, 140), (30, 110, 70), (160, 80, 20)]


# The sample skills' names, by the effect id whose plate shows them.
SKILL_NAMES = [a + b for a in ("裂风", "赤焰", "寒霜", "惊雷", "落叶", "飞燕", "流云", "碎岩", "月影", "怒涛")
               for b in ("斩", "掌", "刺", "击", "诀")]


def skill_name(sid):
    return SKILL_NAMES[(sid - 1) % len(SKILL_NAMES)]


def read_png(data):
    """The rows of (r, g, b, a) of an 8-bit RGBA, non-interlaced PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        n = struct.unpack(">I", data[pos:pos + 4])[0]
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour == 6 and interlace == 0, "an 8-bit RGBA picture"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i:i + 4]) for i in range(0, stride, 4)])
        prev = line
    return rows


def text_mask(label, size):
    """The coverage (0..255 per pixel) of a label in the kit's bold face, drawn
    by pango-view (the plates are committed, so only a redraw needs it)."""
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "t.png")
        subprocess.run(["pango-view", "-q", "--no-display", "-o", out, "--font=WenQuanYi Micro Hei Bold %d" % size,
                        "--background=transparent", "--foreground=#FFFFFF", "--margin=0", "--text=" + label],
                       check=True)
        with open(out, "rb") as f:
            return [[p[3] for p in row] for row in read_png(f.read())]


def name_plate(sid):
    """A skill's name plate: gold-edged, in a colour of its own (by its id),
    with the skill's name in pale gold over a dark outline between two gold
    diamonds (the plain plate, id 0, has no name)."""
    fill = PLATE_FILLS[sid % len(PLATE_FILLS)] + (235,)
    gold, pale, ink = (255, 210, 80, 255), (255, 240, 170, 255), (40, 20, 10, 255)
    cx, cy = PLATE_W / 2, PLATE_H / 2
    pixels = []
    for y in range(PLATE_H):
        row = []
        for x in range(PLATE_W):
            edge = x < 3 or y < 3 or x >= PLATE_W - 3 or y >= PLATE_H - 3
            inner = 5 <= x < PLATE_W - 5 and y in (5, PLATE_H - 6)
            c = gold if edge else pale if inner else fill
            if sid > 0 and not edge:
                for dx in (-84, 84):
                    if abs(x - cx - dx) + abs(y - cy) < 7:
                        c = gold
            row.append(c)
        pixels.append(row)
    if sid > 0:
        mask = text_mask(skill_name(sid), 21)
        mh, mw = len(mask), len(mask[0])
        ox, oy = int(cx - mw / 2), int(cy - mh / 2)

        def blend(x, y, colour, cover):
            if cover <= 0 or not (0 <= x < PLATE_W and 0 <= y < PLATE_H):
                return
            k = cover / 255.0
            base = pixels[y][x]
            pixels[y][x] = tuple(int(round(base[i] * (1 - k) + colour[i] * k)) for i in range(3)) + (255,)

        # the outline: the mask spread by two pixels, in ink, then the name
        spread = {}
        for y in range(mh):
            for x in range(mw):
                if mask[y][x]:
                    for dy in range(-2, 3):
                        for dx in range(-2, 3):
                            if dx * dx + dy * dy <= 5:
                                k = (x + dx, y + dy)
                                spread[k] = max(spread.get(k, 0), mask[y][x])
        for (x, y), cover in sorted(spread.items()):
            blend(ox + x, oy + y, ink, cover)
        for y in range(mh):
            for x in range(mw):
                blend(ox + x, oy + y, pale, mask[y][x])
    return png(PLATE_W, PLATE_H, pixels)


KIT = kit.Kit()
# The figure shown while a fighter's own art is missing: a plain grey fighter.
GREY_FIGURE = {"$main": "#8A8F98", "$dark": "#5A5F68", "$light": "#B0B5BE", "$skin": "#C8C8C8", "$hair": "#50545C",
               "$metal": "#D0D8E0", "$accent": "#6A6F78"}


def main():
    os.makedirs(os.path.join(OUT, "images"), exist_ok=True)
    symbols = []
    files = {}
    # Digits and signs of the floating numbers.
    groups = {"a": (255, 200, 40), "b": (90, 230, 90), "c": (80, 180, 255), "n": (255, 70, 60)}
    for g, colour in groups.items():
        for d in range(10):
            name = "__Battle_%s%d" % (g, d)
            path = "images/%s%d.png" % (g, d)
            files[path] = glyph(str(d), colour)
            symbols.append({"name": name, "kind": "bitmap", "file": path})
    for name, ch, colour in [("__Battle_plus", "+", groups["b"]), ("__Battle_subtract", "-", groups["a"]),
                             ("__Battle_cPlus", "+", groups["c"]), ("__Battle_cSubtract", "-", groups["c"]),
                             ("__Battle_nSubtract", "-", groups["n"])]:
        path = "images/%s.png" % name[len("__Battle_"):]
        files[path] = glyph(ch, colour)
        symbols.append({"name": name, "kind": "bitmap", "file": path})

    # The creature figure and its actions.
    fig, _, _ = figure_children("stand", 1)
    symbols.append({"name": "__creature_body", "kind": "sprite", "children": fig})
    symbols.append({"name": "__creature_arm", "kind": "sprite",
                    "children": [{"shape": [rect(0, -5, 30, 10, "#DDDDDD", line={"thickness": 2, "color": "#333333"})]}]})
    for action, (caption, frames, labels, kind) in sorted(ACTIONS.items()):
        _, body, arm = figure_children(kind, frames)
        symbols.append({"name": "__creature_caption_%d" % action, "kind": "sprite",
                        "children": [{"text": text(90, 18, caption, 12, "#FFFFFF"), "x": -45}]})
        children = [body, arm, {"name": "caption", "symbol": "__creature_caption_%d" % action, "y": 4}]
        symbols.append({"name": "__creature_%d" % action, "kind": "clip", "frameCount": frames,
                        "labels": labels, "children": children})
    symbols.append({"name": "__Battle_null_action", "kind": "clip", "frameCount": 10,
                    "labels": {"A(1": 6},
                    "children": [{"name": "box", "shape": [kit.fill_tokens(i, GREY_FIGURE)
                                                           for i in kit.fighter_items("blade", "stand")]}]})

    # Effects: a cast flare with its hit labels, a hit burst, a buff ring.
    symbols.append({"name": "__skill_cast", "kind": "clip", "frameCount": 16,
                    "labels": {"A(1": 8, "A(1|Z2": 12},
                    "children": [{"name": "flare", "shape": [{"type": "circle", "x": 0, "y": -70, "radius": 40,
                                                              "fill": "#FFD040", "fillAlpha": 0.6}],
                                  "blendMode": "add",
                                  "keys": [{"frame": f, "scaleX": 0.5 + f * 0.12, "scaleY": 0.5 + f * 0.12,
                                            "alpha": 1 - f / 20.0} for f in range(1, 17)]},
                                 {"name": "name", "text": text(120, 20, "技能", 14, "#FFF0A0"), "x": -60, "y": -20}]})
    # Skill 16: a ball thrown at the opponent ("M" moves it there), hitting with a shake.
    symbols.append({"name": "__skill_16", "kind": "clip", "frameCount": 14, "labels": {"M": 4, "A(1)|Z2": 12},
                    "children": [{"name": "ball", "shape": [{"type": "circle", "x": 0, "y": 0, "radius": 24,
                                                             "fill": "#60C0FF", "fillAlpha": 0.85}],
                                  "blendMode": "add",
                                  "keys": [{"frame": f, "scaleX": 0.6 + f * 0.05, "scaleY": 0.6 + f * 0.05}
                                           for f in range(1, 15)]},
                                 {"name": "name", "text": text(120, 20, "水弹", 14, "#E0F0FF"), "x": -60,
                                  "y": 26}]})
    # Skills 32 and 47: full-screen casts on the screen-effect layer (their origin
    # at the top left, 170 below the screen's top): a red eye with its name.
    for sid, colour, name in ((32, "#D02030", "赤瞳术"), (47, "#8030D0", "千幻赤瞳")):
        symbols.append({"name": "__skill_%d" % sid, "kind": "clip", "frameCount": 20, "labels": {"A(1)|Z2": 12},
                        "children": [{"name": "eye", "shape": [
                            {"type": "ellipse", "x": 20, "y": 20, "width": 520, "height": 220, "fill": colour,
                             "fillAlpha": 0.7, "line": {"thickness": 6, "color": "#200000"}},
                            {"type": "circle", "x": 280, "y": 130, "radius": 70, "fill": "#200000"},
                            {"type": "circle", "x": 280, "y": 130, "radius": 24, "fill": colour}],
                            "keys": [{"frame": f, "alpha": min(1.0, 0.2 + f * 0.1)} for f in range(1, 21)]},
                                     {"name": "name", "text": text(260, 40, name, 30, "#FFFFFF", bold=True),
                                      "x": 150, "y": -44}]})
    # Skill 30's pictures (its extra clip "f"): one numbered gate per frame,
    # shown still, one more at each cast.
    symbols.append({"name": "__skill_30_f", "kind": "clip", "frameCount": 3,
                    "children": [{"name": "gate%d" % n, "shape": [rect(-40, -150, 80, 110, "#C0A040",
                                                                       line={"thickness": 3, "color": "#604000"})],
                                  "keys": [{"frame": f, "alpha": 1 if f == n else 0} for f in range(1, 4)]}
                                 for n in range(1, 4)] +
                                [{"name": "t%d" % n, "text": text(80, 40, "门%d" % n, 24, "#402000", bold=True),
                                  "x": -40, "y": -120, "keys": [{"frame": f, "alpha": 1 if f == n else 0}
                                                                for f in range(1, 4)]} for n in range(1, 4)]})
    symbols.append({"name": "__skill_1000", "kind": "clip", "frameCount": 6,
                    "children": [{"name": "spark", "shape": [{"type": "circle", "x": 0, "y": -80, "radius": 26,
                                                              "fill": "#FFFFFF", "fillAlpha": 0.8}],
                                  "blendMode": "add",
                                  "keys": [{"frame": f, "scaleX": 0.5 + f * 0.2, "scaleY": 0.5 + f * 0.2,
                                            "alpha": 1 - f / 7.0} for f in range(1, 7)]}]})
    symbols.append({"name": "__hit_effect", "kind": "clip", "frameCount": 8,
                    "children": [{"name": "burst", "shape": [{"type": "path", "points": [
                        [0, -40], [10, -12], [40, -10], [16, 6], [26, 36], [0, 18], [-26, 36], [-16, 6], [-40, -10],
                        [-10, -12]], "fill": "#FFFFFF", "fillAlpha": 0.9}], "blendMode": "add",
                        "keys": [{"frame": f, "scaleX": 0.4 + f * 0.15, "scaleY": 0.4 + f * 0.15,
                                  "alpha": 1 - f / 10.0} for f in range(1, 9)]}]})
    symbols.append({"name": "__buff_effect", "kind": "clip", "frameCount": 20,
                    "children": [{"name": "ring", "shape": [{"type": "ellipse", "x": -50, "y": -14, "width": 100,
                                                             "height": 28, "line": {"thickness": 3,
                                                                                    "color": "#60FFB0"}}],
                                  "keys": [{"frame": f, "alpha": 0.5 + 0.5 * (f % 10) / 10} for f in range(1, 21)]}]})

    # A buff's strike or after-effect ("h"): a flash that rises, with a hit and a shake.
    symbols.append({"name": "__buff_h", "kind": "clip", "frameCount": 12, "labels": {"A(1)|Z1": 5},
                    "children": [{"name": "flash", "shape": [{"type": "circle", "x": 0, "y": -30, "radius": 36,
                                                              "fill": "#A0FFD0", "fillAlpha": 0.7}],
                                  "blendMode": "add",
                                  "keys": [{"frame": f, "y": -f * 4, "scaleX": 0.6 + f * 0.08,
                                            "scaleY": 0.6 + f * 0.08, "alpha": 1 - f / 14.0}
                                           for f in range(1, 13)]}]})
    # -28: a flame over the head, and its strike that knocks the carrier and shakes hard.
    symbols.append({"name": "__buff_28", "kind": "clip", "frameCount": 16,
                    "children": [{"name": "flame", "shape": [{"type": "path", "points": [
                        [0, -50], [18, -10], [10, 10], [-10, 10], [-18, -10]], "fill": "#FF7030", "fillAlpha": 0.8}],
                        "keys": [{"frame": f, "scaleY": 0.9 + 0.2 * (f % 4) / 4} for f in range(1, 17)]},
                                 {"name": "t", "text": text(80, 20, "雷兽", 14, "#FFE0A0"), "x": -40, "y": 12}]})
    symbols.append({"name": "__buff_28_h", "kind": "clip", "frameCount": 18, "labels": {"A(1)|Z3": 8, "DA": 2,
                                                                                          "DB": 16},
                    "children": [{"name": "strike", "shape": [{"type": "rect", "x": -30, "y": -260, "width": 60,
                                                               "height": 300, "fill": "#FFB040",
                                                               "fillAlpha": 0.75}],
                                  "blendMode": "add",
                                  "keys": [{"frame": f, "scaleX": 0.3 + f * 0.1, "alpha": 1 - f / 20.0}
                                           for f in range(1, 19)]}]})
    # -32 / -43: a band across the whole screen (shown on the screen-effect layer).
    for sym in ("__buff_32", "__buff_43"):
        symbols.append({"name": sym, "kind": "clip", "frameCount": 24,
                        "children": [{"name": "band", "shape": [rect(0, -60, 1136, 120, "#C02040", fillAlpha=0.45)],
                                      "keys": [{"frame": f, "alpha": 0.3 + 0.7 * (f % 12) / 12}
                                               for f in range(1, 25)]},
                                     {"name": "t", "text": text(200, 40, "血瞳术", 28, "#FFFFFF", bold=True),
                                      "x": 40, "y": -20}]})

    # Captions: timeline clips that rise a little.
    for sym, label, colour, frames in [("__Battle_Baoji", "暴击", "#FFB020", 30), ("__Battle_Fanji", "反击", "#FF8080", 30),
                                       ("__Battle_Gedang", "格挡", "#A0C0FF", 30), ("__Battle_Shanbi", "闪避", "#FFFFFF", 30),
                                       ("__Battle_Pofang", "破防", "#FF6040", 30), ("__Battle_Fantan", "反弹", "#C080FF", 30),
                                       ("__Battle_Xuanyun", "眩晕", "#FFFF60", 40), ("__Battle_Xinyun", "幸运", "#60FF60", 30)]:
        symbols.append({"name": sym, "kind": "clip", "frameCount": frames,
                        "children": [{"name": "t", "text": text(120, 34, label, 26, colour, bold=True), "x": -60,
                                      "y": -17, "keys": [{"frame": f, "y": -17 - f * 2} for f in range(1, frames + 1)]}]})

    # The skill-name banner.
    # The skill-name pictures: a plate with the skill's number (id 0 is the plain plate).
    for sid in [0] + list(range(1, 37)) + list(range(38, 50)) + [56, 58]:
        name = "skillnamebkg" if sid == 0 else "skillname%d" % sid
        path = "images/%s.png" % name
        files[path] = name_plate(sid)
        symbols.append({"name": name, "kind": "bitmap", "file": path})
    symbols.append({"name": "__skillname_holder", "kind": "sprite",
                    "children": [{"name": "bmp", "symbol": "skillnamebkg", "x": -PLATE_W // 2, "y": -PLATE_H // 2}]})
    # The skill-name banner: "wenzi" holds the name picture.
    symbols.append({"name": "skillNameAni", "kind": "clip", "frameCount": 1,
                    "children": [{"name": "back", "shape": skill_ribbon()},
                                 {"name": "head", "placeholder": {"width": 80, "height": 80, "color": "#AA6633",
                                                                  "label": "头像"}, "x": -300, "y": -40},
                                 {"name": "wenzi", "symbol": "__skillname_holder"}]})

    # Transitions.
    symbols.append({"name": "round_mc", "kind": "clip", "frameCount": 30,
                    "children": [{"name": "back", "shape": [rect(-200, -50, 400, 100, "#202040", fillAlpha=0.8)]},
                                 {"name": "roundTf", "text": text(400, 60, "第 1 场", 44, "#FFFFFF", bold=True),
                                  "x": -200, "y": -30}]})
    symbols.append({"name": "__heiyin", "kind": "clip", "frameCount": 8,
                    "children": [{"name": "shadow", "shape": [{"type": "ellipse", "x": -70, "y": -20, "width": 140,
                                                               "height": 40, "fill": "#000000", "fillAlpha": 0.6}],
                                  "keys": [{"frame": f, "scaleX": f / 8.0, "scaleY": f / 8.0} for f in range(1, 9)]}]})
    symbols.append({"name": "__Battle_fog", "kind": "clip", "frameCount": 12, "labels": {"OK": 4, "UP": 9},
                    "children": [{"name": "smoke", "shape": [{"type": "circle", "x": 0, "y": -80, "radius": 70,
                                                              "fill": "#DDDDDD", "fillAlpha": 0.7}],
                                  "keys": [{"frame": f, "alpha": 1 - f / 13.0, "scaleX": 0.6 + f * 0.08,
                                            "scaleY": 0.6 + f * 0.08} for f in range(1, 13)]}]})
    ko_keys = [{"frame": f, "scaleX": max(1, 2.5 - f * 0.3), "scaleY": max(1, 2.5 - f * 0.3)} for f in range(1, 21)]
    # "K.O." on a dark plate that grows and settles with it: it reads on any field.
    symbols.append({"name": "zhandouKO", "kind": "clip", "frameCount": 20,
                    "children": [{"name": "koPlate", "shape": [kit.rrect(0, 14, 300, 96, 24, "#1A0A0A", 0.78,
                                                                        line=kit.stroke("#E8B64C", 3))],
                                  "x": -150, "y": -60, "keys": ko_keys},
                                 {"name": "ko", "text": text(300, 120, "K.O.", 96, "#FF3030", bold=True), "x": -150,
                                  "y": -60, "keys": ko_keys}]})

    # The background picture.
    symbols.append({"name": "__Battle_bg", "kind": "sprite", "children": [
        {"name": "sky", "shape": [rect(0, 0, 1136, 420, "#3A5A88")]},
        {"name": "hills", "shape": [{"type": "path", "points": [[0, 420], [150, 300], [330, 400], [520, 280],
                                                                [760, 390], [950, 290], [1136, 380], [1136, 420]],
                                     "fill": "#2E4A38"}]},
        {"name": "ground", "shape": [rect(0, 420, 1136, 220, "#6B5A40")]},
        {"name": "line", "shape": [rect(0, 498, 1136, 4, "#4A3E2C")]},
        {"name": "title", "text": text(300, 24, "战斗场景", 16, "#C8D8F0"), "x": 418, "y": 8}]})

    # The head-up display.
    def bar(name, colour, width=260):
        return {"name": name, "kind": "clip", "frameCount": 101, "children": [
            {"name": "fill", "shape": [rect(0, 0, width, 14, colour)],
             "keys": [{"frame": f, "scaleX": (f - 1) / 100.0 if f > 1 else 0.001} for f in range(1, 102)]},
            {"name": "changeMc", "shape": [rect(0, 0, width, 14, "#FFFFFF", fillAlpha=0.35)], "visible": False}]}

    symbols.append(bar("__Battle_HpBar", "#E03030"))
    symbols.append(bar("__Battle_HpChangeBar", "#FFFFFF"))
    # A deep blue, so that the white energy figures over it read.
    symbols.append(bar("__Battle_EnBar", "#1E6FC8", 200))
    symbols.append(bar("__Battle_EnChangeBar", "#C0E0FF", 200))

    def info(right):
        sx = -1 if right else 1
        return {"name": "__Battle_Info" + ("2" if right else "1"), "kind": "sprite", "children": [
            {"name": "frame", "shape": [rect(0, 0, 420, 96, "#000000", fillAlpha=0.45,
                                             line={"thickness": 1, "color": "#C0A060"})]},
            {"name": "PlayerIcon", "symbol": "__Battle_bigIcon", "x": 8, "y": 8},
            {"name": "PlayerName", "text": dict(text(220, 22, "", 16, "#FFFFFF", "left"), html=True), "x": 86, "y": 4},
            {"name": "PlayerLevel", "text": text(60, 22, "", 14, "#FFE080", "right"), "x": 350, "y": 4},
            {"name": "barContainer", "symbol": "__Battle_bars", "x": 86, "y": 30},
            {"name": "HpTf", "text": text(260, 18, "", 12, "#FFFFFF"), "x": 86, "y": 28},
            {"name": "EnTf", "text": text(200, 16, "", 11, "#FFFFFF"), "x": 86, "y": 50},
            {"name": "FighterIcon1", "symbol": "__Battle_smallHolder1", "x": 296, "y": 64},
            {"name": "FighterIcon2", "symbol": "__Battle_smallHolder2", "x": 352, "y": 64}]}

    # The lineup icons: a big icon with its picture marker "fit", and two small
    # icons, each in a holder with the knock-out cross "cha".
    symbols.append({"name": "__Battle_bigIcon", "kind": "sprite", "children": [
        {"name": "back", "placeholder": {"width": 70, "height": 70, "color": "#806040", "label": "头像"}},
        {"name": "fit", "shape": [rect(3, 3, 64, 64, "#000000", fillAlpha=0.2)]}]})
    symbols.append({"name": "__Battle_smallIcon", "kind": "sprite", "children": [
        {"name": "back", "placeholder": {"width": 141, "height": 79, "color": "#605040", "label": "替补"}},
        {"name": "fit", "shape": [rect(0, 0, 141, 79, "#000000", fillAlpha=0.2)]}]})
    for n in (1, 2):
        symbols.append({"name": "__Battle_smallHolder%d" % n, "kind": "sprite", "children": [
            {"name": "FighterIcon%d" % n, "symbol": "__Battle_smallIcon", "scaleX": 0.36, "scaleY": 0.36},
            {"name": "cha", "symbol": "__Battle_knockedOut", "visible": False}]})
    # The knock-out mark over a small icon (whose picture is greyed): a dark
    # veil with "K.O." across it, in the frame's gold.
    symbols.append({"name": "__Battle_knockedOut", "kind": "sprite", "children": [
        {"shape": [rect(0, 0, 51, 28, "#101018", fillAlpha=0.55)]},
        {"shape": [rect(0, 8, 51, 13, "#5A1A14", fillAlpha=0.85, line={"thickness": 1, "color": "#E8B64C"})]},
        {"text": text(51, 16, "K.O.", 12, "#FFE9A8", bold=True), "y": 6}]})

    # The fold-out property panels: the left one closed to the left of the
    # screen, the right one to its right, each with a tab that stays in view.
    prop_fields = [("Attack", "攻击"), ("sudu", "速度"), ("mingzhong", "命中"), ("shanbi", "闪避"),
                   ("pofang", "破防"), ("fangyu", "防御"), ("baoji", "暴击"), ("renxing", "韧性")]
    symbols.append({"name": "__Battle_skillSlot", "kind": "sprite", "children": [
        {"name": "icon", "symbol": "__Battle_skillIcon"},
        {"name": "zhuangjing", "placeholder": {"width": 14, "height": 14, "color": "#E0A020", "label": "精"},
         "x": 26, "y": 0, "visible": False},
        {"name": "tianfu", "placeholder": {"width": 14, "height": 14, "color": "#20A0E0", "label": "天"},
         "x": 26, "y": 26, "visible": False}]})
    symbols.append({"name": "__Battle_skillIcon", "kind": "sprite", "children": [
        {"name": "back", "placeholder": {"width": 40, "height": 40, "color": "#404858", "label": "技"}},
        {"name": "fit", "shape": [rect(2, 2, 36, 36, "#000000", fillAlpha=0.2)]}]})

    def prop_panel(right):
        body_x = 20 if right else 0
        tab_x = 0 if right else 250
        children = [
            {"name": "back", "shape": kit.moved(kit.panel_items(250, 300, "dark", False), body_x, 0)},
            KIT.tab("tab", "属性", 20, 80, kit.ORANGE, on=True, vertical=True, x=tab_x, y=20),
            {"name": "rolename", "text": dict(text(230, 20, "", 14, "#FFFFFF", "left"), html=True),
             "x": body_x + 10, "y": 6},
            {"name": "petname", "text": dict(text(230, 20, "", 13, "#FFFFFF", "left"), html=True),
             "x": body_x + 10, "y": 26}]
        for i, (name, label) in enumerate(prop_fields):
            x = body_x + 10 + (i % 2) * 120
            y = 50 + (i // 2) * 20
            children.append({"text": text(40, 18, label, 12, "#FFE8A0", "left"), "x": x, "y": y})
            children.append({"name": name, "text": text(76, 18, "", 12, "#FFFFFF", "left"), "x": x + 40, "y": y})
        for n in range(1, 13):
            row, col = (0, n - 1) if n <= 6 else (1 if n <= 9 else 2, (n - 7) % 3)
            children.append({"name": "skill%d" % n, "symbol": "__Battle_skillSlot",
                             "x": body_x + 10 + col * 40, "y": 136 + row * 52})
        children.append({"name": "zhuanshuTxt", "text": text(60, 18, "专属", 12, "#FFB0FF", "left"),
                         "x": body_x + 130, "y": 250, "visible": False})
        return {"name": "__Battle_prop" + ("R" if right else "L"), "kind": "sprite", "children": children}

    symbols.append(prop_panel(False))
    symbols.append(prop_panel(True))

    # The attack countdown: two digit clips "rankT_0", "rankT_1".
    symbols.append({"name": "__Battle_roundDigit", "kind": "clip", "frameCount": 10, "children": [
        {"frames": d + 1, "text": text(28, 36, str(d), 30, "#FFE040", bold=True)} for d in range(10)]})
    symbols.append({"name": "__Battle_round", "kind": "sprite", "children": [
        {"name": "back", "shape": [rect(-10, -4, 76, 44, "#000000", fillAlpha=0.5)]},
        {"name": "rankT_0", "symbol": "__Battle_roundDigit"},
        {"name": "rankT_1", "symbol": "__Battle_roundDigit", "x": 28}]})

    symbols.append({"name": "__Battle_bars", "kind": "sprite", "children": [
        {"name": "HpChangeBar", "symbol": "__Battle_HpChangeBar"},
        {"name": "HpBar", "symbol": "__Battle_HpBar"},
        {"name": "EnChangeBar", "symbol": "__Battle_EnChangeBar", "y": 22},
        {"name": "EnBar", "symbol": "__Battle_EnBar", "y": 22}]})
    symbols.append(info(False))
    symbols.append(info(True))
    symbols.append({"name": "__Battle_fastplay", "kind": "clip", "frameCount": 2, "children": [
        {"name": "fast", "frames": 1, "placeholder": {"width": 70, "height": 40, "color": "#C07020", "label": "加速中"}},
        {"name": "slow", "frames": 2, "placeholder": {"width": 70, "height": 40, "color": "#607080", "label": "加速"}}]})
    symbols.append({"name": "__Battle_UI", "kind": "sprite", "children": [
        {"name": "Info1", "symbol": "__Battle_Info1", "x": 10, "y": 10},
        {"name": "Info2", "symbol": "__Battle_Info2", "x": 706, "y": 10},
        {"name": "chapterNumMc", "symbol": "__Battle_chapter", "x": 518, "y": 12},
        {"name": "Round", "symbol": "__Battle_round", "x": 540, "y": 60},
        {"name": "redui", "symbol": "__Battle_propL", "x": -250, "y": 120},
        {"name": "blueui", "symbol": "__Battle_propR", "x": 1116, "y": 120},
        {"name": "fastplay", "symbol": "__Battle_fastplay", "x": 880, "y": 580},
        {"name": "backBtn", "placeholder": {"width": 70, "height": 40, "color": "#803030", "label": "跳过"},
         "x": 960, "y": 580},
        {"name": "replayBtn", "placeholder": {"width": 70, "height": 40, "color": "#306080", "label": "重播"},
         "x": 1040, "y": 580}]})
    symbols.append({"name": "__Battle_chapter", "kind": "sprite", "children": [
        {"name": "bg", "shape": [rect(0, 0, 100, 30, "#000000", fillAlpha=0.5)]},
        {"name": "chapter_number", "text": text(100, 30, "1-1", 18, "#FFFFFF")}]})

    movie = {"format": "velmora-movie", "version": 1, "symbols": symbols}
    with open(os.path.join(OUT, "movie.json"), "w", encoding="utf-8") as f:
        json.dump(KIT.redraw(movie), f, ensure_ascii=False, indent=1)
        f.write("\n")
    for path, data in files.items():
        with open(os.path.join(OUT, path), "wb") as f:
            f.write(data)
    return 0



def skill_ribbon():
    """The band behind a skill's name plate: a short dark ribbon with notched
    ends and gold trim, about the plate's size (not a strip across the field)."""
    band = [(-150, -30), (150, -30), (170, 0), (150, 30), (-150, 30), (-170, 0)]
    return [kit.path(band, "#2A1A10", 0.78, line=kit.stroke(kit.GOLD, 2, 0.9)),
            rect(-140, -25, 280, 2, "#E8B64C", fillAlpha=0.7), rect(-140, 23, 280, 2, "#E8B64C", fillAlpha=0.7)]


def victory_ribbon():
    """The ribbon across the top edge of the victory panel: a red band with
    notched ends, gold trim and a gold star with two short bars at its middle."""
    band = [(-214, -34), (214, -34), (236, 0), (214, 34), (-214, 34), (-236, 0)]
    items = [kit.path(band, "#8A2A1A", line=kit.stroke(kit.GOLD, 2)),
             rect(-200, -27, 400, 2, "#E8B64C"), rect(-200, 25, 400, 2, "#E8B64C")]
    for side in (-1, 1):
        items.append(kit.path([(side * 90, -3), (side * 170, -3), (side * 180, 0), (side * 170, 3), (side * 90, 3)],
                              kit.GOLD))
    return items


def fail_back():
    """The defeat panel: an opaque framed panel behind the title and the two
    tips, with the kit's title plate for 失败 across its top edge."""
    items = kit.moved(kit.panel_items(720, 390, "dark", False), -360, -200)
    items += kit.moved(kit.title_plate_items(300, 60), -150, -222)
    return items


RESULT_OUT = os.path.join(ROOT, "resources", "movies", "ui", "dialog", "fightresult", "fightresult")


def star_points(r_out, r_in, n=5):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n - math.pi / 2
        pts.append([round(r * math.cos(a), 2), round(r * math.sin(a), 2)])
    return pts


def result_art():
    """The result screen: SuccessMc and FailMc, both centred on their origin."""
    os.makedirs(RESULT_OUT, exist_ok=True)
    RK = kit.Kit()
    symbols = []
    button = lambda name, label, colour, x, y: {"name": name, "placeholder": {"width": 150, "height": 52, "color": colour,
                                                                             "label": label}, "x": x, "y": y}
    star = lambda name, x: {"name": name, "x": x, "shape": [{"type": "path", "points": star_points(34, 15),
                                                             "fill": "#FFD030",
                                                             "line": {"thickness": 2, "color": "#905000"}}]}
    symbols.append({"name": "__result_rays", "kind": "sprite", "children": [
        {"shape": [{"type": "path", "points": star_points(104, 46, 12), "fill": "#FFE080", "fillAlpha": 0.3}]}]})
    slot = lambda i: {"name": "item%d" % i, "symbol": "__result_slot", "x": -30 + 105 * (i - 1), "y": 72}
    quality = ["#FFFFFF", "#40C040", "#4080FF", "#B040E0", "#FF9020", "#FF3030"]
    symbols.append({"name": "__result_quality", "kind": "clip", "frameCount": 6, "children": [
        {"frames": i + 1, "shape": [rect(-3, -3, 86, 86, c, fillAlpha=0.0, line={"thickness": 4, "color": c})]}
        for i, c in enumerate(quality)]})
    symbols.append({"name": "__result_slot", "kind": "sprite", "children": [
        {"name": "back", "placeholder": {"width": 80, "height": 80, "color": "#806040", "label": "奖励"}},
        {"name": "fit", "shape": [rect(4, 4, 72, 72, "#000000", fillAlpha=0.2)]},
        {"name": "di_mc", "symbol": "__result_quality", "visible": False},
        {"name": "prizeNum", "text": text(110, 20, "", 13, "#FFFFFF"), "x": -15, "y": 84}]})
    # a currency's icon in a small slot frame beside its amount
    framed = lambda kind: kit.slot_items(30) + kit.moved(kit.item_icon(kind, 24), 3, 3)
    money_line = lambda name, label, field, y: {"name": name, "symbol": "__result_line_" + name, "y": y}
    for name, label, field in [("tongbiMc", "铜币", "tongbiAdd"), ("shengwangMc", "声望", "shengwangAdd"),
                               ("teamraidMc", "积分", "teamraidAdd"), ("scoreMc", "得分", "scoreTf")]:
        icon = {"tongbiMc": "coin", "shengwangMc": "gem", "teamraidMc": "scroll", "scoreMc": "gold"}[name]
        symbols.append({"name": "__result_line_" + name, "kind": "sprite", "children": [
            {"shape": framed(icon), "x": -4, "y": -5},
            {"text": text(50, 22, label, 16, "#FFE8A0", "left"), "x": 30},
            {"name": field, "text": text(120, 22, "", 16, "#FFFFFF", "left"), "x": 80}]})
    symbols.append({"name": "__result_exp", "kind": "sprite", "children": [
        {"name": "level", "text": text(70, 22, "Lv:1", 16, "#FFFFFF", "left")},
        {"name": "barBack", "shape": [rect(74, 4, 170, 14, "#303030")]},
        {"name": "pbMc", "shape": [rect(0, 0, 170, 14, "#40C040")], "x": 74, "y": 4},
        {"shape": framed("exp"), "x": 246, "y": -5},
        {"name": "expAdd", "text": text(90, 22, "+0", 16, "#A0FFA0", "left"), "x": 280}]})
    symbols.append({"name": "__result_money", "kind": "sprite", "children": [
        {"name": "expMc", "symbol": "__result_exp"},
        # One row above the divider: reputation takes the experience line's place.
        dict(money_line("tongbiMc", "", "", 0), x=360), dict(money_line("shengwangMc", "", "", 0), x=0),
        dict(money_line("teamraidMc", "", "", 0), x=540), dict(money_line("scoreMc", "", "", -34), x=0)]})
    # The defeat panel's block has only the world boss's coins and reputation.
    symbols.append({"name": "__result_money_fail", "kind": "sprite", "children": [
        dict(money_line("tongbiMc", "", "", 0), x=0), dict(money_line("shengwangMc", "", "", 0), x=200)]})
    symbols.append({"name": "SuccessMc", "kind": "clip", "frameCount": 1, "children": [
        {"name": "bgMc", "shape": kit.scale_items(kit.panel_items(720, 290, "dark", False), 1.0), "x": -360, "y": -114},
        {"name": "titleBg", "shape": victory_ribbon(), "y": -134},
        {"name": "fengexianMc", "shape": [rect(-330, 0, 660, 3, "#C0A060")], "y": 53},
        {"name": "shengliTitle", "symbol": "__result_title_win", "y": -278},
        {"name": "starMc", "symbol": "__result_stars", "y": -46},
        {"name": "isZhanbao", "placeholder": {"width": 80, "height": 30, "color": "#804080", "label": "战报"},
         "x": 250, "y": -120},
        {"name": "zhanli", "symbol": "__result_damage", "y": -50},
        {"name": "moneyMc", "symbol": "__result_money", "x": -273, "y": 13},
        {"name": "dropsBed", "symbol": "__result_drops", "y": 62}] +
        [slot(i) for i in range(1, 7)] +
        [button("replayBtn", "重播", "#306080", -190, 196), button("ExitBtn", "确定", "#308040", 40, 196)]})
    # The lower third: the tray ("bed") the dropped items' slots sit in, with
    # its tag on the divider, and the line it shows when nothing dropped.
    symbols.append({"name": "__result_drops", "kind": "sprite", "children": [
        {"name": "bed", "shape": [kit.rrect(-322, 0, 664, 106, 12, "#141C2C", 0.9, line=kit.stroke("#6A5A3A", 1.5)),
                   kit.rrect(-318, 4, 656, 98, 10, "#1C2638", line=kit.stroke("#000000", 1, 0.5))]},
        {"shape": kit.moved(kit.ribbon_items(96, 26, "#7A2A1A"), -300, -12)},
        {"text": text(96, 26, "战利品", 16, "#FFE9A8", bold=True), "x": -300, "y": -13},
        {"name": "noDropTf", "text": text(440, 28, "本次没有掉落物品", 18, "#C8D0DC"), "x": -220, "y": 26,
         "visible": False}]})
    # The title's picture lies 126 below its origin: the screen puts the title
    # 144 above the ribbon on a campaign result (96 or 126 on others), so the
    # word sits on the ribbon and its starburst stays inside the screen.
    symbols.append({"name": "__result_title_win", "kind": "sprite", "children": [
        {"name": "shenglieff", "symbol": "__result_raysHolder", "y": 126},
        {"text": text(300, 60, "胜利", 46, "#FFE040", bold=True), "x": -150, "y": 96}]})
    symbols.append({"name": "__result_raysHolder", "kind": "sprite", "children": [{"name": "rays", "symbol": "__result_rays"}]})
    symbols.append({"name": "__result_stars", "kind": "sprite", "children": [star("star0", -90), star("star1", 0),
                                                                           star("star2", 90)]})
    symbols.append({"name": "__result_digit", "kind": "clip", "frameCount": 10, "children": [
        {"frames": d + 1, "text": text(24, 32, str(d), 26, "#FFD040", bold=True)} for d in range(10)]})
    symbols.append({"name": "__result_damage", "kind": "sprite", "children": [
        {"text": text(90, 30, "伤害", 22, "#FF8060", "left"), "x": -150, "y": -15}] +
        [{"name": "rankT_%d" % d, "symbol": "__result_digit", "x": -70 + 24 * d, "y": -16} for d in range(9)]})
    tips = ["提升等级", "提升品质", "穿戴装备", "强化装备", "更换装备"]
    colours = ["#A06030", "#6060C0", "#40A060", "#C04040", "#A0A030"]
    symbols.append({"name": "__result_tipTitle", "kind": "clip", "frameCount": 5, "children": [
        {"frames": i + 1, "text": text(160, 24, t, 18, "#FFE8A0", "left")} for i, t in enumerate(tips)]})
    kinds = ["scroll", "gem", "armour", "weapon", "helmet"]
    symbols.append({"name": "__result_tipPic", "kind": "clip", "frameCount": 5, "children": [
        {"frames": i + 1, "shape": kit.icon_in_slot(k, 70, 2 + i % 3)} for i, k in enumerate(kinds)]})
    symbols.append({"name": "__result_tip", "kind": "sprite", "children": [
        {"name": "back", "shape": [kit.rrect(0, 0, 320, 110, 10, "#2A3852", line=kit.stroke("#9C7A48", 1.5))]},
        {"name": "typePic", "symbol": "__result_tipPic", "x": 10, "y": 20},
        {"name": "title", "symbol": "__result_tipTitle", "x": 90, "y": 10},
        {"name": "tipsTf", "text": dict(text(220, 44, "", 14, "#FFFFFF", "left"), html=True, multiline=True,
                                          wordWrap=True), "x": 90, "y": 36},
        {"name": "qianwangbtn", "symbol": RK.face(88, 36, "#308040", "前往", size=17), "x": 222, "y": 70}]})
    symbols.append({"name": "FailMc", "kind": "clip", "frameCount": 1, "children": [
        {"name": "failBack", "shape": fail_back()},
        {"name": "bgMc", "shape": kit.panel_items(720, 300, "dark", False), "x": -360, "y": -210},
        {"name": "titleBg", "shape": [kit.rrect(-200, -28, 400, 56, 14, "#3A2020", line=kit.stroke("#8A7A6A", 2))],
         "y": -220},
        {"name": "fengexianMc", "shape": [rect(-330, 0, 660, 3, "#806040")], "y": -40},
        {"name": "titleMc", "text": text(300, 56, "失败", 40, "#FFE9A8", bold=True), "x": -150, "y": -220},
        {"name": "totalShanghai", "symbol": "__result_damage", "y": -120},
        {"name": "moneyMc", "symbol": "__result_money_fail", "x": -200, "y": -70},
        {"name": "shibai0", "symbol": "__result_tip", "x": -330, "y": -40},
        {"name": "shibai1", "symbol": "__result_tip", "x": 10, "y": -40},
        button("replayBtn", "重播", "#306080", -190, 120), button("ExitBtn", "确定", "#308040", 40, 120)]})
    movie = {"format": "velmora-movie", "version": 1, "symbols": symbols}
    with open(os.path.join(RESULT_OUT, "movie.json"), "w", encoding="utf-8") as f:
        json.dump(RK.redraw(movie), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
    result_art()
