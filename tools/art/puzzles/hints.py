#!/usr/bin/env python3
"""Chapter one's hint pages (560 x 700, shown in the window of
UI/hint_book): a page of the family's old notebook with the object the step
turns on painted as it stands on its map (the maps' own furniture drawing),
the item to bring in a red-ringed inset, and a short line in the story's
voice under it, in a hand large enough to read on a phone.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ART, "chapter1"))
sys.path.insert(0, os.path.join(ART, "..", "content"))

import items  # noqa: E402
import paint as pt  # noqa: E402
from svgkit import Svg, brush  # noqa: E402

ATLAS = "TipsImage"
W, H = 560, 700

# page: (object kind as the maps draw it, item to bring or None, caption lines)
PAGES = {
    300: ("flower", 214, ["三朵纸花，都还给河。", "拿着花，点一点竹竿。"]),
    10: ("gate", None, ["门没锁。", "沿着河边的路，回家。"]),
    20: ("block", 2, ["柴房的砧板上，", "放着爸的铁钳。"]),
    21: ("soup", None, ["厨房桌上那碗汤，还是温的。", "碗底好像有东西。"]),
    30: ("tank", 2, ["水缸被铁链锁着。", "绞断链子，把水管接通。"]),
    40: ("tap", 7, ["水龙头出水了。", "接一瓢清水带着。"]),
    41: ("door_locked", None, ["西屋的门，自己开了。"]),
    50: ("doorframe", None, ["门框上刻着她的身高。", "最后一道，写着腊月。"]),
    51: ("calendar", None, ["挂历撕到哪一天，", "就停在哪一天。"]),
    310: ("bed", None, ["床铺得太整齐了。", "枕头底下，压着什么？"]),
    60: ("bed", None, ["日记的锁有三个轮子：", "腊月是十二，初六是六。"]),
    61: ("handprint", 7, ["血手印盖住了字。", "用清水洗掉它。"]),
    62: ("bed", 10, ["最后一页夹着一张照片。"]),
    70: ("basin_smoke", 115, ["天井的火盆在冒烟。", "把冥币烧给她。"]),
    80: ("basin_ash", 100, ["纸钱烧完了。", "灰里有东西在发亮。"]),
    81: ("rathole", 111, ["洞太深，手够不着。", "厨房梁上挂着铁钩。"]),
    90: ("desk", 113, ["书桌上的旧报纸，", "剪下那张照片。"]),
    100: ("tablet", 113, ["遗像后的牌位蒙着黑布。", "把剪报照片放上去。"]),
    110: ("dollcase", 102, ["存钱罐的口糊着红纸。", "投进那枚压岁钱。"]),
    111: ("dollcase_open", 10, ["女儿娃娃是空的。", "把撕破的照片放进去。"]),
    120: ("photowall", 110, ["照片墙的第四格是空的。"]),
    130: ("stove", 121, ["灶台上有块湿抹布。"]),
    131: ("pighead", 121, ["猪头上落满了灰。", "擦一擦。"]),
    140: ("window_frost", 114, ["霜玻璃冰得像雪。", "用书桌上的镇纸石砸。"]),
    150: ("cabinet", 127, ["窗格上的七个字，", "就是密码箱的七个轮子。"]),
    160: ("cupboard", None, ["妈的碗：大的在下，", "小的在上。一次挪一只。"]),
    161: ("cupboard", 122, ["先把小碗挪开，", "给最大的那只腾出位置。"]),
    170: ("rathole", 111, ["用铁钩，", "把洞里的铜钱勾出来。"]),
    180: ("desk", 104, ["相框缠着黑胶带，", "用裁纸刀割开。"]),
    190: ("photowall", 125, ["第二格，是老大的位置。"]),
    200: ("heartlock", 122, ["后门的同心锁：", "红、黄、蓝，三把钥匙。"]),
    201: ("soup", 124, ["蓝心钥匙，", "在那碗汤的碗底。"]),
    210: ("window_panes", None, ["推动窗格，", "让每一格都填满。"]),
    220: ("lanelamp", None, ["后门开了。", "她的声音从放映厅传来。"]),
    230: ("projector", 116, ["放映机缺了镜头。", "碗柜里有一块镜片。"]),
    231: ("blackdoor", None, ["放映机一转，", "那扇黑色的小门就亮了。"]),
    240: ("posters", None, ["那晚几点开映？", "把堂屋的钟拨到那时候。"]),
    250: ("clock_hole", 128, ["钟背后的纸条，", "是保险箱的密码。"]),
    260: ("heartlock", None, ["一把钥匙转一下，", "两边的半颗心一起转。"]),
    261: ("heartlock", 123, ["转到每颗心，", "只剩一种颜色。"]),
    270: ("templephoto", 120, ["庙里的照片缺一角。", "保险箱里有那块碎角。"]),
    280: ("goddess", 17, ["红肚兜，", "还给娘娘。"]),
    290: ("snowgate", None, ["下雪了。", "回家，给她开门。"]),
}


def _prop(s, kind, cx, cy, w, h, seed):
    import make_chapter1  # the maps' own drawing of each object
    make_chapter1.prop(s, kind, cx, cy, w, h, seed)


def _flower_scene(s):
    """The pole in the shallows and the black water, for the prologue's page."""
    s.ellipse(260, 470, 230, 50, fill=pt.INK, fill_opacity=0.5, filter=pt.blur(s, 16))
    for k in range(6):
        y = 440 + (k % 3) * 22
        s.path(brush([(90 + k * 64, y), (150 + k * 64, y - 2)], 3, (0.4, 1, 0.3)), fill=pt.BONE, fill_opacity=0.35)
    s.path(brush([(226, 480), (232, 260), (240, 90)], 11, (1, 0.9, 0.7)), fill=pt.INK)
    s.path(brush([(240, 100), (262, 160), (246, 220), (258, 270)], 14, (0.5, 1, 0.6, 0.3)), fill=pt.BONE, stroke=pt.INK,
           stroke_width=1.5)
    for r in (30, 54):
        s.ellipse(228, 478, r * 1.6, r * 0.3, fill="none", stroke=pt.BONE, stroke_width=2, stroke_opacity=0.4)


def page(n):
    kind, item, caption = PAGES[n]
    s = Svg(W, H, f"k{n}")
    pt.paper(s, 0, 0, W, H, f"hint{n}", edge=0.5, stain=0.3)
    # the picture: the object as it stands on its map, on a loose wash of
    # ink with lamp light falling on it
    pt.wash(s, "M60,140 C120,60 400,50 470,120 C530,200 520,430 450,500 C360,560 130,560 70,480 C20,400 20,220 60,140Z",
            "#2a2c2e", 0.32, 10, 30, n % 50 + 1)
    pt.glow(s, 250, 260, 330, "#fff3d0", 0.35)
    if kind == "flower":
        _flower_scene(s)
    else:
        s.ellipse(240, 452, 150, 22, fill="#000", fill_opacity=0.35, filter=pt.blur(s, 8))
        _prop(s, kind, 240, 290, 270, 320, f"h{n}")
    pt.grain(s, 0, 0, W, H, f"hintgrain{n}", 0.06, 1.0, 0.3)
    if item is not None:
        s.circle(436, 420, 84, fill=pt.BONE, fill_opacity=0.85, filter=pt.blur(s, 3))
        inner = items.SPRITES[str(item)]()
        s.add(f'<g transform="translate(372 356)">{inner.inner()}</g>')
        s.circle(436, 420, 80, fill="none", stroke=pt.VERM, stroke_width=4, stroke_dasharray="16 7", filter=pt.rough(s, 2, 0.2, 4))
        s.path(brush([(360, 390), (320, 350), (290, 330)], 7, (0.4, 1, 0.5)), fill=pt.VERM, filter=pt.rough(s, 2, 0.2, 4))
    # the caption, written under the picture
    top = 600 if len(caption) > 1 else 630
    size = 36 if max(len(c) for c in caption) <= 11 else 32
    for i, row in enumerate(caption):
        pt.text(s, 262, top + i * size * 1.4, row, size, pt.INK, pt.HAND, ink=True)
    pt.seal(s, 514, 654, 38, "周", seed=f"hseal{n}")
    return s


SPRITES = {str(n): (lambda n=n: page(n)) for n in PAGES}
