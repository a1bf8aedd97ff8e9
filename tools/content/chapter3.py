"""Chapter three (蟾山破庙, the ruined temple on the mountain) as data.

Written in the order of docs/story.md section 8.4; `build(c)` adds every
record of the chapter to a `model.Content`. Positions are map-local design
pixels, as in chapter1.py; the shrine's close-up (small map 40) places its
objects on the 640 x 960 panel, origin at its centre.

ICONS names the drawing of every event object that shows an icon (kind,
width, height); tools/art/chapter3 draws them from this table.

Guards (docs/story.md section 15). Variable 103 moves on through the whole
chapter and a change of a variable re-shows an object by its variables
alone, so every object here is shown either by variable 103 alone (the
knife, the pot, the idol and what stands in their place afterwards) or by
switches alone (everything that is taken or used clears its own switch);
none has both. Switch 1037 (set by the toad with the fluid) is never read:
the chapter-three start state already holds it on.

Switches of the chapter (2000-2099; the panels' own are 2056-2071, 2008
and 2077):
- 2001 the mountain's objects laid out, 2002 the shrine's box slot,
  2003 the box opened, 2004 the bag there to be searched, 2005 the bag
  emptied, 2010 / 2011 the mulberries there / picked, 2012 / 2013 the bee
  nest full / taken, 2014 / 2015 / 2016 first looks at the gate, the hall and
  the pool still to come, 2018 the bag's name still to be read,
- 2019 / 2025 / 2026 the bark stained / washed / slid aside (what the tree
  panel left, for the map's picture of it),
- 2020 left the tree (set by its exit), 2023 the fire still to be watched,
  2024 the fire watched (the burnt-out fire waits for a return to the tree).
"""

from model import EQ, GE, LE, SET

SHIP = False  # until the five panels (39-43) land and a playthrough reaches the ending

ICONS = {}

ZY = "周远"

UP, DOWN, LEFT, RIGHT = 0, 180, 90, -90


def me(c, index, pos, icon, **kw):
    if icon is not None:
        ICONS[index] = icon
    return c.map_event(index, pos, **kw)


def arrow(c, index, pos, to, rot=0, sw=(), var=None, set_sw=None):
    return c.map_event(index, pos, arrow=True, rot=rot, sw=sw, var=var, to=to, set_sw=set_sw)


def scenery(c, index, pos, icon, group, sw=(), var=None):
    return me(c, index, pos, icon, text=group, sw=sw, var=var)


# The objects the arrival lays out, and the first looks it leaves pending.
LAID_OUT = {2001: True, 2002: True, 2004: True, 2008: True, 2010: True, 2012: True, 2014: True, 2015: True,
            2016: True, 2018: True, 2019: True, 2023: True}


def build(c):
    g = c.group

    # === the code's own groups (docs/story.md 12.4) ======================
    g(1236, ["包开了。"])
    g(1237, ["馒头已经发霉了。", "掰开，里面是硬的。不知道放了多少天。"])
    g(1238, ["树皮上的污渍洗不掉。", "要用水。"])
    g(1239, ["藤蔓缠得太紧。", "得找把刀。"])
    g(1240, ["树洞里有股腥味。", "像池塘边的味道。"])
    g(1241, ["得先生火。"])
    g(1242, ["火烧起来了。", "烟是青的，往树洞里钻。"])
    g(1243, ["灰里有个铁盒。", "烫手。"])
    g(1244, ["龛壁上写着四句话，是守庙人的字：", "「先见骨，再见水，蟾出水，月照火。」"])
    g(1245, ["污渍下面是刻痕。"])
    g(1249, ["碗里是空的。"])
    g(1251, ["味道不对。"])
    g(1252, ["倒进锅里了。"])
    g(1253, ["火着了。"])
    g(1254, ["蟾蜍的肚子一鼓一鼓。"])
    g(1255, ["白浆流了出来。"])
    g(1256, ["不能混在一个瓶里。"])
    g(1257, ["没有火。"])
    g(1258, ["门上的蟾蜍嘴里缺了一颗珠子。"])

    # === map 3000 山路 ====================================================
    g(3001, ["山路很陡，石阶上长满了青苔。", "雾里有一座庙的影子。", (ZY, "蟾山……地图上的三个圈，交在这儿。"),
             (ZY, "姐的年岁，在山上。", 2)], "空灵声")
    g(3002, ["树桩上插着一把柴刀。", "刀口的锈是红的。", (ZY, "……砍柴的人，没有下山。")])
    g(3003, ["树桩上留着一道刀口。"])
    g(3004, ["包带上缝着一块布条，针脚很粗：周德海。", (ZY, "……爸的包。"), (ZY, "爸来过这儿。他上山来做什么？", 2)])
    g(3005, ["包里的东西都拿出来了。", "包底压着一张纸条，是爸的字：「小满，爸来接你。」"])
    g(3006, ["爸的包，空了。"])
    g(3007, ["路边的石碑上刻着：蟾山。", "碑脚压着几张纸钱，是新的。"])
    g(3008, ["石阶往上，一级比一级窄。", "最上面那几级，是湿的。"])
    c.auto_event(800, 3001, sw=[2034], var={103: (0, EQ)}, set_sw=LAID_OUT, set_var={103: (1, SET)}, bgm="3",
                 tips=(62, 0))
    me(c, 3001, (-190, -230), ("stump_knife", 210, 190), text=3002, var={103: (1, EQ)}, get={307: 1},
       set_var={103: (2, SET)}, tips=(63, 0))
    scenery(c, 3002, (-190, -230), ("stump", 210, 190), 3003, var={103: (2, GE)})
    me(c, 3003, (160, -150), ("bag", 250, 170), text=0, sw=[2004], panel=39)
    scenery(c, 3004, (160, -150), ("bag_open", 250, 170), 3006, sw=[2005])
    scenery(c, 3005, (-250, 170), ("stele3", 130, 250), 3007, sw=[2001])
    scenery(c, 3006, (90, 170), ("steps", 240, 150), 3008, sw=[2001])
    arrow(c, 3007, (0, 340), 3001, UP, var={103: (3, GE)})
    # The bag opened (the panel writes 2056 and step 3): whose bag it is.
    c.auto_event(801, 3004, sw=[2056, 2018], set_sw={2018: False}, tips=(64, 0))
    # Both things taken out: the bag is left empty (and its panel with it).
    c.auto_event(802, 3005, sw=[2004, 2057, 2058], set_sw={2004: False, 2005: True}, tips=(65, 0))
    c.map(3000, autos=[800, 801, 802], events=[3001, 3002, 3003, 3004, 3005, 3006, 3007], light=3000)

    # === map 3001 破庙门 ==================================================
    g(3009, ["庙门塌了一半。", "门楣上的匾裂成两截，还认得出两个字：蟾宫。",
             (ZY, "院子里的桑树结满了果子。"), (ZY, "……冬天结果子？")])
    g(3010, ["冬天的桑树，结满了紫黑的桑葚。", "一捏就出汁，红得像血。", "用树下的破碗接了一碗。"])
    g(3011, ["树上的桑葚都落了。", "地上一层紫黑的汁。"])
    g(3012, ["屋檐下挂着一个大蜂窝。", "嗡嗡声很密，手伸不过去。"])
    g(3013, ["驱蜂香插在檐下，香头自己冒起了烟。", "蜂一只一只飞走了。", "掰下一块蜂巢。蜜是黑的。"])
    g(3014, ["空蜂窝。"])
    g(3015, ["「蟾宫」。", "匾上的金漆掉光了，只有这两个字还是红的。"])
    g(3016, ["墙根下摆着一排破碗。", "每只碗里都有一点香灰。"])
    c.auto_event(803, 3009, sw=[2014], set_sw={2014: False})
    me(c, 3010, (-200, 150), ("mulberry", 300, 440), text=3010, sw=[2010], get={300: 1},
       set_sw={2010: False, 2011: True}, tips=(72, 1))
    scenery(c, 3011, (-200, 150), ("mulberry_bare", 300, 440), 3011, sw=[2011])
    me(c, 3012, (215, 410), ("beenest", 150, 170), text=3012, act=3013, item=True, sw=[2012], lost={308: 1},
       get={316: 1}, set_sw={2012: False, 2013: True}, tips=(73, 1))
    scenery(c, 3013, (215, 410), ("beenest_empty", 150, 170), 3014, sw=[2013])
    scenery(c, 3014, (0, 560), ("plaque", 300, 100), 3015, sw=[2001])
    scenery(c, 3015, (170, -330), ("bowls_row", 260, 100), 3016, sw=[2001])
    arrow(c, 3016, (0, -560), 3000, DOWN)
    arrow(c, 3017, (-290, -80), 3002, LEFT)
    arrow(c, 3018, (290, -60), 3003, RIGHT)
    arrow(c, 3019, (40, 250), 3005, UP)
    arrow(c, 3020, (250, 160), 3004, RIGHT)
    c.map(3001, autos=[803], events=[3010, 3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019, 3020], light=3001)

    # === map 3002 老树 ====================================================
    g(3017, ["树皮上的刻痕，是一块一块的六角形。", "拼起来，像一只蟾蜍的背。", (ZY, "六角……转得动。")])
    g(3018, ["树皮滑开了。", "树洞里是一座烧黑了的小神龛。", "龛壁上有字。"], "移动")
    g(3019, ["树根下的石圈里，火烧着。", "烟是青的。树根底下的冷雾，散了。", (ZY, "等火烧完，再来看。")])
    g(3020, ["树根下的火烧完了。", "灰还是热的。灰里露着一个铁角。"])
    g(3021, ["树根底下有一团冷雾。", "手伸进去，像伸进了河水里。"])
    g(3022, ["树身上缠着一道一道红布条。", "布条褪成了白的，只有结还是红的。"])
    g(3023, ["烧黑了的神龛。"])
    # The bark as the panel leaves it: stained, washed to its carving, slid
    # aside on the shrine; each look clears its switch for the next.
    me(c, 3021, (-40, 60), ("treebark", 300, 380), text=0, sw=[2019], panel=40)
    me(c, 3026, (-40, 60), ("treebark_carved", 300, 380), text=0, sw=[2025], panel=40)
    me(c, 3027, (-40, 60), ("treebark_open", 300, 380), text=0, sw=[2026], panel=40)
    scenery(c, 3022, (-60, -330), ("coldmist", 440, 140), 3021, sw=[2008])
    me(c, 3023, (150, 330), ("niche", 150, 190), text=3023, sw=[2062], small=40)
    scenery(c, 3024, (-150, 300), ("redcloth", 110, 200), 3022, sw=[2001])
    # Leaving the tree: the burnt-out fire waits for a return.
    arrow(c, 3025, (0, -560), 3001, DOWN, set_sw={2020: True})
    c.auto_event(804, 3017, sw=[2061], var={103: (3, EQ)}, set_var={103: (4, SET)}, tips=(65, 1))
    c.auto_event(805, 3018, sw=[2062], var={103: (4, EQ)}, set_var={103: (5, SET)}, tips=(66, 0))
    c.auto_event(806, 3019, sw=[2063, 2077, 2023], set_sw={2023: False, 2024: True, 2020: False}, tips=(67, 0))
    c.auto_event(807, 0, sw=[2063], var={103: (5, EQ)}, set_var={103: (6, SET)}, tips=(68, 0))
    c.auto_event(808, 3020, sw=[2077, 2024, 2020], set_sw={2064: True, 2077: False}, tips=(69, 0))
    c.auto_event(812, 0, sw=[2061, 2019], set_sw={2019: False, 2025: True})
    c.auto_event(813, 0, sw=[2062, 2025], set_sw={2025: False, 2026: True})
    c.map(3002, autos=[812, 813, 804, 805, 807, 806, 808], events=[3021, 3026, 3027, 3022, 3023, 3024, 3025],
          light=3002)

    # --- small map 40: the shrine in the tree -----------------------------
    g(3024, ["龛底有一个方方的凹槽，落满了灰。"])
    g(3025, ["铁盒放进凹槽，正好。", "咔的一声，盒盖弹开了。", "里面是一根银针，一块火石。"], "开锁")
    g(3026, ["空铁盒。", "盒盖里面刻着一只蟾蜍，耳后点着一个针眼。", "旁边刻着一行小字：「耳后白浆，可以入药。」"])
    me(c, 3030, (0, 170), ("verse", 440, 300), text=1244, sw=[2001], tips=(75, 1))
    me(c, 3031, (0, -230), ("boxslot", 240, 150), text=3024, act=3025, item=True, sw=[2002], lost={302: 1},
       get={318: 1, 306: 1}, set_sw={2002: False, 2003: True}, tips=(71, 0))
    scenery(c, 3032, (0, -230), ("box_open", 240, 150), 3026, sw=[2003])
    c.small_map(40, events=[3030, 3031, 3032])

    # === map 3003 庙厨 ====================================================
    g(3027, ["锅里的药熬干了，锅底一圈黑印。"])
    g(3028, ["灶台边的墙上贴着一张药方，纸是黄的：", "「蟾药方：清水二，蜂蜜一，蟾浆三。火石引火。」"])
    g(3029, ["架子上摆着两只量瓶，一只刻着「三」，一只刻着「五」。", "瓶身上一格一格的刻痕。"])
    me(c, 3040, (40, 30), ("stovepot", 400, 360), text=0, var={103: (8, LE)}, panel=42)
    scenery(c, 3041, (40, 30), ("stovepot_cold", 400, 360), 3027, var={103: (9, GE)})
    me(c, 3042, (-220, 330), ("recipe", 170, 220), text=3028, sw=[2001], tips=(73, 0))
    scenery(c, 3043, (200, 360), ("bottleshelf", 180, 200), 3029, sw=[2001])
    arrow(c, 3044, (0, -560), 3001, DOWN)
    c.map(3003, events=[3040, 3041, 3042, 3043, 3044], light=3003)

    # === map 3004 蟾池 ====================================================
    g(3030, ["池子在庙后，水是黑的，一点波纹也没有。", "池中间的石头上，蹲着一只蟾蜍。", "比人还大。",
             (ZY, "……它在喘气。")], "空灵声")
    g(3031, ["白浆一滴一滴落进池里。", "池水慢慢映出一张小女孩的脸，穿着红棉袄。", "水里有个声音，很轻：「小远，快一点。」",
             (ZY, "姐？", 2)], "女孩笑")
    g(3032, ["池边的石头上刻着一道一道的痕。", "像有人在数日子。数到后来，刻不下了。"])
    c.auto_event(809, 3030, sw=[2016], set_sw={2016: False})
    me(c, 3050, (0, 40), ("toad", 440, 320), text=0, sw=[2001], panel=41)
    scenery(c, 3051, (-220, -330), ("tallystone", 200, 130), 3032, sw=[2001])
    arrow(c, 3052, (0, -560), 3001, DOWN)
    c.auto_event(810, 3031, sw=[2069], var={103: (6, EQ)}, set_var={103: (7, SET)}, tips=(72, 0))
    c.map(3004, autos=[809, 810], events=[3050, 3051, 3052], light=3004)

    # === map 3005 正殿 ====================================================
    g(3033, ["正殿里没有神像。", "神台上蹲着一只石头蟾蜍，有半人高。", "它后面是一扇双开的门，门上也是一只蟾蜍。"])
    g(3034, ["石蟾蜍的嘴闭得紧紧的。", "它面前摆着一只空碗，像在等人上供。"])
    g(3035, ["蟾药倒进石蟾蜍面前的碗里。", "碗里的药，一点一点少了。", "石蟾蜍慢慢张开了嘴。嘴里含着一颗玉钮。"])
    g(3036, ["石蟾蜍张着嘴，嘴里空了。"])
    g(3037, ["墙边摆满了牌位，没有名字，只写着生辰。", "最新的一块：庚午年腊月。", (ZY, "……是姐的生辰。"),
             (ZY, "冯仙姑收的年岁，都供在这儿。", 2)])
    g(3038, ["供桌上的长明灯灭了。", "灯座上缠着一根红头绳。"])
    c.auto_event(811, 3033, sw=[2015], set_sw={2015: False})
    # Fed at step 8 only (the medicine and step 8 come together from the pots);
    # before that the same idol only says it waits.
    scenery(c, 3060, (-170, -110), ("stonetoad", 260, 250), 3034, var={103: (7, LE)})
    me(c, 3066, (-170, -110), ("stonetoad", 260, 250), text=3034, act=3035, item=True, var={103: (8, EQ)},
       lost={311: 1}, get={312: 1}, set_var={103: (9, SET)}, tips=(74, 0))
    scenery(c, 3061, (-170, -110), ("stonetoad_open", 260, 250), 3036, var={103: (9, GE)})
    me(c, 3062, (110, 200), ("toaddoor", 330, 470), text=0, sw=[2001], panel=43)
    scenery(c, 3063, (220, -260), ("tablets", 220, 170), 3037, sw=[2001])
    scenery(c, 3064, (60, -120), ("deadlamp", 110, 170), 3038, sw=[2001])
    arrow(c, 3065, (0, -560), 3001, DOWN)
    c.map(3005, autos=[811], events=[3060, 3066, 3061, 3062, 3063, 3064, 3065], light=3005)

    # === map 3006 山坡坟地 ================================================
    # The grave slope at dawn: the place the final ending opens on (the toad
    # door's panel parts on it); no one walks there before.
    c.map(3006, light=3006)

    items(c)
    hints(c)
    c.renumber_groups(final_group_numbers(c))


# Groups the game's code shows by number keep them; the story's own take
# chapter three's free numbers (docs/story.md section 2) in story order,
# the remarks of scenery the range from 500.
FIXED_GROUPS = {1236, 1237, 1238, 1239, 1240, 1241, 1242, 1243, 1244, 1245, 1249, 1251, 1252, 1253, 1254, 1255,
                1256, 1257, 1258}
STORY_NUMBERS = [n for n in range(1209, 1271) if n not in FIXED_GROUPS]
REMARKS_FIRST = 500


def final_group_numbers(c):
    story = set()
    for n, rec in c.auto_events.items():
        if 800 <= n < 1000:
            story.add(rec["dialogGroupIndex"])
    for n, rec in c.map_events.items():
        if 3000 < n < 3200 and (rec["activationSwitch"] or rec["activationVariable"] or rec["getItem"]):
            story.add(rec["activationText"])
    free = iter(STORY_NUMBERS)
    remark = REMARKS_FIRST
    mapping = {}
    for n in sorted(c.groups):
        if n < 3000:
            continue  # an earlier chapter's, or a number the code fixes
        if n in story:
            mapping[n] = next(free)
        else:
            mapping[n] = remark
            remark += 1
    return mapping


def items(c):
    it = c.item
    it(300, "一碗桑葚汁", "破庙院子里冬天结的桑葚，挤出的汁红得像血。", "蟾池的蟾蜍，耳后的白浆流出来时用它接。", [3050])
    it(302, "铁盒", "老树根下灰里扒出来的铁盒，还烫手。盒盖打不开。", "老树洞里的神龛，龛底有个凹槽。", [3031])
    it(306, "火石", "铁盒里的一块火石。", "庙厨的锅，药倒进去以后引火。", [3040])
    it(307, "柴刀", "山路树桩上拔下来的柴刀，刀口有锈。", "山路边的包，被藤蔓缠住了。", [3003])
    it(308, "驱蜂香", "爸的包里的一束香，闻着发苦。", "破庙门口屋檐下的蜂窝。", [3012])
    it(311, "蟾药", "按药方熬的药，黑的，还冒着热气。", "正殿石蟾蜍面前的空碗。", [3066])
    it(312, "蟾钮", "石蟾蜍嘴里的玉钮，圆圆的，像一颗珠子。", "正殿后面的蟾门，门上的蟾蜍缺一颗珠子。", [3062])
    it(313, "一瓶水", "爸的包旁边的一瓶水，还是满的。", "老树皮上的污渍。", [3021])
    it(314, "清水", "老树洞里积的雨水，很清。", "庙厨的锅：药方上的水。", [3040])
    it(315, "火折子", "庙厨锅里找到的火折子，吹一吹还有火。", "老树根下的石圈里生火。", [3021])
    it(316, "蜂蜜", "檐下蜂窝里的蜜，是黑的。", "庙厨的锅：药方上的蜜。", [3040])
    it(317, "蟾浆桑葚汁", "桑葚汁里滴进了蟾蜍的白浆。", "庙厨的锅：药方上的桑。", [3040])
    it(318, "银针", "铁盒里的一根银针，很长。", "蟾池的蟾蜍，扎它耳后。", [3050])


def hints(c):
    """A map record's page comes free when the step it explains is done (the
    knife taken, the bag opened, the fire burnt out...), or when the clue it
    repeats has been read on the spot (the recipe, the verse); before that it
    costs a video."""
    h = c.hint
    three = {2034: True}
    # A record for the whole chapter first, so that no chapter-two record
    # is ever chosen on the mountain; the later ones win where they apply.
    h(62, [620], ["上山"], sw=three)
    h(63, [630], ["柴刀"], var={103: (1, LE)}, sw=three)
    h(64, [640, 641], ["藤蔓", "转环"], var={103: (2, EQ)}, sw=three)
    h(65, [650, 651], ["一瓶水", "老树"], var={103: (3, EQ)}, sw=three)
    h(66, [660], ["六角刻痕"], var={103: (4, EQ)}, sw=three)
    h(67, [670], ["庙厨的锅"], var={103: (5, EQ)}, sw={2034: True, 2070: False})
    h(68, [680], ["生火"], var={103: (5, EQ)}, sw={2034: True, 2070: True})
    h(69, [690], ["等火烧完"], var={103: (6, EQ)}, sw={2034: True, 2064: False})
    h(70, [700], ["灰里"], var={103: (6, EQ)}, sw={2034: True, 2064: True, 2065: False})
    h(71, [710], ["铁盒"], var={103: (6, EQ)}, sw={2034: True, 2065: True, 2003: False})
    h(72, [720, 721], ["蟾蜍", "桑葚"], var={103: (6, EQ)}, sw={2034: True, 2003: True})
    h(73, [730, 731], ["药方", "蜂蜜"], var={103: (7, EQ)}, sw=three)
    h(74, [740], ["石蟾蜍"], var={103: (8, EQ)}, sw=three)
    h(75, [750, 751], ["蟾门", "守庙人的话"], var={103: (9, GE)}, sw=three)
    # the puzzles' own records
    h(80, [800, 801, 802], ["洗去污渍", "六角刻片", "那幅画"], game=True)
    h(81, [810, 811, 812, 813], ["三只碗", "三和五", "量法", "点火"], game=True)
    h(82, [820, 821, 822], ["藤蔓", "铜环", "中间的孔"], game=True)
