"""The art kit: the shapes every placeholder-art generator draws with.

Everything here returns pieces of the movie format (docs/movie-format.md):
drawing lists (`items`), placements (`placement`) and symbols. A generator
builds its screens from these pieces instead of placeholder boxes:

    import artkit as kit
    k = kit.Kit()                                   # collects the kit symbols a movie uses
    k.button("okBtn", "确定", 120, 44, kit.GREEN, x=40, y=300)
    k.panel("DragSp", 600, 420, title="关卡详情")   # opaque, framed, with a title bar
    k.close_button("CloseBtn", x=560, y=6)
    k.icon("icon", "potion", 64)
    movie = k.movie(symbols)                        # the generator's symbols plus the kit's

Each figure and panel is a few drawing items (the renderer draws them every
frame). `Kit.redraw(movie)` turns any placeholder box left in a movie into
kit art with the same name, place and size, so a hand-written movie is
redrawn by `tools/artkit/redraw.py`. `battle_templates()` gives the fighter
figures, effects, fog, head pictures, portraits and backgrounds that the
C++ generators (battlefiles, storyart) instantiate per appearance; it is
written to tools/artkit/battle_kit.json by `tools/artkit/redraw.py --battle`.
"""
import json
import math
import os
import zlib

# ---------------------------------------------------------------- palette
GOLD = "#E8B64C"
WOOD = "#5B3A1F"
INK = "#2A1A0C"
PARCHMENT = "#F3E4C2"
SLATE = "#23324A"
SLATE_DEEP = "#18233A"
RED = "#C0463A"
GREEN = "#3F9B4F"
BLUE = "#3C78C0"
ORANGE = "#D5832F"
PURPLE = "#8450B0"
GREY = "#7A8290"
QUALITY = ["#D8D8D8", "#4CC05A", "#4C8CF0", "#B058E8", "#F09A2C", "#F04A3C"]


def rgb(c):
    c = c.lstrip("#")
    if c.startswith("0x"):
        c = c[2:]
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def shade(c, k):
    """k > 0 mixes toward white, k < 0 toward black."""
    r, g, b = rgb(c)
    if k >= 0:
        return hexc(r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k)
    return hexc(r * (1 + k), g * (1 + k), b * (1 + k))


def grey_of(c):
    r, g, b = rgb(c)
    v = 0.3 * r + 0.59 * g + 0.11 * b
    return hexc(v * 0.8 + 30, v * 0.8 + 30, v * 0.8 + 34)


def luminance(c):
    r, g, b = rgb(c)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0


def text_on(c):
    """A label colour that reads on a face of colour c."""
    return "#FFFFFF" if luminance(c) < 0.62 else INK


# ---------------------------------------------------------------- drawing items
def stroke(color, thickness=2, alpha=1.0):
    d = {"thickness": thickness, "color": color}
    if alpha != 1.0:
        d["alpha"] = alpha
    return d


def _item(d, fill, alpha, line):
    if fill is not None:
        d["fill"] = fill
        if alpha != 1.0:
            d["fillAlpha"] = round(alpha, 3)
    if line is not None:
        d["line"] = line
    return d


def rect(x, y, w, h, fill=None, alpha=1.0, line=None):
    return _item({"type": "rect", "x": r2(x), "y": r2(y), "width": r2(w), "height": r2(h)}, fill, alpha, line)


def rrect(x, y, w, h, radius, fill=None, alpha=1.0, line=None):
    radius = max(0, min(radius, w / 2, h / 2))
    return _item({"type": "roundRect", "x": r2(x), "y": r2(y), "width": r2(w), "height": r2(h), "radius": r2(radius)},
                 fill, alpha, line)


def circle(x, y, radius, fill=None, alpha=1.0, line=None):
    return _item({"type": "circle", "x": r2(x), "y": r2(y), "radius": r2(radius)}, fill, alpha, line)


def ellipse(x, y, w, h, fill=None, alpha=1.0, line=None):
    return _item({"type": "ellipse", "x": r2(x), "y": r2(y), "width": r2(w), "height": r2(h)}, fill, alpha, line)


def path(points, fill=None, alpha=1.0, line=None):
    return _item({"type": "path", "points": [[r2(x), r2(y)] for x, y in points]}, fill, alpha, line)


def contours(outlines, fill=None, alpha=1.0, line=None):
    return _item({"type": "path", "contours": [[[r2(x), r2(y)] for x, y in o] for o in outlines]}, fill, alpha, line)


def tag(s):
    """A short stable tag of a text (symbol names must not change from run to run)."""
    return "%08x" % zlib.crc32(s.encode("utf-8"))


def r2(v):
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def star_points(r_out, r_in, n=5, cx=0, cy=0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n - math.pi / 2
        pts.append([cx + r * math.cos(a), cy + r * math.sin(a)])
    return pts


def text(w, h, t, size=16, color="#FFFFFF", align="center", bold=False, html=False, **kw):
    d = {"width": w, "height": h, "text": t, "format": {"size": size, "color": color, "align": align, "bold": bold}}
    if html:
        d["html"] = True
    d.update(kw)
    return d


def placement(content_key, content, name=None, x=0, y=0, **kw):
    d = {content_key: content}
    if name:
        d["name"] = name
    if x:
        d["x"] = r2(x)
    if y:
        d["y"] = r2(y)
    d.update(kw)
    return d


# ---------------------------------------------------------------- a generator's own symbols
# The short helpers every screen generator builds its symbols with:
#
#     text, shape, use = kit.placed_text, kit.placed_shape, kit.use
#     text("nameTf", 200, 26, "", 18, kit.GOLD, bold=True, x=12, y=8)
#     shape([kit.rrect(0, 0, 80, 24, 6, "#000000", 0.6)], "back", y=40)
#     kit.clip_symbol("__tab", [[off], [off], [on]])       # one list of children per frame
#     kit.sprite_symbol("__row", [text(...), use("__tab", "tab_0", x=4)])
#
# A placement rounds its place and leaves out a zero one (`placement`); with
# raw=True it keeps every value as given, in the order given.
def _placed(content_key, content, name, raw, kw):
    if not raw:
        return placement(content_key, content, name, **kw)
    d = placement(content_key, content, name)
    d.update(kw)
    return d


def placed_text(name, w, h, t="", size=16, colour="#FFFFFF", align="center", bold=False, html=False, raw=False,
                **kw):
    """A text field named `name` (None for a label nobody reads)."""
    return _placed("text", text(w, h, t, size, colour, align=align, bold=bold, html=html), name, raw, kw)


def placed_shape(items, name=None, raw=False, **kw):
    """A shape of drawing items."""
    return _placed("shape", items, name, raw, kw)


def use(symbol, name, x=0, y=0, **kw):
    """An instance of a symbol of the movie, named `name`."""
    return placement("symbol", symbol, name, x, y, **kw)


def clip_symbol(name, frames, common=()):
    """A clip symbol: one list of children per frame, and children on every frame."""
    kids = []
    for i, items in enumerate(frames, start=1):
        for c in items:
            kids.append(dict(c, frames=i))
    kids += list(common)
    return {"name": name, "kind": "clip", "frameCount": max(1, len(frames)), "children": kids}


def sprite_symbol(name, children):
    return {"name": name, "kind": "sprite", "children": children}


def add_symbol(out, name, kind, **kw):
    """Appends the symbol {name, kind, ...} to the list `out`; returns its name."""
    d = {"name": name, "kind": kind}
    d.update(kw)
    out.append(d)
    return name


# ---------------------------------------------------------------- faces and panels
def face_items(w, h, color, state="up", radius=None):
    """A rounded, shaded face: a rim below, the face, a highlight on its top half."""
    base = grey_of(color) if state == "disabled" else shade(color, -0.18) if state == "down" else color
    r = radius if radius is not None else min(12, h * 0.3, w * 0.3)
    top = 2 if state == "down" else 0
    items = []
    if state != "down":
        items.append(rrect(0, 3, w, h - 3, r, shade(base, -0.5)))
    items.append(rrect(0, top, w, h - 3, r, base, line=stroke(shade(base, -0.45), 1.5)))
    items.append(rrect(3, top + 2, w - 6, (h - 3) * 0.42, r * 0.7, "#FFFFFF", 0.2 if state != "disabled" else 0.1))
    return items


def label_size(w, h, label):
    size = max(11, min(24, int(h * 0.42)))
    n = max(1, len(label))
    wide = sum(2 if ord(ch) > 0x2E80 else 1 for ch in label) / 2.0
    while size > 10 and wide * size > w - 6:
        size -= 1
    return size


def readable_size(w, h, label):
    """label_size, but 16 px (a label a player reads at a glance) wherever the
    label fits the face at that size and the face is tall enough for it."""
    size = label_size(w, h, label)
    wide = sum(2 if ord(ch) > 0x2E80 else 1 for ch in label) / 2.0
    if size < 16 and h >= 26 and wide * 16 <= w - 6:
        return 16
    return size


def closing_cross(cx, cy, r, t):
    """An X as one outline (two crossing bars)."""
    a = t / math.sqrt(2)
    pts = [(-r, -r + a * 2), (-r + a * 2, -r), (0, -a * 2), (r - a * 2, -r), (r, -r + a * 2), (a * 2, 0), (r, r - a * 2),
           (r - a * 2, r), (0, a * 2), (-r + a * 2, r), (-r, r - a * 2), (-a * 2, 0)]
    return [(cx + x, cy + y) for x, y in pts]


def panel_items(w, h, tone="dark", title_bar=True, bar_height=44):
    """An opaque panel: a wooden frame with a gold edge, its body, a title bar."""
    body = SLATE if tone == "dark" else PARCHMENT
    items = [rrect(0, 0, w, h, 14, WOOD, line=stroke(GOLD, 2)), rrect(8, 8, w - 16, h - 16, 9, body)]
    if title_bar:
        bar = "#3A2614" if tone == "dark" else "#8A5A2C"
        items.append(rrect(8, 8, w - 16, bar_height, 9, bar, line=stroke(shade(GOLD, -0.3), 1)))
    return items


def slot_items(size, quality=None, fill="#2B2218"):
    """An item or head slot: a dark well inside a frame (a quality colour when given)."""
    edge = QUALITY[quality] if quality is not None else "#9C7A48"
    return [rrect(0, 0, size, size, size * 0.14, shade(edge, -0.55), line=stroke(edge, max(2, size / 20))),
            rrect(size * 0.08, size * 0.08, size * 0.84, size * 0.84, size * 0.1, fill)]


def tab_items(w, h, color, on=False, vertical=False):
    base = color if on else shade(color, -0.35)
    r = min(10, (w if vertical else h) * 0.35)
    if vertical:
        items = [rrect(0, 0, w, h, r, base, line=stroke(GOLD if on else shade(base, -0.4), 1.5)),
                 rrect(3, 3, w * 0.4, h - 6, r * 0.6, "#FFFFFF", 0.18)]
    else:
        items = [rrect(0, 0, w, h + r, r, base, line=stroke(GOLD if on else shade(base, -0.4), 1.5)),
                 rrect(3, 3, w - 6, h * 0.4, r * 0.6, "#FFFFFF", 0.18)]
    return items


# ---------------------------------------------------------------- item icons
def icon_items(kind, s, color=None):
    """An item picture of a kind, drawn in an s x s box (no frame)."""
    c = color
    m = s / 64.0
    P = lambda pts: [(x * m, y * m) for x, y in pts]
    if kind == "weapon":
        c = c or "#C8D2DC"
        return [path(P([(44, 8), (56, 8), (56, 20), (26, 48), (18, 40)]), c, line=stroke("#4A5560", 2 * m)),
                path(P([(12, 36), (30, 54), (24, 58), (20, 54), (12, 60), (6, 56), (12, 48), (8, 44)]), "#8A5A2C")]
    if kind == "helmet":
        c = c or "#8C9AB0"
        return [path(P([(10, 44), (12, 24), (32, 10), (52, 24), (54, 44), (42, 44), (42, 34), (22, 34), (22, 44)]), c,
                     line=stroke("#39424F", 2 * m)), rect(30 * m, 12 * m, 4 * m, 30 * m, GOLD)]
    if kind == "armour":
        c = c or "#7E8DA6"
        return [path(P([(14, 12), (26, 8), (32, 14), (38, 8), (50, 12), (58, 26), (50, 30), (48, 56), (16, 56), (14, 30),
                        (6, 26)]), c, line=stroke("#39424F", 2 * m)), rect(30 * m, 16 * m, 4 * m, 36 * m, GOLD)]
    if kind == "boots":
        c = c or "#8A5A2C"
        return [path(P([(14, 8), (32, 8), (32, 40), (56, 46), (56, 56), (14, 56)]), c, line=stroke(INK, 2 * m)),
                rect(14 * m, 16 * m, 18 * m, 4 * m, GOLD)]
    if kind == "ring":
        c = c or GOLD
        return [contours([circle_pts(32 * m, 38 * m, 18 * m), circle_pts(32 * m, 38 * m, 12 * m)], c,
                         line=stroke(shade(c, -0.5), 1.5 * m)), circle(32 * m, 18 * m, 8 * m, "#5AD0F0")]
    if kind == "potion":
        c = c or "#E0505A"
        return [path(P([(26, 8), (38, 8), (38, 22), (52, 38), (50, 56), (14, 56), (12, 38), (26, 22)]), c,
                     line=stroke("#F4F4F4", 2 * m)), rect(24 * m, 4 * m, 16 * m, 7 * m, "#A0703C")]
    if kind == "scroll":
        c = c or PARCHMENT
        return [rect(14 * m, 12 * m, 36 * m, 40 * m, c, line=stroke("#8A5A2C", 2 * m)),
                rrect(8 * m, 8 * m, 48 * m, 9 * m, 4 * m, "#A0703C"), rrect(8 * m, 48 * m, 48 * m, 9 * m, 4 * m, "#A0703C")]
    if kind == "fragment":
        c = c or "#B058E8"
        return [path(P([(20, 10), (50, 18), (44, 40), (54, 54), (18, 52), (24, 34), (10, 24)]), c,
                     line=stroke("#FFFFFF", 1.5 * m, 0.8))]
    if kind == "gem":
        c = c or "#4CC0F0"
        return [path(P([(18, 12), (46, 12), (58, 28), (32, 58), (6, 28)]), c, line=stroke(shade(c, -0.5), 2 * m)),
                path(P([(18, 12), (46, 12), (40, 28), (24, 28)]), "#FFFFFF", 0.45)]
    if kind == "chest":
        c = c or "#A0642C"
        return [rrect(8 * m, 24 * m, 48 * m, 32 * m, 4 * m, c, line=stroke(INK, 2 * m)),
                path(P([(8, 26), (12, 12), (52, 12), (56, 26)]), shade(c, 0.15), line=stroke(INK, 2 * m)),
                rect(28 * m, 22 * m, 8 * m, 12 * m, GOLD)]
    if kind == "coin":
        # 银两: a silver cash coin with its square hole
        c = c or "#D4D8E0"
        return [contours([circle_pts(32 * m, 32 * m, 26 * m, 24), [(24 * m, 24 * m), (40 * m, 24 * m), (40 * m, 40 * m),
                                                                    (24 * m, 40 * m)]], c,
                         line=stroke(shade(c, -0.55), 2.5 * m)),
                contours([circle_pts(32 * m, 32 * m, 19 * m, 20), circle_pts(32 * m, 32 * m, 16 * m, 20)], shade(c, -0.25))]
    if kind == "gold":
        # 元宝: a gold ingot, its two raised ends and the round heap between
        c = c or "#F0C238"
        return [path(P([(4, 30), (14, 34), (50, 34), (60, 30), (54, 50), (40, 56), (24, 56), (10, 50)]), c,
                     line=stroke("#8A5A08", 2.5 * m)),
                ellipse(18 * m, 16 * m, 28 * m, 24 * m, shade(c, 0.2), line=stroke("#8A5A08", 2 * m)),
                ellipse(24 * m, 20 * m, 10 * m, 7 * m, "#FFFFFF", 0.55)]
    if kind == "vigour":
        # 体力: a lightning bolt on a round badge
        c = c or "#4CB4F0"
        return [circle(32 * m, 32 * m, 27 * m, "#1C4A78", line=stroke(c, 2.5 * m)),
                path(P([(36, 8), (16, 36), (30, 36), (24, 58), (48, 26), (34, 26), (42, 8)]), "#FFE45C",
                     line=stroke("#8A5A08", 1.5 * m))]
    if kind == "exp":
        c = c or "#5ACB7A"
        return [circle(32 * m, 32 * m, 24 * m, shade(c, -0.35), line=stroke("#E8FFE8", 2 * m)),
                path(P([(32, 12), (48, 32), (38, 32), (38, 50), (26, 50), (26, 32), (16, 32)]), "#F4FFD8",
                     line=stroke(shade(c, -0.6), 1.5 * m))]
    if kind == "stone":
        c = c or "#6FA8D8"
        return [path(P([(14, 30), (26, 10), (44, 8), (56, 26), (50, 50), (28, 56), (10, 46)]), c,
                     line=stroke(shade(c, -0.55), 2 * m)),
                path(P([(26, 10), (44, 8), (38, 26), (22, 28)]), "#FFFFFF", 0.5)]
    if kind == "reputation":
        c = c or "#E0A040"
        return [path(P([(20, 4), (32, 20), (44, 4), (50, 8), (38, 28), (26, 28), (14, 8)]), RED),
                circle(32 * m, 40 * m, 18 * m, c, line=stroke(shade(c, -0.5), 2 * m)),
                path([(x, y) for x, y in star_points(10 * m, 4.5 * m, 5, 32 * m, 40 * m)], "#FFF2B0")]
    if kind == "honour":
        c = c or "#C84A40"
        return [path(P([(32, 4), (56, 12), (54, 36), (32, 60), (10, 36), (8, 12)]), c, line=stroke(GOLD, 3 * m)),
                path([(x, y) for x, y in star_points(12 * m, 5 * m, 5, 32 * m, 30 * m)], GOLD)]
    if kind == "soul":
        c = c or "#A868F0"
        return [path(P([(32, 4), (44, 22), (52, 40), (44, 56), (32, 60), (20, 56), (12, 40), (22, 28), (26, 36)]), c,
                     line=stroke("#F0E0FF", 2 * m)), ellipse(24 * m, 36 * m, 16 * m, 20 * m, "#F6EEFF", 0.85)]
    if kind == "card":
        c = c or "#3C78C0"
        return [rrect(12 * m, 4 * m, 40 * m, 56 * m, 5 * m, c, line=stroke(GOLD, 2.5 * m)),
                circle(32 * m, 26 * m, 9 * m, "#F2CFA8", line=stroke(INK, 1.5 * m)),
                path(P([(18, 54), (22, 42), (32, 38), (42, 42), (46, 54)]), shade(c, 0.35))]
    if kind == "gift":
        c = c or "#D04848"
        return [rrect(8 * m, 24 * m, 48 * m, 34 * m, 4 * m, c, line=stroke(shade(c, -0.5), 2 * m)),
                rect(6 * m, 18 * m, 52 * m, 10 * m, shade(c, 0.15), line=stroke(shade(c, -0.5), 2 * m)),
                path(P([(29, 18), (35, 18), (35, 58), (29, 58)]), GOLD),
                path(P([(32, 18), (18, 6), (14, 14), (32, 18), (50, 14), (46, 6)]), GOLD, line=stroke("#9A6A10", 1.5 * m))]
    # a plain bundle
    c = c or "#A08060"
    return [rrect(12 * m, 12 * m, 40 * m, 40 * m, 8 * m, c, line=stroke(INK, 2 * m))]


ICON_KINDS = ["weapon", "helmet", "armour", "boots", "ring", "potion", "scroll", "fragment", "gem", "chest", "coin",
              "gold", "vigour", "exp", "stone", "reputation", "honour", "soul", "card", "gift"]

# The icon kind of each reward a screen names (the reward rows of the tables
# and the stand-in use these words).
REWARD_KINDS = {"银两": "coin", "铜币": "coin", "金币": "coin", "元宝": "gold", "体力": "vigour", "经验": "exp",
                "强化石": "stone", "声望": "reputation", "荣誉": "honour", "命魂": "soul", "武将": "card",
                "碎片": "fragment", "宝石": "gem", "宝箱": "chest", "礼包": "gift", "药水": "potion", "卷轴": "scroll",
                "装备": "weapon"}


def circle_pts(cx, cy, r, n=20):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


# ---------------------------------------------------------------- roles and pictograms
# Button colours by role: one colour for each job a button does, on every screen.
ROLE = {"confirm": GREEN, "cancel": "#8A5A4A", "go": ORANGE, "entry": "#2C5A86", "bar": "#6A4424",
        "info": BLUE, "warn": RED}
LIGHT = "#FFF6DC"


def pictogram_items(kind, s, color=LIGHT, edge="#1A1410"):
    """A pictogram of a town entry or bar button, in an s x s box: one light
    glyph with a dark edge (one to four drawing items)."""
    m = s / 32.0
    P = lambda pts: [(x * m, y * m) for x, y in pts]
    ln = stroke(edge, max(1, 1.4 * m))
    if kind == "mall":  # a shopping bag
        return [rrect(5 * m, 11 * m, 22 * m, 18 * m, 3 * m, color, line=ln),
                contours([circle_pts(16 * m, 11 * m, 6 * m, 14), circle_pts(16 * m, 11 * m, 4 * m, 14)], color, line=ln)]
    if kind == "firstpay":  # a cut gem
        return [path(P([(9, 6), (23, 6), (30, 14), (16, 29), (2, 14)]), color, line=ln),
                path(P([(9, 6), (23, 6), (20, 14), (12, 14)]), "#FFFFFF", 0.6)]
    if kind == "fortune":  # the beckoning cat's face
        return [contours([circle_pts(16 * m, 18 * m, 11 * m, 18), [(6 * m, 14 * m), (7 * m, 3 * m), (13 * m, 8 * m)],
                          [(26 * m, 14 * m), (25 * m, 3 * m), (19 * m, 8 * m)]], color, line=ln),
                contours([circle_pts(12 * m, 17 * m, 1.8 * m, 8), circle_pts(20 * m, 17 * m, 1.8 * m, 8)], edge),
                circle(16 * m, 24 * m, 3 * m, GOLD, line=stroke(edge, m))]
    if kind == "gift":  # a box with its bow
        return [rect(5 * m, 13 * m, 22 * m, 16 * m, color, line=ln), rect(3 * m, 9 * m, 26 * m, 6 * m, color, line=ln),
                path(P([(14, 9), (18, 9), (18, 29), (14, 29)]), RED),
                path(P([(16, 9), (8, 2), (6, 7), (16, 9), (26, 7), (24, 2)]), RED, line=stroke(edge, m))]
    if kind == "event":  # a flag on its pole
        return [rect(6 * m, 3 * m, 3 * m, 27 * m, color, line=ln),
                path(P([(9, 4), (28, 8), (22, 13), (28, 18), (9, 18)]), color, line=ln)]
    if kind == "seven":  # a calendar leaf
        return [rrect(4 * m, 6 * m, 24 * m, 23 * m, 3 * m, color, line=ln), rect(4 * m, 6 * m, 24 * m, 7 * m, RED),
                path(P([(11, 16), (22, 16), (17, 27), (14, 27), (18, 19), (11, 19)]), edge)]
    if kind == "wheel":  # a prize wheel
        return [contours([circle_pts(16 * m, 16 * m, 13 * m, 20), circle_pts(16 * m, 16 * m, 3 * m, 10)], color, line=ln),
                path(P([(16, 3), (19, 16), (16, 29), (13, 16)]), RED), path(P([(3, 16), (16, 13), (29, 16), (16, 19)]), RED)]
    if kind == "lucky":  # a four-leaf clover
        return [contours([circle_pts(11 * m, 11 * m, 6 * m, 12), circle_pts(21 * m, 11 * m, 6 * m, 12),
                          circle_pts(11 * m, 21 * m, 6 * m, 12), circle_pts(21 * m, 21 * m, 6 * m, 12)], color, line=ln),
                path(P([(15, 16), (17, 16), (22, 30), (20, 31)]), color, line=ln)]
    if kind == "festival":  # a paper lantern
        return [ellipse(5 * m, 7 * m, 22 * m, 20 * m, color, line=ln),
                contours([[(11 * m, 3 * m), (21 * m, 3 * m), (21 * m, 7 * m), (11 * m, 7 * m)],
                          [(11 * m, 26 * m), (21 * m, 26 * m), (21 * m, 30 * m), (11 * m, 30 * m)]], GOLD, line=ln),
                rect(15 * m, 10 * m, 2 * m, 14 * m, RED)]
    if kind == "invite":  # a person and a plus
        return [circle(12 * m, 10 * m, 6 * m, color, line=ln), path(P([(2, 29), (4, 19), (12, 16), (20, 19), (22, 29)]),
                                                                     color, line=ln),
                path(P([(24, 8), (27, 8), (27, 13), (32, 13), (32, 16), (27, 16), (27, 21), (24, 21), (24, 16), (19, 16),
                        (19, 13), (24, 13)]), color, line=ln)]
    if kind == "download":  # an arrow into a tray
        return [path(P([(12, 2), (20, 2), (20, 13), (26, 13), (16, 23), (6, 13), (12, 13)]), color, line=ln),
                path(P([(3, 20), (7, 20), (7, 25), (25, 25), (25, 20), (29, 20), (29, 30), (3, 30)]), color, line=ln)]
    if kind == "bag":  # a pack with its flap
        return [rrect(5 * m, 8 * m, 22 * m, 22 * m, 5 * m, color, line=ln),
                path(P([(5, 14), (27, 14), (24, 20), (8, 20)]), shade(color, -0.25), line=ln),
                contours([circle_pts(16 * m, 8 * m, 5 * m, 12), circle_pts(16 * m, 8 * m, 3 * m, 12)], color, line=ln)]
    if kind == "skill":  # a spell scroll with its star
        return [rrect(6 * m, 4 * m, 20 * m, 25 * m, 2 * m, color, line=ln),
                path([(x, y) for x, y in star_points(8 * m, 3.4 * m, 5, 16 * m, 16 * m)], RED)]
    if kind == "friends":  # two heads
        return [contours([circle_pts(11 * m, 10 * m, 5 * m, 12), circle_pts(22 * m, 12 * m, 5 * m, 12)], color, line=ln),
                contours([[(2 * m, 28 * m), (4 * m, 19 * m), (11 * m, 16 * m), (17 * m, 19 * m), (18 * m, 28 * m)],
                          [(16 * m, 30 * m), (16 * m, 22 * m), (22 * m, 19 * m), (29 * m, 22 * m), (30 * m, 30 * m)]], color,
                         line=ln)]
    if kind == "mail":  # an envelope
        return [rect(3 * m, 8 * m, 26 * m, 18 * m, color, line=ln),
                path(P([(3, 8), (16, 19), (29, 8), (29, 11), (16, 22), (3, 11)]), edge)]
    if kind == "soul":  # a flame
        return [path(P([(16, 2), (23, 11), (27, 20), (23, 28), (16, 30), (9, 28), (5, 20), (11, 14), (13, 18)]), color,
                     line=ln), ellipse(12 * m, 18 * m, 8 * m, 10 * m, PURPLE)]
    if kind == "settings":  # a gear
        teeth = star_points(14 * m, 10 * m, 8, 16 * m, 16 * m)
        return [contours([teeth, circle_pts(16 * m, 16 * m, 4.5 * m, 12)], color, line=ln)]
    if kind == "notice":  # a horn
        return [path(P([(3, 12), (10, 12), (24, 4), (24, 28), (10, 20), (3, 20)]), color, line=ln),
                path(P([(9, 20), (14, 21), (16, 29), (11, 29)]), color, line=ln)]
    if kind == "chat":  # a speech bubble
        return [path(P([(3, 5), (29, 5), (29, 22), (14, 22), (7, 29), (8, 22), (3, 22)]), color, line=ln),
                contours([circle_pts(10 * m, 13.5 * m, 2 * m, 8), circle_pts(16 * m, 13.5 * m, 2 * m, 8),
                          circle_pts(22 * m, 13.5 * m, 2 * m, 8)], edge)]
    if kind == "function":  # four tiles
        q = lambda x, y: [(x * m, y * m), ((x + 11) * m, y * m), ((x + 11) * m, (y + 11) * m), (x * m, (y + 11) * m)]
        return [contours([q(4, 4), q(17, 4), q(4, 17), q(17, 17)], color, line=ln)]
    if kind == "mission":  # a list with its tick
        return [rrect(5 * m, 3 * m, 22 * m, 27 * m, 3 * m, color, line=ln),
                path(P([(9, 16), (14, 22), (24, 9), (21, 7), (14, 17), (11, 13)]), GREEN, line=stroke(edge, m))]
    if kind == "helper":  # a life ring
        return [contours([circle_pts(16 * m, 16 * m, 13 * m, 20), circle_pts(16 * m, 16 * m, 6 * m, 14)], color, line=ln),
                path(P([(14, 3), (18, 3), (18, 29), (14, 29)]), RED)]
    if kind == "feedback":  # a bubble with a pen stroke
        return [rrect(3 * m, 4 * m, 26 * m, 19 * m, 5 * m, color, line=ln), path(P([(8, 22), (14, 22), (6, 30)]), color),
                path(P([(9, 15), (21, 9), (23, 12), (11, 18)]), BLUE)]
    if kind == "raid":  # two crossed swords
        a = [(6, 2), (9, 2), (27, 23), (24, 26)]
        b = [(26, 2), (23, 2), (5, 23), (8, 26)]
        return [contours([P(a), P(b)], color, line=ln),
                contours([P([(20, 24), (28, 20), (30, 22), (24, 30)]), P([(12, 24), (4, 20), (2, 22), (8, 30)])], GOLD,
                         line=ln)]
    if kind == "vip":  # a crown
        return [path(P([(3, 26), (3, 8), (10, 16), (16, 5), (22, 16), (29, 8), (29, 26)]), GOLD, line=ln)]
    if kind == "spa":  # a steaming tub
        return [path(P([(3, 17), (29, 17), (26, 29), (6, 29)]), color, line=ln),
                rect(2 * m, 15 * m, 28 * m, 4 * m, BLUE, line=ln),
                contours([P([(9, 13), (7, 8), (10, 3), (12, 3), (9, 8), (11, 13)]),
                          P([(15, 13), (13, 8), (16, 2), (18, 2), (15, 8), (17, 13)]),
                          P([(21, 13), (19, 8), (22, 3), (24, 3), (21, 8), (23, 13)])], color, line=ln)]
    if kind == "rebate":  # a coin on a returning arrow
        return [contours([circle_pts(16 * m, 16 * m, 14 * m, 20), circle_pts(16 * m, 16 * m, 10 * m, 18)], color,
                         line=ln),
                path(P([(22, 2), (29, 7), (22, 12)]), GREEN, line=stroke(edge, m)),
                circle(16 * m, 16 * m, 8 * m, GOLD, line=stroke(edge, m)),
                rect(14.5 * m, 11 * m, 3 * m, 10 * m, shade(GOLD, -0.45))]
    if kind == "lock":  # a padlock
        return [contours([circle_pts(16 * m, 12 * m, 8 * m, 14), circle_pts(16 * m, 12 * m, 5 * m, 14)], "#C8CCD4",
                         line=ln), rrect(6 * m, 13 * m, 20 * m, 16 * m, 3 * m, GOLD, line=ln)]
    return [circle(16 * m, 16 * m, 12 * m, color, line=ln)]


PICTOGRAMS = ["mall", "firstpay", "fortune", "gift", "event", "seven", "wheel", "lucky", "festival", "invite",
              "download", "bag", "skill", "friends", "mail", "soul", "settings", "notice", "chat", "function",
              "mission", "helper", "feedback", "raid", "vip", "lock"]


def star_items(size, earned=True):
    """A star mark: gold when earned, a dark well with a pale rim when not."""
    r = size / 2
    pts = star_points(r, r * 0.45, 5, r, r)
    if earned:
        return [path(pts, "#FFD23C", line=stroke("#8A5A08", max(1, size / 16))),
                path(star_points(r * 0.5, r * 0.22, 5, r, r * 0.9), "#FFF6C0", 0.8)]
    return [path(pts, "#2A2E38", line=stroke("#A0A6B4", max(1, size / 16)))]


def greyed(items):
    """The locked look of any drawing list: every colour turned grey."""
    out = []
    for it in items:
        d = dict(it)
        if isinstance(d.get("fill"), str) and not d["fill"].startswith("$"):
            d["fill"] = grey_of(d["fill"])
        if "line" in d and isinstance(d["line"].get("color"), str) and not d["line"]["color"].startswith("$"):
            d["line"] = dict(d["line"], color=grey_of(d["line"]["color"]))
        out.append(d)
    return out


def title_plate_items(w, h=48):
    """A title plate: a dark lacquered board with a gold edge and pointed ends."""
    t = h * 0.5
    return [path([(0, t), (t, 0), (w - t, 0), (w, t), (w - t, h), (t, h)], "#3A2010", line=stroke(GOLD, 2.5)),
            path([(t * 0.55, t), (t + 4, 5), (w - t - 4, 5), (w - t * 0.55, t), (w - t - 4, h - 5), (t + 4, h - 5)],
                 "#6A3A1C", line=stroke(shade(GOLD, -0.35), 1)),
            rect(t + 4, 7, w - 2 * t - 8, h * 0.28, "#FFFFFF", 0.12)]


def title_plate_width(title, size=26, h=48):
    """The width of a title plate sized to its title."""
    return max(180, int(len(title) * size * 1.05) + 2 * h)


def ribbon_items(w, h=40, color=RED):
    """A ribbon banner: a band with two folded tails behind its ends."""
    tail = h * 0.7
    dark = shade(color, -0.45)
    return [path([(-tail, h * 0.3), (tail * 0.3, h * 0.3), (tail * 0.3, h * 1.15), (-tail, h * 1.15), (-tail * 0.55,
                                                                                                     h * 0.72)], dark),
            path([(w + tail, h * 0.3), (w - tail * 0.3, h * 0.3), (w - tail * 0.3, h * 1.15), (w + tail, h * 1.15),
                  (w + tail * 0.55, h * 0.72)], dark),
            rrect(0, 0, w, h, 4, color, line=stroke(GOLD, 2)), rect(4, 4, w - 8, h * 0.32, "#FFFFFF", 0.16)]


def currency_box_items(kind, w=150, h=32):
    """A currency box: an opaque dark pill with a gold rim and the currency's icon inside its left end."""
    return ([rrect(0, 0, w, h, h / 2, "#1A1E2C", line=stroke(shade(GOLD, -0.2), 1.5))] +
            moved(item_icon(kind, h - 2), 1, 1))


def village_scene_items(w=1136, h=640, dusk=False):
    """The painted valley that the login screens open on: the town's sky,
    mountains and hills, a village's roofs below, a road and trees."""
    sky_top, sky_low = ("#5B7FB8", "#F2C79A") if dusk else ("#6FB3DF", "#BFE3F4")
    items = [rect(0, 0, w, h, sky_low), rect(0, 0, w, h * 0.22, sky_top), rect(0, h * 0.22, w, h * 0.14, sky_top, 0.5),
             circle(w * 0.82, h * 0.17, 40, "#FFF4C8", 0.35), circle(w * 0.82, h * 0.17, 28, "#FFF8DC"),
             ellipse(w * 0.08, h * 0.12, 150, 34, "#FFFFFF", 0.8), ellipse(w * 0.5, h * 0.08, 120, 28, "#FFFFFF", 0.7),
             path([(0, h * 0.55), (w * 0.1, h * 0.3), (w * 0.22, h * 0.48), (w * 0.36, h * 0.24), (w * 0.5, h * 0.46),
                   (w * 0.64, h * 0.28), (w * 0.8, h * 0.47), (w * 0.92, h * 0.32), (w, h * 0.44), (w, h * 0.7), (0, h * 0.7)],
                  "#6C8FA8"),
             path([(w * 0.36, h * 0.24), (w * 0.32, h * 0.3), (w * 0.36, h * 0.28), (w * 0.4, h * 0.3)], "#F4F8FC"),
             path([(w * 0.64, h * 0.28), (w * 0.6, h * 0.34), (w * 0.64, h * 0.32), (w * 0.68, h * 0.34)], "#F4F8FC")]
    items += hills_items(w, h * 0.6, h * 0.14, "#5E8A6A", 2, 200)
    items += [rect(0, h * 0.68, w, h * 0.32, "#6BA34A"), rect(0, h * 0.68, w, 10, "#5A8F3C")]
    # the village's roofs along the hill foot
    for i, (bx, bw, col) in enumerate([(0.04, 120, "#8A3A2A"), (0.15, 96, "#5E4E8E"), (0.7, 110, "#7E3A2A"),
                                       (0.83, 130, "#3E5E7E")]):
        x0, y0 = w * bx, h * 0.69
        win = lambda wx: [(wx, y0 - 34), (wx + bw * 0.14, y0 - 34), (wx + bw * 0.14, y0 - 22), (wx, y0 - 22)]
        items += [ellipse(x0, y0 - 6, bw, 14, "#000000", 0.2),
                  rect(x0 + bw * 0.1, y0 - 46, bw * 0.8, 46, "#E8D8B8", line=stroke("#6A5A40", 1.5)),
                  path([(x0 - 8, y0 - 40), (x0 + bw / 2, y0 - 80), (x0 + bw + 8, y0 - 40)], col,
                       line=stroke(shade(col, -0.45), 2)),
                  contours([win(x0 + bw * 0.18), win(x0 + bw * 0.68)], "#FFE7A0", line=stroke("#6A5A40", 1)),
                  rect(x0 + bw * 0.42, y0 - 26, bw * 0.16, 26, "#3A2416")]
    items += [path([(w * 0.42, h), (w * 0.47, h * 0.68), (w * 0.53, h * 0.68), (w * 0.58, h)], "#D9C08A")]
    trunks, crowns = [], []
    for i in range(9):
        tx = w * (0.035 + i * 0.113) + (i % 3) * 9  # every crown inside the scene's w x h
        ty = h * (0.74 + (i % 2) * 0.07)
        trunks.append([(tx - 3, ty), (tx + 3, ty), (tx + 3, ty + 20), (tx - 3, ty + 20)])
        crowns.append(circle_pts(tx, ty - 4, 18, 12))
    items += [contours(trunks, "#6B4A2A"), contours(crowns, "#2F7A35", line=stroke("#1F5A25", 1.5))]
    return items


def village_bleed_items(w=1136, h=640, m=420, dusk=False):
    """The valley's surroundings m points past each edge of its w x h box: the
    sky above and beside it, the meadow and the road below. A screen taller or
    wider than the design (a tablet: 1131 x 848 design points) shows them
    instead of black bands; the scene's own box (its "DragSp") keeps its size."""
    sky_top, sky_low = ("#5B7FB8", "#F2C79A") if dusk else ("#6FB3DF", "#BFE3F4")
    meadow = "#6BA34A"
    items = [rect(-m, -m, w + 2 * m, m, sky_top)]
    for x in (-m, w):
        items += [rect(x, 0, m, h * 0.68, sky_low), rect(x, 0, m, h * 0.22, sky_top),
                  rect(x, h * 0.22, m, h * 0.14, sky_top, 0.5), rect(x, h * 0.68, m, h * 0.32, meadow)]
    items += [rect(-m, h, w + 2 * m, m, meadow),
              path([(w * 0.42, h), (w * 0.58, h), (w * 0.58 + m * 0.16, h + m), (w * 0.42 - m * 0.16, h + m)],
                   "#D9C08A")]
    return items


# ---------------------------------------------------------------- buildings and backgrounds
# The folder of the town's buildings that features declare: each is one small
# description written by its feature's art generator (town_building) and laid
# out on the town map by the town's generator (tools/art/town_art.py).
TOWN_BUILDINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art", "town_buildings")


def town_building(name, label, wall, roof="#8A3A2A"):
    """Declares a feature's building of the town map: the clip `name` (the
    control the feature's town entry names), drawn as a building with walls
    `wall`, roof `roof` and the caption `label`, with its press area and red
    dot as the town's own buildings have them. Writes
    tools/art/town_buildings/<name>.json; tools/art/town_art.py then places it."""
    if not name.isidentifier():
        raise ValueError("town_building: %r is no instance name" % name)
    for c in (wall, roof):
        rgb(c)
    os.makedirs(TOWN_BUILDINGS, exist_ok=True)
    with open(os.path.join(TOWN_BUILDINGS, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "label": label, "wall": wall, "roof": roof}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def town_buildings():
    """The buildings the features declared (town_building), by name."""
    if not os.path.isdir(TOWN_BUILDINGS):
        return []
    out = []
    for file in sorted(os.listdir(TOWN_BUILDINGS)):
        if file.endswith(".json"):
            with open(os.path.join(TOWN_BUILDINGS, file), encoding="utf-8") as f:
                out.append(json.load(f))
    return out


# The centre bar's buttons of the features that bring their own: each a
# description written by its feature's art generator (town_bar_button) and
# laid out on the bar's second row by the town's generator.
TOWN_BAR_BUTTONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art", "town_bar_buttons")


def town_bar_button(name, label, kind="event"):
    """Declares a feature's button of the town's centre bar: the button `name`
    (the control the feature's town entry names), drawn as the bar's entry
    buttons are, with the pictogram `kind` and the caption `label`. Writes
    tools/art/town_bar_buttons/<name>.json; tools/art/town_art.py then places it."""
    if not name.isidentifier():
        raise ValueError("town_bar_button: %r is no instance name" % name)
    pictogram_items(kind, 40)
    os.makedirs(TOWN_BAR_BUTTONS, exist_ok=True)
    with open(os.path.join(TOWN_BAR_BUTTONS, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "label": label, "kind": kind}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def town_bar_buttons():
    """The centre bar's buttons the features declared (town_bar_button), by name."""
    if not os.path.isdir(TOWN_BAR_BUTTONS):
        return []
    out = []
    for file in sorted(os.listdir(TOWN_BAR_BUTTONS)):
        if file.endswith(".json"):
            with open(os.path.join(TOWN_BAR_BUTTONS, file), encoding="utf-8") as f:
                out.append(json.load(f))
    return out


def building_items(w, h, wall, roof="#8A3A2A", tower=False):
    """A building whose base line is y = h: shadow, walls, roof, door, windows."""
    roof_h = h * (0.34 if not tower else 0.22)
    items = [ellipse(-w * 0.06, h - 10, w * 1.12, 22, "#000000", 0.22),
             rect(w * 0.08, roof_h - 2, w * 0.84, h - roof_h + 2, wall, line=stroke(shade(wall, -0.45), 2)),
             path([(-w * 0.04, roof_h + 4), (w * 0.5, 0), (w * 1.04, roof_h + 4)], roof, line=stroke(shade(roof, -0.45), 2)),
             rrect(w * 0.41, h - h * 0.3, w * 0.18, h * 0.3, w * 0.07, "#3A2416")]
    wy = roof_h + (h - roof_h) * 0.18
    ww = w * 0.16
    items.append(contours([[(w * 0.18, wy), (w * 0.18 + ww, wy), (w * 0.18 + ww, wy + ww), (w * 0.18, wy + ww)],
                           [(w * 0.66, wy), (w * 0.66 + ww, wy), (w * 0.66 + ww, wy + ww), (w * 0.66, wy + ww)]],
                          "#FFE7A0", line=stroke(shade(wall, -0.5), 1.5)))
    return items


def sky_items(w, h, top="#6FB3DF", bottom="#A8D8F0"):
    return [rect(0, 0, w, h, bottom), rect(0, 0, w, h * 0.4, top, 0.6)]


def hills_items(w, base, height, color, seed=1, step=220):
    pts = [(0, base)]
    x = 0
    i = seed
    while x < w:
        x = min(w, x + step * (0.7 + 0.6 * ((i * 37) % 10) / 10))
        y = base - height * (0.4 + 0.6 * ((i * 53) % 10) / 10) if i % 2 else base - height * 0.2
        pts.append((x, y))
        i += 1
    pts += [(w, base + height), (0, base + height)]
    return [path(pts, color)]


def battlefield_items(w, h, tint):
    """The battle field: sky, far hills, near hills, the ground and its lit ring."""
    ground = shade(tint, -0.35)
    return (sky_items(w, h, shade(tint, 0.25), shade(tint, 0.6)) + hills_items(w, h * 0.42, h * 0.2, shade(tint, -0.1), 3) +
            hills_items(w, h * 0.5, h * 0.14, shade(tint, -0.25), 7, 180) +
            [rect(0, h * 0.56, w, h * 0.44, ground), ellipse(w * 0.08, h * 0.62, w * 0.84, h * 0.26, shade(ground, 0.18)),
             rect(0, h * 0.92, w, h * 0.08, shade(ground, -0.3))])


# ---------------------------------------------------------------- fighters
# Each appearance gets one of these silhouettes (by its id) and its own colour.
SILHOUETTES = ["blade", "mage", "brute", "scout", "lancer"]

# The action clips of a fighter and the pose each frame shows (frame counts
# and labels are what the battle plays and listens for).
ACTION_POSES = {
    "d04": (12, {}, ["stand"] * 6 + ["breathe"] * 6),
    "d05": (8, {}, ["stand"] * 8),
    "d06": (8, {}, ["stand"] * 8),
    "d10": (10, {}, ["hit"] * 3 + ["fall"] * 3 + ["ko"] * 4),
    "d11": (8, {}, ["stand"] * 4 + ["breathe"] * 4),
    "d12": (8, {}, ["run", "run2"] * 4),
    "d13": (14, {"A(1": 6, "A(1|Z1": 10}, ["windup"] * 5 + ["strike"] * 6 + ["stand"] * 3),
    "d14": (8, {}, ["hit"] * 5 + ["stand"] * 3),
    "d15": (10, {}, ["run2"] * 3 + ["jump"] * 4 + ["run2"] * 3),
    "d16": (10, {}, ["cheer", "stand"] * 5),
    "d17": (10, {}, ["hit"] * 5 + ["fall"] * 5),
    "d18": (12, {}, ["hit"] * 3 + ["fall"] * 6 + ["ko"] * 3),
    "d19": (12, {}, ["hit"] * 4 + ["fall"] * 8),
    "d20": (6, {}, ["stand"] * 6),
    "d21": (10, {}, ["run2"] * 3 + ["jump"] * 4 + ["run2"] * 3),
    "d22": (8, {}, ["run"] * 8),
    "d23": (8, {}, ["run2"] * 8),
    "d24": (10, {}, ["run2"] * 10),
    "d61": (12, {}, ["cast"] * 12),
}
for _s in range(51, 60):
    ACTION_POSES["d%d" % _s] = (16, {}, ["cast"] * 10 + ["strike"] * 4 + ["stand"] * 2)

# Pose: body lean (degrees about the feet), lift, front arm angle, back arm
# angle, leg spread, and whether the figure lies down.
POSES = {
    "stand": (0, 0, 30, -20, 6),
    "breathe": (0, -2, 34, -16, 6),
    "run": (14, -4, -40, 40, 18),
    "run2": (12, 0, 40, -40, 12),
    "windup": (-10, 0, -150, -30, 10),
    "strike": (16, 0, 80, -50, 16),
    "cast": (-4, 0, -160, -150, 8),
    "hit": (-18, 0, -40, -60, 10),
    "fall": (-50, 0, -90, -90, 12),
    "ko": (-88, 0, -120, -120, 4),
    "jump": (6, -60, -120, 60, 14),
    "cheer": (0, -6, -170, -20, 8),
}


def _rot(pts, deg, ox=0.0, oy=0.0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in pts]


def _limb(x0, y0, length, width, deg, foot=0.0):
    """A limb from (x0, y0) hanging down at deg (0 = straight down, positive = forward),
    tapering, with a foot pointing forward when foot > 0."""
    if foot:
        pts = [(-width / 2, 0), (width / 2, 0), (width * 0.4, length - 7), (width * 0.4 + foot, length - 5),
               (width * 0.4 + foot, length), (-width * 0.5, length)]
    else:
        pts = [(-width / 2, 0), (width / 2, 0), (width / 2 * 0.8, length), (-width / 2 * 0.8, length)]
    return [(x0 + x, y0 + y) for x, y in _rot(pts, -deg)]


# The build of each silhouette: height and width factors, head radius.
BUILDS = {"blade": (1.0, 1.0, 15), "mage": (1.04, 0.95, 14), "brute": (1.0, 1.42, 17), "scout": (0.9, 0.82, 14),
          "lancer": (1.1, 1.08, 15)}
OUTLINE = "#1A1410"


def fighter_items(sil, pose):
    """One pose of a silhouette: a few filled paths, feet at (0, 0), facing right,
    a shadow on the ground line under it. Colours are tokens the instantiating
    tool fills in: $main, $dark, $light, $skin, $hair, $metal, $accent.

    blade: a swordsman in a belted tunic with a scarf and a long sword;
    mage: a long robe, a wide hat and a staff with a glowing orb;
    brute: broad, bald with a topknot, a heavy hammer;
    scout: slim and hooded, a short cape and a dagger;
    lancer: armoured with shoulder plates, a plumed helmet and a spear."""
    lean, lift, front, back, spread = POSES[pose]
    tall, wide, head_r = BUILDS[sil]
    hip = -46 * tall
    shoulder = -98 * tall
    head_y = shoulder - head_r - 5
    line = stroke(OUTLINE, 1.5)
    lying = lean <= -45
    # the shadow stays on the ground line whatever the pose (under the body when it lies)
    items = [ellipse(-115, -8, 130, 16, "#000000", 0.3) if lying else
             ellipse(-30 * wide, -7, 60 * wide, 14, "#000000", 0.3 if lift > -20 else 0.18)]

    def body(pts):
        return _rot([(x, y + lift) for x, y in pts], lean)

    # cape or scarf behind the body
    if sil == "blade":
        items.append(path(body([(-4, shoulder + 2), (6, shoulder - 2), (-22, shoulder + 8), (-40, shoulder + 26),
                                (-30, shoulder + 10)]), "$accent"))
    elif sil == "scout":
        items.append(path(body([(-12, shoulder - 4), (12, shoulder - 2), (-6, hip + 4), (-26, hip + 10)]), "$dark"))
    # legs with feet
    leg_w = 11 * wide
    if sil == "mage":
        legs = [_limb(-7, hip, -hip, 9, spread, 9), _limb(7, hip, -hip, 9, -spread, 9)]
    else:
        legs = [_limb(-7 * wide, hip, -hip, leg_w, spread, 10), _limb(7 * wide, hip, -hip, leg_w, -spread, 10)]
    items.append(contours([body(p) for p in legs], "$dark", line=line))
    # back arm
    arm_len = 38 * tall
    items.append(path(body(_limb(-12 * wide, shoulder + 6, arm_len, 9 * wide, back)), "$dark", line=line))
    # torso
    if sil == "mage":
        torso = [(-15, shoulder), (15, shoulder), (20, hip), (30, -6), (-30, -6), (-20, hip)]
    elif sil == "brute":
        torso = [(-20 * wide, shoulder), (20 * wide, shoulder), (27 * wide, shoulder + 30), (22 * wide, hip + 6),
                 (-18 * wide, hip + 6), (-24 * wide, shoulder + 28)]
    elif sil == "lancer":
        torso = [(-19 * wide, shoulder), (19 * wide, shoulder), (15 * wide, hip + 2), (21 * wide, hip + 16),
                 (-21 * wide, hip + 16), (-15 * wide, hip + 2)]
    else:
        torso = [(-18 * wide, shoulder), (18 * wide, shoulder), (14 * wide, hip), (20 * wide, hip + 14),
                 (-20 * wide, hip + 14), (-14 * wide, hip)]
    items.append(path(body(torso), "$main", line=line))
    # belt, sash or plates
    if sil == "lancer":
        items.append(contours([body([(-26, shoulder - 4), (-8, shoulder - 6), (-6, shoulder + 10), (-24, shoulder + 14)]),
                               body([(8, shoulder - 6), (26, shoulder - 4), (24, shoulder + 14), (6, shoulder + 10)])],
                              "$metal", line=line))
    elif sil == "mage":
        items.append(path(body([(-15, shoulder), (15, shoulder), (6, hip + 10), (-6, hip + 10)]), "$accent"))
    else:
        bw = (20 if sil == "brute" else 15) * wide
        items.append(path(body([(-bw, hip - 6), (bw, hip - 6), (bw, hip + 1), (-bw, hip + 1)]), "$accent"))
    # head, face and hair or headgear
    hc = body([(2, head_y)])[0]
    items.append(circle(hc[0], hc[1], head_r, "$skin", line=line))
    ex, ey = body([(9, head_y - 1)])[0]
    items.append(circle(ex, ey, 2.2, OUTLINE))
    hy = head_y
    if sil == "mage":
        hat = [(-26, hy - 6), (28, hy - 6), (16, hy - 12), (4, hy - 48), (-4, hy - 36), (-12, hy - 12)]
        items.append(path(body(hat), "$hair", line=line))
    elif sil == "brute":
        items.append(path(body([(-4, hy - 16), (6, hy - 16), (8, hy - 26), (2, hy - 30), (-6, hy - 26)]), "$hair"))
    elif sil == "scout":
        hood = [(-17, hy + 8), (-16, hy - 10), (-2, hy - 19), (14, hy - 14), (18, hy - 4), (8, hy - 10), (-6, hy - 6),
                (-8, hy + 12)]
        items.append(path(body(hood), "$dark", line=line))
    elif sil == "lancer":
        helm = [(-17, hy + 2), (-16, hy - 10), (-2, hy - 17), (14, hy - 12), (17, hy - 2), (12, hy - 4), (-10, hy - 4),
                (-10, hy + 6)]
        items.append(path(body(helm), "$metal", line=line))
        items.append(path(body([(-4, hy - 16), (6, hy - 18), (-14, hy - 34), (-30, hy - 26)]), "$accent"))
    else:
        hair = [(-16, hy + 4), (-13, hy - 12), (4, hy - 19), (18, hy - 9), (17, hy - 2), (6, hy - 9), (-6, hy - 6),
                (-10, hy + 2), (-24, hy + 6), (-26, hy - 2)]
        items.append(path(body(hair), "$hair"))
    # weapon, then the front arm over its hilt
    hx, hy2 = _limb(12 * wide, shoulder + 6, arm_len, 0, front)[2]
    if sil == "blade":
        w = [(hx - 2.5, hy2 - 8), (hx + 2.5, hy2 - 8), (hx + 3, hy2 + 52), (hx, hy2 + 62), (hx - 3, hy2 + 52)]
        weapon = _rot(w, -front + 70, hx, hy2)
        guard = _rot([(hx - 9, hy2 + 2), (hx + 9, hy2 + 2), (hx + 9, hy2 + 6), (hx - 9, hy2 + 6)], -front + 70, hx, hy2)
        items.append(contours([body(weapon), body(guard)], "$metal", line=line))
    elif sil == "scout":
        w = [(hx - 2.5, hy2 - 4), (hx + 2.5, hy2 - 4), (hx + 4, hy2 + 22), (hx, hy2 + 32), (hx - 3, hy2 + 22)]
        items.append(path(body(_rot(w, -front + 90, hx, hy2)), "$metal", line=line))
    elif sil == "mage":
        staff = _rot([(hx - 2, hy2 - 56), (hx + 2, hy2 - 56), (hx + 2, hy2 + 36), (hx - 2, hy2 + 36)], -front, hx, hy2)
        items.append(path(body(staff), "#7A4E26", line=line))
        ox, oy = body(_rot([(hx, hy2 - 62)], -front, hx, hy2))[0]
        items.append(circle(ox, oy, 8, "$accent", line=stroke("#FFFFFF", 2, 0.8)))
    elif sil == "lancer":
        spear = _rot([(hx - 2, hy2 - 34), (hx + 2, hy2 - 34), (hx + 2, hy2 + 72), (hx + 8, hy2 + 78), (hx, hy2 + 96),
                      (hx - 8, hy2 + 78), (hx - 2, hy2 + 72)], -front + 90, hx, hy2)
        items.append(path(body(spear), "$metal", line=line))
    else:  # brute: a heavy hammer
        hammer = _rot([(hx - 3, hy2 - 6), (hx + 3, hy2 - 6), (hx + 3, hy2 + 30), (hx + 14, hy2 + 30), (hx + 14, hy2 + 50),
                       (hx - 14, hy2 + 50), (hx - 14, hy2 + 30), (hx - 3, hy2 + 30)], -front + 60, hx, hy2)
        items.append(path(body(hammer), "$metal", line=line))
    sleeve = "$main" if sil == "mage" else "$light"
    items.append(path(body(_limb(12 * wide, shoulder + 6, arm_len, (13 if sil == "mage" else 9) * wide, front)),
                      sleeve, line=line))
    items.append(circle(*body([(hx, hy2)])[0], 4.5 * (1.2 if sil == "brute" else 1), "$skin", line=line))
    return items


# Accent colours (scarf, belt, plume, orb) and hair colours of the palettes.
ACCENTS = ["#D8453A", "#E8B64C", "#3FA8C8", "#8CC84A", "#C85AB8", "#F08A30"]
HAIRS = ["#2A1C14", "#6A3A1A", "#D8C070", "#3A3A4A", "#8A2A2A", "#B8B8C0"]


def fighter_palette(n):
    """Colours of appearance n: a main colour of its own and its shades."""
    hue = (n * 0.61803398875) % 1.0
    import colorsys
    r, g, b = colorsys.hsv_to_rgb(hue, 0.62, 0.86)
    main = hexc(r * 255, g * 255, b * 255)
    return {"$main": main, "$dark": shade(main, -0.45), "$light": shade(main, 0.35), "$skin": "#F2CFA8",
            "$hair": HAIRS[n % len(HAIRS)], "$metal": "#D0D8E0", "$accent": ACCENTS[(n * 5 + 1) % len(ACCENTS)]}


# ---------------------------------------------------------------- effects
def cast_items(color="$fx"):
    """A cast glow around the caster's body (about 130 x 150 above the feet)."""
    return [ellipse(-62, -150, 124, 150, color, 0.22), ellipse(-50, -12, 100, 26, None, line=stroke(color, 3, 0.8)),
            path(star_points(20, 7, 4, 0, -150), "#FFFFFF", 0.7)]


def slash_items(color="$fx"):
    """A slash across the target's body (about 120 x 100)."""
    return [path([(-60, -130), (-40, -126), (40, -40), (58, -20), (30, -36), (-48, -116)], "#FFFFFF", 0.85),
            path([(-56, -110), (-36, -110), (44, -30), (20, -28)], color, 0.55)]


def ring_items(color="$fx", w=100):
    """A ring at the carrier's feet."""
    return [ellipse(-w / 2, -w * 0.14, w, w * 0.28, color, 0.18, line=stroke(color, 3, 0.85))]


def sparkle_items(color="$fx"):
    return [path(star_points(26, 8, 4, 0, -80), color, 0.55), circle(0, -80, 10, "#FFFFFF", 0.7)]


def fog_items():
    """A low band of dust at the fighter's feet."""
    return [ellipse(-150, -46, 300, 64, "#D8D2C4", 0.45), ellipse(-96, -70, 110, 56, "#ECE6DA", 0.4),
            ellipse(-8, -62, 130, 54, "#E4DED0", 0.4)]


# ---------------------------------------------------------------- heads and portraits
def head_items(w, h, sil, frame=True, beard=False):
    """A head picture (w x h): a backdrop, shoulders with a collar, the neck,
    the face (ears, eyes, brows, mouth) and the hair or headgear of the
    silhouette; an older character may wear a beard."""
    s = min(w, h)
    cx, cy = w / 2, h * 0.47
    r = s * 0.24
    t = max(1, s / 70)
    line = stroke(OUTLINE, t)
    items = [rect(0, 0, w, h, "$back"), rect(0, h * 0.62, w, h * 0.38, "#000000", 0.18)] if frame else []
    # hair that falls behind the head
    if sil in ("blade", "mage"):
        items.append(path([(cx - r * 1.08, cy - r * 0.3), (cx + r * 1.08, cy - r * 0.3), (cx + r * 1.15, cy + r * 1.25),
                           (cx - r * 1.15, cy + r * 1.25)], "$hair"))
    # shoulders and collar
    sw = s * (0.5 if sil == "brute" else 0.44)
    items.append(path([(cx - sw, h), (cx - sw * 0.86, h * 0.82), (cx - r * 0.5, cy + r * 1.45), (cx + r * 0.5, cy + r * 1.45),
                       (cx + sw * 0.86, h * 0.82), (cx + sw, h)], "$main", line=line))
    if sil == "lancer":
        items.append(contours([[(cx - sw * 0.98, h * 0.86), (cx - sw * 0.8, h * 0.8), (cx - r * 0.7, h * 0.84),
                                (cx - r * 0.8, h)], [(cx + sw * 0.98, h * 0.86), (cx + sw * 0.8, h * 0.8),
                                                     (cx + r * 0.7, h * 0.84), (cx + r * 0.8, h)]], "$metal", line=line))
    items.append(path([(cx - r * 0.62, cy + r * 1.35), (cx, cy + r * 2.1), (cx + r * 0.62, cy + r * 1.35),
                       (cx + r * 0.3, h), (cx - r * 0.3, h)], "$accent", line=line))
    # neck, ears, face
    items.append(rect(cx - r * 0.36, cy + r * 0.7, r * 0.72, r * 0.8, shade("#F2CFA8", -0.12)))
    items.append(contours([circle_pts(cx - r * 0.98, cy + r * 0.1, r * 0.2, 8), circle_pts(cx + r * 0.98, cy + r * 0.1, r * 0.2, 8)],
                          "$skin", line=line))
    face = [(cx + r * math.cos(a), cy + r * (1.08 if math.sin(a) > 0 else 1.0) * math.sin(a))
            for a in [2 * math.pi * i / 24 for i in range(24)]]
    items.append(path(face, "$skin", line=line))
    # eyes with a glint, brows and mouth
    ey = cy + r * 0.12
    items.append(contours([[(cx - r * 0.52, ey - r * 0.13), (cx - r * 0.22, ey - r * 0.13), (cx - r * 0.22, ey + r * 0.13),
                            (cx - r * 0.52, ey + r * 0.13)],
                           [(cx + r * 0.22, ey - r * 0.13), (cx + r * 0.52, ey - r * 0.13), (cx + r * 0.52, ey + r * 0.13),
                            (cx + r * 0.22, ey + r * 0.13)]], "#2A1A10"))
    items.append(contours([circle_pts(cx - r * 0.3, ey - r * 0.05, r * 0.05, 6), circle_pts(cx + r * 0.44, ey - r * 0.05, r * 0.05, 6)],
                          "#FFFFFF"))
    tilt = 0.1 if sil in ("brute", "lancer") else -0.04
    items.append(contours([[(cx - r * 0.62, ey - r * (0.32 - tilt)), (cx - r * 0.18, ey - r * (0.38 + tilt)),
                            (cx - r * 0.18, ey - r * (0.28 + tilt)), (cx - r * 0.62, ey - r * (0.22 - tilt))],
                           [(cx + r * 0.18, ey - r * (0.38 + tilt)), (cx + r * 0.62, ey - r * (0.32 - tilt)),
                            (cx + r * 0.62, ey - r * (0.22 - tilt)), (cx + r * 0.18, ey - r * (0.28 + tilt))]], "$hair"))
    my = cy + r * 0.58
    items.append(path([(cx - r * 0.22, my), (cx + r * 0.22, my), (cx + r * 0.12, my + r * 0.09), (cx - r * 0.12, my + r * 0.09)],
                      "#A0463A"))
    if beard:
        items.append(path([(cx - r * 0.9, cy + r * 0.3), (cx - r * 0.5, cy + r * 0.75), (cx - r * 0.2, my - r * 0.04),
                           (cx + r * 0.2, my - r * 0.04), (cx + r * 0.5, cy + r * 0.75), (cx + r * 0.9, cy + r * 0.3),
                           (cx + r * 0.6, cy + r * 1.3), (cx, cy + r * 1.7), (cx - r * 0.6, cy + r * 1.3)], "$hair",
                          line=line))
    # hair or headgear on top
    if sil == "mage":
        items.append(path([(cx - r * 1.7, cy - r * 0.55), (cx + r * 1.7, cy - r * 0.55), (cx + r * 0.95, cy - r * 0.95),
                           (cx + r * 0.5, cy - r * 2.2), (cx - r * 0.1, cy - r * 1.95), (cx - r * 0.95, cy - r * 0.95)],
                          "$hair", line=line))
        items.append(path([(cx - r * 0.95, cy - r * 0.95), (cx + r * 0.95, cy - r * 0.95), (cx + r * 0.85, cy - r * 0.75),
                           (cx - r * 0.85, cy - r * 0.75)], "$accent"))
    elif sil == "brute":
        items.append(path([(cx - r * 0.3, cy - r * 0.96), (cx + r * 0.3, cy - r * 0.96), (cx + r * 0.4, cy - r * 1.5),
                           (cx, cy - r * 1.72), (cx - r * 0.4, cy - r * 1.5)], "$hair", line=line))
    elif sil == "scout":
        items.append(path([(cx - r * 1.25, cy + r * 1.2), (cx - r * 1.3, cy - r * 0.4), (cx - r * 0.6, cy - r * 1.3),
                           (cx + r * 0.4, cy - r * 1.4), (cx + r * 1.2, cy - r * 0.8), (cx + r * 1.3, cy + r * 1.2),
                           (cx + r * 1.0, cy + r * 1.2), (cx + r * 0.9, cy - r * 0.35), (cx - r * 0.9, cy - r * 0.35),
                           (cx - r * 1.0, cy + r * 1.2)], "$dark", line=line))
        items.append(path([(cx - r * 0.9, cy - r * 0.35), (cx - r * 0.2, cy - r * 0.95), (cx + r * 0.9, cy - r * 0.35),
                           (cx + r * 0.2, cy - r * 0.6)], "$hair"))
    elif sil == "lancer":
        items.append(path([(cx - r * 1.15, cy + r * 0.2), (cx - r * 1.1, cy - r * 0.6), (cx - r * 0.5, cy - r * 1.15),
                           (cx + r * 0.5, cy - r * 1.15), (cx + r * 1.1, cy - r * 0.6), (cx + r * 1.15, cy + r * 0.2),
                           (cx + r * 0.85, cy - r * 0.3), (cx - r * 0.85, cy - r * 0.3)], "$metal", line=line))
        items.append(path([(cx - r * 0.12, cy - r * 1.1), (cx + r * 0.12, cy - r * 1.1), (cx + r * 0.5, cy - r * 2.0),
                           (cx - r * 0.9, cy - r * 1.7)], "$accent", line=line))
    else:  # blade: spiky hair with a headband
        items.append(path([(cx - r * 1.12, cy + r * 0.1), (cx - r * 1.3, cy - r * 0.9), (cx - r * 0.7, cy - r * 1.05),
                           (cx - r * 0.6, cy - r * 1.55), (cx, cy - r * 1.2), (cx + r * 0.4, cy - r * 1.6),
                           (cx + r * 0.7, cy - r * 1.1), (cx + r * 1.3, cy - r * 1.0), (cx + r * 1.12, cy + r * 0.1),
                           (cx + r * 0.8, cy - r * 0.45), (cx + r * 0.1, cy - r * 0.7), (cx - r * 0.8, cy - r * 0.45)],
                          "$hair", line=line))
        items.append(path([(cx - r * 1.02, cy - r * 0.5), (cx + r * 1.02, cy - r * 0.5), (cx + r * 0.98, cy - r * 0.3),
                           (cx - r * 0.98, cy - r * 0.3)], "$accent"))
    return items


def scale_items(items, k, alpha_k=1.0, cx=0.0, cy=0.0):
    """items scaled by k about (cx, cy), their alphas times alpha_k."""
    out = []
    for it in items:
        d = dict(it)
        for kx in ("x",):
            if kx in d:
                d[kx] = r2(cx + (d[kx] - cx) * k)
        if "y" in d:
            d["y"] = r2(cy + (d["y"] - cy) * k)
        for kk in ("width", "height", "radius"):
            if kk in d:
                d[kk] = r2(d[kk] * k)
        if "points" in d:
            d["points"] = [[r2(cx + (x - cx) * k), r2(cy + (y - cy) * k)] for x, y in d["points"]]
        if "contours" in d:
            d["contours"] = [[[r2(cx + (x - cx) * k), r2(cy + (y - cy) * k)] for x, y in c] for c in d["contours"]]
        if "fill" in d:
            d["fillAlpha"] = r2(d.get("fillAlpha", 1.0) * alpha_k)
        if "line" in d:
            d["line"] = dict(d["line"], alpha=r2(d["line"].get("alpha", 1.0) * alpha_k))
        out.append(d)
    return out


def moved(items, dx, dy):
    """items moved by (dx, dy)."""
    out = []
    for it in items:
        d = dict(it)
        if "x" in d:
            d["x"] = r2(d["x"] + dx)
        if "y" in d:
            d["y"] = r2(d["y"] + dy)
        if "points" in d:
            d["points"] = [[r2(x + dx), r2(y + dy)] for x, y in d["points"]]
        if "contours" in d:
            d["contours"] = [[[r2(x + dx), r2(y + dy)] for x, y in c] for c in d["contours"]]
        out.append(d)
    return out


def icon_in_slot(kind, size, quality=None):
    """One drawing list: a slot and the item picture of a kind inside it."""
    return slot_items(size, quality) + moved(icon_items(kind, size * 0.8), size * 0.1, size * 0.1)


def stages(items, cx=0.0, cy=0.0):
    """Three looks of an effect over its clip: growing, full, fading."""
    return [scale_items(items, 0.7, 0.8, cx, cy), items, scale_items(items, 1.12, 0.45, cx, cy)]


def bounds(items, margin=2):
    xs, ys = [], []
    for it in items:
        t = it["type"]
        if t in ("rect", "roundRect", "ellipse"):
            xs += [it["x"], it["x"] + it["width"]]
            ys += [it["y"], it["y"] + it["height"]]
        elif t == "circle":
            xs += [it["x"] - it["radius"], it["x"] + it["radius"]]
            ys += [it["y"] - it["radius"], it["y"] + it["radius"]]
        else:
            for o in it.get("contours", [it.get("points", [])]):
                xs += [x for x, _ in o]
                ys += [y for _, y in o]
    x0, y0 = math.floor(min(xs)) - margin, math.floor(min(ys)) - margin
    return x0, y0, math.ceil(max(xs)) + margin - x0, math.ceil(max(ys)) + margin - y0


def look(items):
    """A look for a frame cache: its items moved to start at (0, 0), and where it stands."""
    x0, y0, w, h = bounds(items)
    moved = scale_items(items, 1.0)
    for d in moved:
        for k in ("x", "y"):
            if k in d:
                d[k] = r2(d[k] - (x0 if k == "x" else y0))
        if "points" in d:
            d["points"] = [[r2(x - x0), r2(y - y0)] for x, y in d["points"]]
        if "contours" in d:
            d["contours"] = [[[r2(x - x0), r2(y - y0)] for x, y in c] for c in d["contours"]]
        if "fill" in d and d.get("fillAlpha") == 1:
            d.pop("fillAlpha")
        if "line" in d and d["line"].get("alpha") == 1:
            d["line"] = {k: v for k, v in d["line"].items() if k != "alpha"}
    return {"x": x0, "y": y0, "width": w, "height": h, "items": moved}


def battle_templates():
    """What battlefiles and storyart instantiate per appearance and effect."""
    return {
        "silhouettes": SILHOUETTES,
        "poses": {sil: {p: look(fighter_items(sil, p)) for p in POSES} for sil in SILHOUETTES},
        "actions": {name: {"frames": f, "labels": labels, "poses": poses} for name, (f, labels, poses) in ACTION_POSES.items()},
        "effects": {
            "cast": [look(i) for i in stages(cast_items(), 0, -75)], "hit": [look(i) for i in stages(slash_items(), 0, -75)],
            "extra": [look(i) for i in stages(sparkle_items(), 0, -80)], "buff": [look(i) for i in stages(ring_items())],
            "buffCast": [look(i) for i in stages(sparkle_items(), 0, -80)],
            "buffHit": [look(i) for i in stages(slash_items(), 0, -75)],
        },
        "fog": [look(i) for i in [scale_items(fog_items(), 0.6, 0.9, 0, -20), fog_items(),
                                  scale_items(fog_items(), 1.2, 0.5, 0, -20)]],
        "pet": {p: look(scale_items(beast_items(p), 0.75)) for p in POSES},
        "creatures": _species_pictures(),
        "skillIcons": {str(i): skill_icon_items(sc, c) for i, (sc, c) in SKILL_ICONS.items()},
        "icons": {k: item_icon(k, 64) for k in ITEM_ICON_KINDS},
        "characters": {str(i): character_templates(c) for c in CHARACTERS.values() for i in c["ids"]},
        "heads": {sil: head_items(64, 64, sil) for sil in SILHOUETTES},
        "lineups": {sil: head_items(141, 79, sil) for sil in SILHOUETTES},
        "portraits": {sil: head_items(200, 240, sil, frame=False) for sil in SILHOUETTES},
        "palettes": [fighter_palette(n) for n in range(12)],
        "effectColours": ["#FFC040", "#60C8FF", "#FF6A5A", "#8CFF7A", "#D68CFF", "#FFF08A"],
        "backgrounds": [battlefield_items(1136, 640, t) for t in ("#7AA0C8", "#C89A6A", "#7AB07A", "#9A86B8")],
    }


# ---------------------------------------------------------------- the kit's symbols
ICON_WORDS = {"头像": "head", "icon": "slot", "图标": "slot", "物品": "slot", "奖励": "slot", "技": "slot",
              "武将": "head", "首领": "head", "替补": "head", "关卡": "stage"}


def cap():
    """The top child of a face with a label: a touch button puts its hit area
    just below its art's last child, so a label never sits above the hit area."""
    return placement("shape", [rect(0, 0, 1, 1, "#000000", 0)], "cap")


class Kit:
    """Collects the kit symbols one movie uses; names start with "kit_"."""

    def __init__(self):
        self.symbols = {}

    def _symbol(self, name, children):
        # Every kit symbol ends with a cap, so that any of them can be a touch
        # button's art (its hit area goes just below the art's last child).
        if not children or children[-1].get("name") != "cap":
            children = children + [cap()]
        if name not in self.symbols:
            self.symbols[name] = {"name": name, "kind": "sprite", "children": children}
        return name

    @staticmethod
    def _key(*parts):
        return "_".join(str(p).replace("#", "").replace(" ", "").replace(".", "p") for p in parts if p != "")

    def face(self, w, h, color, label="", state="up", text_color=None, size=None):
        """A button face with its label, as a symbol; returns the symbol's name."""
        key = "kit_btn_" + self._key(w, h, color, state, tag(label) if label else "")
        kids = [placement("shape", face_items(w, h, color, state))]
        if label.strip():
            size = size or readable_size(w, h, label)
            top = 2 if state == "down" else 0
            kids.append(placement("text", text(w, size + 8, label, size, text_color or text_on(color), bold=True),
                                  y=top + (h - 3 - size - 8) / 2 + 1))
        return self._symbol(key, kids)

    def button(self, name, label, w, h, color=GREEN, x=0, y=0, state="up", size=None, **kw):
        return placement("symbol", self.face(w, h, color, label, state, size=size), name, x, y, **kw)

    def button_symbol(self, name, label, w, h, color=GREEN):
        """A button symbol: up, over, down; hit is the face."""
        up = [placement("symbol", self.face(w, h, color, label))]
        down = [placement("symbol", self.face(w, h, color, label, "down"))]
        over = [placement("symbol", self.face(w, h, shade(color, 0.12), label))]
        return {"name": name, "kind": "button", "up": up, "over": over, "down": down}

    def close_button(self, name="CloseBtn", x=0, y=0, size=44, **kw):
        key = "kit_close_%d" % size
        r = size / 2
        kids = [placement("shape", [circle(r, r + 2, r - 1, "#5A1A14"), circle(r, r, r - 2, RED, line=stroke(GOLD, 2)),
                                    path(closing_cross(r, r, r * 0.42, r * 0.12), "#FFFFFF")])]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def panel(self, name, w, h, title="", tone="dark", x=0, y=0, title_bar=None, **kw):
        bar = bool(title) if title_bar is None else title_bar
        key = "kit_panel_" + self._key(w, h, tone, "t" if bar else "")
        kids = [placement("shape", panel_items(w, h, tone, bar))]
        sym = self._symbol(key, kids)
        if title:
            tkey = key + "_" + tag(title)
            sym = self._symbol(tkey, kids + [placement("text", text(w - 32, 34, title, 22, GOLD if tone == "dark" else INK,
                                                                    bold=True), x=16, y=14)])
        return placement("symbol", sym, name, x, y, **kw)

    def slab(self, name, w, h, color, label="", x=0, y=0, **kw):
        """A flat row or card: a rounded plate with a soft edge (list rows, item rows)."""
        key = "kit_slab_" + self._key(w, h, color, tag(label) if label.strip() else "")
        kids = [placement("shape", [rrect(0, 0, w, h, min(10, h * 0.25), shade(color, -0.2),
                                          line=stroke(shade(color, 0.25), 1.5)),
                                    rrect(3, 3, w - 6, h * 0.4, min(8, h * 0.2), "#FFFFFF", 0.1)])]
        if label.strip():
            size = readable_size(w, h, label)
            kids.append(placement("text", text(w, size + 8, label, size, text_on(shade(color, -0.2)), bold=True),
                                  y=(h - size - 8) / 2))
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def slot(self, name, size, quality=None, x=0, y=0, w=None, h=None, **kw):
        w = w or size
        h = h or size
        key = "kit_slot_" + self._key(w, h, quality if quality is not None else "")
        if w == h:
            items = slot_items(w, quality)
        else:
            edge = QUALITY[quality] if quality is not None else "#9C7A48"
            items = [rrect(0, 0, w, h, min(w, h) * 0.12, shade(edge, -0.55), line=stroke(edge, 2)),
                     rrect(4, 4, w - 8, h - 8, min(w, h) * 0.08, "#2B2218")]
        return placement("symbol", self._symbol(key, [placement("shape", items)]), name, x, y, **kw)

    def head(self, name, w, h=None, sil="blade", x=0, y=0, **kw):
        """A head picture in a slot (the empty head frame of a role)."""
        h = h or w
        key = "kit_head_" + self._key(w, h, sil)
        pal = dict(fighter_palette(3), **{"$back": "#3A4A66"})
        items = [fill_tokens(i, pal) for i in head_items(w - 8, h - 8, sil)]
        kids = [placement("shape", [rrect(0, 0, w, h, min(w, h) * 0.14, "#4A3018", line=stroke(GOLD, 2))]),
                placement("shape", items, x=4, y=4)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def icon(self, name, kind, size=64, quality=None, x=0, y=0, **kw):
        key = "kit_icon_" + self._key(kind, size, quality if quality is not None else "")
        kids = [placement("shape", slot_items(size, quality)),
                placement("shape", icon_items(kind, size * 0.8), x=size * 0.1, y=size * 0.1)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def tab(self, name, label, w, h, color=BLUE, on=False, vertical=False, x=0, y=0, pad_left=0, **kw):
        """A tab; `pad_left` keeps the label clear of a head picture at the tab's left end.
        A chosen tab has the one look of every screen, orange, whatever colour
        its strip has."""
        if on:
            color = ORANGE
        key = "kit_tab_" + self._key(w, h, color, "on" if on else "off", "v" if vertical else "",
                                     tag(label)) + ("_p%d" % pad_left if pad_left else "")
        kids = [placement("shape", tab_items(w, h, color, on, vertical))]
        if vertical:
            size = max(11, min(16, int(w * 0.7)))
            chars = "\n".join(label)
            kids.append(placement("text", text(w, size * 1.3 * len(label) + 6, chars, size, "#FFFFFF", bold=True,
                                               multiline=True), y=(h - size * 1.3 * len(label)) / 2 - 2))
        else:
            size = readable_size(w - pad_left, h, label)
            kids.append(placement("text", text(w - pad_left, size + 8, label, size,
                                               "#FFFFFF" if on or luminance(color) < 0.7 else INK, bold=True),
                                  x=pad_left, y=(h - size - 8) / 2))
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def tab_clip(self, name, label, w, h, extra=(), color=BLUE, on_color=None, pad_left=0):
        """A tab of a tab strip as a clip symbol: frames 1 and 2 the tab, frame 3 the chosen tab (in
        on_color, else its own colour); `extra` children on every frame; `pad_left` as for tab."""
        return {"name": name, "kind": "clip", "frameCount": 3, "children": [
            dict(self.tab(None, label, w, h, color, pad_left=pad_left), frames=[1, 2]),
            dict(self.tab(None, label, w, h, on_color or color, on=True, pad_left=pad_left), frames=3)] + list(extra)}

    def building(self, name, label, w, h, wall, roof="#8A3A2A", x=0, y=0, tower=False, **kw):
        key = "kit_bld_" + self._key(name)
        kids = [placement("shape", building_items(w, h, wall, roof, tower), "DragSp"),
                placement("shape", [rrect(w * 0.12, h + 4, w * 0.76, 26, 8, "#2A1A0C", 0.78)]),
                placement("text", text(w * 0.76, 24, label, 16, "#FFF2C8", bold=True), x=w * 0.12, y=h + 5)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    # ------------------------------------------------------------ titles, slots, marks and small controls
    def title_plate(self, name, title, w=None, h=48, x=0, y=0, size=26, **kw):
        """A title on a plate (a box's or screen's name): the plate is w wide
        (by default sized to the title), its text centred in cream gold."""
        w = w or title_plate_width(title, size, h)
        key = "kit_plate_" + self._key(w, h, size, tag(title))
        kids = [placement("shape", title_plate_items(w, h)),
                placement("text", text(w, size + 10, title, size, "#FFE9A8", bold=True), y=(h - size - 10) / 2)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def ribbon(self, name, title, w=None, h=40, color=RED, x=0, y=0, size=22, ink="#FFF6DC", **kw):
        """A ribbon banner with a title (a result's 胜利, a chapter's name); a
        light band takes a dark ink so that its title reads."""
        w = w or max(140, int(len(title) * size * 1.1) + 40)
        key = "kit_ribbon_" + self._key(w, h, color, size, tag(title), *([ink] if ink != "#FFF6DC" else []))
        kids = [placement("shape", ribbon_items(w, h, color)),
                placement("text", text(w, size + 10, title, size, ink, bold=True), y=(h - size - 10) / 2)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def item_slot(self, name, kind, size=72, quality=None, count=None, x=0, y=0, count_name="countTf", **kw):
        """An item or reward in its quality frame, its count inside the frame's
        lower right corner (a text child named count_name, so code may set it)."""
        key = "kit_item_" + self._key(kind, size, quality if quality is not None else "", count_name,
                                      tag(str(count)) if count is not None else "")
        kids = [placement("shape", icon_in_slot(kind, size, quality))]
        if count is not None:
            cs = max(14, int(size * 0.24))
            kids.append(placement("shape", [rrect(size * 0.3, size - cs - 8, size * 0.62, cs + 4, 4, "#000000", 0.62)]))
            kids.append(placement("text", text(size * 0.62 - 4, cs + 6, str(count), cs, "#FFFFFF", align="right",
                                               bold=True), count_name, x=size * 0.3, y=size - cs - 9))
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def reward_slot(self, name, reward, size=72, quality=None, count=None, x=0, y=0, **kw):
        """item_slot by the reward's word (银两, 经验, 强化石, ...; REWARD_KINDS)."""
        return self.item_slot(name, REWARD_KINDS.get(reward, reward), size, quality, count, x, y, **kw)

    def currency_box(self, name, kind, text_name, add_name=None, w=150, h=32, x=0, y=0, value="0", **kw):
        """A currency box: an opaque pill, the currency's icon inside its left
        end, the amount (a text child named text_name) and a small + button."""
        key = "kit_money_" + self._key(kind, w, h, text_name, add_name or "")
        kids = [placement("shape", currency_box_items(kind, w, h), "bg"),
                placement("text", text(w - h - 34, h - 6, value, 17, "#FFFFFF", align="left", bold=True), text_name,
                          x=h + 4, y=4)]
        if add_name:
            b = h - 6
            plus = [(0.42, 0.18), (0.58, 0.18), (0.58, 0.42), (0.82, 0.42), (0.82, 0.58), (0.58, 0.58), (0.58, 0.82),
                    (0.42, 0.82), (0.42, 0.58), (0.18, 0.58), (0.18, 0.42), (0.42, 0.42)]
            add = self._symbol("kit_money_add_%d" % b, [placement("shape", [
                circle(b / 2, b / 2, b / 2, GREEN, line=stroke("#E8FFD8", 1.5)),
                path([(px * b, py * b) for px, py in plus], "#FFFFFF")])])
            kids.append(placement("symbol", add, add_name, x=w - h + 3, y=3))
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def small_button(self, name, label, w=None, h=34, color=None, x=0, y=0, state="up", size=16, **kw):
        """A small button whose label stays readable (16 px or more)."""
        color = color or ROLE["go"]
        w = w or max(56, int(len(label) * size * 1.1) + 24)
        return placement("symbol", self.face(w, h, color, label, state, size=size), name, x, y, **kw)

    def dropdown(self, name, label, w=200, h=36, x=0, y=0, open_=False, **kw):
        """A drop-down: a dark field with its current choice and a chevron box."""
        key = "kit_drop_" + self._key(w, h, "open" if open_ else "", tag(label))
        cw = h
        chevron = ([(w - cw * 0.7, h * 0.6), (w - cw / 2, h * 0.38), (w - cw * 0.3, h * 0.6)] if open_ else
                   [(w - cw * 0.7, h * 0.4), (w - cw / 2, h * 0.62), (w - cw * 0.3, h * 0.4)])
        kids = [placement("shape", [rrect(0, 0, w, h, 6, "#1A1E2C", line=stroke(shade(GOLD, -0.2), 1.5)),
                                    rrect(w - cw, 2, cw - 2, h - 4, 5, "#3A2614"), path(chevron, GOLD)]),
                placement("text", text(w - cw - 12, h - 8, label, 17, "#FFFFFF", align="left"), "labelTf", x=10, y=5)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def entry_button(self, name, label, kind, w=56, h=60, color=None, x=0, y=0, state="up", **kw):
        """A town entry or bar button: a face, its pictogram above, its label (16 px or more) below."""
        color = color or ROLE["entry"]
        base = color if state != "disabled" else grey_of(color)
        key = "kit_entry_" + self._key(w, h, color, kind, state, tag(label))
        size = max(16, min(20, int(h * 0.28)))
        ps = min(w - 10, h - size - 12)
        glyph = pictogram_items(kind, ps)
        if state == "disabled":
            glyph = greyed(glyph)
        kids = [placement("shape", face_items(w, h, base, "down" if state == "down" else "up")),
                placement("shape", glyph, x=(w - ps) / 2, y=4),
                placement("text", text(w + 8, size + 6, label, size, "#FFFFFF", bold=True), x=-4, y=h - size - 9,
                          filters=[{"type": "glow", "color": "#000000", "alpha": 0.9, "blurX": 3, "blurY": 3,
                                    "strength": 4}])]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def emblem(self, name, label, kind="raid", r=52, x=0, y=0, **kw):
        """A round emblem (the campaign's 副本): a gold ring, a red disc, its
        pictogram and its label on a small plate; (0, 0) is its top left."""
        key = "kit_emblem_" + self._key(r, kind, tag(label))
        ps = r * 1.0
        kids = [placement("shape", [circle(r, r + 3, r, "#3A1008"), circle(r, r, r, GOLD, line=stroke("#8A5A08", 2)),
                                    circle(r, r, r - 6, "#A8302A"), circle(r, r * 0.8, r * 0.62, "#FFFFFF", 0.1)]),
                placement("shape", pictogram_items(kind, ps), x=r - ps / 2, y=r * 0.28),
                placement("shape", [rrect(r * 0.3, r * 1.3, r * 1.4, 28, 8, "#3A2010", line=stroke(GOLD, 1.5))]),
                placement("text", text(r * 1.4, 28, label, 20, "#FFE9A8", bold=True), x=r * 0.3, y=r * 1.3 + 1)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def star(self, name, earned=True, size=28, x=0, y=0, **kw):
        key = "kit_star_" + self._key(size, "on" if earned else "off")
        return placement("symbol", self._symbol(key, [placement("shape", star_items(size, earned))]), name, x, y, **kw)

    def lock(self, name, size=28, x=0, y=0, **kw):
        """The locked mark: a padlock (put it over a greyed piece)."""
        key = "kit_lock_%d" % size
        return placement("symbol", self._symbol(key, [placement("shape", pictogram_items("lock", size))]), name, x, y,
                         **kw)

    def selected_frame(self, name, w, h, x=0, y=0, **kw):
        """The selected mark: a bright gold rim with a soft glow round a piece."""
        key = "kit_sel_" + self._key(w, h)
        kids = [placement("shape", [rrect(-3, -3, w + 6, h + 6, 12, None, line=stroke("#FFE066", 3)),
                                    rrect(-7, -7, w + 14, h + 14, 15, None, line=stroke("#FFE066", 3, 0.35))])]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def checkbox(self, name, on=False, size=30, x=0, y=0, **kw):
        """A check box: a framed well, and its tick (named "seleted") when on."""
        key = "kit_check_" + self._key(size, "on" if on else "off")
        kids = [placement("shape", [rrect(0, 0, size, size, 5, "#1A1E2C", line=stroke(GOLD, 2))], "box")]
        tick = [(0.18, 0.5), (0.42, 0.76), (0.86, 0.2), (0.76, 0.12), (0.42, 0.58), (0.28, 0.42)]
        kids.append(placement("shape", [path([(a * size, b * size) for a, b in tick], "#7CE08A")], "seleted",
                              visible=on))
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    def locked_icon(self, name, kind, size=64, x=0, y=0, **kw):
        """An icon in its locked look: grey, with the padlock in its corner."""
        key = "kit_lockedicon_" + self._key(kind, size)
        ls = size * 0.42
        kids = [placement("shape", greyed(icon_in_slot(kind, size))),
                placement("shape", pictogram_items("lock", ls), x=size - ls - 2, y=size - ls - 2)]
        return placement("symbol", self._symbol(key, kids), name, x, y, **kw)

    # ------------------------------------------------------------ placeholders left in a movie
    def from_placeholder(self, p):
        """The kit art for a placeholder placement (same name, place and size)."""
        box = p["placeholder"]
        w, h = box["width"], box["height"]
        color = box.get("color", "#C0C0C0")
        if isinstance(color, int):
            color = "#%06X" % color
        color = color.replace("0x", "#")
        name = p.get("name")
        label = box.get("label", name or "")
        rest = {k: v for k, v in p.items() if k != "placeholder"}
        word = label.strip()
        if word in ("X", "x", "×"):
            size = min(w, h)
            sym = self.close_button(None, size=size)["symbol"]
        elif word in ICON_WORDS and ICON_WORDS[word] == "head":
            sym = self.head(None, w, h)["symbol"]
        elif word in ICON_WORDS:
            sym = self.slot(None, min(w, h), w=w, h=h)["symbol"]
        elif (w >= 300 and h >= 200) or (w >= 150 and h >= 150 and not word.isascii()):
            title = word if word and not word.isascii() else ""
            sym = self.panel(None, w, h, title=title, title_bar=bool(title))["symbol"]
        elif word == "" or (word == name and word.isascii()) or word.isascii() and word.startswith(("item", "box", "pos")):
            sym = self.slab(None, w, h, color)["symbol"]
        else:
            sym = self.face(w, h, color, word)
        out = {"symbol": sym}
        out.update(rest)
        return out

    def redraw(self, movie):
        """Replaces every placeholder placement of a movie with kit art; returns the movie."""
        def walk(o):
            if isinstance(o, dict):
                for k, v in list(o.items()):
                    o[k] = walk(v)
                if "placeholder" in o:
                    return self.from_placeholder(o)
                return o
            if isinstance(o, list):
                return [walk(v) for v in o]
            return o
        movie["symbols"] = [walk(s) for s in movie.get("symbols", [])]
        if "root" in movie:
            movie["root"] = walk(movie["root"])
        # The kit symbols made now replace those of the same name from an earlier run.
        movie["symbols"] = [s for s in movie["symbols"] if s["name"] not in self.symbols]
        movie["symbols"] += list(self.symbols.values())
        return movie

    def movie(self, symbols, root=None):
        m = {"format": "velmora-movie", "version": 1, "symbols": list(symbols)}
        if root is not None:
            m["root"] = root
        return self.redraw(m)


def fill_tokens(item, palette):
    out = dict(item)
    for k in ("fill",):
        if isinstance(out.get(k), str) and out[k].startswith("$"):
            out[k] = palette[out[k]]
    if "line" in out and isinstance(out["line"].get("color"), str) and out["line"]["color"].startswith("$"):
        out["line"] = dict(out["line"], color=palette[out["line"]["color"]])
    return out


def write_movie(path, movie):
    """Writes the movie file, making its folder if needed."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(movie, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- named characters and pets (second round)
# Every named character has one look wherever it shows: its figure in battle,
# its head and lineup pictures, its story portrait and the guide's box. The
# ids are its story speaker id and its battle appearance.
CHARACTERS = {
    "韩墨山": {"ids": [1004, 10004], "silhouette": "blade", "beard": True,
             "palette": {"$main": "#2F5D9A", "$hair": "#B8B8C0", "$accent": "#E8B64C"}},
    "岳川": {"ids": [1002, 10002], "silhouette": "scout", "beard": False,
           "palette": {"$main": "#A8323A", "$hair": "#2A1C14", "$accent": "#3A3A4A"}},
    "秋原": {"ids": [1001, 10001], "silhouette": "lancer", "beard": False,
           "palette": {"$main": "#D5832F", "$hair": "#6A3A1A", "$accent": "#2A4A8A"}},
    "小棠": {"ids": [1003, 10003], "silhouette": "mage", "beard": False,
           "palette": {"$main": "#3FA86A", "$hair": "#5A2A1A", "$accent": "#F0D060"}},
    "村外首领": {"ids": [20002], "silhouette": "brute", "beard": True,
             "palette": {"$main": "#6A2A5A", "$hair": "#2A1C14", "$accent": "#C8A030"}},
}
# The player's own looks (role appearances 1 and 2).
CHARACTERS["player1"] = {"ids": [1], "silhouette": "blade", "beard": False, "hero": "male",
                         "palette": {"$main": "#C0463A", "$hair": "#2A1C14", "$accent": "#E8B64C"}}
CHARACTERS["player2"] = {"ids": [2], "silhouette": "mage", "beard": False, "hero": "female",
                         "palette": {"$main": "#8450B0", "$hair": "#3A2A4A", "$accent": "#5AD0F0"}}


def character_palette(c):
    main = c["palette"]["$main"]
    return {"$main": main, "$dark": shade(main, -0.45), "$light": shade(main, 0.35), "$skin": "#F2CFA8",
            "$hair": c["palette"]["$hair"], "$metal": "#D0D8E0", "$accent": c["palette"]["$accent"],
            "$back": shade(main, -0.55)}


def hero_bust(kind, w, h, frame=True):
    """The head and shoulders of a role choice's figure in a w x h picture (on
    its backdrop when framed): the role's own head wherever it is shown."""
    c = HEROES[kind]
    top, bottom = -318, (-150 if w / h > 1.4 else -182 if frame else -110)
    k = h / float(bottom - top)
    bust = moved(scale_items(hero_items(kind)[1:], k), w / 2, -top * k)
    if not frame:
        return bust
    back = shade(c["cloth"], -0.5)
    return [rect(0, 0, w, h, back), ellipse(w * 0.1, h * 0.05, w * 0.8, h * 0.8, shade(c["cloth"], 0.1), 0.45),
            rect(0, h * 0.62, w, h * 0.38, "#000000", 0.18)] + bust


def character_templates(c):
    pal = character_palette(c)
    fill = lambda items: [fill_tokens(i, pal) for i in items]
    if "hero" in c:
        return {"silhouette": c["silhouette"], "palette": pal, "head": hero_bust(c["hero"], 64, 64),
                "lineup": hero_bust(c["hero"], 141, 79), "portrait": hero_bust(c["hero"], 200, 240, frame=False)}
    return {"silhouette": c["silhouette"], "palette": pal,
            "head": fill(head_items(64, 64, c["silhouette"], beard=c["beard"])),
            "lineup": fill(head_items(141, 79, c["silhouette"], beard=c["beard"])),
            "portrait": fill(head_items(200, 240, c["silhouette"], frame=False, beard=c["beard"]))}


def speaker_portrait(name, w, h):
    """The portrait of a named character in a w x h window (its backdrop, then
    the story portrait scaled to the window's height and centred)."""
    c = CHARACTERS[name]
    pal = character_palette(c)
    k = h / 240.0
    face = scale_items([fill_tokens(i, pal) for i in head_items(200, 240, c["silhouette"], frame=False, beard=c["beard"])], k)
    return [rect(0, 0, w, h, pal["$back"]), rect(0, h * 0.62, w, h * 0.38, "#000000", 0.18)] + moved(face, (w - 200 * k) / 2, 0)


def beast_items(pose):
    """A pet: a spirit fox with a plumed tail, feet at (0, 0), facing right,
    its shadow on the ground line; the pose leans and lifts it like a fighter."""
    lean, lift, front, back, spread = POSES[pose]
    lean = max(-60, min(20, lean * 0.6))
    line = stroke(OUTLINE, 1.5)

    def body(pts):
        return _rot([(x, y + lift) for x, y in pts], lean)

    legs = [_limb(-22, -30, 30, 8, spread * 0.8, 6), _limb(-12, -30, 30, 8, -spread * 0.8, 6),
            _limb(14, -30, 30, 8, spread * 0.8, 6), _limb(24, -30, 30, 8, -spread * 0.8, 6)]
    items = [ellipse(-40, -7, 80, 14, "#000000", 0.3 if lift > -20 else 0.18)]
    items.append(path(body([(-26, -44), (-44, -70), (-66, -78), (-60, -60), (-42, -38)]), "$main", line=line))
    items.append(path(body([(-62, -76), (-66, -78), (-60, -60), (-56, -66)]), "#FFFFFF"))
    items.append(contours([body(p) for p in legs], "$dark", line=line))
    items.append(path(body([(-32, -48), (-16, -56), (16, -56), (34, -50), (36, -34), (22, -26), (-24, -26), (-34, -32)]),
                      "$main", line=line))
    items.append(path(body([(22, -52), (30, -74), (36, -64), (44, -76), (48, -60), (60, -50), (56, -42), (40, -38),
                            (28, -40)]), "$main", line=line))
    items.append(path(body([(48, -52), (60, -50), (56, -44)]), "#FFFFFF"))
    ex, ey = body([(44, -56)])[0]
    items.append(circle(ex, ey, 2.2, OUTLINE))
    items.append(path(body([(-20, -30), (20, -30), (16, -26), (-16, -26)]), "$accent"))
    return items


# ---------------------------------------------------------------- item pictures (second round)
def _exp_items(s):
    m = s / 64.0
    return [circle(32 * m, 32 * m, 24 * m, "#3A8A4A", line=stroke("#F4E08A", 3 * m)),
            path([(x * m, y * m) for x, y in [(20, 22), (26, 22), (32, 34), (38, 22), (44, 22), (35, 38), (44, 50),
                                              (38, 50), (32, 41), (26, 50), (20, 50), (29, 38)]], "#F4E08A")]


def _stone_items(s, c=None):
    m = s / 64.0
    c = c or "#7AC8D8"
    return [path([(x * m, y * m) for x, y in [(14, 40), (20, 18), (38, 10), (54, 22), (52, 46), (34, 56), (18, 52)]], c,
                 line=stroke(shade(c, -0.5), 2 * m)),
            path([(x * m, y * m) for x, y in [(20, 18), (38, 10), (36, 26), (24, 30)]], "#FFFFFF", 0.45)]


def _soul_items(s, c=None):
    m = s / 64.0
    c = c or "#B058E8"
    return [path([(x * m, y * m) for x, y in [(32, 6), (44, 26), (40, 40), (48, 52), (32, 58), (16, 52), (22, 40), (20, 24)]],
                 c, line=stroke("#FFFFFF", 1.5 * m, 0.8)), circle(32 * m, 42 * m, 7 * m, "#FFFFFF", 0.7)]


def _bag_items(s, c=None):
    m = s / 64.0
    c = c or "#A0703C"
    return [path([(x * m, y * m) for x, y in [(24, 14), (40, 14), (36, 22), (50, 34), (52, 54), (12, 54), (14, 34), (28, 22)]],
                 c, line=stroke(INK, 2 * m)), circle(32 * m, 40 * m, 8 * m, "#F0C238", line=stroke("#9A6A10", 1.5 * m))]


def _pts(m, pts):
    return [(x * m, y * m) for x, y in pts]


def _unmount_items(s, c=None):
    """拆卸石: a grey whetstone with a steel wedge driven into it."""
    m = s / 64.0
    c = c or "#9AA0A8"
    return [path(_pts(m, [(8, 40), (16, 26), (40, 22), (58, 32), (54, 50), (20, 54)]), c,
                 line=stroke(shade(c, -0.55), 2 * m)),
            path(_pts(m, [(30, 6), (44, 6), (40, 34), (34, 34)]), "#D8E0E8", line=stroke("#4A5560", 1.5 * m)),
            path(_pts(m, [(16, 30), (38, 26), (36, 30), (18, 34)]), "#FFFFFF", 0.4)]


def _drill_items(s, c=None):
    """打孔钻: a drill bit with its spiral, point down, on a wooden grip."""
    m = s / 64.0
    c = c or "#C8D2DC"
    items = [rrect(22 * m, 4 * m, 20 * m, 16 * m, 4 * m, "#8A5A2C", line=stroke(INK, 1.5 * m)),
             path(_pts(m, [(24, 20), (40, 20), (32, 60)]), c, line=stroke("#4A5560", 2 * m))]
    for k in range(4):
        y = 24 + k * 8
        items.append(path(_pts(m, [(25 + k * 1.6, y), (39 - k * 1.6, y + 4), (38 - k * 1.6, y + 6),
                                   (26 + k * 1.6, y + 2)]), "#4A5560"))
    return items


def _token_items(s, c=None):
    """A token (招募令, 登塔令, contracts): a lacquered plaque on a cord with its seal."""
    m = s / 64.0
    c = c or "#B83A2E"
    return [path(_pts(m, [(26, 2), (32, 10), (38, 2)]), None, line=stroke(GOLD, 2 * m)),
            path(_pts(m, [(16, 12), (48, 12), (52, 20), (52, 50), (32, 60), (12, 50), (12, 20)]), c,
                 line=stroke(GOLD, 2.5 * m)),
            circle(32 * m, 34 * m, 11 * m, shade(c, -0.35), line=stroke(GOLD, 2 * m)),
            path([(x, y) for x, y in star_points(7 * m, 3 * m, 4, 32 * m, 34 * m)], GOLD)]


def _talisman_items(s, c=None):
    """A paper talisman (开槽符, 双倍经验符): a yellow strip with a red brush mark."""
    m = s / 64.0
    c = c or "#F0D060"
    return [path(_pts(m, [(20, 4), (44, 4), (46, 58), (32, 52), (18, 58)]), c, line=stroke("#9A6A10", 2 * m)),
            path(_pts(m, [(26, 12), (38, 12), (38, 16), (26, 16)]), "#C0302A"),
            path(_pts(m, [(31, 18), (34, 18), (34, 46), (31, 46)]), "#C0302A"),
            path(_pts(m, [(24, 26), (40, 24), (40, 28), (24, 30)]), "#C0302A"),
            circle(32 * m, 38 * m, 5 * m, None, line=stroke("#C0302A", 2 * m))]


def _towercoin_items(s, c=None):
    """塔币: a bronze coin stamped with a pagoda."""
    m = s / 64.0
    c = c or "#D08A48"
    return [circle(32 * m, 32 * m, 27 * m, c, line=stroke(shade(c, -0.55), 2.5 * m)),
            circle(32 * m, 32 * m, 21 * m, shade(c, 0.15)),
            path(_pts(m, [(32, 12), (40, 22), (36, 22), (42, 32), (37, 32), (44, 44), (20, 44), (27, 32), (22, 32),
                          (28, 22), (24, 22)]), shade(c, -0.5)),
            rect(22 * m, 44 * m, 20 * m, 4 * m, shade(c, -0.5))]


def _pill_items(s, c=None):
    """洗髓丹: a glowing pill in a small dish."""
    m = s / 64.0
    c = c or "#E86A3C"
    return [ellipse(8 * m, 40 * m, 48 * m, 16 * m, "#5A6A7A", line=stroke("#2A323A", 2 * m)),
            circle(32 * m, 32 * m, 17 * m, "#FFE080", 0.35),
            circle(32 * m, 34 * m, 12 * m, c, line=stroke(shade(c, -0.5), 2 * m)),
            circle(28 * m, 30 * m, 4 * m, "#FFFFFF", 0.7)]


def _page_items(s, c=None):
    """技能书页: a torn page of a book with its written lines."""
    m = s / 64.0
    c = c or "#F3E4C2"
    items = [path(_pts(m, [(14, 6), (50, 6), (50, 46), (46, 50), (50, 54), (44, 58), (14, 58)]), c,
                  line=stroke("#8A5A2C", 2 * m)),
             rect(14 * m, 6 * m, 5 * m, 52 * m, "#C0463A")]
    for k in range(5):
        items.append(rect(24 * m, (14 + k * 8) * m, (20 - (k % 2) * 6) * m, 2.5 * m, "#5B3A1F"))
    return items


def _spiritstone_items(s, c=None):
    """进阶灵石: a cluster of three glowing crystals."""
    m = s / 64.0
    c = c or "#A868F0"
    return [circle(32 * m, 36 * m, 24 * m, c, 0.25),
            path(_pts(m, [(14, 56), (18, 30), (26, 24), (30, 56)]), shade(c, -0.2), line=stroke(shade(c, -0.6), 1.5 * m)),
            path(_pts(m, [(34, 56), (40, 26), (48, 22), (52, 56)]), shade(c, -0.1), line=stroke(shade(c, -0.6), 1.5 * m)),
            path(_pts(m, [(24, 58), (26, 18), (32, 6), (38, 18), (40, 58)]), c, line=stroke(shade(c, -0.6), 2 * m)),
            path(_pts(m, [(28, 18), (32, 8), (34, 20), (30, 40)]), "#FFFFFF", 0.5)]


def _expcard_items(s, c=None):
    """经验卡: a card with the rising arrow of experience, in its grade's colour
    (the draw, the workshop, the bag, the shops and the awards show this one
    picture for every experience card)."""
    m = s / 64.0
    c = c or "#3F9B4F"
    return [rrect(12 * m, 4 * m, 40 * m, 56 * m, 5 * m, c, line=stroke(GOLD, 2.5 * m)),
            circle(32 * m, 30 * m, 14 * m, shade(c, -0.35)),
            path(_pts(m, [(32, 16), (44, 30), (37, 30), (37, 44), (27, 44), (27, 30), (20, 30)]), "#F4FFD8",
                 line=stroke(shade(c, -0.6), 1.5 * m)),
            rect(18 * m, 50 * m, 28 * m, 4 * m, GOLD)]


def _renamecard_items(s, c=None):
    """改名卡: a name card with a brush across it."""
    m = s / 64.0
    c = c or "#E8D8B0"
    return [rrect(6 * m, 14 * m, 52 * m, 36 * m, 5 * m, c, line=stroke("#8A5A2C", 2 * m)),
            rect(12 * m, 22 * m, 24 * m, 3 * m, "#5B3A1F"), rect(12 * m, 30 * m, 18 * m, 3 * m, "#5B3A1F"),
            path(_pts(m, [(36, 54), (56, 20), (60, 24), (40, 58)]), "#8A5A2C", line=stroke(INK, 1.5 * m)),
            path(_pts(m, [(36, 54), (40, 58), (32, 62)]), INK)]


def _blueprint_items(s, c=None):
    """图纸: a blue drawing sheet with the outline of the piece it makes."""
    m = s / 64.0
    c = c or "#3C6CB0"
    return [rect(8 * m, 8 * m, 48 * m, 48 * m, c, line=stroke("#DCE8F8", 2 * m)),
            path(_pts(m, [(18, 44), (20, 28), (32, 18), (44, 28), (46, 44), (38, 44), (38, 36), (26, 36), (26, 44)]),
                 None, line=stroke("#FFFFFF", 2 * m)),
            rect(8 * m, 48 * m, 48 * m, 8 * m, shade(c, -0.35))]


def _skilllock_items(s, c=None):
    """技能锁: a padlock with a star on its body."""
    m = s / 64.0
    c = c or "#C8A040"
    return [contours([[(x * m, y * m) for x, y in [(18, 30), (18, 18), (24, 8), (40, 8), (46, 18), (46, 30), (40, 30),
                                                     (40, 20), (36, 14), (28, 14), (24, 20), (24, 30)]]], "#A8B0B8",
                     line=stroke("#4A5560", 1.5 * m)),
            rrect(12 * m, 28 * m, 40 * m, 30 * m, 5 * m, c, line=stroke(shade(c, -0.55), 2 * m)),
            path([(x, y) for x, y in star_points(8 * m, 3.5 * m, 5, 32 * m, 43 * m)], "#FFF2B0")]


def _advance_items(s, c=None):
    """进阶卷轴: an open scroll with the double chevron of a step up."""
    m = s / 64.0
    c = c or GOLD
    return [rect(12 * m, 12 * m, 40 * m, 40 * m, PARCHMENT, line=stroke("#8A5A2C", 2 * m)),
            rrect(6 * m, 8 * m, 52 * m, 9 * m, 4 * m, "#A0703C"), rrect(6 * m, 48 * m, 52 * m, 9 * m, 4 * m, "#A0703C"),
            path(_pts(m, [(20, 34), (32, 22), (44, 34), (44, 40), (32, 28), (20, 40)]), c, line=stroke(shade(c, -0.6), 1.2 * m)),
            path(_pts(m, [(20, 44), (32, 32), (44, 44), (44, 48), (32, 38), (20, 48)]), c, line=stroke(shade(c, -0.6), 1.2 * m))]


def _coinbag_items(s, c=None):
    """铜币袋: a tied cloth purse with copper coins spilling from it."""
    m = s / 64.0
    c = c or "#8A5A2C"
    return [path(_pts(m, [(24, 12), (40, 12), (36, 20), (50, 32), (52, 52), (12, 52), (14, 32), (28, 20)]), c,
                 line=stroke(INK, 2 * m)),
            rect(26 * m, 18 * m, 12 * m, 4 * m, GOLD),
            circle(46 * m, 52 * m, 8 * m, "#D08A48", line=stroke("#6A3A10", 1.5 * m)),
            circle(20 * m, 54 * m, 7 * m, "#D08A48", line=stroke("#6A3A10", 1.5 * m)),
            rect(18 * m, 52 * m, 4 * m, 4 * m, "#6A3A10"), rect(44 * m, 50 * m, 4 * m, 4 * m, "#6A3A10")]


def _vipexp_items(s, c=None):
    """VIP经验: a purple shield with the V of the VIP rank and a gold star rising over it."""
    m = s / 64.0
    c = c or "#8A3AC0"
    return [path(_pts(m, [(10, 14), (32, 8), (54, 14), (50, 40), (32, 58), (14, 40)]), c, line=stroke(GOLD, 2.5 * m)),
            path(_pts(m, [(20, 22), (27, 22), (32, 38), (37, 22), (44, 22), (35, 46), (29, 46)]), "#FFF2C8",
                 line=stroke(shade(c, -0.5), 1.5 * m)),
            path([(x, y) for x, y in star_points(9 * m, 4 * m, 5, 50 * m, 12 * m)], GOLD,
                 line=stroke("#6A4A08", 1.2 * m))]


def _monthcard_items(s, c=None):
    """月卡: a gold-edged card with a calendar page and its thirty days."""
    m = s / 64.0
    c = c or "#2E6AB8"
    out = [rrect(8 * m, 10 * m, 48 * m, 44 * m, 6 * m, c, line=stroke(GOLD, 2.5 * m)),
           rrect(14 * m, 20 * m, 36 * m, 28 * m, 3 * m, "#F4ECD8", line=stroke(shade(c, -0.5), 1.2 * m)),
           rect(14 * m, 20 * m, 36 * m, 7 * m, "#C0463A"),
           rect(20 * m, 14 * m, 4 * m, 9 * m, GOLD), rect(40 * m, 14 * m, 4 * m, 9 * m, GOLD)]
    for row in range(3):
        for col in range(5):
            out.append(rect((17 + col * 6.6) * m, (30 + row * 5.6) * m, 3.6 * m, 3 * m, "#5B3A1F"))
    return out


def _coupon_items(s, c=None):
    """招财券: a red paper coupon with notched ends and a gold coin stamped on it."""
    m = s / 64.0
    c = c or "#C8402E"
    return [path(_pts(m, [(4, 16), (60, 16), (60, 26), (55, 32), (60, 38), (60, 48), (4, 48), (4, 38), (9, 32),
                          (4, 26)]), c, line=stroke(GOLD, 2 * m)),
            rect(18 * m, 16 * m, 2 * m, 32 * m, "#FFE9A8", 0.6),
            circle(38 * m, 32 * m, 10 * m, "#F0C238", line=stroke("#8A5A08", 1.5 * m)),
            rect(35 * m, 29 * m, 6 * m, 6 * m, "#8A5A08")]


def _contribution_items(s, c=None):
    """公会贡献: a guild banner on its pole, a gold ring on the cloth."""
    m = s / 64.0
    c = c or "#2E7A9A"
    return [rect(12 * m, 4 * m, 5 * m, 56 * m, "#8A5A2C", line=stroke(INK, 1.2 * m)),
            circle(14.5 * m, 5 * m, 4 * m, GOLD),
            path(_pts(m, [(17, 8), (56, 8), (48, 22), (56, 36), (17, 36)]), c, line=stroke(shade(c, -0.55), 2 * m)),
            circle(34 * m, 22 * m, 8 * m, None, line=stroke(GOLD, 3 * m))]


def _emblem_items(s, c=None):
    """松风徽记: a round bronze badge on two blue ribbon tails, a pine tree struck on it."""
    m = s / 64.0
    c = c or "#D89A48"
    return [path(_pts(m, [(18, 40), (10, 62), (20, 56), (26, 62), (30, 44)]), "#2E6AB8", line=stroke("#163A66", 1.2 * m)),
            path(_pts(m, [(46, 40), (54, 62), (44, 56), (38, 62), (34, 44)]), "#2E6AB8", line=stroke("#163A66", 1.2 * m)),
            circle(32 * m, 28 * m, 24 * m, c, line=stroke(shade(c, -0.55), 2.5 * m)),
            circle(32 * m, 28 * m, 18 * m, shade(c, 0.2)),
            path(_pts(m, [(32, 12), (40, 22), (36, 22), (43, 31), (38, 31), (45, 40), (19, 40), (26, 31), (21, 31),
                          (28, 22), (24, 22)]), "#2E5A2A"),
            rect(30 * m, 40 * m, 4 * m, 5 * m, "#5B3A1F")]


def _friendpoint_items(s, c=None):
    """友情点: a pink heart with a small white heart inside it."""
    m = s / 64.0
    c = c or "#E8607A"

    def heart(cx, cy, r):
        pts = []
        for i in range(32):
            t = 2 * math.pi * i / 32
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            pts.append(((cx + x * r) * m, (cy + y * r) * m))
        return pts
    return [path(heart(32, 32, 1.6), c, line=stroke(shade(c, -0.55), 2 * m)),
            path(heart(32, 31, 0.7), "#FFFFFF", 0.85),
            ellipse(16 * m, 16 * m, 8 * m, 6 * m, "#FFFFFF", 0.5)]


def _lifesoul_items(s, c=None):
    """命魂: a glowing orb of its element's colour with a bright core and a swirl."""
    m = s / 64.0
    c = c or "#B058E8"
    return [circle(32 * m, 32 * m, 28 * m, c, 0.3),
            circle(32 * m, 32 * m, 20 * m, c, line=stroke(shade(c, -0.5), 2 * m)),
            path(_pts(m, [(20, 36), (26, 24), (38, 20), (44, 28), (36, 26), (28, 30), (26, 40)]), "#FFFFFF", 0.55),
            circle(36 * m, 36 * m, 6 * m, "#FFFFFF", 0.8)]


def _pet_items(s, c=None):
    """A companion beast: a paw print of its colour on a round pad."""
    m = s / 64.0
    c = c or "#A0703C"
    return [circle(32 * m, 32 * m, 27 * m, shade(c, 0.55), line=stroke(shade(c, -0.45), 2 * m)),
            ellipse(20 * m, 30 * m, 24 * m, 20 * m, c),
            ellipse(14 * m, 18 * m, 9 * m, 11 * m, c), ellipse(24 * m, 11 * m, 9 * m, 11 * m, c),
            ellipse(35 * m, 11 * m, 9 * m, 11 * m, c), ellipse(44 * m, 18 * m, 9 * m, 11 * m, c)]


def _goldpile_items(s, c=None):
    """A heap of gold: three ingots stacked."""
    m = s / 64.0
    back = moved(scale_items(icon_items("gold", 64), 0.6), 2, 6)
    back2 = moved(scale_items(icon_items("gold", 64), 0.6), 24, 6)
    front = moved(scale_items(icon_items("gold", 64), 0.7), 10, 20)
    return scale_items(back + back2 + front, m)


def _goldchest_items(s, c=None):
    """A chest brimming with gold ingots."""
    m = s / 64.0
    return (scale_items(moved(scale_items(icon_items("gold", 64), 0.55), 4, 4) +
                        moved(scale_items(icon_items("gold", 64), 0.55), 26, 2), m) +
            [rrect(6 * m, 26 * m, 52 * m, 32 * m, 4 * m, "#A0642C", line=stroke(INK, 2 * m)),
             rect(6 * m, 34 * m, 52 * m, 4 * m, GOLD), rect(28 * m, 30 * m, 8 * m, 12 * m, GOLD, line=stroke(INK, m))])


EXTRA_ICONS = {"exp": _exp_items, "vipexp": _vipexp_items, "monthcard": _monthcard_items, "stone": _stone_items, "soul": _soul_items, "bag": _bag_items,
               "unmount": _unmount_items, "drill": _drill_items, "token": _token_items, "talisman": _talisman_items,
               "towercoin": _towercoin_items, "pill": _pill_items, "page": _page_items,
               "spiritstone": _spiritstone_items, "expcard": _expcard_items,
               "renamecard": _renamecard_items, "blueprint": _blueprint_items, "skilllock": _skilllock_items,
               "coinbag": _coinbag_items, "advance": _advance_items, "coupon": _coupon_items,
               "contribution": _contribution_items, "emblem": _emblem_items, "friendpoint": _friendpoint_items,
               "lifesoul": _lifesoul_items, "pet": _pet_items, "goldpile": _goldpile_items,
               "goldchest": _goldchest_items}
# ---------------------------------------------------------------- skill emblems
SCHOOLS = ["fire", "water", "wind", "thunder", "earth", "shadow", "illusion", "body", "seal", "heal", "star", "blade"]


def school_emblem_items(school, s, c="#FFFFFF"):
    """A skill's school mark in an s x s box, in colour c (drawn over the
    school's own colour): fire a flame, water a drop, wind three swirling
    blades, thunder a bolt, earth a peak, shadow a crescent, illusion an eye,
    body a fist, seal a bound seal, heal a cross and leaf, star and blade for
    the fighters' own skills."""
    m = s / 64.0
    dark = stroke("#000000", 1.5 * m, 0.35)
    P = lambda pts: _pts(m, pts)
    if school == "fire":
        return [path(P([(32, 6), (42, 22), (48, 36), (44, 52), (32, 58), (20, 52), (16, 38), (24, 24), (28, 34)]), c,
                     line=dark), path(P([(32, 30), (38, 42), (36, 52), (28, 52), (26, 42)]), "#000000", 0.25)]
    if school == "water":
        return [path(P([(32, 6), (46, 30), (48, 42), (42, 54), (32, 58), (22, 54), (16, 42), (18, 30)]), c, line=dark),
                ellipse(22 * m, 34 * m, 7 * m, 12 * m, "#FFFFFF", 0.5)]
    if school == "wind":
        out = []
        for k in range(3):
            a = k * 2 * math.pi / 3
            pts = []
            for t in range(9):
                r = 6 + t * 2.8
                ang = a + t * 0.32
                pts.append((32 + r * math.cos(ang), 32 + r * math.sin(ang)))
            for t in range(8, -1, -1):
                r = 6 + t * 2.2
                ang = a + t * 0.32 + 0.35
                pts.append((32 + r * math.cos(ang), 32 + r * math.sin(ang)))
            out.append(path(P(pts), c, line=dark))
        return out
    if school == "thunder":
        return [path(P([(38, 4), (16, 34), (30, 34), (22, 60), (48, 26), (34, 26), (44, 4)]), c, line=dark)]
    if school == "earth":
        return [path(P([(4, 54), (24, 18), (32, 30), (40, 20), (60, 54)]), c, line=dark),
                path(P([(24, 18), (30, 28), (26, 32), (20, 26)]), "#FFFFFF", 0.5)]
    if school == "shadow":
        return [contours([circle_pts(32 * m, 32 * m, 24 * m, 24)], c, line=dark),
                circle(42 * m, 26 * m, 20 * m, "#000000", 0.55)]
    if school == "illusion":
        return [path(P([(4, 32), (18, 18), (32, 14), (46, 18), (60, 32), (46, 46), (32, 50), (18, 46)]), c, line=dark),
                circle(32 * m, 32 * m, 10 * m, "#000000", 0.55), circle(29 * m, 29 * m, 3 * m, "#FFFFFF")]
    if school == "body":
        return [rrect(14 * m, 18 * m, 36 * m, 30 * m, 9 * m, c, line=dark),
                rrect(10 * m, 30 * m, 14 * m, 20 * m, 6 * m, c, line=dark)] + [
                rect((20 + k * 8) * m, 18 * m, 1.5 * m, 12 * m, "#000000", 0.35) for k in range(3)] + [
                rect(18 * m, 46 * m, 28 * m, 10 * m, c, line=dark)]
    if school == "seal":
        return [rrect(12 * m, 12 * m, 40 * m, 40 * m, 6 * m, c, line=dark),
                rrect(18 * m, 18 * m, 28 * m, 28 * m, 4 * m, "#000000", 0.4),
                path(P([(6, 26), (58, 38), (58, 42), (6, 30)]), c, line=dark),
                path(P([(6, 38), (58, 26), (58, 30), (6, 42)]), c, line=dark)]
    if school == "heal":
        return [path(P([(26, 8), (38, 8), (38, 26), (56, 26), (56, 38), (38, 38), (38, 56), (26, 56), (26, 38), (8, 38),
                        (8, 26), (26, 26)]), c, line=dark),
                ellipse(38 * m, 38 * m, 18 * m, 12 * m, "#7CE07C", line=dark)]
    if school == "star":
        return [path([(x, y) for x, y in star_points(26 * m, 11 * m, 5, 32 * m, 33 * m)], c, line=dark)]
    # blade: a short sword, point up
    return [path(P([(32, 4), (38, 14), (36, 42), (28, 42), (26, 14)]), c, line=dark),
            rect(18 * m, 42 * m, 28 * m, 5 * m, GOLD, line=dark), rect(29 * m, 47 * m, 6 * m, 12 * m, "#8A5A2C")]


# Goods of one shape told apart by colour: each has a picture of its own.
for _name, (_base, _colour) in {
        "gemattack": ("gem", "#E8483C"), "gemlife": ("gem", "#4CC05A"),
        "towertoken": ("token", "#2E6AB8"), "contract": ("token", "#2E9A5A"), "contractplus": ("token", "#8A3AC0"),
        "talismanplus": ("talisman", "#C8A0F0"), "exptalisman": ("talisman", "#A8E080"),
        "expcard1": ("expcard", "#D0801C"), "expcard2": ("expcard", "#8A3AC0"),
        "expcard3": ("expcard", "#2E6AB8"), "expcard4": ("expcard", "#3F9B4F"),
        "advscroll": ("advance", "#E8B64C"), "advscrollplus": ("advance", "#E0483C"),
        "advscrollminor": ("advance", "#B8C0C8"),
        "lifesoulgreen": ("lifesoul", "#4CC05A"), "lifesoulsky": ("lifesoul", "#6CC8F0"),
        "lifesoulred": ("lifesoul", "#E8483C"), "lifesoulsun": ("lifesoul", "#F0A02C"),
        "lifesoulgold": ("lifesoul", "#E8C84C"), "lifesoulgrey": ("lifesoul", "#A0A8B0")}.items():
    EXTRA_ICONS[_name] = (lambda base, colour: lambda s, c=None: item_icon(base, s, c or colour))(_base, _colour)


def _creature_icon(kind):
    def draw(s, c=None):
        import creatures  # drawn with this kit, so imported once the kit is whole
        return creatures.creature_icon(kind, s)
    return draw


# The skills of the pets (resources/config/petcard.xml) and of the guild
# (resources/config/family.xml) by icon number: a school mark on a round
# plate of the skill's colour, so that no skill shares a good's picture.
SKILL_ICONS = {
    9201: ("seal", "#7A8A9A"), 9202: ("fire", "#D0542E"), 9203: ("earth", "#8A6A3A"), 9204: ("illusion", "#6A5AB0"),
    9205: ("body", "#A05A3A"), 9206: ("wind", "#3A9A8A"), 9207: ("blade", "#B03A4A"), 9208: ("heal", "#3A9A4A"),
    9209: ("thunder", "#C09A20"), 9210: ("star", "#3A6AB0"),
    9301: ("earth", "#6A7A3A"), 9302: ("wind", "#3A8AB0"), 9303: ("blade", "#A0403A"), 9304: ("seal", "#6A6A7A"),
    9305: ("heal", "#4A9A5A"), 9306: ("water", "#3A6AC0"), 9307: ("star", "#C09030"), 9308: ("illusion", "#7A4AA0"),
    9309: ("body", "#B0603A")}


def skill_icon_items(school, colour, s=64):
    """A skill's icon: its school mark on a bevelled round plate."""
    return [circle(s / 2, s / 2, s * 0.47, shade(colour, -0.35)), circle(s / 2, s / 2, s * 0.42, colour),
            ellipse(s * 0.2, s * 0.1, s * 0.6, s * 0.3, "#FFFFFF", 0.18)] + moved(
                scale_items(school_emblem_items(school, s), 0.7), s * 0.15, s * 0.15)


# The pet species by appearance (resources/config/petcard.xml): their creature.
PET_SPECIES = {30001: "toad", 30002: "crane", 30003: "earth_dragon", 30004: "fox"}


def _species_pictures():
    """Each pet species' picture: its creature on a 200 x 200 backdrop."""
    import creatures
    out = {}
    for appr, kind in PET_SPECIES.items():
        back = [rect(0, 0, 200, 200, "#2E3E4E"), ellipse(10, 150, 180, 40, "#3E5468")]
        out[str(appr)] = back + moved(creatures.fitted(creatures.creature_items(kind), 168, 160), 16, 16)
    return out


# The pets' own items: each species is its creature.
for _name, _kind in {"petbronze": "toad", "petred": "crane", "petstone": "earth_dragon", "petsilver": "fox"}.items():
    EXTRA_ICONS[_name] = _creature_icon(_kind)
ITEM_ICON_KINDS = ICON_KINDS + [k for k in EXTRA_ICONS if k not in ICON_KINDS]


def item_icon(kind, s, color=None):
    """An item picture of a kind in an s x s box: the kit's icons, and the
    experience, stone, soul and bag pictures that the item tables need."""
    if kind in ICON_KINDS:
        return icon_items(kind, s, color)
    return EXTRA_ICONS[kind](s) if kind == "exp" else EXTRA_ICONS[kind](s, color)


# ---------------------------------------------------------------- the role choices' figures
# The two looks a new role chooses between, drawn finished (face, hair, cloth
# folds, wraps and a weapon), larger than the battle's fighters.
HEROES = {
    "male": {"cloth": "#2F5D9A", "trim": "#D5832F", "wrap": "#EDE6D6", "hair": "#2A1C14", "band": "#C0463A",
             "pants": "#27344E", "boots": "#3A2A1E"},
    "female": {"cloth": "#A8325E", "trim": "#E8B64C", "wrap": "#F3E4C2", "hair": "#3A1E3A", "band": "#5AD0F0",
               "pants": "#3A1E3A", "boots": "#4A2A34"},
}


def _mirror(pts):
    return [(-x, y) for x, y in reversed(pts)]


def hero_items(kind):
    """A finished standing figure of a role choice, feet at (0, 0), about 300
    high, facing the viewer: "male" a swordsman with a headband and a long
    blade on his back; "female" a fighter with a high ponytail, a wide sash
    and a short blade."""
    c = HEROES[kind]
    skin, skin_dark = "#F2CFA8", "#D9AE86"
    line = stroke(OUTLINE, 2)
    fine = stroke(OUTLINE, 1.2)
    female = kind == "female"
    items = [ellipse(-70, -10, 140, 20, "#000000", 0.3)]
    # behind the body: the long blade (male) or the fall of the ponytail (female)
    if female:
        items.append(path([(-30, -268), (-8, -292), (34, -286), (44, -240), (40, -170), (30, -128), (14, -150),
                           (12, -220)], c["hair"], line=line))
        items.append(path([(24, -200), (36, -190), (38, -150), (28, -136)], shade(c["hair"], 0.25)))
    else:
        blade = _rot([(-5, -70), (5, -70), (5, 56), (0, 68), (-5, 56)], -48, 0, 0)
        items.append(path([(x - 6, y - 168) for x, y in blade], "#D0D8E0", line=line))
        hilt = _rot([(-5, -112), (5, -112), (5, -72), (-5, -72)], -48, 0, 0)
        items.append(path([(x - 6, y - 168) for x, y in hilt], "#3A2A1E", line=line))
        guard = _rot([(-12, -74), (12, -74), (12, -68), (-12, -68)], -48, 0, 0)
        items.append(path([(x - 6, y - 168) for x, y in guard], c["trim"], line=fine))
    # legs: trousers or leggings, shin wraps, boots
    leg = [(-34, -118), (-4, -118), (-7, -62), (-10, -16), (-30, -16), (-33, -62)]
    items.append(contours([leg, _mirror(leg)], c["pants"], line=line))
    wraps = [[(-31, -58 + k * 12), (-9, -58 + k * 12), (-9.5, -52 + k * 12), (-31.5, -52 + k * 12)] for k in range(3)]
    items.append(contours(wraps + [_mirror(w) for w in wraps], c["wrap"], line=fine))
    boot = [(-32, -18), (-8, -18), (-6, -6), (-4, 0), (-38, 0), (-36, -8)]
    items.append(contours([boot, _mirror(boot)], c["boots"], line=line))
    # the skirt of the tunic (male) or the flared skirt (female)
    if female:
        skirt = [(-34, -134), (34, -134), (50, -92), (30, -86), (0, -92), (-30, -86), (-50, -92)]
    else:
        skirt = [(-36, -130), (36, -130), (42, -96), (6, -92), (0, -100), (-6, -92), (-42, -96)]
    items.append(path(skirt, shade(c["cloth"], -0.2), line=line))
    items.append(path([(-4, -130), (4, -130), (3, -96), (-3, -96)], shade(c["cloth"], -0.4)))
    # arms: sleeves, forearm wraps and hands (the right one holds the short blade on the female)
    for side in (-1, 1):
        upper = [(side * 36, -214), (side * 52, -206), (side * 60, -160), (side * 46, -156)]
        items.append(path(upper, c["cloth"] if not female else shade(c["cloth"], 0.1), line=line))
        fore = [(side * 46, -160), (side * 60, -162), (side * 62, -118), (side * 50, -116)]
        items.append(path(fore, c["wrap"], line=fine))
        items.append(contours([[(side * 47, -150 + k * 11), (side * 61, -151 + k * 11), (side * 61.3, -148 + k * 11),
                                (side * 47.3, -147 + k * 11)] for k in range(3)], shade(c["wrap"], -0.25)))
        items.append(circle(side * 56, -110, 9, skin, line=line))
    if female:
        knife = [(58, -118), (63, -118), (66, -60), (60.5, -50), (56, -60)]
        items.append(path(knife, "#D0D8E0", line=line))
        items.append(path([(51, -116), (69, -116), (69, -111), (51, -111)], c["trim"], line=fine))
    # the torso: jacket, its lighter side, the collar opening and the trim
    torso = [(-40, -218), (40, -218), (36, -132), (-36, -132)] if not female else \
        [(-36, -216), (36, -216), (28, -176), (30, -132), (-30, -132), (-28, -176)]
    items.append(path(torso, c["cloth"], line=line))
    items.append(path([(8, -216), (36 if female else 40, -216), (28 if female else 36, -150), (10, -150)],
                      shade(c["cloth"], 0.18)))
    items.append(path([(-12, -218), (12, -218), (0, -178)], skin, line=fine))
    items.append(path([(-14, -220), (-4, -220), (10, -150), (2, -150)], c["trim"], line=fine))
    items.append(path([(14, -220), (4, -220), (-6, -186), (-2, -178)], c["trim"], line=fine))
    if not female:
        # a padded vest over the jacket
        vest = [(-38, -206), (-16, -206), (-8, -140), (-34, -140)]
        items.append(contours([vest, _mirror(vest)], shade(c["cloth"], -0.3), line=fine))
        items.append(contours([[(-34, -188), (-14, -188), (-13, -184), (-34, -184)],
                               [(14, -188), (34, -188), (34, -184), (13, -184)]], shade(c["cloth"], -0.5)))
    # the sash with its knot and tails
    sash_h = 18 if female else 12
    items.append(path([(-38, -134 - sash_h), (38, -134 - sash_h), (38, -132), (-38, -132)], c["trim"], line=line))
    items.append(path([(14, -140), (30, -126), (26, -96), (18, -98), (20, -124)], shade(c["trim"], -0.2), line=fine))
    items.append(path([(10, -140), (4, -118), (10, -102), (16, -112)], shade(c["trim"], -0.3), line=fine))
    items.append(circle(12, -134 - sash_h / 2, 6, shade(c["trim"], 0.2), line=fine))
    # neck and head
    items.append(path([(-10, -232), (10, -232), (11, -214), (-11, -214)], skin_dark))
    face = [(0 + 27 * math.cos(a), -256 + (31 if math.sin(a) > 0 else 28) * math.sin(a))
            for a in [2 * math.pi * i / 28 for i in range(28)]]
    items.append(contours([circle_pts(-27, -252, 6, 8), circle_pts(27, -252, 6, 8)], skin, line=fine))
    items.append(path(face, skin, line=line))
    # eyes (whites, irises, glints), brows, nose, mouth, blush
    for side in (-1, 1):
        ex = side * 11
        items.append(ellipse(ex - 7, -258, 14, 9, "#FFFFFF", line=fine))
        items.append(circle(ex + side * 0.5, -253.5, 3.6, "#3A2A1A" if not female else "#5A2A4A"))
        items.append(circle(ex + 1.5, -255, 1.2, "#FFFFFF"))
        brow = [(side * 4, -266 if not female else -265), (side * 18, -268 if not female else -266),
                (side * 18, -265 if not female else -264), (side * 4, -263)]
        items.append(path(brow, c["hair"]))
        if female:
            items.append(ellipse(ex - 5 + side * 3, -246, 9, 4, "#E88A8A", 0.5))
    items.append(path([(0, -252), (3, -243), (-1, -242)], skin_dark))
    items.append(path([(-6, -236), (6, -236), (3, -232), (-3, -232)], "#A0463A"))
    # hair and headgear
    if female:
        bangs = [(-29, -250), (-30, -272), (-18, -288), (4, -292), (24, -284), (31, -266), (29, -246), (22, -264),
                 (12, -270), (4, -262), (-4, -272), (-14, -264), (-20, -270), (-24, -252)]
        items.append(path(bangs, c["hair"], line=line))
        items.append(path([(-29, -250), (-33, -220), (-26, -206), (-24, -246)], c["hair"], line=fine))
        items.append(path([(29, -250), (33, -220), (26, -206), (24, -246)], c["hair"], line=fine))
        items.append(path([(-6, -290), (8, -304), (20, -300), (10, -288)], c["hair"], line=line))
        items.append(contours([circle_pts(2, -296, 7, 10)], c["band"], line=fine))
        items.append(path([(6, -296), (22, -286), (16, -280)], c["band"], line=fine))
        items.append(path([(-22, -282), (-12, -290), (-8, -286), (-18, -278)], shade(c["hair"], 0.3)))
    else:
        spikes = [(-30, -248), (-36, -270), (-26, -278), (-30, -298), (-14, -290), (-8, -312), (4, -294),
                  (18, -308), (20, -288), (36, -292), (30, -272), (36, -256), (28, -250), (24, -268), (-24, -268)]
        items.append(path(spikes, c["hair"], line=line))
        items.append(path([(-29, -272), (29, -272), (28, -262), (-28, -262)], c["band"], line=fine))
        items.append(path([(-28, -270), (-44, -262), (-54, -240), (-46, -244), (-40, -258), (-28, -264)], c["band"],
                          line=fine))
        items.append(path([(-28, -266), (-40, -248), (-38, -232), (-34, -246), (-28, -262)],
                          shade(c["band"], -0.25), line=fine))
    return items


def hero_card_items(kind, selected, w=220, h=400):
    """A role choice's card, centred on its origin: a framed backdrop with a
    glow behind the figure, the figure standing on a lit ground disc; the
    choice not taken is greyed and its frame dim."""
    c = HEROES[kind]
    back = shade(c["cloth"], -0.55)
    items = [rrect(-w / 2, -h / 2, w, h, 30, back, line=stroke(GOLD if selected else "#6A6A72", 4)),
             rrect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, 24, shade(back, 0.12)),
             ellipse(-90, -150, 180, 220, shade(c["cloth"], 0.2), 0.35),
             ellipse(-80, -120, 160, 160, "#FFF6DC", 0.12),
             ellipse(-84, 146, 168, 32, shade(c["trim"], -0.3), 0.55)]
    items += scale_items(hero_items(kind), 0.98, 1.0)
    items = [dict(it) for it in items]
    figure = moved(items[5:], 0, 162)
    items = items[:5] + figure
    return items if selected else greyed(items)
