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
        placement("shape", [rrect(0, 0, 420, 44, 10, kit.PARCHMENT, line=stroke("#9C7A48", 2))])])
    sym("writemail_ui", "sprite", children=[
        K.panel("DragSp", W, H, "写邮件"),
        field(None, 90, 30, "收件人", 20, kit.GOLD, x=28, y=78),
        placement("symbol", "writemail_field", x=110, y=70),
        field("nameTf", 400, 34, "", 20, kit.INK, x=120, y=76),
        K.small_button("friendBtn", "好友", 80, 40, x=452, y=72),
        placement("shape", [rrect(0, 0, 504, 220, 12, kit.PARCHMENT, line=stroke("#9C7A48", 2))], x=28, y=128),
        field("contentTf", 484, 204, "", 20, kit.INK, x=38, y=136, multiline=True, wordWrap=True),
        K.button("sendBtn", "发送", 140, 50, kit.ROLE["confirm"], x=(W - 140) / 2, y=360),
        K.close_button("CloseBtn", x=W - 54, y=8),
    ])
