"""The creatures of the sample tables, one figure each: the world boss's
bosses, the pet house's species and the mountain's beasts.

`creature_items(kind, palette=None)` gives one figure as drawing items, feet
(or coils) on the ground line at y = 0, centred on x = 0, facing right, its
shadow included. The colours are the tokens "$main", "$dark", "$light" and
"$accent" unless a palette (a dict of those tokens) fills them; each kind has
a palette of its own in `PALETTES`. `CREATURES` lists the kinds."""
import math

import artkit as kit

OUTLINE = kit.OUTLINE
LINE = kit.stroke(OUTLINE, 1.6)
EYE = "#FFE066"
TONGUE = "#E0483C"


def P(pts, fill, alpha=1.0, line=LINE):
    return kit.path(pts, fill, alpha, line)


def _arc(cx, cy, rx, ry, a0, a1, n=12):
    """Points of an elliptic arc from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _band(spine, widths):
    """A closed outline of a body along a spine (a list of points) with a
    width per point: the left side there, the right side back."""
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        x0, y0 = spine[max(0, i - 1)]
        x1, y1 = spine[min(len(spine) - 1, i + 1)]
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def _shadow(w, alpha=0.3):
    return kit.ellipse(-w / 2, -8, w, 16, "#000000", alpha)


def _eye(x, y, r=3.2, fill=EYE):
    return [kit.circle(x, y, r, fill, line=kit.stroke(OUTLINE, 1.2)), kit.circle(x + r * 0.25, y, r * 0.45, OUTLINE)]


def _leg(x, top, length, width, foot=6, fill="$dark"):
    return P([(x - width / 2, top), (x + width / 2, top), (x + width * 0.42, -4), (x + width * 0.42 + foot, -4),
              (x + width * 0.42 + foot, 0), (x - width * 0.5, 0)], fill)


# ---------------------------------------------------------------- the world boss's bosses
def serpent():
    """A giant python of the rock ridges: three coils on the ground, the neck
    rising in an S to a wedge head with open jaws, stone plates on its back."""
    items = [_shadow(250)]
    for cx, cy, rx, ry, f in [(-20, -26, 110, 26, "$dark"), (-10, -60, 92, 24, "$main"), (0, -90, 70, 20, "$dark")]:
        items.append(kit.ellipse(cx - rx, cy - ry, rx * 2, ry * 2, f, line=LINE))
        items.append(kit.ellipse(cx - rx * 0.8, cy - ry * 0.35, rx * 1.6, ry * 0.8, "$light", 0.35))
    spine = [(-40, -100), (-30, -130), (0, -150), (30, -150), (50, -170), (56, -200), (44, -224), (56, -244)]
    widths = [46, 44, 40, 38, 36, 34, 32, 30]
    items.append(P(_band(spine, widths), "$main"))
    belly = [(x + 8, y + 4) for x, y in spine[1:-1]]
    items.append(P(_band(belly, [12] * len(belly)), "$light", 0.8, None))
    for i, (x, y) in enumerate(spine[:-1]):
        items.append(P([(x - 12, y - 12), (x - 2, y - 34 + i), (x + 8, y - 14)], "#8A8578"))
    for cx, cy, rx in [(-90, -50, 14), (40, -74, 12), (-60, -94, 10)]:
        items.append(P([(cx - rx, cy), (cx - rx * 0.3, cy - rx * 1.6), (cx + rx, cy)], "#8A8578"))
    # The head: a wedge with the upper and lower jaws apart.
    hx, hy = 56, -250
    items.append(P([(hx - 20, hy + 10), (hx - 12, hy - 16), (hx + 22, hy - 20), (hx + 62, hy - 8), (hx + 58, hy + 2),
                    (hx + 18, hy + 4)], "$main"))
    items.append(P([(hx - 14, hy + 12), (hx + 18, hy + 8), (hx + 56, hy + 18), (hx + 50, hy + 26), (hx + 8, hy + 24)],
                   "$dark"))
    items.append(P([(hx + 20, hy + 4), (hx + 56, hy + 0), (hx + 52, hy + 16), (hx + 18, hy + 10)], "#5A1A1A", line=None))
    items.append(P([(hx + 52, hy + 8), (hx + 74, hy + 2), (hx + 68, hy + 9), (hx + 76, hy + 14), (hx + 52, hy + 12)],
                   TONGUE, line=None))
    for fx in (hx + 26, hx + 40):
        items.append(P([(fx, hy + 2), (fx + 4, hy + 12), (fx + 7, hy + 1)], "#FFFFFF", line=None))
    items.append(P([(hx - 6, hy - 14), (hx + 8, hy - 30), (hx + 16, hy - 18)], "#8A8578"))
    items += _eye(hx + 22, hy - 8, 4.2)
    return items


def horned():
    """A thunder-horned beast: a humped bulk on four pillar legs, two horns
    sweeping forward, lightning marks on its flank and a tufted tail."""
    items = [_shadow(260)]
    items += [_leg(x, -80, 80, 30, 10) for x in (-86, -50, 52, 86)]
    # The body's top line rises to the hump over the shoulders.
    top = [(-120, -96), (-110, -140), (-70, -166), (-10, -178), (40, -196), (80, -190), (110, -150), (120, -110)]
    items.append(P(top + [(96, -56), (-100, -56)], "$main"))
    items.append(P([(-60, -160), (-10, -172), (40, -190), (78, -184), (60, -160), (0, -150)], "$dark", line=None))
    items.append(P([(-118, -110), (-150, -130), (-160, -100), (-148, -96), (-120, -92)], "$dark"))
    items.append(P([(-160, -100), (-176, -112), (-172, -88)], "$accent"))
    for mx, my in [(-40, -100), (10, -92)]:
        items.append(P([(mx, my - 26), (mx + 14, my - 8), (mx + 4, my - 8), (mx + 14, my + 14), (mx - 8, my - 4),
                        (mx + 2, my - 4)], "$accent", line=kit.stroke(OUTLINE, 1.2)))
    # The head, low and forward, horns up and out.
    items.append(P([(96, -132), (150, -128), (176, -96), (168, -74), (136, -70), (104, -86)], "$dark"))
    items.append(P([(128, -128), (150, -170), (184, -186), (164, -160), (150, -126)], "$light"))
    items.append(P([(110, -124), (112, -166), (134, -196), (128, -160), (126, -124)], "$light"))
    items.append(kit.ellipse(160, -90, 12, 8, "#000000", 0.45))
    items += _eye(146, -108, 4, "#9CE8FF")
    return items


def crow():
    """A frost-winged night crow: a great dark bird on a rock, wings raised
    and spread, their feather tips pale with frost."""
    items = [_shadow(230)]
    items.append(P([(-90, 0), (-70, -34), (60, -40), (96, 0)], "#6A6A72"))
    items.append(P([(-10, -70), (-16, -40), (-4, -40), (-2, -60)], "#C8A040"))
    items.append(P([(14, -70), (12, -40), (24, -40), (22, -60)], "#C8A040"))
    for side in (-1, 1):
        # A wing from the shoulder out and up to its tip, its trailing edge
        # six feathers back down towards the body.
        tip = (side * 150, -230)
        wing = [(side * 30, -150), (side * 90, -210), tip]
        edge = []
        for k in range(6):
            t = (k + 1) / 7.0
            edge.append((side * (150 - 110 * t), -230 + 130 * t + 10 * math.sin(t * math.pi)))
        items.append(P(wing + edge + [(side * 30, -110)], "$dark"))
        for tx, ty in [tip] + edge:
            items.append(P([(tx, ty), (tx + side * 6, ty + 22), (tx - side * 12, ty + 8)], "$light", line=None))
    items.append(P([(-44, -116), (-30, -156), (0, -170), (30, -156), (44, -116), (30, -72), (0, -60), (-30, -72)],
                   "$main"))
    items.append(P([(-16, -70), (-30, -30), (0, -50), (30, -30), (16, -70)], "$dark"))
    items.append(kit.circle(2, -186, 26, "$main", line=LINE))
    items.append(P([(24, -194), (60, -184), (24, -176)], "#3A3A40"))
    items.append(P([(-20, -206), (-6, -222), (6, -210)], "$light", line=None))
    items += _eye(12, -192, 4.4, "#7FE0FF")
    return items


# ---------------------------------------------------------------- the pet house's species
def toad():
    """An iron toad: a squat armoured body, two great eyes on top, warts of
    iron studs, the forelegs set wide."""
    items = [_shadow(150)]
    items.append(P([(-70, -4), (-86, -22), (-56, -30), (-40, -4)], "$dark"))
    items.append(P(_arc(0, -20, 74, 56, 180, 360, 16) + [(74, -8), (60, 0), (-60, 0), (-74, -8)], "$main"))
    items.append(kit.ellipse(-40, -30, 90, 28, "$light", 0.55))
    for x, y in [(-40, -50), (-14, -62), (16, -58), (-28, -36), (44, -44)]:
        items.append(kit.circle(x, y, 5, "$accent", line=kit.stroke(OUTLINE, 1)))
    for ex in (14, 44):
        items.append(kit.circle(ex, -72, 14, "$main", line=LINE))
        items += _eye(ex + 2, -74, 7, "#F0C040")
    items.append(P([(40, -30), (76, -24), (74, -18), (40, -22)], "$dark", line=None))
    items.append(P([(30, -30), (26, 0), (50, 0), (44, -26)], "$dark"))
    return items


def crane():
    """A red-plumed spirit crane: long legs, an S neck, a crimson crest and
    wing feathers fanned behind."""
    items = [_shadow(110, 0.25)]
    for x in (-4, 14):
        items.append(P([(x, -70), (x + 4, -70), (x + 4, -2), (x + 12, 0), (x - 4, 0), (x, -2)], "#3A2A20"))
    items.append(P([(-60, -100), (-40, -130), (20, -136), (40, -110), (20, -76), (-30, -74)], "$main"))
    items.append(P([(-60, -100), (-96, -110), (-100, -90), (-80, -76), (-30, -74)], "$dark"))
    for k in range(4):
        items.append(P([(-56 - k * 10, -96 + k * 6), (-92 - k * 6, -100 + k * 10), (-70 - k * 8, -84 + k * 6)],
                       "$accent", line=None))
    neck = [(30, -120), (44, -150), (36, -180), (44, -206), (60, -214)]
    items.append(P(_band(neck, [16, 14, 12, 12, 12]), "$main"))
    items.append(kit.circle(62, -214, 11, "$main", line=LINE))
    items.append(P([(56, -226), (66, -236), (72, -222)], "$accent"))
    items.append(P([(70, -218), (104, -210), (70, -208)], "#D8A040"))
    items += _eye(64, -216, 2.6, OUTLINE)
    return items


def earth_dragon():
    """A rock-armoured earth dragon: a long low lizard body on short bent
    legs, stone plates down its spine, a spiked head and a heavy tail."""
    items = [_shadow(230)]
    tail = [(-60, -30), (-100, -26), (-130, -16), (-150, -8)]
    items.append(P(_band(tail, [30, 22, 14, 4]), "$dark"))
    items += [_leg(x, -40, 40, 16, 10) for x in (-44, -24, 34, 54)]
    items.append(P(_arc(0, -36, 70, 28, 180, 360, 14) + [(70, -30), (50, -16), (-50, -16), (-70, -30)], "$main"))
    items.append(kit.ellipse(-50, -30, 100, 14, "$light", 0.5))
    for i in range(6):
        x = -54 + i * 20
        items.append(P([(x - 9, -58 + abs(i - 2.5) * 2), (x, -80 + abs(i - 2.5) * 4), (x + 9, -58 + abs(i - 2.5) * 2)],
                       "$accent"))
    items.append(P([(60, -60), (92, -62), (116, -46), (110, -34), (66, -30)], "$main"))
    items.append(P([(70, -60), (66, -80), (82, -62)], "$accent"))
    items.append(P([(84, -62), (86, -78), (96, -60)], "$accent"))
    items.append(P([(92, -40), (116, -44), (112, -36)], "#3A2010", line=None))
    items += _eye(92, -52, 3.4)
    return items


def fox():
    """A mist fox: the kit's spirit fox with its plumed tail."""
    return kit.beast_items("stand")


# ---------------------------------------------------------------- the mountain's beasts
def _quad(length, height, leg, neck, head, tail, legs_w=12, legs="$dark"):
    """A quadruped's common parts: legs, body and neck joined at the shoulder."""
    items = [_shadow(length + 60)]
    hx = length / 2
    items += [_leg(x, -leg, leg, legs_w, 6, legs) for x in (-hx + 10, -hx + 26, hx - 26, hx - 10)]
    items.append(P(_arc(0, -leg - height / 2, length / 2 + 6, height / 2 + 4, 180, 360, 12) +
                   [(length / 2 + 6, -leg - height / 2 + 6), (length / 2 - 6, -leg + 4), (-length / 2 + 6, -leg + 4),
                    (-length / 2 - 6, -leg - height / 2 + 6)], "$main"))
    items.append(P(_band(neck, [height * 0.5, height * 0.42, height * 0.36]), "$main"))
    items.append(P(head, "$main"))
    items.append(P(tail, "$dark"))
    return items


def deer():
    """A cloud-antlered deer: slender legs, a spotted back, branching antlers."""
    items = _quad(90, 40, 56, [(40, -82), (54, -106), (62, -128)],
                  [(52, -140), (70, -146), (92, -128), (88, -120), (62, -118)], [(-46, -96), (-58, -104), (-52, -88)], 8)
    for x, y in [(-24, -88), (-6, -92), (12, -86), (-14, -78)]:
        items.append(kit.circle(x, y, 3.6, "$light", line=None))
    for side in (0, 10):
        items.append(P([(60 + side, -144), (54 + side, -170), (44 + side, -186), (50 + side, -188), (60 + side, -174),
                        (66 + side, -186), (72 + side, -182), (64 + side, -168), (66 + side, -146)], "$accent"))
    items.append(P([(56, -142), (46, -152), (58, -150)], "$dark"))
    items += _eye(74, -134, 2.8, OUTLINE)
    return items


def tortoise():
    """A dark-shelled stone tortoise: a domed shell of plates, stubby legs,
    the head out and up."""
    items = [_shadow(170)]
    items += [_leg(x, -26, 26, 22, 4) for x in (-50, -24, 30, 54)]
    items.append(P(_arc(0, -28, 78, 60, 180, 360, 16) + [(78, -22), (-78, -22)], "$main"))
    items.append(kit.rect(-80, -30, 160, 10, "$dark", line=LINE))
    for cx, cy in [(-40, -46), (0, -56), (40, -46), (-20, -74), (20, -74)]:
        items.append(P([(cx - 14, cy), (cx - 7, cy - 12), (cx + 7, cy - 12), (cx + 14, cy), (cx + 7, cy + 12),
                        (cx - 7, cy + 12)], "$light", 0.8, kit.stroke(OUTLINE, 1.2)))
    items.append(P(_band([(70, -30), (90, -44), (104, -56)], [18, 16, 14]), "$dark"))
    items.append(kit.ellipse(96, -70, 30, 24, "$dark", line=LINE))
    items.append(P([(-78, -24), (-98, -18), (-78, -16)], "$dark"))
    items += _eye(114, -62, 3, "#FFFFFF")
    return items


def hare():
    """A moon-shadow hare: sitting up, long ears back, a pale chest and a
    round tail."""
    items = [_shadow(110)]
    items.append(P(_arc(-6, -44, 46, 40, 150, 390, 14) + [(30, -6), (-40, -6)], "$main"))
    items.append(kit.circle(-52, -30, 12, "$light", line=LINE))
    items.append(P([(20, -60), (34, -22), (44, -8), (26, -4), (14, -40)], "$light", line=None))
    items.append(P([(36, -4), (60, -4), (60, 0), (30, 0)], "$dark"))
    items.append(kit.circle(34, -88, 22, "$main", line=LINE))
    for ex, tilt in ((20, -40), (34, -26)):
        items.append(P([(ex, -104), (ex - 10 + tilt * 0.5, -150), (ex - 2 + tilt * 0.5, -156), (ex + 10, -106)],
                       "$main"))
        items.append(P([(ex + 1, -108), (ex - 6 + tilt * 0.5, -146), (ex - 2 + tilt * 0.5, -148), (ex + 6, -110)],
                       "$accent", line=None))
    items.append(kit.circle(56, -84, 3, "#E0707A", line=None))
    items += _eye(44, -92, 3.2, OUTLINE)
    return items


def tiger():
    """A gold-striped tiger: a long low body, dark stripes, round ears and a
    curling tail."""
    items = _quad(120, 44, 44, [(54, -72), (66, -86), (74, -96)],
                  [(62, -104), (100, -106), (112, -86), (100, -72), (70, -74)],
                  [(-60, -74), (-92, -90), (-104, -120), (-96, -124), (-84, -96), (-58, -84)], 14, "$main")
    for x in (-40, -20, 0, 20, 40):
        items.append(P([(x - 5, -90), (x + 5, -90), (x + 2, -70), (x - 2, -70)], "$dark", line=None))
    items.append(kit.ellipse(-44, -62, 90, 12, "$light", 0.7))
    for ex in (70, 88):
        items.append(kit.circle(ex, -106, 8, "$main", line=LINE))
    items.append(P([(96, -86), (112, -84), (104, -78)], "$dark", line=None))
    items += _eye(94, -94, 3.2, EYE)
    return items


def goat():
    """A silver-horned goat: stocky, a chin beard, horns curling back."""
    items = _quad(96, 42, 46, [(44, -74), (56, -94), (62, -112)],
                  [(52, -122), (80, -124), (96, -104), (86, -96), (60, -100)], [(-48, -86), (-60, -100), (-54, -80)],
                  12)
    horn = _arc(52, -124, 22, 20, 200, 470, 14)
    items.append(P(_band(horn, [12 - i * 0.6 for i in range(len(horn))]), "$accent"))
    items.append(P([(84, -100), (92, -80), (80, -96)], "$light"))
    items.append(kit.ellipse(-40, -82, 80, 18, "$light", 0.5))
    items += _eye(78, -112, 3, "#F0C040")
    return items


CREATURES = {"serpent": serpent, "horned": horned, "crow": crow, "toad": toad, "crane": crane,
             "earth_dragon": earth_dragon, "fox": fox, "deer": deer, "tortoise": tortoise, "hare": hare,
             "tiger": tiger, "goat": goat}

PALETTES = {
    "serpent": {"$main": "#6E8A4A", "$dark": "#4A5E32", "$light": "#D8D09A", "$accent": "#8A8578"},
    "horned": {"$main": "#4A5A8A", "$dark": "#2E3A5E", "$light": "#E8E0C8", "$accent": "#FFE066"},
    "crow": {"$main": "#3A3450", "$dark": "#241F36", "$light": "#CDEBFA", "$accent": "#7FE0FF"},
    "toad": {"$main": "#7A8A5A", "$dark": "#4E5A38", "$light": "#C8D0A0", "$accent": "#A8A8B0"},
    "crane": {"$main": "#F4F0E8", "$dark": "#2A2A30", "$light": "#FFFFFF", "$accent": "#D83A2E"},
    "earth_dragon": {"$main": "#9A7A52", "$dark": "#6A5034", "$light": "#D8C098", "$accent": "#7A7A80"},
    "fox": {"$main": "#C8D4E8", "$dark": "#7A88A8", "$light": "#FFFFFF", "$accent": "#8A6AC0"},
    "deer": {"$main": "#C88A4A", "$dark": "#8A5A2A", "$light": "#FFF4DC", "$accent": "#E8E0D0"},
    "tortoise": {"$main": "#4A6A5A", "$dark": "#2E4438", "$light": "#8AB09A", "$accent": "#E8B64C"},
    "hare": {"$main": "#E8E4F0", "$dark": "#9A94B0", "$light": "#FFFFFF", "$accent": "#F0B0C0"},
    "tiger": {"$main": "#E8A040", "$dark": "#3A2410", "$light": "#FFF0D0", "$accent": "#C0463A"},
    "goat": {"$main": "#B8BCC8", "$dark": "#6A6E7A", "$light": "#F4F4F8", "$accent": "#E8E0C0"},
}


# Where each kind's head is (its eye), facing right at scale 1: a screen
# that floats texts over a creature keeps them off its face.
HEADS = {"serpent": (78, -258), "horned": (146, -108), "crow": (12, -192), "toad": (30, -74), "crane": (64, -216),
         "earth_dragon": (92, -52), "fox": (44, -56), "deer": (74, -134), "tortoise": (114, -62), "hare": (44, -92),
         "tiger": (94, -94), "goat": (78, -112)}


def mirrored(items):
    """items mirrored about x = 0 (a figure facing left)."""
    out = []
    for it in items:
        d = dict(it)
        if d["type"] in ("rect", "roundRect", "ellipse"):
            d["x"] = kit.r2(-(d["x"] + d["width"]))
        elif d["type"] == "circle":
            d["x"] = kit.r2(-d["x"])
        if "points" in d:
            d["points"] = [[kit.r2(-x), y] for x, y in d["points"]]
        if "contours" in d:
            d["contours"] = [[[kit.r2(-x), y] for x, y in c] for c in d["contours"]]
        out.append(d)
    return out


def creature_items(kind, palette=None, facing_left=False):
    """The figure of a kind, its colours filled from the palette (the kind's own by default)."""
    items = [kit.fill_tokens(it, palette or PALETTES[kind]) for it in CREATURES[kind]()]
    return mirrored(items) if facing_left else items


def head_of(kind, k=1.0, facing_left=False):
    """Where the head of a kind is, scaled by k about its feet."""
    x, y = HEADS[kind]
    return (-x if facing_left else x) * k, y * k


def fitted(items, w, h, bottom_margin=0.0):
    """items scaled to fit a w x h box, centred across, standing on its bottom."""
    x0, y0, bw, bh = kit.bounds(items, margin=0)
    k = min(w / bw, h / bh)
    items = kit.scale_items(items, k)
    x0, y0, bw, bh = kit.bounds(items, margin=0)
    return kit.moved(items, (w - bw) / 2 - x0, h - bottom_margin - (y0 + bh))


def creature_icon(kind, s):
    """A creature as an item picture in an s x s box."""
    return kit.moved(fitted(creature_items(kind), s * 0.88, s * 0.88, s * 0.02), s * 0.06, s * 0.06)
