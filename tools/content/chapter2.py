"""Chapter two (冯家坳, the witch's house) as data.

Written in the order of docs/story.md section 6.3; `build(c)` adds every
record of the chapter to a `model.Content`. Positions are map-local design
pixels, as in chapter1.py.

ICONS names the drawing of every event object that shows an icon (kind,
width, height); tools/art/chapter2 draws them from this table.

Switch bookkeeping (docs/story.md section 9): the switches of the chapter
fall into three kinds, chosen so that a finished chapter holds what the
chapter-three start state holds.
- Day objects (the gate and the day court) show on switches the blessing
  finale turns off: 460, 469, 493, 500, 519, 544, 615 (and 542, 649, which
  the altar turns on again at the ending).
- Night objects show on switches the finale turns on and nothing turns off
  (552 and the like); the ten paper figures each stand on one of the finale's
  switches that must end off, and clear it when tapped.
- A thing that is taken or used shows on a switch that ends off in the
  chapter-three start (458, 468, 474, 476, 482, 499, 502, 504) and clears it;
  what stays behind shows on one that ends on.
- Messages: 1050-1052 hold "the phone is to be closed" for one search.
"""

from model import EQ, GE, LE, SET

try:  # the grave maze's cells (the maze panel's own script)
    import maze_data
except ImportError:
    maze_data = None

# In assets/data: every panel, picture and maze cell it needs is there.
SHIP = True

ICONS = {}

# On in the chapter-three start state and never written by chapter two (see
# the altar's event); the play of chapter two's night checks the whole state
# against that start when it goes on to map 3000.
START3_ONLY = (
    461, 464, 473, 477, 481, *range(486, 493), 496, 497, 498, 503, 505, 512, 513, 522, 523, *range(528, 535), 547,
    555, 579, 580, 590, 591, 592, 594, 595, 596, 597, 604, 606, 608, 610, 611, 614, 617, 619, 620, 621,
    *range(628, 632), 633, *range(637, 643), 644, 648, 664, 666, 667, 671, 673, 684, 689, 692, 693, 694,
    *range(696, 700), 704, 705, 706, 709, 712, 713, *range(715, 719), 720, *range(728, 735), 736,
    *range(1000, 1007), 1008, *range(1010, 1018), *range(1020, 1030), 1032, 1033, 1036, 1037,
    *range(1042, 1046), 1048, 1049,
)

ZY, APO, WITCH, GIRL, DOLL_F, DOLL_W = "周远", "阿婆", "冯仙姑", "冯招娣", "德海", "冯仙姑"
VOICE = "童声"

UP, DOWN, LEFT, RIGHT = 0, 180, 90, -90

# The phone closes after each message (the picture -1), one event each.
PHONE_CLOSE = (700, 701, 702)

# The finale's leftovers (docs/story.md section 9): paper figures that clear
# their own switch when tapped; the altar clears any still standing.
FIGURES = {2032: (508, 554), 2025: (605,), 2026: (607,), 2027: (625,), 2028: (626,), 2029: (635,),
           2030: (680,), 2031: (683,), 2034: (685,)}
FIGURE_POS = [(-250, -250), (250, -250)]


def me(c, index, pos, icon, **kw):
    if icon is not None:
        ICONS[index] = icon
    return c.map_event(index, pos, **kw)


def arrow(c, index, pos, to, rot=0, sw=(), var=None, eye=False, tips=None):
    return c.map_event(index, pos, arrow=True, rot=rot, sw=sw, var=var, to=to, eye=eye, tips=tips)


def scenery(c, index, pos, icon, group, sw=(), var=None):
    return me(c, index, pos, icon, text=group, sw=sw, var=var)


def figures(c, g, map_index, first_event):
    """The paper figures of one night map; returns their event numbers."""
    out = []
    for n, (sw, pos) in enumerate(zip(FIGURES[map_index], FIGURE_POS)):
        ev = first_event + n
        me(c, ev, pos, ("paperman", 110, 260), text=FIGURE_LINE, sw=[sw], set_sw={sw: False})
        out.append(ev)
    return out


FIGURE_LINE = 2900  # the figures' shared line (renumbered with the rest)


def build(c):
    g = c.group

    # === the code's own groups (docs/story.md 12.3) ======================
    g(1087, ["盖子拧死了。"])
    g(1088, ["火花一闪，线全跳开了。"])
    g(1089, ["灯亮了。整个院子都亮了。"])
    g(1091, ["门后有锣鼓声。"])
    g(1092, ["打不开。"])
    g(1093, [("戏子", "看好了，一张脸换一张脸。", 0)])
    g(1094, [("戏子", "错了。从头来。", 0)])
    g(1095, [("戏子", "戏唱完了。拿去吧。", 0)])
    g(1101, ["门关得死死的。"])
    g(1104, ["碎片又散了。"])
    g(1107, [(APO, "灯别灭。"), (APO, "铃响了，就别往那边走。")])
    g(1109, ["信箱里塞满了没寄出去的信。", "收信人都是同一个名字：冯招娣。"])
    g(1110, ["这盘棋已经下完了。"])
    g(1111, ["少了一枚棋子。"])
    g(1115, ["门开了。", "门后坐着一个老太太，脸朝着墙。"], "空灵声")
    g(1116, [(APO, "鸡血、香灰、井水。一样都不能少。")])
    g(1117, [(APO, "还差一碗鸡血。")])
    g(1118, [(APO, "还差一捧香灰。")])
    g(1119, [(APO, "还差一瓶井水。")])
    g(1120, [(APO, "还差鸡血和香灰。")])
    g(1121, [(APO, "还差鸡血和井水。")])
    g(1122, [(APO, "还差香灰和井水。")])
    g(1123, [(APO, "齐了。")])
    g(1124, ["天一下子黑了。", "院子里的灯笼，一盏一盏自己亮了。"])
    g(1125, [(APO, "这些孩子，都是她收的。"), (APO, "一个一个，都还没走。")])
    g(1126, [(APO, "去吧。她的东西，在屋里。"), (APO, "别让灯灭了。")])
    g(1130, ["这里缺一只花瓶。"])
    g(1133, ["不对。"])
    g(1135, ["猫眼外面一片黑。"])
    g(1136, ["外面什么都没有了。", "门外的地上，放着一只白瓷瓶。"])
    g(1144, ["没通电。"])
    g(1145, [(DOLL_F, "求仙姑救我儿子。", 0)])
    g(1146, [(DOLL_W, "救一个，就得拿一个。", 0)])
    g(1147, [(DOLL_F, "……拿吧。", 0)])
    g(1148, [(DOLL_F, "雪下了一夜。", 0)])
    g(1149, [(DOLL_W, "年岁收下了。", 0)])
    g(1150, [(DOLL_F, "我对不起她。", 0)])
    g(1151, [(DOLL_W, "晚了。", 0)])
    g(1152, ["最后一盏灯没点。"])
    g(1154, ["五盏灯都亮了。"])
    g(1155, ["按错了，全弹回来了。"])
    g(1156, ["中间缺一块八卦盘。"])
    g(1157, ["架子上空着。"])
    g(1162, ["瓶子的顺序，照卡片上摆。"])
    # the hanging scrolls' tags (the panel's template names these numbers)
    g(1158, ["一枝梅。落款：丁卯年春。"])
    g(1159, ["红梅。落款：招娣周岁。"])
    g(1160, ["寒梅。落款：招娣七岁。"])
    g(1161, ["落梅。落款：招娣十二岁。"])
    g(1163, ["春山。山路上有个小小的背影。"])
    g(1164, ["夏雨。雨里的人打着一把红伞。"])
    g(1165, ["秋径。路边丢着一只红棉鞋。"])
    g(1166, ["冬雪。雪里有一扇红门。"])
    g(1170, ["最后那只鸡的头掉了下来。"])
    g(1178, ["看不清。"])
    g(1179, ["碟子里该放她的东西。"])
    g(1180, ["卡片：发簪、生辰、玉。"])
    g(1181, ["圈不对。"])
    g(1182, ["一张旧地图。"])
    g(1183, ["还没找到地方。"])
    g(1184, ["电视炸开的地方留下一张地图。"])
    g(1185, ["镜子裂了。裂缝里有张脸。"], "镜子碎裂")
    g(1186, ["三个圈交在山顶。"])
    g(1187, ["雷劈开了祭坛。", "冯仙姑倒在香灰里，手里还攥着一只红棉袄的袖子。", "可小满的年岁不在这儿。",
             "地图上的三个圈，交在山上的破庙。"])
    g(1188, [(GIRL, "我叫冯招娣，一九八七年生。", 0)])
    g(1189, [(GIRL, "妈说我的命不好，要替人还。", 0)])
    g(1190, [(GIRL, "今天又有人来找妈，是个男人，抱着一个男孩。", 0)])
    g(1191, [(GIRL, "妈把我的年岁卖了。先卖的是我。", 0)])
    g(1192, [(GIRL, "我快十六了。妈说，十六岁一过，就没有了。", 0)])
    g(1193, ["后面的纸，是空的。"])
    g(1204, ["盘子卡进去了。"])
    g(1205, ["已经摆好了。"])
    g(1206, ["锁里咔的一声。"])
    g(1207, ["棋子放上去了。"])
    g(FIGURE_LINE, ["纸人转过脸来，倒了。", "背后写着一个生辰。不是我的。"])

    # === map 2020 对岸渡口 ================================================
    g(2001, ["船自己靠了岸。", "对岸的雾里有灯。", (ZY, "冯家坳……姐说，她的年岁在这儿。")])
    g(2002, ["「冯家坳。她的东西都还在。」", (ZY, "……她的东西。"), (ZY, "姐的东西，为什么在冯家？", 2)])
    g(2003, ["船舱里积着雪水。", (ZY, "来的时候，船上只有我一个。")])
    g(2004, ["石碑上刻着：冯家坳。", "碑脚压着一圈红线。"])
    g(2005, ["灯笼上写着一个「冯」字。", "纸是新糊的。"])
    g(2006, ["拴船的木桩上，红线绕了九圈。"])
    # Runs once from both ways in: the chapter-two start and the end of
    # chapter one hold 450 and 413 alike; 411 on, 413 off is what the
    # chapter-three start holds (docs/story.md section 9).
    arrive = {411: True, 413: False, 451: True, 452: True, 455: True, 456: True,
              # the gate and the day court
              460: True, 457: True, 459: True, 544: True, 469: True, 493: True, 500: True, 519: True,
              615: True, 542: True, 649: True, 458: True, 466: True, 470: True, 471: True}
    # A hint page is given free once its step is done: the message's (36) when
    # it is read, the door's (37) when it opens, 阿婆's list (40) when the
    # player goes into the court to fetch her things.
    c.auto_event(400, 2001, sw=[450, 413], set_sw=arrive, bgm="1")
    # After the arrival (411), so the bank is seen before the phone rings.
    c.phone_event(1005, 1005, sw=[701, 411], var={5: (38, EQ)}, set_sw={1050: True}, set_var={5: (39, SET)})
    c.auto_event(700, 2002, sw=[1050], set_sw={1050: False}, tips=(36, 0))
    scenery(c, 2001, (-150, -330), ("boat", 300, 150), 2003, sw=[451])
    scenery(c, 2002, (-250, 60), ("stone", 130, 220), 2004, sw=[452])
    scenery(c, 2003, (210, 80), ("lantern_pole", 120, 320), 2005, sw=[455])
    scenery(c, 2004, (120, -220), ("post", 80, 160), 2006, sw=[456])
    arrow(c, 2005, (0, 300), 2021, UP, var={5: (39, GE)})
    c.map(2020, autos=[400, *PHONE_CLOSE], events=[2001, 2002, 2003, 2004, 2005], light=2020,
          twinkle=(2, 0.1, 3, 0.6, 2, 0.6, 1))

    # === map 2021 冯家大门 ================================================
    g(2007, [(APO, "又来一个讨年岁的。"), (APO, "我儿媳妇收的东西，我不管。"), (APO, "你要进这个门，先孝敬我。"),
             (APO, "一碗鸡血，一捧香灰，一瓶井水。"), "她递过来一只空碗。"])
    g(2008, ["石狮子的头被人敲掉了。", "断口上涂着朱砂。"])
    g(2009, ["门柱上贴着黄纸条。", "纸条上写的不是字，是一个个生辰。"])
    me(c, 2006, (0, 20), ("fudoor", 360, 460), text=0, sw=[460], panel=26)
    scenery(c, 2007, (-270, -200), ("lion", 150, 200), 2008, sw=[457])
    scenery(c, 2008, (270, 60), ("strips", 120, 300), 2009, sw=[459])
    arrow(c, 2009, (0, -560), 2020, DOWN)
    arrow(c, 2010, (0, -320), 2022, UP, sw=[544, 538], var={5: (40, GE)}, tips=(40, 0))
    c.auto_event(401, 2007, sw=[538], var={5: (39, EQ)}, get={224: 1}, set_var={5: (40, SET)}, tips=(37, 0))
    c.map(2021, autos=[401, *PHONE_CLOSE], events=[2006, 2007, 2008, 2009, 2010], light=2021)

    # === map 2022 前院 (day) ==============================================
    g(2010, ["架子上蹲着四只木头鸡。", "一碰，它就低头啄一下。"])
    g(2011, ["架子边挂着一块喂鸡的木牌：", "「头一只啄六口，第二只啄两口，第三只啄五口，末一只啄四口。」"])
    g(2012, ["井盖上压着石头。", "井绳是湿的，像刚有人打过水。"])
    g(2013, ["晾衣绳上挂着几件小孩的衣裳。", "都褪成了白的，不知道挂了多少年。"])
    me(c, 2011, (-180, 120), ("chickens", 300, 170), text=0, sw=[469], panel=28)
    scenery(c, 2012, (-200, 340), ("feedboard", 220, 170), 2011, sw=[493])
    scenery(c, 2013, (160, -230), ("well", 200, 140), 2012, sw=[500])
    scenery(c, 2014, (170, 380), ("washing", 300, 160), 2013, sw=[519])
    arrow(c, 2015, (0, -560), 2021, DOWN, sw=[615])
    arrow(c, 2016, (-290, -120), 2023, LEFT, sw=[615])
    arrow(c, 2017, (290, -60), 2024, RIGHT, sw=[615])
    c.map(2022, autos=[*PHONE_CLOSE], events=[2011, 2012, 2013, 2014, 2015, 2016, 2017], light=2022)

    # === map 2023 偏厅 =====================================================
    g(2014, ["矮桌上堆着一堆白瓷碎片。", "拼起来，应该是一只花瓶。"])
    g(2015, ["香炉里插着三根断香。"])
    g(2016, ["香炉里的灰是温的。", "捧了一把。"])
    g(2017, ["香炉里的灰被捧走了一块。"])
    g(2018, ["墙上挂着一张老人像。", "脸被人用剪刀剪掉了。"])
    g(2019, ["神龛是空的。", "供桌上有一圈圆印，像放过一只瓶子。"])
    g(2020, ["桌上只剩一圈灰印。"])
    # The first opening is the step to 41; later ones open it again until
    # the vase is put together (an auto then takes the pile away).
    me(c, 2018, (-60, -120), ("shards", 260, 140), text=0, sw=[458], var={5: (40, EQ)}, set_var={5: (41, SET)},
       tips=(40, 1), panel=22)
    me(c, 2019, (-60, -120), ("shards", 260, 140), text=0, sw=[458], var={5: (41, GE)}, panel=22)
    scenery(c, 2020, (-60, -120), ("table_ring", 260, 140), 2020, sw=[463])
    scenery(c, 2021, (190, 60), ("censer", 160, 150), 2015, sw=[466], var={5: (40, LE)})
    me(c, 2022, (190, 60), ("censer", 160, 150), text=2016, sw=[466], var={5: (41, EQ)}, get={226: 1},
       set_sw={467: True}, set_var={5: (42, SET)})
    scenery(c, 2023, (190, 60), ("censer", 160, 150), 2017, sw=[467])
    scenery(c, 2024, (-200, 350), ("facelessportrait", 170, 230), 2018, sw=[542])
    scenery(c, 2025, (180, 360), ("shrine", 200, 220), 2019, sw=[649])
    arrow(c, 2026, (0, -560), 2022, DOWN, sw=[615])
    c.auto_event(402, 0, sw=[510, 458], set_sw={458: False, 463: True})
    c.map(2023, autos=[402, *PHONE_CLOSE], events=[2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026],
          light=2023)

    # === map 2024 瓶堂 (day and night) ====================================
    g(2021, ["一排花瓶，中间空着一个位置。"])
    g(2022, ["架子上全是白瓷瓶。", "每只瓶底都贴着一张红纸，写着一个名字。"])
    g(2023, ["佛龛前的镜子裂了。", "裂缝里的脸，还在看着我。"])
    scenery(c, 2027, (0, 40), ("vaserow", 440, 200), 2021, sw=[470], var={5: (41, LE)})
    # From 42 on (entering the vase puzzle writes 43 before the vase is
    # placed); the same panel holds the altar dish for the second half.
    me(c, 2028, (0, 40), ("vaserow", 440, 200), text=0, sw=[470], var={5: (42, GE)}, panel=25)
    scenery(c, 2029, (-230, 380), ("vaseshelf", 200, 300), 2022, sw=[471])
    scenery(c, 2030, (200, 360), ("mirror_cracked", 150, 190), 2023, sw=[561])
    arrow(c, 2031, (0, -560), 2022, DOWN, sw=[615])
    arrow(c, 2032, (0, -560), 2032, DOWN, sw=[552])
    c.map(2024, autos=[*PHONE_CLOSE], events=[2027, 2028, 2029, 2030, 2031, 2032], light=2024)

    # === map 2032 夜里的前院 ==============================================
    g(2024, ["院子里站满了纸人。", "每扇门口都站着一个。", (ZY, "它们的脸……都朝着我。", 2)], "空灵声")
    g(2025, ["「有人在院子里，数你的年岁。」", (ZY, "……数我的年岁。"), (ZY, "姐数到十就找到了我。她数的是谁？")])
    g(2026, ["屋檐下的灯笼全亮了。", "灯笼纸上画的不是花，是小孩的脸。"])
    g(2027, ["井盖掀开了。", "井里有光，一闪一闪，像有人在底下点灯。"])
    night = {478: True, 1092: True, 485: False, 577: False, 453: True, 462: True, 465: True, 468: True,
             474: True, 476: True, 482: True, 499: True, 502: True, 507: True}
    c.auto_event(403, 2024, sw=[541], var={5: (43, EQ)}, set_sw=night, set_var={5: (44, SET)}, bgm="2",
                 tips=(41, 0))
    c.phone_event(1006, 1006, sw=[1092], set_sw={1092: False, 1051: True})
    c.auto_event(701, 2025, sw=[1051], set_sw={1051: False})
    night_court = figures(c, g, 2032, 2033)
    scenery(c, 2035, (0, 420), ("lanterns_night", 520, 160), 2026, sw=[562])
    scenery(c, 2036, (0, -380), ("well_open", 200, 140), 2027, sw=[563])
    arrow(c, 2037, (-290, -80), 2024, LEFT, sw=[552])
    arrow(c, 2038, (-200, 260), 2025, UP, sw=[552])
    arrow(c, 2039, (290, -80), 2026, RIGHT, sw=[552])
    arrow(c, 2040, (290, 160), 2027, RIGHT, sw=[552])
    arrow(c, 2041, (0, 220), 2029, UP, sw=[552])
    arrow(c, 2042, (200, 300), 2033, UP, sw=[552])
    arrow(c, 2043, (-290, 140), 2035, LEFT, sw=[552])
    c.map(2032, autos=[403, *PHONE_CLOSE],
          events=[*night_court, 2035, 2036, 2037, 2038, 2039, 2040, 2041, 2042, 2043], light=2032,
          twinkle=(3, 0.1, 4, 0.5, 3, 0.5, 1))

    # === map 2026 配电房 ===================================================
    g(2028, ["配电箱。电线上缠着红纸符。"])
    g(2029, ["配电房的门背后贴着一张接线图。", "五个符号，一一对应。"])
    g(2030, ["闸刀合着。", "一根保险丝烧黑了。"])
    me(c, 2044, (40, 80), ("fusebox", 260, 340), text=0, sw=[453], panel=20)
    scenery(c, 2045, (40, 80), ("fusebox_done", 260, 340), 2030, sw=[479])
    scenery(c, 2046, (-250, 200), ("wiringcard", 130, 180), 2029, sw=[609])
    arrow(c, 2047, (0, -560), 2032, DOWN, sw=[552])
    c.map(2026, autos=[*PHONE_CLOSE], events=[*figures(c, g, 2026, 2048), 2044, 2045, 2046, 2047], light=2026)

    # === map 2025 戏台 =====================================================
    g(2031, ["台板缝里卡着一把钥匙。"])
    g(2032, ["戏台上的大鼓。", "鼓面破了个洞，洞边是一圈手指印。"])
    g(2033, ["戏箱上挂着一把铜锁。"])
    g(2034, ["箱子里是一件小小的戏服。", "戏服底下压着一张红纸：生辰帖。", (ZY, "……庚午年腊月……是姐的生辰。", 2)], "开锁")
    g(2035, ["戏箱空了。"])
    g(2036, ["后台的门又关上了。", "门缝里再没有锣鼓声。"])
    me(c, 2049, (120, -330), ("stagekey", 90, 60), text=2031, sw=[482], get={222: 1}, set_sw={482: False})
    me(c, 2050, (230, 120), ("dressingdoor", 150, 340), text=0, sw=[465], panel=21)
    scenery(c, 2051, (230, 120), ("dressingdoor", 150, 340), 2036, sw=[494])
    me(c, 2052, (-60, -260), ("trunk", 220, 150), text=2033, act=2034, item=True, sw=[468], lost={231: 1},
       get={239: 1}, set_sw={468: False, 483: True})
    scenery(c, 2053, (-60, -260), ("trunk_open", 220, 150), 2035, sw=[483])
    scenery(c, 2054, (-60, 80), ("drum", 150, 150), 2032, sw=[556])
    arrow(c, 2055, (0, -560), 2032, DOWN, sw=[552])
    c.map(2025, autos=[*PHONE_CLOSE], events=[*figures(c, g, 2025, 2056), 2049, 2050, 2051, 2052, 2053, 2054, 2055],
          light=2025)

    # === map 2027 电视间 ===================================================
    g(2037, ["配电房那边啪的一声。", "院子里的灯又灭了。只剩电视还亮着。"], "灯闪烁")
    g(2038, ["两把椅子对着电视。", "一把大的，一把小的。"])
    me(c, 2057, (0, 120), ("television", 300, 280), text=0, sw=[552], panel=29)
    scenery(c, 2058, (-20, -250), ("chairs", 320, 170), 2038, sw=[564])
    arrow(c, 2059, (290, 60), 2028, RIGHT, sw=[552])
    arrow(c, 2060, (0, -560), 2032, DOWN, sw=[552])
    c.auto_event(404, 2037, sw=[568, 454], set_sw={454: False, 695: False})
    c.map(2027, autos=[404, *PHONE_CLOSE], events=[*figures(c, g, 2027, 2061), 2057, 2058, 2059, 2060],
          light=2027)

    # === map 2028 棋室 =====================================================
    g(2039, ["门口摆着一排鞋，大大小小，都是孩子的。", "中间有一只红棉鞋。", (ZY, "……和家里那只，是一对？")])
    g(2040, ["棋盘上的棋子都换了位置。", "门后那只手，缩回去了。"])
    # Shows while variable 5 <= 45: the chess room writes 45 every time it
    # opens (docs/story.md section 15).
    me(c, 2062, (0, 60), ("chessboard", 320, 260), text=0, sw=[552], var={5: (45, LE)}, panel=23)
    scenery(c, 2063, (0, 60), ("chessboard", 320, 260), 2040, sw=[552], var={5: (46, GE)})
    scenery(c, 2064, (80, -330), ("shoes", 360, 110), 2039, sw=[566])
    arrow(c, 2065, (0, -560), 2027, DOWN, sw=[552])
    c.map(2028, autos=[*PHONE_CLOSE], events=[*figures(c, g, 2028, 2066), 2062, 2063, 2064, 2065], light=2028)

    # === map 2035 祭坛 =====================================================
    g(2041, ["长明灯。", "灯油是黑的，火苗一动不动。"])
    g(2042, ["长明灯的火，引到了魂灯上。", "火是绿的。"])
    g(2043, ["祭台上刻着一行字：", "「本位一推，逆一再推，逆三又推。」"])
    g(2044, ["神龛里供着一只玉蟾蜍。", "眼睛是两颗红珠子。"])
    g(2045, ["祭台正中嵌着一个圆盘机关。", "上面刻满了卦。"])
    g(2046, ["冯仙姑的祭坛。", "香灰积得有一寸厚。", "天上在打雷。"])
    scenery(c, 2067, (200, 60), ("everlamp", 110, 170), 2041, sw=[552], var={5: (44, LE)})
    me(c, 2068, (200, 60), ("everlamp", 110, 170), text=2041, act=2042, item=True, sw=[552], var={5: (45, EQ)},
       lost={232: 1}, get={236: 1}, set_var={5: (46, SET)}, tips=(42, 0))
    scenery(c, 2069, (200, 60), ("everlamp", 110, 170), 2041, sw=[552], var={5: (46, GE)})
    scenery(c, 2070, (230, -90), ("carving", 200, 80), 2043, sw=[567])
    scenery(c, 2071, (0, 330), ("toadidol", 180, 200), 2044, sw=[593])
    scenery(c, 2072, (-40, 20), ("trigramdisc", 220, 140), 2045, sw=[552], var={5: (47, LE)})
    me(c, 2073, (-40, 20), ("trigramdisc", 220, 140), text=0, sw=[480], panel=32)
    # The storm: the altar stays open, so the ending can be opened again
    # after a return to the title; its activation puts right what the
    # finale left (docs/story.md section 9).
    leftovers = {s: False for s in (508, 554, 605, 607, 625, 626, 635, 680, 683, 685)}
    leftovers.update({542: True, 649: True})
    # The chapter-three start holds these on, and nothing in chapter two
    # writes or reads them (736 is chapter one's own box line): going on from
    # here must arrive in the same state as starting chapter three from the
    # title.
    leftovers.update({s: True for s in START3_ONLY})
    me(c, 2074, (-40, 160), ("altar_storm", 380, 200), text=2046, sw=[662, 553], set_sw=leftovers, panel=37)
    arrow(c, 2075, (0, -560), 2032, DOWN, sw=[552])
    c.map(2035, autos=[*PHONE_CLOSE], events=[2067, 2068, 2069, 2070, 2071, 2072, 2073, 2074, 2075], light=2035)

    # === map 2029 仙姑卧房 =================================================
    g(2047, ["红帐子的床。", "枕头上压着一本日记，封面上写着：招娣。"])
    g(2048, ["梳妆台的镜子裂了。", "台上摆着一把木梳，梳齿里缠着白头发。"])
    me(c, 2076, (60, -160), ("carpet", 300, 150), text=0, sw=[612], panel=24)
    me(c, 2077, (260, 160), ("peepdoor", 150, 360), text=0, sw=[613], panel=27)
    me(c, 2078, (-260, 190), ("diary_pillow", 130, 90), text=0, sw=[616], panel=38)
    me(c, 2079, (120, -330), ("magazine", 120, 90), text=0, sw=[618], panel=36)
    scenery(c, 2080, (-150, 260), ("redbed", 340, 260), 2047, sw=[622])
    scenery(c, 2081, (160, 330), ("dresser", 170, 220), 2048, sw=[623])
    arrow(c, 2082, (-290, 40), 2030, LEFT, sw=[552])
    arrow(c, 2083, (0, -560), 2032, DOWN, sw=[552])
    c.map(2029, autos=[*PHONE_CLOSE],
          events=[*figures(c, g, 2029, 2084), 2080, 2076, 2077, 2078, 2079, 2081, 2082, 2083], light=2029)

    # === map 2030 灯廊 =====================================================
    g(2049, ["火盆里的炭还红着。"])
    g(2050, ["红烛点着了。"])
    g(2051, ["走廊尽头的墙上写着：", "「冯家的灯，死在先，葬随后，再生，再病，再老。」"])
    g(2052, ["最后一盏灯后面，墙里有个暗格。", "格子里是一块玉坠，雕成蟾蜍的样子。", (ZY, "照片里，她脖子上挂的就是这个。")])
    g(2053, ["墙上的暗格空了。"])
    me(c, 2085, (220, -260), ("brazier", 170, 150), text=2049, act=2050, item=True, sw=[627], lost={244: 1},
       get={243: 1}, tips=(43, 0))
    me(c, 2086, (0, 240), ("lanternrow", 460, 200), text=0, sw=[634], panel=30)
    scenery(c, 2087, (0, 460), ("wallverse", 360, 90), 2051, sw=[650])
    scenery(c, 2088, (230, 80), ("niche", 90, 90), 2053, sw=[588])
    c.auto_event(405, 2052, sw=[588, 474], get={221: 1}, set_sw={474: False})
    arrow(c, 2089, (-290, 40), 2031, LEFT, sw=[552])
    arrow(c, 2090, (0, -560), 2029, DOWN, sw=[552])
    c.map(2030, autos=[405, *PHONE_CLOSE], events=[*figures(c, g, 2030, 2091), 2085, 2086, 2087, 2088, 2089, 2090],
          light=2030)

    # === map 2031 书画间 ===================================================
    g(2054, ["一副铜圆规。", "脚尖上有干了的墨。"])
    g(2055, ["账桌上摊着一本账。最后一页写着：", "「渡口四步，坟三步，井一步。三圈相交之处，是庙。」"])
    g(2056, ["账桌上方挂着八幅小画，排成一行。", "每幅画下面都钉着一枚铜钉。"])
    me(c, 2092, (-60, 160), ("scrollwall", 420, 300), text=0, sw=[668], panel=34)
    me(c, 2093, (200, -170), ("calculator", 130, 110), text=0, sw=[669], panel=35)
    me(c, 2094, (100, -250), ("compasses", 100, 90), text=2054, sw=[499], get={235: 1}, set_sw={499: False})
    scenery(c, 2095, (-60, -330), ("ledger", 160, 100), 2055, sw=[681])
    scenery(c, 2096, (0, -70), ("smallpictures", 440, 80), 2056, sw=[682])
    arrow(c, 2097, (290, 40), 2034, RIGHT, sw=[552])
    arrow(c, 2098, (0, -560), 2030, DOWN, sw=[552])
    c.map(2031, autos=[*PHONE_CLOSE],
          events=[*figures(c, g, 2031, 2099), 2096, 2092, 2095, 2093, 2094, 2097, 2098], light=2031)

    # === map 2034 机关房 ===================================================
    g(2057, ["桌上空着，像在等一张地图。"])
    g(2058, ["地图铺在桌上了。"])
    g(2059, ["八个按键都按下去了。"])
    g(2060, ["桌上的地图，墨迹还没干。", "三个圈交在蟾山上。"])
    me(c, 2100, (-180, 160), ("keybox", 220, 200), text=0, sw=[557], panel=31)
    scenery(c, 2101, (-180, 160), ("keybox_done", 220, 200), 2059, sw=[584])
    me(c, 2102, (60, -160), ("maptable", 400, 220), text=2057, act=2058, item=True, sw=[553, 502], lost={237: 1},
       set_sw={502: False, 475: True}, panel=33)
    me(c, 2103, (60, -160), ("maptable_map", 400, 220), text=0, sw=[553, 475], panel=33)
    arrow(c, 2104, (0, -560), 2031, DOWN, sw=[552])
    c.auto_event(406, 2060, sw=[662, 476], set_sw={553: True, 1093: True, 476: False}, tips=(49, 0))
    c.map(2034, autos=[406, *PHONE_CLOSE], events=[*figures(c, g, 2034, 2105), 2100, 2101, 2102, 2103, 2104],
          light=2034)
    g(2061, ["「山上的破庙。别回头。」", (ZY, "……别回头。")])
    c.phone_event(1007, 1007, sw=[1093], set_sw={1093: False, 1052: True})
    c.auto_event(702, 2061, sw=[1052], set_sw={1052: False})

    # === map 2033 坟地入口 =================================================
    g(2062, ["太黑了。", "没有灯，进去就出不来。"])
    g(2063, ["坟地的门上挂满了铃铛。", "没有风，铃铛自己在响。"])
    g(2064, ["坟地的门开着。", "里面的雾散了一些。"])
    scenery(c, 2113, (0, 120), ("gravegate", 360, 420), 2062, sw=[507], var={5: (45, LE)})
    me(c, 2106, (0, 120), ("gravegate", 360, 420), text=2062, act=0, item=True, sw=[507], var={5: (46, GE)},
       panel=19)
    scenery(c, 2107, (0, 120), ("gravegate", 360, 420), 2064, sw=[509])
    scenery(c, 2108, (-250, 450), ("bells", 160, 160), 2063, sw=[688])
    arrow(c, 2109, (0, -560), 2032, DOWN, sw=[552])
    c.map(2033, autos=[*PHONE_CLOSE], events=[2113, 2106, 2107, 2108, 2109], light=2033)

    # === map 2036 坟地深处 =================================================
    g(2065, ["坟地正中有一块没有字的碑。", "碑前的石台上有个八卦形的凹槽，和手里这块盘一样大。"], "空灵声")
    g(2066, ["凹槽底下压着一缕红头绳。", "小孩扎辫子用的。"])
    g(2067, ["无字碑。", "碑后面，一排排小坟，都没有名字。"])
    c.auto_event(407, 2065, sw=[480], var={5: (47, EQ)}, set_sw={504: True}, set_var={5: (48, SET)},
                 tips=(44, 2))
    # The plate itself comes with the maze's way out (the panel gives it):
    # the stone only shows where it sat.
    me(c, 2110, (0, -60), ("trigramdisc", 150, 110), text=2066, sw=[504], set_sw={504: False})
    scenery(c, 2111, (0, 200), ("stele", 180, 300), 2067, sw=[714])
    arrow(c, 2112, (0, -560), 2033, DOWN, sw=[552])
    c.map(2036, autos=[407, *PHONE_CLOSE], events=[2111, 2110, 2112], light=2036)

    items(c)
    hints(c)
    if maze_data is not None:
        maze_data.add_maze(c)
    c.renumber_groups(final_group_numbers(c))


# Groups the game's code shows by number keep them. The story's own groups
# take chapter two's free numbers (docs/story.md section 2) in story order,
# the remarks of scenery the range from 400.
FIXED_GROUPS = {1087, 1088, 1089, 1091, 1092, 1093, 1094, 1095, 1101, 1104, 1107, 1109, 1110, 1111,
                *range(1115, 1127), 1130, 1133, 1135, 1136, *range(1144, 1153), 1154, 1155, 1156, 1157, *range(1158, 1167),
                1170, *range(1178, 1194), 1204, 1205, 1206, 1207}
STORY_NUMBERS = [n for n in range(1081, 1208) if n not in FIXED_GROUPS and n != 1137]
REMARKS_FIRST = 400


def final_group_numbers(c):
    story, chapter_two = set(), set()
    for rec in c.auto_events.values():
        story.add(rec["dialogGroupIndex"])
    for rec in c.map_events.values():
        if rec["activationSwitch"] or rec["activationVariable"] or rec["getItem"]:
            story.add(rec["activationText"])
    free = iter(STORY_NUMBERS)
    remark = REMARKS_FIRST
    mapping = {}
    for n in sorted(c.groups):
        if n < 2000:
            continue  # chapter one's, or a number the code fixes
        if n in story:
            mapping[n] = next(free)
        else:
            mapping[n] = remark
            remark += 1
    return mapping


def items(c):
    it = c.item
    it(221, "玉坠", "一块玉坠，雕成蟾蜍的样子。冯仙姑戴过的。", "瓶堂佛龛前的碟子：发簪、生辰、玉。", [2028])
    it(222, "戏房钥匙", "戏台台板缝里的钥匙。", "戏台后台的门。", [2050])
    it(224, "空碗", "阿婆给的空碗。碗底有一圈干了的红。", "前院木头鸡掉了头，用碗接它的血。", [2011])
    it(225, "一碗鸡血", "木头鸡流出来的血，是温的。", "给大门里的阿婆。", [2006])
    it(226, "香灰", "偏厅香炉里的灰，捧在手里还是温的。", "给大门里的阿婆。", [2006])
    it(227, "井水瓶", "瓶堂里锁着的一瓶井水。", "给大门里的阿婆。", [2006])
    it(230, "棋子", "电视里的抽屉掉出来的一枚棋子：帅。", "棋室的棋盘上少了一枚棋子。", [2062])
    it(231, "戏箱钥匙", "戏子给的钥匙，铜的。", "戏台上的戏箱挂着铜锁。", [2052])
    it(232, "引魂灯", "一盏没点的小灯，灯罩是纸糊的。", "祭坛上的长明灯从没灭过。", [2068])
    it(233, "花瓶", "拼好的白瓷花瓶，裂纹还在。", "瓶堂的一排花瓶中间缺了一只。", [2028])
    it(234, "放大镜", "一片厚厚的放大镜。", "机关房地图桌上的地图，用放大镜找地方。", [2103])
    it(235, "圆规", "一副铜圆规，脚尖上有干了的墨。", "在地图上画圈。", [2103])
    it(236, "点亮的引魂灯", "魂灯点着了，火是绿的。", "拿着它，进坟地。", [2106])
    it(237, "手绘地图", "电视炸开后留下的地图，画着冯家坳。", "机关房的地图桌。", [2102])
    it(238, "发簪", "一支银发簪，簪头刻着「招娣」。", "瓶堂佛龛前的碟子。", [2028])
    it(239, "生辰帖", "红纸上写着姐的生辰：庚午年腊月。", "瓶堂佛龛前的碟子。", [2028])
    it(240, "白瓷瓶", "猫眼门外的白瓷瓶，空的。", "书画间的架子空着。", [2092])
    it(241, "一束花", "八卦盘底下的一束干花。", "插进书画间的白瓷瓶里。", [2092])
    it(242, "八卦盘", "走出坟地时，出口门后的八卦盘。", "祭坛上的机关中间缺一块盘子。", [2073])
    it(243, "点着的红烛", "红烛点着了，烛泪是黑的。", "灯廊里最后一盏灯没点。", [2086])
    it(244, "红烛", "卧房毯子花纹里找到的红烛。", "灯廊的火盆里还有火。", [2085])


def hints(c):
    h = c.hint
    h(36, [360], ["看手机"], var={5: (38, GE)})
    h(37, [370], ["福字门"], var={5: (39, GE)})
    h(40, [400, 401, 402, 403], ["阿婆要的三样", "碎花瓶", "鸡血", "井水"], var={5: (40, GE)})
    h(41, [410, 411, 412], ["配电箱", "戏箱", "棋室"], var={5: (44, GE)})
    h(42, [420], ["长明灯"], var={5: (45, GE)})
    h(43, [430, 431], ["红烛", "五盏灯"], var={5: (46, GE)})
    h(44, [440, 441, 442, 443], ["坟地", "猫眼", "八卦盘", "一束花"], var={5: (47, GE)})
    h(45, [450, 451, 452, 453], ["白瓷瓶", "插花", "计算器", "发簪"], var={5: (48, GE)}, sw={603: False})
    h(46, [460, 461], ["镜子", "地图"], var={5: (48, GE)}, sw={603: True, 575: False})
    h(47, [470], ["八个按键"], var={5: (48, GE)}, sw={575: True, 584: False})
    h(48, [480, 481], ["放大镜", "圆规"], var={5: (48, GE)}, sw={575: True, 584: True, 662: False})
    h(49, [490], ["祭坛"], var={5: (48, GE)}, sw={662: True})
    # the puzzles' own records
    h(51, [510], ["转正福字"], game=True)
    h(52, [520, 521], ["木牌上的数", "接鸡血"], game=True)
    h(53, [530], ["拼花瓶"], game=True)
    h(54, [540, 541], ["卡片", "碟子"], game=True)
    h(55, [550], ["接线图"], game=True)
    h(56, [560], ["将帅易位"], game=True)
    h(57, [570], ["灯的顺序"], game=True)
    h(58, [580], ["听铃"], game=True)
    h(59, [590], ["三推"], game=True)
    h(60, [600], ["八幅小画"], game=True)
    h(61, [610, 611], ["放大镜", "四、三、一"], game=True)
