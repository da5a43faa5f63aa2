# Pieces the chat, mail and friends art share: the mail writer ("writemail_ui"),
# which every screen that offers mail builds for itself, and small helpers.
import artkit as kit
from artkit import placement, text, rrect, stroke


def field(name, w, h, t="", size=18, color="#FCE1E1", x=0, y=0, **kw):
    return placement("text", text(w, h, t, size, color, align="left", **kw), name, x, y)


def writemail_symbols(K, sym):
    """Adds "writemail_ui" (and its parts) through sym(name, kind, **kw)."""
    W, H = 560, 420
    sym("writemail_field", "sprite", children=[
        placement("shape", [rrect(0, 0, 330, 44, 10, kit.PARCHMENT, line=stroke("#9C7A48", 2))])])
    sym("writemail_ui", "sprite", children=[
        K.panel("DragSp", W, H, "写邮件"),
        field(None, 90, 30, "收件人", 20, kit.GOLD, x=28, y=78),
        placement("symbol", "writemail_field", x=110, y=70),
        field("nameTf", 310, 34, "", 20, kit.INK, x=120, y=76),
        K.small_button("friendBtn", "好友", 80, 40, x=452, y=72),
        placement("shape", [rrect(0, 0, 504, 220, 12, kit.PARCHMENT, line=stroke("#9C7A48", 2))], x=28, y=128),
        field("contentTf", 484, 204, "", 20, kit.INK, x=38, y=136, multiline=True, wordWrap=True),
        K.button("sendBtn", "发送", 140, 50, kit.ROLE["confirm"], x=(W - 140) / 2, y=360),
        K.close_button("CloseBtn", x=W - 54, y=8),
    ])


def friend_tips_symbols(K, sym):
    """Adds the popup of another player's team ("Hire_FriendTips") and what it
    uses (the bag's art generator draws it, tools/bagart/make_bag_art.py) through
    sym(name, kind, **kw); the kit pieces it uses join K's."""
    import os
    import sys
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bagart"))
    import make_bag_art

    def uses(node, out):
        if isinstance(node, dict):
            if isinstance(node.get("symbol"), str):
                out.append(node["symbol"])
            for v in node.values():
                uses(v, out)
        elif isinstance(node, list):
            for v in node:
                uses(v, out)
        return out

    popup = make_bag_art.friend_tips_symbols()
    for s in popup:
        sym(**s)
    kit_symbols = make_bag_art.K.symbols
    todo = uses(popup, [])
    while todo:
        name = todo.pop()
        if name in K.symbols or name not in kit_symbols:
            continue
        K.symbols[name] = kit_symbols[name]
        todo += uses(kit_symbols[name], [])
