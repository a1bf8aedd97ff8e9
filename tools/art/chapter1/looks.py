"""Each chapter-one map's finish (paint.Look): how far its darks lift, its
one warm accent, the light that falls on what can be touched, its fog and
its key lights. Screen coordinates, 720 x 1600."""

from mapfinish import CANDLE, EMBER, MOON, PAPER_LIGHT, VERMILION, Look

LOOKS = {
    # 柴房: one oil lamp on the post at the left, moonlight through the
    # plank gaps; straw, the block and the hole in the mud wall.
    1006: Look(lift=0.62, accent=CANDLE, seed=6, object_light="#b8a888", pool=0.85, ambient="#3c4450",
               fog=[(1000, 260, 0.08)],
               falls=[(140, 520, 330, 380, CANDLE, 0.85), (300, 1050, 380, 260, CANDLE, 0.45),
                      (600, 300, 160, 500, MOON, 0.25)],
               lights=[(130, 470, 200, CANDLE, 0.3, 1.2)]),
}


# Rooms whose dark is lighter or darker than the house's usual.
AMBIENT = {1001: "#465060", 1009: "#4a5462", 1010: "#424a56", 1003: "#424a56"}


def look(index, room_light):
    """The map's Look; a map without one of its own is lit where its room
    light (make_chapter1.ROOM_LIGHT) falls."""
    if index in LOOKS:
        return LOOKS[index]
    falls = [(x, y, r * 1.35, r * squash * 1.35, col, min(0.9, op * 6)) for x, y, r, col, op, squash in room_light]
    return Look(lift=0.64, seed=index % 97, object_light="#b8b2a0", pool=0.8, ambient=AMBIENT.get(index, "#3c4450"), falls=falls,
                fog=[(1050, 240, 0.07)])
