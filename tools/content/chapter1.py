"""Chapter one (the prologue's small map, 周家湾 on the night of 头七) as data.

Written in the order of the story bible; `build(c)` adds every record of the
chapter to a `model.Content`. Positions are map-local design pixels: origin
at the screen centre, y up, so the item bar is below y = -620.

ICONS names the drawing of every event object that shows an icon (kind,
width, height); tools/art/chapter1 draws them from this table.

Switch bookkeeping: each switch the chapter uses is set by an event the
player cannot skip, so a finished chapter holds exactly the switches the
chapter-two start state holds. tests: tests/play/chapter1.play plays the
chapter through on the game and compares (expect start 2).
"""

from model import ADD, EQ, GE, LE, SET

ICONS = {}

# Portrait numbers of NpcImage: "周远1" calm, "周远2" shaken.
ZY, XM, VOICE = "周远", "小满", "童声"

# Automatic events every chapter-one map lists last, so they win the search:
# the phone closes after each message.
PHONE_CLOSE = (300, 301, 302)


def me(c, index, pos, icon, **kw):
    if icon is not None:
        ICONS[index] = icon
    return c.map_event(index, pos, **kw)


def arrow(c, index, pos, to, rot=0, sw=(), var=None, eye=False):
    return c.map_event(index, pos, arrow=True, rot=rot, sw=sw, var=var, to=to, eye=eye)


def scenery(c, index, pos, icon, group, sw=(), var=None):
    """An object that only answers with a plain remark."""
    return me(c, index, pos, icon, text=group, sw=sw, var=var)


UP, DOWN, LEFT, RIGHT = 0, 180, 90, -90


def build(c):
    g = c.group
    # The voices the story needs: the counting child, 小满's whisper and the
    # breath behind the wall.
    c.voice_speakers(VOICE, XM, "？？？")
    g(0, [])  # no dialogue: objects that open a panel or a small map at once

    # --- the code's own groups -------------------------------------------
    g(-1, ["别乱碰。", "它一直在看着你。"])
    g(13, [(ZY, "……爸的手机。"), (ZY, "今晚头七。"), (ZY, "走河边回去吧。小时候走过的路。")])
    g(14, [("老艄公", "头七的人往家走，活人别挡路。"), ("老艄公", "拿着。还给河。")], "空灵声")
    g(15, [("洗衣婆", "你爸在水里找了七天。"), ("洗衣婆", "找一件红棉袄。")])
    g(16, [("无脸孩子", "姐姐叫我来送你。"), ("无脸孩子", "她说，你走得太慢了。")])
    g(17, [(ZY, "竹竿上绑着白纸。是招魂用的。"), (ZY, "……纸花，该给河。")])
    g(1077, ["相机打不开。镜头里蒙着一层水汽，怎么擦也擦不掉。", "从收到爸的短信起就这样了……像是隔着河水在看。"])

    # === prologue: small map 1, the water by the pole =====================
    g(1001, ["水底下有张脸。", (ZY, "……是爸。", 2), "他在朝岸上指。指着家。"], "落水")
    g(1002, [(ZY, "回家。")])
    # Switch 23 marks "the water's exit is pending": the exit event clears it,
    # so it runs once. (An exit event that moves the map is still in the exit
    # list when the ferry's arrival event ends, and with only variable 5 = 1
    # to go by it would run again: a second "回家。", mask and map load.)
    c.auto_event(1, 1001, var={5: (0, EQ)}, set_var={5: (1, SET)}, set_sw={23: True}, bgm="1", tips=(30, 0))
    # Leaving the water: the ferry's objects are there when the eyes open.
    c.auto_event(2, 1002, sw=[23], var={5: (1, EQ)}, mask=True, eye=True, to=1001,
                 set_sw={23: False, 0: True, 99: True, 95: True, 96: True, 97: True, 98: True})
    c.small_map(1, autos=[1], exits=[2])
    # The prologue panel's stick takes the flowers; this record only names it
    # for the flowers' "targetIndex" and sits on no map, so it says nothing.
    me(c, 1199, (0, 0), ("pole", 60, 300), text=0, item=True)
    c.map(1000, light=1000)

    # === map 1001 渡口 =====================================================
    g(1003, [(ZY, "渡口的灯还是坏的。"), (ZY, "爸就是在这儿被捞上来的。")])
    g(1005, ["「门没锁。饭在桌上。——爸」", (ZY, "……爸？"), (ZY, "这个号码，早该停机了。"), (ZY, "手机是在他身上找到的吗？没人跟我说过。")])
    g(1006, ["灯泡一明一灭。", "灯下的水是黑的，照不出人影。"])
    g(1007, ["船绳泡得发白。", "船舱里扔着一只湿透的布鞋。男人的，四十二码。"])
    g(1008, ["石碑上刻着：周家湾。", (ZY, "小时候我总以为，过了这块碑，就是家。")])
    c.auto_event(3, 1003, sw=[99], set_sw={99: False, 1: True}, bgm="1")
    c.phone_event(1002, 1002, sw=[1], var={5: (1, EQ)}, set_sw={2: True, 149: True, 100: True, 101: True,
                                                                  103: True, 106: True},
                  set_var={5: (2, SET)})
    c.auto_event(300, 1005, sw=[149], set_sw={149: False})
    scenery(c, 1001, (200, -120), ("lamp", 140, 200), 1006, sw=[95])
    scenery(c, 1002, (-140, -330), ("boat", 300, 150), 1007, sw=[96])
    scenery(c, 1003, (-250, 40), ("stone", 130, 220), 1008, sw=[97])
    arrow(c, 1005, (0, 260), 1002, UP, sw=[98, 2])
    ferry = [1001, 1002, 1003, 1005]
    c.map(1001, autos=[3, *PHONE_CLOSE], events=ferry, light=1001, twinkle=(3, 0.08, 1.5, 0.6, 2, 0.6, 1))

    # === map 1002 老宅门口 =================================================
    g(1009, ["白灯笼。家里在办丧事。", (ZY, "……葬礼我没回来。")])
    g(1011, ["门上贴着白纸条。", "纸上的字被雨淋花了，只认得一个「奠」。"])
    g(1012, ["门槛上摆着一碗饭，筷子直直插在饭里。", (ZY, "给死人吃的。"), "饭还冒着热气。"])
    g(1013, ["门没锁。", "门轴上抹过油，一推就开。", (ZY, "……谁抹的？")], "开门音效")
    scenery(c, 1006, (0, 330), ("lanterns", 520, 180), 1009, sw=[100])
    scenery(c, 1007, (-210, 40), ("strips", 120, 300), 1011, sw=[103])
    scenery(c, 1008, (0, -300), ("ricebowl", 150, 130), 1012, sw=[106])
    # Opening the gate lays out every object of the house at once.
    house = {3: True, 101: False, 109: True, 110: True, 111: True, 112: True, 115: True, 116: True,
             123: True, 124: True, 125: True, 126: True, 127: True, 128: True, 129: True, 130: True,
             131: True, 133: True, 134: True, 135: True, 136: True, 137: True, 141: True, 142: True, 143: True,
             144: True, 145: True, 146: True, 148: True, 214: True, 219: True, 220: True, 221: True, 222: True, 314: True,
             267: True, 268: True, 269: True, 271: True, 273: True, 274: True, 275: True, 276: True, 290: True,
             319: True, 321: True, 322: True, 297: True, 298: True}
    me(c, 1009, (0, -40), ("gate", 300, 420), text=1013, sw=[101, 2], set_sw=house, to=1003, tips=(1, 0))
    arrow(c, 1010, (0, -560), 1001, DOWN)
    arrow(c, 1011, (0, 120), 1003, UP, sw=[3])
    c.map(1002, autos=[*PHONE_CLOSE], events=[1006, 1007, 1008, 1009, 1010, 1011], light=1002)

    # === map 1003 天井 =====================================================
    g(1015, ["缸里的水满了。", "水面上漂着一层灰，灰里有根长头发。"])
    g(1016, ["水龙头是干的。", "拧到底，只有一声空响。"])
    g(1017, ["水龙头咳了两声，流出水来。", "接了一瓢。水冰得扎手。"])
    g(1018, ["水还在滴。", "滴答，滴答。像有人在数。"])
    g(1019, ["火盆里是烧剩的纸灰。", (ZY, "头七要烧纸。没人给爸烧。")])
    g(1020, ["火盆里的灰在冒烟。", "像在等什么。"])
    g(1021, ["纸钱烧起来了。火是青的。", "灰里有把小铜钥匙。", "墙角有东西在抓。"], "烧火")
    g(1022, ["纸灰还是温的。"])
    g(1023, ["井盖上压着一块磨盘。", (ZY, "小时候妈不让我靠近这口井。")])
    g(1030, ["西屋的门锁着。", "锁眼里塞着一团红纸。"])
    g(1031, ["后墙。墙上有一道门框的印子。", "门被砖封死了。"])
    g(1032, ["一只红棉鞋。很小。", "是从缸底下的水沟里冲出来的。"], "泪水")
    g(1033, [(ZY, "……我家没有女孩。", 2), "鞋是湿的。也是温的。"])
    g(1034, ["西屋的门开了。", (ZY, "小时候这门一直锁着。妈说里面放杂物。"), (VOICE, "一……", 0)], "开门音效")
    g(1035, ["一串小脚印，湿的。", "从水缸一直走到西屋门口。"])
    g(1036, ["后墙上露出一扇门来。", (ZY, "门上的锁……是妈的同心锁。"), (ZY, "三个锁孔。红、黄、蓝。")])
    g(1037, ["后门开了。", "巷子湿漉漉的，一个人也没有。", (ZY, "她的声音，是从放映厅那边传来的。"),
             (ZY, "小时候……爸带我去看电影。就我一个。")], "开门音效")
    g(1038, ["水龙头上系了根红头绳。", "打的是死结。"])

    arrow(c, 1012, (0, -560), 1002, DOWN)
    arrow(c, 1013, (0, 300), 1004, UP, sw=[3])
    arrow(c, 1014, (-280, 60), 1005, LEFT, sw=[3])
    arrow(c, 1015, (-280, -250), 1006, LEFT, sw=[3])
    arrow(c, 1016, (280, 60), 1007, RIGHT, sw=[3])
    arrow(c, 1017, (280, -250), 1008, RIGHT, sw=[9])
    arrow(c, 1018, (150, 470), 1009, UP, sw=[400])
    # The tank opens the pipes; it hides once they run, because solving
    # them again would write their steps again.
    me(c, 1019, (-60, -130), ("tank", 280, 260), text=0, sw=[109], var={5: (4, LE)}, panel=2)
    scenery(c, 1020, (-60, -130), ("tank_open", 280, 260), 1015, sw=[140])
    scenery(c, 1021, (110, -40), ("tap", 90, 120), 1016, sw=[112], var={5: (4, LE)})
    me(c, 1022, (110, -40), ("tap", 90, 120), text=1017, sw=[140], var={5: (5, EQ)}, get={7: 1},
       set_sw={8: True}, set_var={5: (6, SET)}, tips=(4, 0))
    scenery(c, 1023, (110, -40), ("tap_wet", 90, 120), 1018, sw=[8])
    scenery(c, 1024, (160, -330), ("basin", 170, 110), 1019, sw=[110], var={5: (13, LE)})
    me(c, 1025, (160, -330), ("basin_smoke", 170, 160), text=1020, act=1021, item=True, sw=[374],
       var={5: (14, EQ)}, lost={115: 1}, get={100: 1}, set_sw={374: False, 314: True, 12: True},
       set_var={5: (15, SET)}, tips=(7, 0))
    scenery(c, 1026, (160, -330), ("basin_ash", 170, 110), 1022, sw=[12])
    scenery(c, 1027, (-200, 180), ("well", 150, 100), 1023, sw=[111])
    scenery(c, 1028, (230, -160), ("door_locked", 110, 260), 1030, sw=[115], var={5: (6, LE)})
    scenery(c, 1029, (150, 470), ("wall", 200, 200), 1031, sw=[116], var={5: (27, LE)})
    # Steps 28 and 29: 280 comes on only with step 28, and the bound above
    # matters because a written step shows an object again on its variable
    # alone; with "28 or later" the open lock (280 off, then step 29 and 30
    # written) would come back over the way to the lane.
    me(c, 1030, (150, 470), ("heartlock", 200, 200), text=0, sw=[280], var={5: (29, LE)}, panel=10)
    scenery(c, 1031, (60, -230), ("footprints", 220, 90), 1035, sw=[174])
    scenery(c, 1032, (150, 0), ("ribbon", 60, 80), 1038, sw=[185])

    c.auto_event(4, 1032, sw=[140], var={6: (0, EQ)}, image=2, set_sw={117: True}, set_var={6: (1, ADD)})
    c.auto_event(24, 1033, sw=[117], set_sw={117: False})
    c.auto_event(5, 1034, sw=[8], var={5: (6, EQ)}, bgm="2", tips=(4, 1),
                 set_sw={9: True, 16: True, 159: True, 174: True, 229: True, 231: True, 232: True, 223: True,
                         224: True, 225: True, 226: True, 227: True},
                 set_var={5: (7, SET), 7: (1, SET)})
    c.auto_event(30, 1036, sw=[282], set_sw={282: False})
    c.auto_event(12, 1037, sw=[412], bgm="3",
                 set_sw={412: False, 407: True, 408: True, 409: True, 189: True, 196: True},
                 set_var={5: (30, SET)})
    court = [1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028,
             1029, 1030, 1031, 1032]
    c.map(1003, autos=[4, 24, 5, 30, 12, *PHONE_CLOSE], events=court, light=1003)

    # === map 1006 柴房 (the pliers come before the tank can open) ==========
    g(1039, ["爸的铁钳。刃口是新磨的。"])
    g(1040, ["墙根有个洞。黑得看不见底。", "洞里有风，一阵一阵的，像在喘气。"])
    g(1041, ["墙上的洞不见了。", "泥是新抹的，还没干。"])
    g(1042, ["有东西从墙里爬出去了。", "往天井去了。", (VOICE, "三……", 0)])
    g(1044, ["劈柴的木墩。斧子印一道压一道。"])
    g(1046, ["柴垛码得整整齐齐。", "最底下一层的柴，已经烂成了泥。"])
    g(1048, ["墙上挂着一盏马灯。", "灯罩里有半截蜡烛，烧得只剩一指长。"])
    g(1049, ["墙上的抓痕。", "很小的指甲，一道一道，从里往外抓。"])
    me(c, 1033, (-120, -250), ("pliers", 160, 90), text=1039, sw=[214], var={5: (2, EQ)}, get={2: 1},
       set_sw={214: False, 4: True, 234: True}, set_var={5: (3, SET)}, tips=(2, 0))
    scenery(c, 1034, (-120, -300), ("block", 220, 150), 1044, sw=[219])
    scenery(c, 1035, (210, 120), ("woodpile", 260, 300), 1046, sw=[220])
    scenery(c, 1036, (-230, 330), ("oil_lamp", 90, 140), 1048, sw=[221])
    scenery(c, 1037, (170, -330), ("rathole", 160, 110), 1040, sw=[222], var={5: (12, LE)})
    # The rat hole answers from the diary on (206, the diary's photo taken,
    # with variable 5 = 13); the ghost takes it (314 off). The hole the hell
    # money opens again (314 on, 12) is another object, 1141: the first one
    # stays gone, since the story moves variable 5 on from 13 with the ghost.
    # (A change of variable 5 re-shows an object by its variables alone, but
    # only while its comparison holds: = 13 never holds again.)
    me(c, 1038, (170, -330), ("rathole", 160, 110), text=0, sw=[314, 206], var={5: (13, EQ)}, panel=5)
    me(c, 1141, (170, -330), ("rathole", 160, 110), text=0, sw=[314, 12], panel=5)
    scenery(c, 1039, (170, -330), ("rathole_sealed", 160, 110), 1041, sw=[374])
    scenery(c, 1040, (40, 40), ("scratches", 120, 160), 1049, sw=[176])
    arrow(c, 1041, (0, -560), 1003, DOWN)
    c.auto_event(6, 1042, sw=[374], var={5: (13, EQ)},
                 set_sw={163: True, 176: True, 235: True}, set_var={5: (14, SET), 6: (1, ADD), 7: (3, SET)})
    # The block comes before the pliers so that the pliers lie on it and take the tap.
    c.map(1006, autos=[6, *PHONE_CLOSE], events=[1034, 1033, 1035, 1036, 1037, 1038, 1141, 1039, 1040, 1041],
          light=1006)

    # === map 1004 堂屋 =====================================================
    g(1050, ["照片上的爸在笑。", (ZY, "他这辈子很少笑。")])
    g(1051, ["给爸上了一炷香。", "香点着了，烟却往下走。"])
    g(1052, ["一炷香。烟绕着遗像，不肯散。"])
    g(1053, ["两炷香。", "第二炷不是我点的。"])
    g(1054, ["三炷香了。香灰落得很急。"])
    g(1055, ["四炷香。烟往西屋那边飘。"])
    g(1056, ["五炷香。", (ZY, "爸，妈，我……还有一炷，是给谁的？")])
    g(1057, ["遗像后面立着一块牌位，蒙着黑布。"])
    g(1058, ["牌位蒙着黑布。", "布角压着一张剪过的报纸，缺了一块照片。"])
    g(1061, ["黑布滑了下来。", "「爱女 周小满 之位」", (ZY, "爱女。"), (ZY, "……他也配写这两个字。", 2)])
    g(1062, ["「爱女 周小满 之位」。", "牌位前没有香炉。十七年，没人给她上过香。"])
    g(1063, ["谁动过遗像？", "遗像转过去了，脸朝着墙。"])
    g(1066, [("？？？", "别找她。", 0), (ZY, "……爸？", 2)])
    g(1067, ["遗像转过去了，背面朝外。", "相框背后的钉子上，缠着一缕细细的黑头发。"])
    g(1071, ["遗像又转回来了。", "爸的眼睛是红的。照片不会哭。", (VOICE, "六……", 0)])
    g(1075, ["遗像又转回来了。", "爸的眼睛是红的。照片不会哭。"])
    g(1076, ["供桌上摆着猪头。", "上面落满了灰，像摆了十几年。"])
    g(1081, ["猪头擦干净了。它的眼睛闭着。"])
    g(1082, ["墙上的钟停在十一点。", (ZY, "爸是夜里十一点走进河里的。")])
    g(1083, ["钟挪开了。墙上的方洞空了。"])
    g(1084, ["白蜡烛。", "烛泪是往上流的。"])
    g(1085, ["挽联上写着：德望长存。", (ZY, "村里人写的。他们不知道。")])
    g(1086, ["爸的藤椅。", "椅面上有个坐出来的凹。凹里是湿的。"])
    g(1090, ["门槛上有半个小鞋印。红的。"])
    g(1091, ["镜框蒙着一层水汽。", "像有人踮着脚，对着它哈过气。"])
    scenery(c, 1042, (0, 240), ("portrait", 200, 260), 1050, sw=[123], var={5: (17, LE)})
    me(c, 1043, (0, 40), ("incense", 180, 160), text=1051, sw=[124], var={1: (0, EQ)}, set_sw={5: True},
       set_var={1: (1, ADD)})
    for n, grp in enumerate((1052, 1053, 1054, 1055, 1056), start=1):
        scenery(c, 1043 + n, (0, 40), ("incense%d" % n, 180, 160), grp, sw=[5], var={1: (n, EQ)})
    # The tablet answers the newspaper photo only at its step, and only once
    # the first incense burns, so that every stick is lit by the end.
    scenery(c, 1049, (-150, 230), ("tablet", 110, 220), 1057, sw=[125], var={5: (15, LE)})
    me(c, 1050, (-150, 230), ("tablet", 110, 220), text=1058, act=1061, item=True, sw=[125, 5],
       var={5: (16, EQ)}, lost={113: 1}, set_sw={14: True, 237: True}, set_var={5: (17, SET), 1: (1, ADD)},
       tips=(10, 0))
    scenery(c, 1051, (-150, 230), ("tablet_open", 110, 220), 1062, sw=[14])
    scenery(c, 1052, (0, 240), ("portrait_back", 200, 260), 1067, sw=[15], var={5: (21, LE)})
    scenery(c, 1053, (0, 240), ("portrait", 200, 260), 1075, sw=[351])
    scenery(c, 1054, (150, 60), ("pighead", 170, 140), 1076, sw=[126], var={5: (21, LE)})
    me(c, 1055, (150, 60), ("pighead", 170, 140), text=0, sw=[335], panel=8)
    scenery(c, 1056, (150, 60), ("pighead_clean", 170, 140), 1081, sw=[345])
    scenery(c, 1057, (230, 420), ("clock", 130, 200), 1082, sw=[127], var={5: (28, LE)})
    # The clock stays open until the safe is, so its slip can be fetched
    # after the hands were set.
    me(c, 1058, (230, 420), ("clock", 130, 200), text=0, sw=[281], var={5: (33, LE)}, panel=12)
    scenery(c, 1059, (230, 420), ("clock_hole", 130, 200), 1083, sw=[405], var={5: (34, GE)})
    scenery(c, 1060, (-270, 150), ("candle", 70, 180), 1084, sw=[128])
    scenery(c, 1061, (-290, 420), ("couplet", 80, 380), 1085, sw=[129])
    scenery(c, 1062, (-190, -230), ("chair", 200, 260), 1086, sw=[130])
    scenery(c, 1063, (60, -420), ("shoeprint", 100, 60), 1090, sw=[177])
    scenery(c, 1064, (90, 320), ("breath", 110, 110), 1091, sw=[184])
    arrow(c, 1065, (0, -560), 1003, DOWN)
    hall = [1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058,
            1059, 1060, 1061, 1062, 1063, 1064, 1065]
    g(1092, [(VOICE, "四……", 0)])
    g(1167, ["香炉里又多了一炷香。", "我只点过一炷。"])
    c.auto_event(34, 1167, sw=[5, 156], set_sw={156: False}, set_var={1: (1, ADD)})
    c.auto_event(26, 1092, sw=[14], var={7: (3, EQ)}, set_sw={165: True, 177: True}, set_var={7: (4, SET)})
    c.auto_event(7, 1063, sw=[14], var={5: (17, EQ)}, image=3, set_sw={15: True, 132: True},
                 set_var={5: (18, SET), 6: (1, ADD)})
    c.auto_event(27, 1066, sw=[132], set_sw={132: False})
    c.auto_event(10, 1071, sw=[346], set_sw={346: False, 169: True, 184: True}, set_var={7: (6, SET)})
    c.map(1004, autos=[34, 26, 7, 27, 10, *PHONE_CLOSE], events=hall, light=1004)

    # === map 1005 厨房 =====================================================
    g(1093, ["一碗汤，还是温的。", (ZY, "妈走了十四年了。"), (ZY, "谁煮的？", 2), "……把汤倒了。",
             "碗底有把钥匙，钥匙柄上嵌着一颗蓝色的心。", (ZY, "……汤是给我的。")], "泼水声")
    g(1094, ["空碗。"])
    g(1095, ["梁上挂着一只铁钩。挂腊肉用的。", "钩尖上还挂着一丝红线。"])
    g(1096, ["灶台上搭着一块抹布。", "还是湿的。"])
    g(1097, ["梁上空了。只剩一圈勒痕。"])
    g(1098, ["灶膛里的柴火早凉了。", "锅盖底下，是一锅清水。"])
    g(1099, ["门后钉子上挂着妈的围裙。", "口袋里有一颗水果糖，糖纸都黏住了。"])
    g(1100, ["灶王爷的画像。", "脸被烟熏黑了，只剩一张红嘴。"])
    g(1101, ["水缸里浮着一只葫芦瓢。"])
    g(1102, ["窗纸破了个洞。", "洞口的高度，刚好到一个孩子的眼睛。"])
    g(1103, ["米缸。米下面埋着一只小碗。", "碗沿有个缺口。"])
    g(1104, ["筷笼里插着五双筷子。", "四双是大人的，一双是孩子的。"])
    g(1105, ["灶边多了一只小碗。", "碗里盛着一勺汤，还冒着热气。"])
    me(c, 1004, (-30, -150), ("soup", 150, 110), text=1093, sw=[131], var={13: (0, EQ)}, get={124: 1},
       set_sw={6: True, 7: True, 236: True}, set_var={13: (1, SET)}, tips=(2, 1))
    scenery(c, 1066, (-30, -150), ("bowl_empty", 150, 110), 1094, sw=[6], var={13: (1, EQ)})
    me(c, 1067, (-220, 120), ("cupboard", 220, 340), text=0, sw=[133, 297], panel=4)
    me(c, 1068, (60, 520), ("hook", 80, 150), text=1095, sw=[134], get={111: 1},
       set_sw={134: False, 10: True, 238: True})
    scenery(c, 1069, (60, 520), ("beam_mark", 80, 60), 1097, sw=[135, 10])
    me(c, 1070, (210, -60), ("rag", 130, 80), text=1096, sw=[136], get={121: 1},
       set_sw={136: False, 11: True, 239: True}, tips=(13, 0))
    scenery(c, 1071, (210, -150), ("stove", 260, 200), 1098, sw=[137])
    scenery(c, 1072, (300, 260), ("apron", 100, 220), 1099, sw=[141])
    scenery(c, 1073, (150, 350), ("kitchengod", 130, 170), 1100, sw=[142])
    scenery(c, 1074, (-280, -330), ("waterjar", 140, 170), 1101, sw=[143])
    scenery(c, 1075, (-40, 330), ("window_paper", 180, 160), 1102, sw=[144])
    scenery(c, 1076, (-130, -340), ("ricebin", 140, 140), 1103, sw=[145])
    scenery(c, 1077, (110, -190), ("chopsticks", 70, 110), 1104, sw=[146, 148])
    scenery(c, 1078, (280, -110), ("smallbowl", 90, 70), 1105, sw=[194])
    arrow(c, 1079, (0, -560), 1003, DOWN)
    # The stove comes before the rag that lies on it.
    kitchen = [1004, 1066, 1067, 1068, 1069, 1071, 1070, 1072, 1073, 1074, 1075, 1076, 1077, 1078, 1079]
    c.map(1005, autos=[*PHONE_CLOSE], events=kitchen, light=1005)

    # === map 1008 小满的房间 ===============================================
    g(1107, ["门框上刻着一道道身高线，每道旁边都有字。", "「小满 三岁」「小满 五岁」……「小满 九岁 腊月」。",
             "最后一道，比我旁边的第一道还高。", (ZY, "……她比我高。"), (ZY, "她是我姐姐。", 2)])
    g(1108, ["「小满 九岁 腊月」。", "刻痕停在那里。"])
    g(1109, ["二〇一〇年的挂历。", "腊月初六以后的页，全撕了。"])
    g(1110, ["腊月初六。", "那天下了一夜的雪。"])
    g(1111, [(VOICE, "二……", 0)])
    g(1112, ["枕头底下压着一本厚本子，上了三个轮子的锁。", "封面上是妈的字：「秀兰」。"])
    g(1113, ["玻璃柜锁着，里面是一排套娃。", "柜顶的泥存钱罐落满了灰。"])
    g(1114, ["玻璃柜锁着。柜顶上放着一只泥存钱罐。", "投币口糊着红纸。"])
    g(1115, [(ZY, "她的压岁钱。"), (ZY, "爸一分都没给过她。"), "玻璃门咔哒一声开了。"], "开锁")
    g(1116, [(VOICE, "五……", 0), (ZY, "她在数。"), (ZY, "她在跟我捉迷藏。", 2)], "女孩笑")
    g(1117, ["窗户糊着一层结了霜的玻璃。", "霜是从里面结的。"])
    g(1118, ["窗格上的字：二〇一〇一二六。"])
    g(1119, ["衣柜门开了一条缝。", "里面挂着一件小红棉袄。袖口烧焦了一块。"])
    g(1120, ["一只旧书包。", "课本的封皮上写着：周小满，三年级。"])
    g(1121, ["桌上立着一面小圆镜。", "镜子里的床上，被子鼓起一块。回头看，床是平的。"])
    g(1122, ["墙上贴着一张剪纸：两个手拉手的小人。", "矮的那个被剪掉了头。"])
    g(1123, ["窗边的小板凳被拉出来了。", "刚才还靠着墙。"])
    g(1124, ["玻璃柜上有个小手印。", "是从里面按上去的。"])
    g(1125, [(VOICE, "七……", 0), "声音是从窗外传来的。窗外是墙。"], "女孩笑")
    me(c, 1080, (-260, 180), ("doorframe", 90, 420), text=1107, sw=[223], var={5: (7, EQ)},
       set_sw={204: True, 240: True}, set_var={5: (8, SET)}, tips=(5, 0))
    scenery(c, 1081, (-260, 180), ("doorframe", 90, 420), 1108, sw=[204])
    me(c, 1082, (-80, 380), ("calendar", 130, 180), text=1109, sw=[224], var={5: (8, EQ)},
       set_sw={205: True, 243: True}, set_var={5: (9, SET)}, tips=(5, 1))
    scenery(c, 1083, (-80, 380), ("calendar", 130, 180), 1110, sw=[205])
    me(c, 1084, (120, -260), ("bed", 330, 220), text=1112, sw=[225], var={5: (9, EQ)},
       set_sw={208: True, 212: True, 244: True}, set_var={5: (10, SET)}, tips=(31, 0))
    # The diary itself: the opening at step 10 is the step to 11.
    me(c, 1085, (120, -260), ("bed", 330, 220), text=0, sw=[208], var={5: (10, EQ)}, set_var={5: (11, SET)},
       panel=3)
    me(c, 1086, (120, -260), ("bed", 330, 220), text=0, sw=[208], var={5: (11, GE)}, panel=3)
    scenery(c, 1087, (220, 170), ("dollcase", 190, 260), 1113, sw=[226], var={5: (17, LE)})
    me(c, 1088, (220, 170), ("dollcase", 190, 260), text=1114, act=1115, item=True, sw=[226], var={5: (18, EQ)},
       lost={102: 1}, set_sw={13: True, 287: True, 246: True}, set_var={5: (19, SET)}, tips=(11, 0))
    me(c, 1089, (220, 170), ("dollcase_open", 190, 260), text=0, sw=[13], var={5: (19, GE)}, panel=6)
    scenery(c, 1090, (40, 250), ("window_frost", 200, 220), 1117, sw=[227], var={5: (22, LE)})
    # Switches alone (see the rat hole): 358 is the pig head's band taken,
    # which is what variable 5 = 23 meant; the solved window clears 334.
    me(c, 1091, (40, 250), ("window_frost", 200, 220), text=0, sw=[334, 358], panel=11)
    scenery(c, 1092, (40, 250), ("window_panes", 200, 220), 1118, sw=[373])
    scenery(c, 1093, (-170, -100), ("wardrobe", 170, 330), 1119, sw=[341])
    scenery(c, 1094, (-40, -380), ("schoolbag", 120, 100), 1120, sw=[229])
    scenery(c, 1095, (-60, 60), ("mirror", 90, 100), 1121, sw=[231])
    scenery(c, 1096, (250, 420), ("papercut", 120, 120), 1122, sw=[232])
    scenery(c, 1097, (-30, 130), ("stool", 100, 90), 1123, sw=[175])
    scenery(c, 1098, (260, 40), ("handprint", 70, 80), 1124, sw=[183])
    arrow(c, 1099, (0, -560), 1003, DOWN)
    # The window comes before the calendar whose corner lies over its frame.
    west = [1080, 1081, 1090, 1091, 1092, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1093, 1094, 1095, 1096,
            1097, 1098, 1099]
    c.auto_event(25, 1111, sw=[205], var={7: (1, EQ)}, set_sw={161: True, 175: True}, set_var={7: (2, SET)})
    c.auto_event(8, 1116, var={5: (19, EQ)}, set_sw={167: True, 183: True, 250: True},
                 set_var={5: (20, SET), 7: (5, SET)})
    c.auto_event(28, 1125, sw=[371], var={7: (6, EQ)}, set_sw={171: True, 185: True, 251: True, 252: True},
                 set_var={7: (7, SET)}, tips=(14, 0))
    c.map(1008, autos=[25, 8, 28, *PHONE_CLOSE], events=west, light=1008)

    # Message 1003 arrives when the diary's photo is taken.
    g(1127, ["「你姐姐的脸，在爸的抽屉里。」", (ZY, "……爸的抽屉。"), (ZY, "他的书桌抽屉，从来都是锁着的。")])
    # The stick the message lights is added in the hall (auto 34) once the
    # first stick burns: variable 1 counts the sticks from the first one on,
    # so the first can be lit before or after the diary.
    c.phone_event(1003, 1003, sw=[155], set_sw={155: False, 150: True, 254: True, 156: True})
    c.auto_event(301, 1127, sw=[150], set_sw={150: False}, tips=(6, 2))

    # === map 1007 书房 =====================================================
    g(1128, ["照片上她的眼睛……", (ZY, "跟着我转。", 2)])
    g(1129, [(ZY, "……是我看错了。")])
    g(1130, ["屋里的灯一齐闪了一下。", "院子里，有什么东西咔哒响了一声。", (VOICE, "八……", 0)], "灯闪烁")
    g(1131, ["四个相框。", "第四格里是全家福，只有她在看镜头。"])
    g(1132, ["书架上全是放映队的登记本。", "一九九八，二〇〇三，二〇一〇……二〇一〇那本最薄。"])
    g(1133, ["墙角堆着胶片盒。", "标签上的片名都是老电影。有一盒没写名字。"])
    g(1134, ["台灯的灯罩上，烫出一个焦黑的洞。"])
    g(1135, ["椅背上搭着爸的旧棉袄。", "口袋里有半包烟，和一张揉皱的医院收据。"])
    g(1136, ["桌脚边有一颗糖。", "糖纸是我小时候最爱吃的那种。我从没分给过谁。"])
    me(c, 1100, (0, -60), ("desk", 420, 260), text=0, sw=[268, 298], panel=7)
    me(c, 1101, (-250, 200), ("cabinet", 180, 300), text=0, sw=[269], panel=9)
    me(c, 1102, (250, -300), ("safe", 160, 170), text=0, sw=[271], panel=13)
    scenery(c, 1103, (0, 310), ("photowall", 300, 150), 1131, sw=[327, 301])
    scenery(c, 1104, (240, 260), ("bookshelf", 180, 360), 1132, sw=[273])
    scenery(c, 1105, (-270, -330), ("reels", 150, 130), 1133, sw=[274])
    scenery(c, 1106, (130, 80), ("desklamp", 90, 130), 1134, sw=[275])
    scenery(c, 1107, (-130, -250), ("coat", 170, 200), 1135, sw=[276])
    scenery(c, 1108, (60, -260), ("candy", 70, 50), 1136, sw=[187])
    arrow(c, 1109, (0, -560), 1003, DOWN)
    study = [1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109]
    c.auto_event(9, 1128, sw=[338], image=4, set_sw={338: False, 265: True, 284: True, 301: True, 302: True},
                 tips=(12, 0))
    c.auto_event(29, 1129, sw=[265], set_sw={265: False, 285: True, 286: True, 323: True, 325: True,
                                                   326: True})
    c.auto_event(11, 1130, sw=[383], var={5: (27, EQ)}, tips=(19, 0),
                 set_sw={282: True, 280: True, 179: True, 187: True, 194: True, 277: True, 278: True, 279: True,
                         352: True, 355: True, 356: True, 357: True},
                 set_var={5: (28, SET), 7: (8, SET), 1: (1, ADD)})
    c.map(1007, autos=[9, 29, 11, *PHONE_CLOSE], events=study, light=1007)

    # === map 1009 后巷 =====================================================
    g(1166, ["巷子里的路灯。", "灯罩里积着一层死飞蛾。"])
    g(1139, ["墙上贴着老电影的海报。", "最上面一张：「腊月初六 晚八点半 露天放映」。"])
    g(1140, ["积水里映出一个撑伞的小人。", "回头看，巷子里什么都没有。"])
    g(1141, ["墙根用粉笔画着跳房子的格子。", "格子画到九，第十格是空的。"])
    arrow(c, 1110, (0, -560), 1003, DOWN)
    # The way to the screening hall ends the step its hint page explains.
    c.map_event(1111, (-200, 300), arrow=True, rot=UP, sw=[401], to=1010, tips=(22, 0))
    arrow(c, 1112, (200, 300), 1011, UP, sw=[413])
    scenery(c, 1113, (230, 120), ("lanelamp", 100, 260), 1166, sw=[402])
    scenery(c, 1114, (-230, 40), ("posters", 200, 300), 1139, sw=[403])
    scenery(c, 1115, (60, -300), ("puddle", 220, 80), 1140, sw=[189])
    scenery(c, 1116, (-90, -420), ("hopscotch", 200, 110), 1141, sw=[196])
    c.map(1009, autos=[*PHONE_CLOSE], events=[1110, 1111, 1112, 1113, 1114, 1115, 1116], light=1009,
          twinkle=(2, 0.1, 2.5, 0.5, 3, 0.5, 1.5))

    # === map 1010 老放映厅 =================================================
    g(1142, ["放映机的镜头没了。", "镜头座上积着一圈灰。"])
    g(1143, ["镜片卡进去了，严丝合缝。", "放映机咔嗒咔嗒，自己转了起来。"], "放映机")
    g(1144, ["长凳一排一排，坐得发亮。", (ZY, "第一排正中间，是我小时候坐的位置。")])
    g(1145, ["银幕上的纸钱还在往下落，落到地上就不见了。"])
    g(1146, ["最前排的长凳上，放着一只小棉手套。", "红的，手背上绣了一朵梅花。"])
    g(1147, ["银幕右下角有个小小的手印。"])
    g(1148, [(VOICE, "九……", 0), "远处，家里的钟敲了一下。"], "空灵声")
    g(1149, ["黑色的小门。", "门缝里有光，一闪一闪，像在放电影。"])
    arrow(c, 1117, (0, -560), 1009, DOWN)
    me(c, 1118, (180, 330), ("projector", 180, 170), text=1142, act=1143, item=True, sw=[407], var={5: (30, EQ)},
       lost={116: 1}, set_sw={17: True, 255: False, 256: True}, set_var={5: (31, SET)}, tips=(22, 1), panel=16)
    me(c, 1119, (180, 330), ("projector", 180, 170), text=0, sw=[17], var={5: (31, GE)}, panel=16)
    me(c, 1120, (-200, 330), ("logbook", 110, 90), text=0, sw=[408], panel=18)
    # The door stays shut until the projector runs (17, the lens fitted, set
    # with variable 5 = 31) and after the room has been seen (the room clears
    # 411). Switches alone (see the rat hole), so the progress the room makes
    # does not open it again.
    me(c, 1121, (-260, -80), ("blackdoor", 130, 300), text=1149, sw=[411, 17], panel=15)
    scenery(c, 1122, (60, -280), ("benches", 460, 160), 1144, sw=[409])
    scenery(c, 1123, (0, 120), ("screen_money", 380, 240), 1145, sw=[406])
    scenery(c, 1124, (-60, -360), ("mitten", 80, 60), 1146, sw=[188])
    scenery(c, 1125, (150, 40), ("screen_hand", 60, 60), 1147, sw=[198])
    c.auto_event(13, 1148, sw=[413], var={5: (31, EQ)}, tips=(23, 0),
                 set_sw={375: True, 18: True, 181: True, 188: True, 198: True, 190: True, 362: True, 258: True,
                         260: True},
                 set_var={5: (32, SET), 7: (9, SET), 6: (1, ADD)})
    c.map(1010, autos=[13, *PHONE_CLOSE], events=[1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125],
          light=1010)

    # === map 1011 娘娘庙 ===================================================
    g(1150, ["庙门半掩着。", "娘娘披着红斗篷。", (ZY, "……小时候我最怕她。")])
    g(1151, ["娘娘像披着红斗篷。", "脸上的漆剥落了，只剩一双眼睛。"])
    g(1152, ["娘娘的手是空的，掌心朝上。", "像在等人递什么过去。"])
    g(1153, ["肚兜放在娘娘脚下。", "它自己飘了起来，像是起了风。", (ZY, "长命百岁。"),
             (ZY, "这是给姐姐的。我替她还给娘娘。")])
    g(1154, ["庙外下起了大雪。", "雪落进巷子，把来路盖住了。"])
    g(1155, [(ZY, "回家。")])
    g(1156, ["算命的桌子。签筒里只剩一支签。", "签上写着一个字：讨。"])
    g(1157, ["拼好的照片上，爸跪在这张桌子前。", "照片背面写着：冯家坳 冯仙姑。"])
    g(1158, ["娘娘脚下放着一只红棉鞋。", "和水缸里冲出来的那只，是一对。"])
    g(1159, ["香炉里插满了烧尽的香。", "每一根都是拦腰折断的。"])
    g(1160, ["匾上写着：有求必应。"])
    arrow(c, 1126, (0, -560), 1009, DOWN)
    me(c, 1127, (-240, 260), ("templephoto", 170, 170), text=0, sw=[266], panel=14)
    scenery(c, 1128, (0, 160), ("goddess", 260, 420), 1151, sw=[365], var={5: (35, LE)})
    me(c, 1129, (0, 160), ("goddess", 260, 420), text=1152, act=1153, item=True, sw=[365], var={5: (36, EQ)},
       lost={17: 1}, set_sw={400: False, 401: False, 20: True, 21: True, 385: True, 200: True, 202: True},
       set_var={5: (37, SET)}, tips=(28, 0))
    scenery(c, 1130, (0, 160), ("goddess_band", 260, 420), 1155, sw=[20])
    scenery(c, 1131, (230, -200), ("fortunetable", 220, 160), 1156, sw=[366])
    scenery(c, 1132, (-240, 260), ("templephoto_done", 170, 170), 1157, sw=[381])
    scenery(c, 1133, (60, -120), ("redshoe", 80, 60), 1158, sw=[190])
    scenery(c, 1134, (-150, -220), ("censer", 150, 120), 1159, sw=[380])
    scenery(c, 1135, (0, 560), ("plaque", 300, 90), 1160, sw=[384])
    arrow(c, 1136, (0, -430), 1012, UP, sw=[20])
    temple = [1126, 1127, 1128, 1129, 1130, 1131, 1132, 1133, 1134, 1135, 1136]
    c.auto_event(31, 1150, sw=[362], set_sw={362: False, 19: True, 266: True, 365: True, 366: True, 380: True,
                                             384: True})
    c.auto_event(32, 1154, sw=[385], image=6, set_sw={385: False, 364: True})
    c.auto_event(33, 1155, sw=[364], set_sw={364: False})
    c.map(1011, autos=[31, 32, 33, *PHONE_CLOSE], events=temple, light=1011)

    # Message 1004 arrives when the temple photo is whole.
    g(1162, ["「下雪了。你姐姐说她冷。回家，给她开门。」", (ZY, "……姐。"), (ZY, "我这就回去。")])
    c.phone_event(1004, 1004, sw=[363], set_sw={363: False, 151: True}, set_var={5: (36, SET), 1: (1, ADD)})
    c.auto_event(302, 1162, sw=[151], set_sw={151: False}, tips=(27, 0))

    # === map 1012 雪中老宅 =================================================
    g(1163, ["门口的雪地上，坐着一个小小的影子。", "走近了，影子就不见了。"])
    g(1164, ["雪地上只有一串脚印。", "很小，是从门口往外走的。"])
    g(1165, ["白灯笼上积了雪，灯还亮着。"])
    arrow(c, 1137, (0, -560), 1011, DOWN)
    # Stays open from step 37 on, so the ending can be opened again after a
    # return to the title.
    me(c, 1138, (0, -60), ("snowgate", 300, 420), text=1163, sw=[20], var={5: (37, GE)},
       set_sw={22: True, 192: True}, set_var={5: (38, SET), 7: (10, SET)}, tips=(29, 0), panel=17)
    scenery(c, 1139, (-40, -330), ("snowprints", 160, 110), 1164, sw=[202])
    scenery(c, 1140, (0, 330), ("lanterns_snow", 520, 180), 1165, sw=[100])
    c.map(1012, autos=[*PHONE_CLOSE], events=[1137, 1138, 1139, 1140], light=1012)

    # === the puzzles' own groups ========================================
    g(27, ["小满又在门口站了一下午。", "她爸不让她进堂屋。"])
    g(28, ["那个女先生说，小满是来讨债的。", "讨的是小远的命。"])
    g(29, ["她　是　来　讨　债……", "……我　没　有　欠　谁。"])
    g(1004, ["太深了，手够不着。"])
    g(1010, ["缸盖被铁链锁住了。得找东西把链子绞断。"])
    g(1024, ["好像还少了点线索。"])
    g(1025, ["血手印盖住了后面的字。"])
    g(1026, ["……有人在笑。"], "女孩笑")
    g(1027, [(ZY, "最后一行……不是妈的字。", 2)])
    g(1028, ["照片上的脸被撕掉了。", "只剩一件红棉袄。"])
    g(1029, ["不对。"])
    g(1043, ["洞里有枚铜钱。", "伸手进去……"])
    g(1045, ["爸妈结婚的照片。", "一家四口。"])
    g(1047, ["旧报纸：二〇一〇年腊月，周家湾一女童雪夜冻亡于自家门口。", "报上的照片是这座院子的大门。"])
    g(1059, ["玻璃冰得像雪。砸不开。"])
    g(1060, ["卡住了，推不动。"])
    g(1064, ["胶带缠得很死，得用刀。"])
    g(1065, ["咔哒一声，又弹回去了。"])
    g(1068, ["是那个女先生。", "她的手按在姐姐头上。", "照片背面写着：冯家坳 冯仙姑。"])
    g(1069, ["照片缺了一角，拼不起来。"])
    g(1070, ["里面是小放映室。", "银幕上有个影子……"], "怪物突脸")
    g(1078, ["腊月初六，晚八点半开映，全村来了一百多人。"])
    g(1079, ["德海带了儿子来，没带闺女。", "问他，他说闺女在家睡了。"])
    g(1080, ["散场时雪已经没过脚踝。", "德海走得很慢。"])
    g(1137, ["已经是最后一页了。"])
    g(1208, ["七位密码。每个轮子只有零到六。"])

    # === chapter-one ending ===============================================
    g(1073, [(ZY, "门从里面闩着。"), (ZY, "……那晚，她就坐在这儿。"), (ZY, "姐。我回来了。", 2)])
    g(1074, [(XM, "小远，你数到几了？"), (ZY, "……十。"), (XM, "那你找到我了。")])
    g(1072, [(XM, "爸还了一份。", 2), (XM, "还有一份，在河对岸。", 2), (XM, "去冯家坳。把我的年岁要回来。", 2)])

    items(c)
    hints(c)
    c.renumber_groups(final_group_numbers(c))


# Groups the game's code shows by number keep them; the small map's group is
# 1001. The story's own groups take the chapter's free numbers in story
# order, and the remarks of scenery the range from 100.
FIXED_GROUPS = {-1, 0, 13, 14, 15, 16, 17, 27, 28, 29, 1001, 1004, 1010, 1024, 1025, 1026, 1027, 1028, 1029, 1043,
                1045, 1047, 1059, 1060, 1064, 1065, 1068, 1069, 1070, 1072, 1073, 1074, 1077, 1078, 1079, 1080,
                1137, 1208}
STORY_NUMBERS = ([1002, 1003] + list(range(1005, 1010)) + list(range(1011, 1024)) + list(range(1030, 1043)) +
                 [1044, 1046] + list(range(1048, 1059)) + [1061, 1062, 1063, 1066, 1067, 1071, 1075, 1076] +
                 list(range(18, 27)))
REMARKS_FIRST = 100
# Remarks no object says any more keep their numbers unused, so that the
# remarks after them keep theirs (translations and tests name them).
RETIRED_REMARKS = {1014, 1106, 1126, 1161, 1198}


def final_group_numbers(c):
    story = set()
    for rec in c.auto_events.values():
        story.add(rec["dialogGroupIndex"])
    for rec in c.map_events.values():
        if rec["activationSwitch"] or rec["activationVariable"] or rec["getItem"]:
            story.add(rec["activationText"])
    free = iter(STORY_NUMBERS)
    remark = REMARKS_FIRST
    mapping = {}
    for n in sorted(set(c.groups) | RETIRED_REMARKS):
        if n in FIXED_GROUPS:
            continue
        if n in RETIRED_REMARKS:
            assert n not in c.groups, f"group {n} is retired"
            remark += 1
            continue
        if n in story:
            mapping[n] = next(free)
        else:
            mapping[n] = remark
            remark += 1
    return mapping


def items(c):
    it = c.item
    it(212, "黄纸花", "洗衣婆给的纸花，黄得像旧照片。", "把纸花丢进河里：拿在手上，点竹竿。", [1199])
    it(213, "白纸花", "老艄公给的纸花。湿的，拧不出水。", "把纸花丢进河里：拿在手上，点竹竿。", [1199])
    it(214, "红纸花", "无脸孩子攥着的纸花，红得刺眼。", "把纸花丢进河里：拿在手上，点竹竿。", [1199])
    it(2, "铁钳", "爸的铁钳。刃口是新磨的。", "天井的水缸被铁链缠着：用铁钳绞断它。", [1019])
    it(7, "一瓢清水", "从天井水龙头接的水，冰得扎手。", "日记里的血手印，用清水洗掉。", [1086, 1085])
    it(10, "撕破的照片", "一个穿红棉袄的女孩，脸被撕掉了。", "放进西屋玻璃柜里那个空的女儿娃娃。", [1089])
    it(17, "红肚兜", "红肚兜上绣着「长命百岁」。很小，是孩子的。", "带去娘娘庙，放在娘娘像前。", [1129])
    it(100, "铜锁钥匙", "火盆灰里的小铜钥匙，还烫手。", "书房书桌的抽屉上挂着一把铜锁。", [1100])
    it(102, "铜钱", "一枚老铜钱，拴着褪色的红绳。是压岁钱。", "西屋柜顶的存钱罐，投币口糊着红纸。", [1088])
    it(104, "裁纸刀", "密码箱里的裁纸刀，刀口很利。", "书桌上相框缠着黑胶带：用刀割开。", [1100])
    it(110, "全家福", "一家四口站在这座院子门前。她的眼睛睁得太大了。", "书房照片墙的第四个相框是空的。", [1100])
    it(111, "铁钩", "厨房梁上挂腊肉的铁钩，钩尖挂着一丝红线。", "柴房的老鼠洞深处有枚小铜钱，用铁钩勾出来。", [1038, 1141])
    it(113, "剪报照片", "从旧报纸上剪下的照片：这座院子的大门，门口有一团黑影。", "堂屋遗像后的牌位蒙着黑布。", [1050])
    it(114, "镇纸石", "书桌上的镇纸，冰凉，沉手。", "西屋窗上的霜玻璃，用石头砸开。", [1091])
    it(115, "冥币", "一沓冥币，面额大得吓人。", "天井的火盆在冒烟，把冥币烧给她。", [1025])
    it(116, "镜片", "碗柜里的圆镜片，像放映机的镜头。", "放映厅的放映机缺了镜头。", [1118])
    it(120, "照片碎角", "一张老照片的碎角，上面有一只孩子的手。", "娘娘庙墙上的照片缺了一角。", [1127])
    it(121, "抹布", "灶台上的湿抹布。", "堂屋供桌的猪头上落满了灰，擦一擦。", [1055])
    it(122, "红心钥匙", "钥匙柄上嵌着一颗红心。", "后门的同心锁：红心钥匙插左边。", [1030])
    it(123, "黄心钥匙", "钥匙柄上嵌着一颗黄心。", "后门的同心锁：黄心钥匙插右边。", [1030])
    it(124, "蓝心钥匙", "汤碗底下的钥匙，钥匙柄上嵌着一颗蓝心。", "后门的同心锁：蓝心钥匙插下边。", [1030])
    it(125, "小满的照片", "穿红棉袄的女孩，站得笔直。", "她是老大。放进第二格。", [1100])
    it(126, "周远的照片", "小时候的我，站在第二格里。", "第二格是老大的位置。我放第三格。", [1100])
    it(127, "窗格拓字", "窗格上的七个字：二〇一〇一二六。", "书房柜子里的密码箱，七个轮子。", [1101])
    it(128, "钟后纸条", "钟背后的纸条：右三十 左十五 右四十五。", "书房的保险箱。", [1102])


def hints(c):
    """Map records are searched from the highest number down, so a record
    numbered above the map records of its chapter bounds its step exactly.
    Each page is unlocked by the event that ends the step it explains."""
    h = c.hint
    h(30, [300], ["纸花还给河"], var={5: (0, EQ)})
    h(1, [10], ["回家"], var={5: (1, GE)})
    h(2, [20, 21], ["柴房的铁钳", "厨房的汤"], var={5: (2, GE)}, sw={3: True})
    h(3, [30], ["水缸的水管"], var={5: (3, GE)})
    h(4, [40, 41], ["接一瓢水", "西屋"], var={5: (5, GE)})
    h(5, [50, 51], ["门框", "挂历"], var={5: (7, GE)})
    h(31, [310], ["枕头底下"], var={5: (9, EQ)})
    h(6, [60, 61, 62], ["日记的密码", "血手印", "照片"], var={5: (10, GE)})
    h(7, [70], ["火盆"], var={5: (14, GE)})
    h(8, [80, 81], ["灰里的钥匙", "洞里的铜钱"], var={5: (15, GE)})
    h(9, [90], ["报纸上的照片"], var={5: (16, GE)})
    h(10, [100], ["牌位"], var={5: (16, GE)}, sw={306: True})
    h(11, [110, 111], ["存钱罐", "女儿娃娃"], var={5: (18, GE)})
    h(12, [120], ["第四个相框"], var={5: (21, GE)})
    h(13, [130, 131], ["抹布", "猪头"], var={5: (22, GE)})
    h(14, [140], ["霜玻璃"], var={5: (23, GE)})
    h(15, [150], ["密码箱"], var={5: (24, GE)})
    h(18, [180], ["黑胶带"], var={5: (25, GE)})
    h(19, [190], ["照片的顺序"], var={5: (26, GE)})
    h(20, [200, 201], ["三把钥匙", "蓝心钥匙"], var={5: (27, GE)})
    h(22, [220, 230], ["后巷", "放映机的镜头"], var={5: (30, GE)})
    h(23, [231], ["黑色的小门"], var={5: (31, GE)})
    h(24, [240], ["几点开映"], var={5: (32, GE)})
    h(25, [250], ["钟后的纸条"], var={5: (33, GE)})
    h(27, [270], ["庙里的照片"], var={5: (34, GE)})
    h(28, [280], ["红肚兜"], var={5: (35, GE)})
    h(29, [290], ["回家"], var={5: (37, GE)})
    # the puzzles' own records
    h(16, [160, 161], ["大的在下", "解法"], game=True)
    h(17, [170], ["铁钩"], game=True)
    h(21, [210], ["窗格的顺序"], game=True)
    h(26, [260, 261], ["一把钥匙转两半", "解法"], game=True)
