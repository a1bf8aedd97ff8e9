"""Each chapter-one map's finish (paint.Look): how far its darks lift, its
one warm accent, the light that falls on what can be touched, its fog, its
key lights and shafts. Screen coordinates, 720 x 1600."""

from make_ui import AMBER
from mapfinish import CANDLE, EMBER, MOON, PAPER_LIGHT, VERMILION, Look

LOOKS = {
    # 柴房: one oil lamp on the post at the left, moonlight through the
    # plank gaps onto the woodpile; straw, the block and the hole.
    1006: Look(lift=0.62, accent=CANDLE, seed=6, object_light="#b8a888", pool=0.85, ambient="#353d4a",
               fog=[(1000, 260, 0.08)],
               falls=[(140, 520, 330, 380, CANDLE, 0.85), (300, 1050, 380, 260, CANDLE, 0.45)],
               shafts=[((470, 250), (560, 250), (720, 900), (520, 900), MOON, 0.35)],
               lights=[(130, 470, 200, CANDLE, 0.3, 1.2)]),
    # 厨房: the stove's embers are the room's one warmth; the moon comes
    # through the torn paper window onto the table and the soup.
    1005: Look(lift=0.62, accent=EMBER, seed=5, object_light="#b8b09c", pool=0.8, ambient="#333b48",
               fog=[(1080, 240, 0.07)],
               falls=[(570, 960, 260, 200, EMBER, 0.8), (330, 950, 240, 170, PAPER_LIGHT, 0.55)],
               shafts=[((250, 400), (390, 400), (470, 1000), (190, 1000), MOON, 0.3)],
               lights=[(570, 1000, 130, EMBER, 0.28, 0.5)]),
    # 书房: the desk lamp is the warm light; the lattice window's moon
    # falls on the photo wall.
    1007: Look(lift=0.62, accent=CANDLE, seed=7, object_light="#b8b09c", pool=0.8, ambient="#333a46",
               fog=[(1100, 220, 0.06)],
               falls=[(470, 760, 300, 240, CANDLE, 0.85), (360, 420, 260, 200, MOON, 0.45)],
               shafts=[((290, 270), (430, 270), (520, 700), (210, 700), MOON, 0.28)],
               lights=[(490, 700, 140, CANDLE, 0.3, 0.9)]),
    # 小满的房间: cold moon through the frosted window onto the bed; the
    # red of her paper-cut and her things is the accent.
    1008: Look(lift=0.6, accent=VERMILION, seed=8, object_light="#b4b8bc", pool=0.8, ambient="#323a48",
               fog=[(1150, 260, 0.08)],
               falls=[(400, 560, 240, 240, MOON, 0.7), (480, 1040, 300, 200, MOON, 0.55)],
               shafts=[((310, 450), (490, 450), (650, 1150), (300, 1150), MOON, 0.3)],
               lights=[]),
    # 后巷: one lane lamp, its pool on the wet flagstones; the moon over
    # the alley mouths.
    1009: Look(lift=0.6, accent=CANDLE, seed=9, object_light="#b4b0a4", pool=0.8, ambient="#404a58",
               fog=[(900, 260, 0.09), (1250, 220, 0.07)],
               falls=[(560, 800, 260, 360, CANDLE, 0.8), (420, 1120, 320, 160, CANDLE, 0.4), (360, 420, 300, 260, MOON, 0.5)],
               lights=[(590, 600, 120, CANDLE, 0.35, 1.0)]),
    # 老放映厅: the projector's cold beam across the dark to the screen; a
    # warm glow in the booth.
    1010: Look(lift=0.6, accent=CANDLE, seed=10, object_light="#b4b2a8", pool=0.8, ambient="#3a424e",
               fog=[(900, 300, 0.08)],
               falls=[(360, 720, 260, 160, MOON, 0.7), (540, 470, 160, 140, CANDLE, 0.6), (420, 1080, 320, 180, MOON, 0.4)],
               shafts=[((548, 462), (556, 500), (180, 830), (180, 610), MOON, 0.3)],
               lights=[(540, 470, 90, CANDLE, 0.3, 1.0)]),
}

# Rooms whose dark is lighter or darker than the house's usual.
AMBIENT = {1001: "#465060", 1003: "#424a56"}


def look(index, room_light):
    """The map's Look; a map without one of its own is lit where its room
    light (make_chapter1.ROOM_LIGHT) falls."""
    if index in LOOKS:
        return LOOKS[index]
    falls = [(x, y, r * 1.35, r * squash * 1.35, col, min(0.9, op * 6)) for x, y, r, col, op, squash in room_light]
    return Look(lift=0.64, seed=index % 97, object_light="#b8b2a0", pool=0.8, ambient=AMBIENT.get(index, "#3c4450"),
                falls=falls, fog=[(1050, 240, 0.07)])
