#!/usr/bin/env python3
"""The film magazine on the chair in the witch's bedroom (chapter two):

    python3 tools/art/puzzles/magazine.py   # assets/sprites/Magazine/, assets/templates/MagazineObj.json

A 1990s film pictorial, 《银幕画报》 of November 1998, left on the chair
since: its cover (560 x 780) shut, and four open pages (640 x 900) faded in
over it at design (0, 60). Page 0 is the contents and a film still, page 1
a piece on the touring projection teams of the river villages, page 2 the
small notices and a reader's letter from 冯招娣, eleven years old, and page 3 the month's calendar with one day ringed in red by hand:
十一月二十九, the peephole lock's code (docs/story.md section 14). Every
word on the pages is set in a real typeface. Deterministic.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import make_ui as ui  # noqa: E402
import paint as pt  # noqa: E402
from panelkit import button, close_button, image, node, write_template  # noqa: E402
from svgkit import Svg, brush, rounded_rect  # noqa: E402

ATLAS = MAG = "Magazine"
BOOK_POS = (0, 60)
PAGE = (640, 900)
COVER = (560, 780)
# The calendar on the last page: its month and the day ringed in red (the
# peephole's code is the two together), and the weekday the 1st falls on
# (0 = Sunday: November 1998 began on a Sunday).
CAL_MONTH = 11
CAL_DAY = 29
CAL_FIRST = 0
MAG_PAGES = 4
TITLE = "银幕画报"
ISSUE = "一九九八年 第十一期"
PRINT_INK = "#2b2620"


def glossy(s, seed):
    """Magazine paper: a cool pale ground gone yellow at the edges, a crease."""
    w, h = PAGE
    ui.paper(s, 0, 0, w, h, seed, base="#ddd6c4", fibre="#9a8f76", count=50, edge=0.35, r=6)
    s.path(f"M0,{h * 0.62} Q{w / 2},{h * 0.6} {w},{h * 0.64}", fill="none", stroke="#fff", stroke_width=2,
           stroke_opacity=0.35)
    s.path(f"M0,{h * 0.62 + 3} Q{w / 2},{h * 0.6 + 3} {w},{h * 0.64 + 3}", fill="none", stroke="#000",
           stroke_width=1.5, stroke_opacity=0.12)


def folio(s, n, section):
    w, h = PAGE
    s.rect(40, 40, 200, 30, fill=ui.VERM, fill_opacity=0.85)
    pt.text(s, 52, 63, section, 20, ui.BONE, pt.PRINT, anchor="start", weight="bold")
    pt.text(s, w - 40, 63, TITLE + " · " + ISSUE, 15, PRINT_INK, pt.PRINT, anchor="end", op=0.7)
    pt.text(s, w / 2, h - 26, str((3, 14, 22, 24)[n]), 16, PRINT_INK, pt.PRINT, op=0.7)


def column(s, x, y, rows, size=17, gap=1.55, op=0.85):
    pt.lines(s, x, y, rows, size, PRINT_INK, pt.PRINT, gap=gap, op=op)


def photo(s, x, y, w, h, top, bottom):
    s.rect(x, y, w, h, fill=s.lin(0, y, 0, y + h, [(0, top), (1, bottom)]))
    pt.grain(s, x, y, w, h, f"photo{x}{y}", 0.2, 1.6)
    s.rect(x, y, w, h, fill="none", stroke="#fff", stroke_width=3, stroke_opacity=0.5)


def mag_cover():
    w, h = COVER
    s = Svg(w, h, "cmc")
    s.path(rounded_rect(0, 0, w, h, 6), fill="#cfc6b0")
    photo(s, 24, 120, w - 48, h - 200, "#6b7480", "#2b2f36")
    # an actress in a headscarf, the cover photo gone to faded colour
    s.rect(w / 2 - 24, 440, 48, 70, fill="#9a8068")
    s.path(f"M110,{h - 80} Q{w / 2},{h - 560} {w - 110},{h - 80}Z", fill="#5a4a3e")
    s.ellipse(w / 2, 380, 70, 86, fill="#b89c80")
    s.path(f"M{w / 2 - 88},396 Q{w / 2 - 80},270 {w / 2},266 Q{w / 2 + 80},270 {w / 2 + 88},396 "
           f"Q{w / 2 + 60},330 {w / 2},324 Q{w / 2 - 60},330 {w / 2 - 88},396Z", fill=ui.VERM2, fill_opacity=0.85)
    s.path(f"M{w / 2 - 24},420 Q{w / 2},436 {w / 2 + 24},420", fill="none", stroke="#5a2a20", stroke_width=3)
    for dx in (-26, 26):
        s.ellipse(w / 2 + dx, 378, 7, 4, fill="#3a2a22")
    # the masthead and the cover lines, printed
    s.rect(0, 0, w, 104, fill=ui.VERM, rx=6)
    pt.text(s, 36, 76, TITLE, 60, ui.BONE, pt.PRINT, anchor="start", weight="bold", spacing=4)
    pt.text(s, w - 30, 50, "1998", 30, ui.BONE, pt.PRINT, anchor="end", weight="bold")
    pt.text(s, w - 30, 84, "第十一期", 22, ui.BONE, pt.PRINT, anchor="end")
    for i, line in enumerate(("新片抢先看", "乡村放映队的冬天", "读者来信")):
        pt.text(s, 44, 160 + i * 36, line, 24 - i * 2, ui.BONE, pt.PRINT, anchor="start", weight="bold",
                stroke="#15181d", stroke_width=3)
    pt.text(s, w - 44, h - 120, "定价 三元五角", 20, ui.BONE, pt.PRINT, anchor="end", stroke="#15181d", stroke_width=3)
    s.rect(0, h - 60, w, 60, fill="#cfc6b0")
    pt.text(s, w / 2, h - 24, "全国各地邮局均可订阅", 18, PRINT_INK, pt.PRINT, op=0.7)
    # wear: a folded corner and a ring stain
    s.path(f"M{w - 70},{h} L{w},{h - 70} L{w},{h}Z", fill="#8a7654", fill_opacity=0.8)
    s.path(f"M{w - 70},{h} L{w},{h - 70} L{w - 60},{h - 60}Z", fill="#e8e0cc")
    s.circle(150, 620, 60, fill="none", stroke="#6a4a2a", stroke_width=6, stroke_opacity=0.15)
    s.rect(0, 0, w, h, fill=s.rad(w / 2, h / 2, 520, [(0, "#000", 0), (0.75, "#000", 0.06), (1, "#3a2a16", 0.35)]))
    return s


def page_contents(s):
    w, _ = PAGE
    folio(s, 0, "本期目录")
    photo(s, 40, 96, w - 80, 300, "#7b8490", "#3b4553")
    for bx, bh in ((60, 180), (150, 240), (250, 160), (330, 260), (440, 200), (520, 150)):
        s.rect(bx, 396 - bh, 80, bh, fill=ui.INK3, fill_opacity=0.75)
        for wy in range(396 - bh + 20, 386, 34):
            s.rect(bx + 14, wy, 16, 14, fill=ui.GLOW, fill_opacity=0.35)
    pt.text(s, 48, 426, "剧照：《江城夜雨》拍摄现场", 16, PRINT_INK, pt.PRINT, anchor="start", op=0.75)
    rows = [("新片抢先看", "4"), ("影星访谈：她在雨里笑", "8"), ("乡村放映队的冬天", "14"), ("电影里的老戏", "18"),
            ("读者来信 · 启事", "22"), ("月历", "24")]
    for i, (title, pg) in enumerate(rows):
        y = 490 + i * 50
        pt.text(s, 60, y, title, 24, PRINT_INK, pt.PRINT, anchor="start")
        s.path(f"M{60 + len(title) * 25},{y - 6} H{w - 110}", stroke=PRINT_INK, stroke_width=1.5,
               stroke_dasharray="2 6", stroke_opacity=0.5)
        pt.text(s, w - 60, y, pg, 24, PRINT_INK, pt.PRINT, anchor="end")


def page_projection(s):
    w, _ = PAGE
    folio(s, 1, "乡村放映队的冬天")
    # a photo of a projectionist by his machine, a sheet screen on two poles
    photo(s, 40, 96, 300, 260, "#9a9080", "#4a4438")
    s.path("M60,330 L150,250 L160,330Z", fill="#2e3540")
    s.rect(100, 210, 70, 50, fill="#1b1c1f")
    s.circle(120, 200, 22, fill="#1b1c1f")
    s.circle(160, 200, 22, fill="#1b1c1f")
    s.rect(220, 130, 100, 110, fill="#e8e0cc", fill_opacity=0.8)
    s.path("M220,130 V330 M320,130 V330", stroke="#2e3540", stroke_width=4)
    pt.text(s, 190, 380, "放映员老周和他的机器", 15, PRINT_INK, pt.PRINT, op=0.75)
    column(s, 360, 116, ["腊月里，放映队的", "拖拉机一进村，", "孩子们就跟着跑。", "一块白布，两根竹竿，",
                         "就是一个电影院。", "看完了戏，雪也", "下得没了脚踝。"], 19)
    column(s, 40, 430, ["“我们一年走四十多个村子，”老周说，“有的村子，",
                        "一年就盼这一场。”他记得每一场来了多少人，谁家带",
                        "了孩子，谁家没带。问他为什么记这些，他笑了笑：",
                        "“人多人少，片子都一样放。可来过的人，你得记着。”",
                        "",
                        "放映队走的路，一年比一年远。有的村子通了电视，",
                        "就不再等他们；有的村子，后来就没有人了。老周说，",
                        "他最怕的是散场：灯一亮，白布上什么都没有，",
                        "可总有人坐着不走。"], 19, gap=1.7)


def page_notices(s):
    w, _ = PAGE
    folio(s, 2, "读者来信 · 启事")
    boxes = [
        (40, 96, 270, 250, "招聘", ["县电影公司招收", "放映员两名，", "男女不限，", "能吃苦者优先。"]),
        (330, 96, 270, 250, "遗失声明", ["本人不慎遗失", "户口簿一本，", "声明作废。", "——王德海"]),
        (40, 366, 270, 250, "征婚", ["男，三十二岁，", "务农，为人老实，", "愿觅一同乡女子", "共度余生。"]),
    ]
    for x, y, bw, bh, head, rows in boxes:
        s.rect(x, y, bw, bh, fill="none", stroke=ui.INK3, stroke_width=2, stroke_opacity=0.6)
        pt.text(s, x + bw / 2, y + 42, head, 28, PRINT_INK, pt.PRINT, weight="bold")
        column(s, x + 24, y + 90, rows, 19)
    # a reader's letter from the witch's daughter, her school photo beside it
    x, y, bw, bh = 330, 366, 270, 420
    s.rect(x, y, bw, bh, fill="none", stroke=ui.VERM, stroke_width=3, stroke_opacity=0.8)
    pt.text(s, x + bw / 2, y + 44, "读者来信", 30, ui.VERM2, pt.PRINT, weight="bold")
    s.rect(x + 20, y + 66, 90, 112, fill="#8a8478", fill_opacity=0.5)
    s.ellipse(x + 65, y + 112, 22, 28, fill="#6a6258")
    s.path(f"M{x + 30},{y + 178} Q{x + 65},{y + 128} {x + 100},{y + 178}Z", fill="#4a4438")
    column(s, x + 122, y + 96, ["冯家坳", "冯招娣", "（十一岁）"], 18, gap=1.45)
    column(s, x + 20, y + 214, ["编辑叔叔阿姨：", "放映队每年腊月", "来我们村，妈不让", "我去看。我想知道，",
                                "电影里的人后来", "都去哪儿了。"], 18, gap=1.5)
    s.rect(40, 636, 270, 150, fill="none", stroke=ui.INK3, stroke_width=2, stroke_opacity=0.6)
    column(s, 62, 690, ["本刊欢迎读者", "来信来稿。"], 19)


def page_calendar(s):
    """The last page: the month under a photo of a river, one day ringed."""
    w, h = PAGE
    folio(s, 3, "月历")
    photo(s, 40, 96, w - 80, 210, "#5b6470", "#1b2a2f")
    s.path("M40,240 Q300,210 600,250 V306 H40Z", fill=ui.WATER)
    s.path("M40,210 Q200,160 330,200 T600,180 V220 Q300,230 40,246Z", fill="#2b3a33")
    pt.text(s, 48, 400, "十一月", 64, PRINT_INK, pt.PRINT, anchor="start", weight="bold")
    pt.text(s, w - 48, 372, "1998", 30, PRINT_INK, pt.PRINT, anchor="end", op=0.8)
    pt.text(s, w - 48, 400, "戊寅年 十月", 18, PRINT_INK, pt.PRINT, anchor="end", op=0.7)
    cols, cw, ch = 7, (w - 80) / 7, 80
    top = 440
    for c, name in enumerate("日一二三四五六"):
        pt.text(s, 40 + c * cw + cw / 2, top + 4, name, 22, ui.VERM if c == 0 else PRINT_INK, pt.PRINT, weight="bold")
    s.path(f"M40,{top + 22} H{w - 40}", stroke=ui.INK3, stroke_width=2, stroke_opacity=0.6)
    for day in range(1, 31):
        r, c = divmod(CAL_FIRST + day - 1, cols)
        cx = 40 + c * cw + cw / 2
        y = top + 70 + r * ch
        pt.text(s, cx, y, str(day), 34, ui.VERM if c == 0 else PRINT_INK, pt.PRINT, op=0.9)
        if day == CAL_DAY:
            cy = y - 12
            ring = brush([(cx + 30, cy - 18), (cx + 8, cy - 32), (cx - 32, cy - 16), (cx - 36, cy + 14),
                          (cx - 6, cy + 32), (cx + 34, cy + 20), (cx + 38, cy - 8), (cx + 20, cy - 32)], 6,
                         (0.5, 1, 0.9, 0.8, 0.3))
            s.path(ring, fill=ui.VERM, fill_opacity=0.9)
    s.path(f"M40,{top + 44 + 5 * ch} H{w - 40}", stroke=ui.INK3, stroke_width=1, stroke_opacity=0.4)


def mag_page(n):
    w, h = PAGE
    s = Svg(w, h, "cmp%d" % n)
    glossy(s, "magpage%d" % n)
    (page_contents, page_projection, page_notices, page_calendar)[n](s)
    return s


def mag_turn():
    """The page-turn cover: a leaf lifting off the page, its underside in shadow."""
    w, h = PAGE
    s = Svg(w, h, "cmt")
    s.rect(0, 0, w, h, fill="#000", fill_opacity=0.35, rx=6)
    s.path(f"M{w},0 C{w * 0.6},30 {w * 0.3},20 {w * 0.1},60 L{w * 0.16},{h - 40} C{w * 0.36},{h - 70} "
           f"{w * 0.66},{h - 40} {w},{h}Z", fill=s.lin(w * 0.1, 0, w, 0, [(0, "#8f8672"), (0.5, "#cfc6b0"), (1, "#e6dfcc")]))
    s.path(f"M{w * 0.1},60 L{w * 0.16},{h - 40}", stroke="#5a5242", stroke_width=2, stroke_opacity=0.6)
    return s


def mag_template():
    return node("MagazineObj", size=(720, 1600),
                comps=[image(color="#000000D8"),
                       {"type": "MagazineGame", "pageSprite": [f"{MAG}/page{i}" for i in range(MAG_PAGES)],
                        "cutPageNum": -1}],
                children=[
                    node("CloseObj", pos=BOOK_POS, size=COVER, comps=[image(f"{MAG}/cover", raycast=False)]),
                    node("OpenObj", pos=BOOK_POS, size=PAGE, children=[
                        node("PageImage", size=PAGE, comps=[image(f"{MAG}/page0", color="#FFFFFF00", raycast=False)]),
                    ]),
                    node("ChangePage", pos=BOOK_POS, size=PAGE,
                         comps=[image(f"{MAG}/turn", color="#FFFFFF00", raycast=False)]),
                    node("PreBtn", active=False, pos=(-230, -540), size=(120, 120),
                         comps=[image("UI/page_prev"), button()]),
                    node("NextBtn", pos=(230, -540), size=(120, 120), comps=[image("UI/page_next"), button()]),
                    close_button(),
                ])


SPRITES = {"cover": mag_cover, "turn": mag_turn}
SPRITES.update({f"page{i}": (lambda i=i: mag_page(i)) for i in range(MAG_PAGES)})


def main():
    ui.write_atlas(MAG, SPRITES)
    write_template("MagazineObj", mag_template())
    print(f"wrote {len(SPRITES)} sprites under assets/sprites/{MAG} and its template")
    return 0


if __name__ == "__main__":
    sys.exit(main())
