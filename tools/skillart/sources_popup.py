"""The material sources popup ("获取途径") that the skill screen and the card
workshop both open: one look wherever it opens. The popup "tipsMc" holds the
material's slot "itemMc", its star class "classMc", "nameTf", "lvTf",
"descTf" and the rows' place "contentMc" over a recessed list for up to three
rows; "mc_CardReqLinkItem" is one source row ("labelTf", "opentf", "btnMc")."""
import functools

import artkit as kit

text = functools.partial(kit.placed_text, raw=True)
shape = functools.partial(kit.placed_shape, raw=True)
ROW_GAP = 81   # the rows' step, as the popup's code lays them
ROWS = 3       # the most sources a material of the tables has


def popup(K, group, slot_children, star, x, y):
    """The popup at (x, y), its containers made by the movie's own `group`
    (name, children, x, y); slot_children make the material's slot, star is
    the star class placement."""
    well_h = ROW_GAP * ROWS - 9 + 16
    return group("tipsMc", x=x, y=y, children=[
        K.panel(None, 420, 400, title="获取途径", tone="dark"),
        shape([kit.rect(0, 0, 420, 400, "#000000", 0.0)], "DragSp"),
        K.close_button("CloseBtn", x=372, y=4),
        # The slot's parts lie directly in "itemMc" (the item label looks for
        # its icon place and quality frame there); the star class is the
        # popup's own child.
        group("itemMc", x=20, y=56, children=slot_children),
        star,
        text("nameTf", 200, 24, "", 18, "#FFE9A8", align="left", bold=True, x=104, y=60),
        text("lvTf", 200, 22, "", 15, "#C8B48A", align="left", x=104, y=88),
        text("descTf", 290, 40, "", 14, "#C8B48A", align="left", x=104, y=108),
        # The sources' list: a recessed well with a faint line for each place.
        shape([kit.rrect(12, 142, 396, well_h, 10, "#141C2A", line=kit.stroke("#3A5070", 1.5))] +
              [kit.rrect(20, 150 + i * ROW_GAP, 380, 72, 10, None, line=kit.stroke("#2A3850", 1, 0.8))
               for i in range(ROWS)]),
        group("contentMc", x=20, y=150, children=[])])


def link_row(K):
    return {"name": "mc_CardReqLinkItem", "kind": "sprite", "children": [
        shape([kit.rrect(0, 0, 380, 72, 10, "#3A2A1A", line=kit.stroke("#8A6A3A", 1.5))]),
        text("labelTf", 230, 24, "", 16, "#FFE9A8", align="left", x=14, y=24),
        text("opentf", 110, 24, "未开启", 16, "#A8A8B0", bold=True, x=258, y=24),
        K.button("btnMc", "前往", 100, 40, kit.GREEN, x=264, y=16, size=18)]}
