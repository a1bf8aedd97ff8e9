"""English for the writing drawn into pictures, for an art pass that paints
English variants: nothing reads it at run time.

HINT_CAPTIONS holds each hint page's caption, a line per brushed line of the
Chinese page (tools/art/puzzles/hints.py and tools/art/chapter2/make_chapter2.py
`PAGES`); PHONE each of the father's messages as the phone shows them
(tools/art/puzzles/phone.py `MESSAGES`, make_chapter2.py `PHONE`): sender
and lines. PUZZLE_WRITING is the writing a puzzle is solved from, by the
art script that draws it; docs/english.md says which puzzles need it first.
"""

HINT_CAPTIONS = {
    # prologue and chapter one
    300: ["Three paper flowers, all for the river.", "Hold one, tap the bamboo pole."],
    10: ["The door isn't locked.", "Follow the river path home."],
    20: ["On the woodshed's chopping block:", "Dad's pliers."],
    21: ["The kitchen soup is still warm.", "Something lies at the bottom."],
    30: ["The vat is chained shut.", "Cut the chain, join the pipes."],
    40: ["The tap runs now.", "Take a ladle of clean water."],
    41: ["The west room door opened by itself."],
    50: ["Her height is cut into the door frame.", "The last mark says Twelfth Month."],
    51: ["The calendar was torn to a day,", "and it stops on that day."],
    310: ["The bed is made far too neatly.", "What lies under the pillow?"],
    60: ["The diary lock has three wheels:", "Twelfth Month is 12, the sixth is 6."],
    61: ["A bloody handprint hides the words.", "Wash it off with clean water."],
    62: ["A photo is tucked in the last page."],
    70: ["The courtyard fire basin is smoking.", "Burn the hell money for her."],
    80: ["The paper money has burned away.", "Something glints in the ash."],
    81: ["The hole's too deep for a hand.", "An iron hook hangs in the kitchen."],
    90: ["The old newspaper on the desk:", "cut out its photo."],
    100: ["The tablet behind the portrait wears black.", "Lay the newspaper photo on it."],
    110: ["Red paper seals the piggy bank.", "Drop in the New Year coin."],
    111: ["The daughter doll is empty.", "Put the torn photo inside."],
    120: ["The fourth frame on the photo wall is empty."],
    130: ["A damp rag lies on the stove."],
    131: ["Dust covers the pig's head.", "Wipe it clean."],
    140: ["The frosted glass is cold as snow.", "Break it with the desk's paperweight."],
    150: ["The seven characters on the panes", "are the box's seven wheels."],
    160: ["Mom's bowls: big at the bottom,", "small on top. One bowl at a time."],
    161: ["Move the small bowls off first,", "to make room for the biggest."],
    170: ["With the iron hook,", "fish the coin out of the hole."],
    180: ["Black tape binds the frames.", "Cut it with the paper knife."],
    190: ["The second frame is the eldest's place."],
    200: ["Mom's heart lock on the back door:", "red, yellow, blue. Three keys."],
    201: ["The blue heart key", "is at the bottom of the soup bowl."],
    210: ["Slide the panes", "until every frame is filled."],
    220: ["The back door is open.", "Her voice comes from the screening hall."],
    230: ["The projector has lost its lens.", "There's a lens in the dish cupboard."],
    231: ["Once the projector turns,", "the small black door lights up."],
    240: ["What time did the show begin that night?", "Set the hall clock to it."],
    250: ["The slip behind the clock", "is the safe's combination."],
    260: ["Each key turns once,", "and both its half-hearts turn with it."],
    261: ["Turn until every heart", "is one color only."],
    270: ["The temple photo lacks a corner.", "The safe holds that piece."],
    280: ["The red belly band:", "give it back to the Goddess."],
    290: ["It's snowing.", "Go home. Open the door for her."],

    # chapter two
    360: ["The phone lit up.", "See who sent it."],
    370: ["The blessing is cut in four rings.", "Turn all four upright."],
    400: ["Granny wants three things:", "chicken blood, incense ash, well water."],
    401: ["The shards in the side hall:", "piece the vase back together."],
    402: ["Peck as the board says.", "Catch the blood in the empty bowl."],
    403: ["Put the vase back in the gap.", "Set them as the card shows."],
    410: ["Inside the fuse room door", "hangs a wiring chart."],
    411: ["The actor's key", "opens the trunk on the stage."],
    412: ["The piece from the television", "goes back on the board."],
    420: ["Light the soul lamp", "from the altar's ever-burning lamp."],
    430: ["Light the red candle in the brazier."],
    431: ["The last lantern is unlit.", "The wall gives the lamps' order."],
    440: ["Carry the lit soul lamp", "into the graveyard."],
    441: ["The magazine's last page", "has a date circled."],
    442: ["Deep in the graveyard, a stone slab", "holds a trigram plate."],
    443: ["The altar's carving: push as it lies,", "one against, push; three against, push."],
    450: ["The stand in the scroll room is empty."],
    451: ["Flowers in the bottle,", "and the painted flowers open."],
    452: ["Zhaodi's birth year:", "1987."],
    453: ["Hairpin, birth paper, jade:", "on the dish before the altar."],
    460: ["The mirror has cracked.", "The television will play again."],
    461: ["The television left a map.", "Take it to the machine room's table."],
    470: ["The eight keys go in the order", "of the scroll room's eight pictures."],
    480: ["Find three places with the magnifying glass."],
    481: ["Ferry four paces, graves three,", "well one."],
    490: ["The map's three circles meet", "on the mountain. Back to the altar."],
    510: ["Drag one ring and another turns too.", "All four upright, and the door opens."],
    520: ["Six, two, five, four,", "counting from the left."],
    521: ["There's blood under the fallen head.", "Catch it in the empty bowl."],
    530: ["Drag the shards onto the vase", "before the incense burns down."],
    540: ["Each vase's place and painting", "as the card shows."],
    541: ["Her three things go on the dish."],
    550: ["Wire it as the chart inside the door shows."],
    560: ["The generals change places,", "each to its own corner."],
    570: ["Death, Burial, Birth, Sickness, Age,", "left to right."],
    580: ["When the bell rings,", "don't go that way."],
    590: ["Push once; turn one against, push;", "then three against, and push."],
    600: ["Press them one by one", "in the order of the small pictures."],
    610: ["Hold the glass over a place", "and slowly it shows."],
    611: ["The circles' sizes:", "four, three, one."],
}

PHONE = {
    1002: ("Dad", ["The door's unlocked.", "Dinner's on the table.", "—Dad"]),
    1003: ("Dad", ["Your sister's face", "is in Dad's drawer."]),
    1004: ("Dad", ["It's snowing.", "Your sister says she's cold.", "Come home. Open the door for her."]),
    1005: ("Dad", ["Feng Hollow.", "Her things are all still here."]),
    1006: ("Dad", ["Someone in the courtyard", "is counting your years."]),
    1007: ("Dad", ["The ruined temple on the mountain.", "Don't look back."]),
}

# Writing a puzzle is read from: (the art script, what it draws) -> the English.
PUZZLE_WRITING = {
    ("puzzles/window.py", "the panes 二〇一〇一二六"): "2 0 1 0 1 2 6",
    ("puzzles/desk.py", "the drawer note 腊月初六 戌时 八点半开映"): "Twelfth Month, 6th. Dog hour. Show at 8:30.",
    ("puzzles/clock.py", "the slip 右三十 左十五 右四十五"): "Right 30  Left 15  Right 45",
    ("puzzles/chicken.py", "the feeding board"): "The first pecks six / The second pecks two / "
                                                  "The third pecks five / The last pecks four",
    ("puzzles/lantern.py", "the lanterns 生 老 病 死 葬"): "Birth / Age / Sickness / Death / Burial",
    ("puzzles/lantern.py", "the end wall"): "The Feng lamps: / Death first, Burial after, / "
                                            "then Birth, then Sickness, then Age.",
    ("puzzles/trigrams.py", "the buttons 逆 and 顺"): "Against / With",
    ("puzzles/trigrams.py", "the carving"): "Push as it lies. / One turn against, push. / Three against, push again.",
    ("puzzles/distribox.py", "the terminals 金 木 水 火 土 and 中 南 北 西 东"):
        "Metal, Wood, Water, Fire, Earth / Center, South, North, West, East",
    ("puzzles/distribox.py", "the wiring card 火南 木东 水北 金西 土中"):
        "Fire south  Wood east  Water north  Metal west  Earth center",
    ("puzzles/exhaustion.py", "the keys and the eight pictures 一 to 八"): "1 to 8",
    ("puzzles/magazine.py", "the circled date 十一月二十九"): "November 29",
    ("puzzles/mapdraw.py", "the compasses' scale 半 一 二 三 四 步"): "½ 1 2 3 4 paces",
    ("puzzles/mapdraw.py", "the places 渡口 坟 井"): "Ferry / Graves / Well",
    ("puzzles/mapdraw.py", "the ledger"): "Ferry, four paces. Graves, three. Well, one. / "
                                          "Where the three circles cross: the temple.",
    ("puzzles/maze.py", "the grave plan 冯家坟地 入 出 and its verse"):
        "The Feng Graves / In / Out / When the bell rings, go no further. When the lamp dies, do not look back.",
    ("puzzles/chess.py", "the frame 将帅易位 各归其位"): "The generals change places / Each to its own corner",
    ("puzzles/search.py", "the slip 娘藏在毯子花里的五样"): "Five things Mother hid in the carpet: "
                                                          "copper coin, scissors, paper figure, "
                                                          "longevity lock, red candle",
    ("puzzles/vases.py", "the card 瓶序 and the paintings 梅 兰 竹 菊"): "Vase Order / Plum, Orchid, Bamboo, Chrysanthemum",
}
