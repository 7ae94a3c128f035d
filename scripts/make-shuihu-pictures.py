#!/usr/bin/env python3
"""Writes the reel slot's placeholder assets: its sheets under assets/Public/ (the names the
loading screen loads for the slot: ShuihuPublicRes, ShuihuUIRes, the animation sheets ...), the
help pages and the bonus wheel's number map, silent sound files under assets/Sound/Shuihu/ with
every name the slot plays, and the slot's layouts under assets/Csb/ (ShuihuScene, UIShuihuNode,
BibeiScene, UIBibeiNode, MaliScene, ShuihuHelpLayer, ShuihuRankLayer).

Each frame is a flat coloured box with a darker border (the seat tables' placeholder style).
Run from anywhere: scripts/make-shuihu-pictures.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "assets")
_spec = importlib.util.spec_from_file_location("seat_pictures", os.path.join(HERE, "make-seat-placeholders.py"))
_seat = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_seat)
png, write, sheet = _seat.png, _seat.write, _seat.sheet

SYMBOL_COLOURS = [(240, 200, 40, 255), (120, 120, 200, 255), (90, 160, 220, 255), (70, 190, 170, 255),
                  (200, 90, 60, 255), (190, 60, 120, 255), (150, 70, 190, 255), (220, 120, 40, 255),
                  (230, 60, 60, 255)]
# Picture number of symbol s (0, 8, 7, ... 1) and its animation frame counts.
ACT_FRAMES = [28, 14, 15, 11, 13, 12, 13, 15, 13]
TYPE_FRAMES = [11, 8, 7, 11, 9, 9, 9, 7, 9]
PICTURE = [0, 8, 7, 6, 5, 4, 3, 2, 1]
GOLD = (240, 200, 60, 255)
DARK = (40, 30, 20, 230)


def slot_sheets():
    public = []
    for n in range(9):
        colour = SYMBOL_COLOURS[PICTURE.index(n)]
        public.append((f"Shuihu/Public/Bright/{n}.png", 150, 116, colour))
        public.append((f"Shuihu/Public/Gray/{n}.png", 150, 116, (120, 120, 120, 255)))
    for n in range(1, 10):
        public.append((f"Shuihu/Public/Common/Roll_{n:02d}.png", 150, 116, (90 + n * 10, 90, 120, 255)))
    for n in range(1, 6):
        public.append((f"Shuihu/Public/Box/kuang_{n:02d}.png", 168, 132, (250, 220 - n * 20, 80, 200)))
    sheet("ShuihuPublicRes", (1024, 1024), "the slot's symbols, strips and cell frames", public)

    buttons = []
    for stem in ["BtPressScore", "BtMaxAll", "BtAutoPlay", "BtAutoPlayh", "BtStart", "BtPause", "Btbanbibei",
                 "Btshuangbibei", "BtExChange", "BtMaxLine", "BtRank", "BtHelp", "BtPrize"]:
        buttons.append((f"Shuihu/Public/btn/{stem}_u.png", 120, 56, (60, 150, 70, 255)))
        buttons.append((f"Shuihu/Public/btn/{stem}_d.png", 120, 56, (40, 100, 50, 255)))
    for stem in ["xiao", "he", "da", "ban", "shuang", "bibei", "defen", "exit"]:
        buttons.append((f"Shuihu/UI/bibei_{stem}_u.png", 120, 56, (150, 90, 60, 255)))
        buttons.append((f"Shuihu/UI/bibei_{stem}_d.png", 120, 56, (100, 60, 40, 255)))
    buttons.append(("Shuihu/UI/panel_bg.png", 1136, 120, DARK))
    buttons.append(("Shuihu/UI/rank_bg.png", 700, 460, DARK))
    sheet("ShuihuUIRes", (1200, 1024), "the slot's control panel, double-up panel and rank list", buttons)

    first = [(f"Shuihu/FirstPart/{name}.png", 57, 57, (90, 120, 160, 255)) for name in [
        "Btfanhui_u", "Btfanhui_d", "shuihu_shezhi_01", "shuihu_shezhi_02", "shuihu_yinyue_01", "shuihu_yinyue_02",
        "shuihu_shengyin_01", "shuihu_shengyin_02"]]
    first.append(("Shuihu/FirstPart/reel_bg.png", 900, 420, (30, 50, 40, 255)))
    sheet("ShuihuFirstPartRes", (1024, 512), "the slot screen's background and corner menu", first)

    lines = [(f"Shuihu/Line/line_{k}.png", 880, 12, (250, 60 + k * 20, 40, 255)) for k in range(1, 10)]
    sheet("ShuihuLineRes", (1024, 256), "the nine line sprites", lines)

    for s in range(9):
        n = PICTURE[s]
        frames = [(f"Shuihu/Animation/Icon/{n}/Act_{n}_{i:02d}.png", 40, 30, SYMBOL_COLOURS[s]) for i in
                  range(1, ACT_FRAMES[s] + 1)]
        frames += [(f"Shuihu/Animation/Icon/{n}/Type_{n}_{i}.png", 40, 30, SYMBOL_COLOURS[s]) for i in
                   range(1, TYPE_FRAMES[s] + 1)]
        sheet(f"ShuihuAnimationIcon{n}Res", (512, 128), f"the animations of picture {n}", frames)

    sheet("ShuihuAnimationDrumRes", (512, 256), "the drum figure",
          [(f"Shuihu/Animation/Drum/Drum_{i:02d}.png", 60, 100, (160, 80, 40, 255)) for i in range(1, 15)])
    flag = [(f"Shuihu/Animation/FlagWait/Flag_Wait_{i:02d}.png", 60, 100, (60, 80, 160, 255)) for i in range(1, 12)]
    flag += [(f"Shuihu/Animation/FlagWind/Flag_Wind_{i:02d}.png", 60, 100, (80, 100, 200, 255)) for i in range(1, 12)]
    sheet("ShuihuAnimationFlagRes", (512, 512), "the flag figure", flag)

    boss1 = [(f"Shuihu/Animation/Boss/Throw/{i}.png", 60, 80, (180, 120, 80, 255)) for i in range(0, 13)]
    boss1 += [(f"Shuihu/Animation/Boss/Wait/{i}.png", 60, 80, (160, 120, 90, 255)) for i in range(1, 4)]
    sheet("ShuihuAnimationBoss1Res", (512, 256), "the dealer throwing and waiting", boss1)
    boss2 = [(f"Shuihu/Animation/Boss/Open/{i}.png", 60, 80, (170, 140, 90, 255)) for i in range(0, 7)]
    boss2 += [(f"Shuihu/Animation/Boss/Lost/{i}.png", 60, 80, (120, 120, 160, 255)) for i in range(0, 13)]
    sheet("ShuihuAnimationBoss2Res", (512, 256), "the dealer opening and losing", boss2)
    boss3 = [(f"Shuihu/Animation/Boss/Win/{i}.png", 60, 80, (200, 160, 60, 255)) for i in range(0, 8)]
    sheet("ShuihuAnimationBoss3Res", (512, 128), "the dealer winning", boss3)

    second = [(f"Shuihu/SecondPart/Dice_{i:02d}.png", 50, 50, (240, 240, 240, 255)) for i in range(1, 7)]
    second += [(f"Shuihu/SecondPart/Dicebox_{i:02d}.png", 70, 70, (120, 60, 40, 255)) for i in range(1, 7)]
    second += [(f"Shuihu/SecondPart/Result_{i:02d}.png", 76, 40, (200, 80 + i * 40, 60, 255)) for i in range(1, 4)]
    second += [(f"Shuihu/SecondPart/table_{name}.png", 240, 120, (200, 60, 60, 255)) for name in
               ["small", "ping", "big"]]
    second += [("Shuihu/SecondPart/gold1.png", 60, 40, GOLD), ("Shuihu/SecondPart/gold2.png", 60, 40, GOLD),
               ("Shuihu/SecondPart/bg.png", 1000, 300, (60, 40, 30, 255))]
    sheet("ShuihuSecondPartRes", (1024, 1024), "the double-up", second)

    third = [(f"Shuihu/ThirdPart/lamp_{i:02d}.png", 90, 70, SYMBOL_COLOURS[[8, 1, 3, 0, 6, 4, 2, 1, 7, 0, 5, 3, 1, 4, 6,
                                                                             0, 5, 2, 1, 3, 7, 0, 4, 2][i]])
             for i in range(24)]
    third.append(("Shuihu/ThirdPart/bg.png", 800, 420, (40, 40, 70, 255)))
    sheet("ShuihuThreePartRes", (1024, 1024), "the bonus wheel's lamps", third)


def single_pictures():
    for page in range(1, 7):
        write(f"Public/shuihu_help_{page:02d}.png", png(160, 100, [(0, 0, 160, 100, (60, 90, 60 + page * 20, 255))]))
    _seat.char_map("Public/shuihu_num_mali.png", GOLD)


SOUNDS = {
    "FirstPart": ["Start", "OtherWave1", "Light1", "Light2", "Light3", "Light4", "Win1", "Win2", "SameIcon", "SameMen",
                  "SameArms", "GetScore"] + [f"{name}{n}" for name in
                                              ["Axe", "Spear", "Knife", "LuZhiShen", "LinChong", "SongJiang",
                                               "TiTianXingDao", "ZhongYiTang"] for n in (3, 4, 5)],
    "SecondPart": ["Shake_Dice", "LotusOfficer_Cry", "LotusOfficer_Happy"] + [f"Dice_Number{n}" for n in range(2, 13)],
    "ThirdPart": ["Roll_start", "Roll_loop", "Roll_end"],
}


def sounds():
    with open(os.path.join(ROOT, "Sound", "Animal", "animal_bgm.mp3"), "rb") as f:
        silent = f.read()
    for folder, names in SOUNDS.items():
        for name in names:
            write(f"Sound/Shuihu/{folder}/{name}.mp3", silent)


def layout(name, lines):
    write(f"Csb/{name}", ("layout 1\n" + "\n".join(lines) + "\n").encode())


def cell_place(index):
    row, col = divmod(index, 5)
    return 568 + (col - 2) * 172, 470 - row * 134


# The nine lines' heights on the reels (their sprites are straight bars of our own).
LINE_Y = [336, 470, 202, 400, 270, 440, 230, 300, 370]


def layouts():
    lines = ["# The slot screen: reels, line sprites, cell frames and the two figures. Pictures are frames of",
             "# the slot's sheets.",
             "Node name=ShuihuScene size=1136,640",
             "  Sprite name=Sprite_bg frame=Shuihu/FirstPart/reel_bg.png pos=568,336",
             "  Sprite name=Sprite_soldierl frame=Shuihu/Animation/Drum/Drum_01.png pos=60,336",
             "  Sprite name=Sprite_soldierr frame=Shuihu/Animation/FlagWait/Flag_Wait_01.png pos=1076,336",
             "  Node name=Node_rollpos"]
    lines += [f"    Node name=Node_{i:02d} pos={cell_place(i)[0]},{cell_place(i)[1]}" for i in range(15)]
    lines.append("  Node name=Node_lines")
    lines += [f"    Sprite name=Sprite_line{k} frame=Shuihu/Line/line_{k}.png pos=568,{LINE_Y[k - 1]} visible=false"
              for k in range(1, 10)]
    lines.append("  Node name=Node_frames")
    lines += [f"    Sprite name=Sprite_frame{i:02d} frame=Shuihu/Public/Box/kuang_02.png "
              f"pos={cell_place(i)[0]},{cell_place(i)[1]} visible=false" for i in range(15)]
    layout("ShuihuScene.csb", lines)

    def button(name, tag, x, y, stem):
        return (f"    Button name={name} tag={tag} pos={x},{y} normal=Shuihu/Public/btn/{stem}_u.png "
                f"pressed=Shuihu/Public/btn/{stem}_d.png resType=frame")

    def text(name, x, y, value, indent="    "):
        return f"{indent}Text name={name} pos={x},{y} text=\"{value}\" fontSize=20"

    layout("UIShuihuNode.csb", [
        "# The slot's control panel along the bottom of the screen.",
        "Node name=UIShuihuNode",
        "  Sprite name=Sprite_bg frame=Shuihu/UI/panel_bg.png pos=568,60",
        "  Node name=Node_ui",
        button("Button_op1", 101, 520, 40, "BtPressScore"),
        button("Button_op2", 102, 660, 40, "BtMaxAll"),
        button("Button_op3", 103, 800, 40, "BtAutoPlay"),
        button("Button_op4", 104, 960, 40, "BtStart"),
        button("Button_rank", 106, 1080, 100, "BtRank"),
        button("Button_help", 107, 1080, 40, "BtHelp"),
        button("Button_prize", 108, 380, 40, "BtPrize"),
        text("Text_room", 120, 100, ""),
        text("Text_yuanbao", 120, 70, ""),
        text("Text_xiazhue", 120, 40, ""),
        text("Text_defen", 300, 100, "0"),
        text("Text_yaxian", 520, 100, "9"),
        text("Text_yazhu", 660, 100, "1"),
        text("Text_zongyazhu", 800, 100, "9"),
        text("Text_shuying", 300, 70, "0"),
    ])

    layout("BibeiScene.csb", [
        "# The dice double-up: the dealer, the dice, the three areas and the ingot marker.",
        "Node name=BibeiScene size=1136,640",
        "  Sprite name=Sprite_bg frame=Shuihu/SecondPart/bg.png pos=568,330",
        "  Node name=Node_people pos=568,420",
        "    Sprite name=Sprite_boss_lost frame=Shuihu/Animation/Boss/Lost/0.png visible=false",
        "    Sprite name=Sprite_boss_open frame=Shuihu/Animation/Boss/Open/0.png visible=false",
        "    Sprite name=Sprite_boss_throw frame=Shuihu/Animation/Boss/Throw/0.png",
        "    Sprite name=Sprite_boss_wait frame=Shuihu/Animation/Boss/Wait/1.png visible=false",
        "    Sprite name=Sprite_boss_win frame=Shuihu/Animation/Boss/Win/0.png visible=false",
        "  Node name=Node_dice pos=568,300 visible=false",
        "    Sprite name=Sprite_dicebox_left frame=Shuihu/SecondPart/Dicebox_01.png pos=-50,0",
        "    Sprite name=Sprite_dicebox_right frame=Shuihu/SecondPart/Dicebox_01.png pos=50,0",
        "    Sprite name=Sprite_dice_left frame=Shuihu/SecondPart/Dice_01.png pos=-50,0",
        "    Sprite name=Sprite_dice_right frame=Shuihu/SecondPart/Dice_01.png pos=50,0",
        "  Node name=Node_daxiao",
        "    Sprite name=Sprite_table_small frame=Shuihu/SecondPart/table_small.png pos=300,200 opacity=0",
        "    Sprite name=Sprite_table_ping frame=Shuihu/SecondPart/table_ping.png pos=568,200 opacity=0",
        "    Sprite name=Sprite_table_big frame=Shuihu/SecondPart/table_big.png pos=836,200 opacity=0",
        "  Node name=Node_yuanbao visible=false",
        "    Sprite name=Sprite_gold1 frame=Shuihu/SecondPart/gold1.png",
        "    Sprite name=Sprite_gold2 frame=Shuihu/SecondPart/gold2.png pos=0,30 visible=false",
    ])

    def bibei_button(name, tag, x, stem):
        return (f"      Button name={name} tag={tag} pos={x},60 normal=Shuihu/UI/bibei_{stem}_u.png "
                f"pressed=Shuihu/UI/bibei_{stem}_d.png resType=frame")

    layout("UIBibeiNode.csb", [
        "# The double-up's panel: the choice, the options after a win, and the labels.",
        "Node name=UIBibeiNode",
        "  Node name=Node_ui",
        "    Node name=Node_daxiao visible=false",
        bibei_button("Button_xiao", 101, 300, "xiao"),
        bibei_button("Button_he", 102, 568, "he"),
        bibei_button("Button_da", 103, 836, "da"),
        "    Node name=Node_opt visible=false",
        bibei_button("Button_ban", 104, 300, "ban"),
        bibei_button("Button_shuang", 105, 480, "shuang"),
        bibei_button("Button_bibei", 106, 660, "bibei"),
        bibei_button("Button_defen", 107, 840, "defen"),
        "    Node name=Node_info",
        text("Text_defen", 200, 620, "0", "      "),
        text("Text_yuanbao", 420, 620, "0.00", "      "),
        text("Text_shuying", 640, 620, "0.00", "      "),
        text("Text_yazhu", 860, 620, "0", "      "),
    ])

    ring = []
    for i in range(24):
        # Clockwise from the top left: 7 along the top, 5 down the right, 7 along the bottom, 5 up the left.
        if i < 7:
            x, y = 238 + i * 110, 560
        elif i < 12:
            x, y = 898, 560 - (i - 6) * 85
        elif i < 19:
            x, y = 898 - (i - 12) * 110, 50
        else:
            x, y = 238, 50 + (i - 18) * 85
        ring.append(f"    Sprite name=IconResult_{i:02d} frame=Shuihu/ThirdPart/lamp_{i:02d}.png pos={x},{y} opacity=0")

    def atlas(name, x, y):
        return (f"  TextAtlas name={name} pos={x},{y} text=0 charMap=shuihu_num_mali.png itemWidth=20 itemHeight=30 "
                f"startChar=.")

    layout("MaliScene.csb", [
        "# The bonus wheel: 24 lamps around four small reels, and four number labels.",
        "Node name=MaliScene size=1136,640",
        "  Sprite name=Sprite_bg frame=Shuihu/ThirdPart/bg.png pos=568,305",
        "  Node name=Node_icons",
    ] + ring + [
        "  Node name=Node_iconpos",
    ] + [f"    Node name=Node_icon{i} pos={358 + i * 140},330" for i in range(4)] + [
        atlas("AtlasLabel_credit", 300, 200),
        atlas("AtlasLabel_times", 460, 200),
        atlas("AtlasLabel_totalwin", 620, 200),
        atlas("AtlasLabel_totalbet", 780, 200),
    ])

    layout("ShuihuHelpLayer.csb", [
        "# The slot's help pages, side by side, and the close button.",
        "Layer name=ShuihuHelpLayer",
        "  LayerColor name=Layer_shade color=0,0,0 opacity=180",
    ] + [f"  ImageView name=Image_page{p} image=shuihu_help_{p:02d}.png pos={118 + (p - 1) * 180},320 anchor=0,0.5"
         for p in range(1, 7)] + [
        "  Button name=Button_exit pos=1080,590 normal=Shuihu/UI/bibei_exit_u.png "
        "pressed=Shuihu/UI/bibei_exit_d.png resType=frame",
    ])

    def rank_list(name, x):
        return [f"  ListView name={name} pos={x},120 size=220,360 direction=vertical",
                f"    Text name=Text_context text=\"\" fontSize=20 size=220,30"]

    layout("ShuihuRankLayer.csb", [
        "# The slot's rank list: three columns of rows cloned from their Text_context.",
        "Layer name=ShuihuRankLayer",
        "  Sprite name=Sprite_bg frame=Shuihu/UI/rank_bg.png pos=568,320",
    ] + rank_list("ListView_name", 240) + rank_list("ListView_gold", 460) + rank_list("ListView_time", 680) + [
        "  Button name=Button_exit pos=900,520 normal=Shuihu/UI/bibei_exit_u.png "
        "pressed=Shuihu/UI/bibei_exit_d.png resType=frame",
    ])


def main():
    slot_sheets()
    single_pictures()
    sounds()
    layouts()
    # The loading screen finds these sheets in Public/ now; the placeholders at the root go.
    for name in os.listdir(ROOT):
        if name.startswith("Shuihu") and name.endswith(("Res.png", "Res.plist")):
            os.remove(os.path.join(ROOT, name))


if __name__ == "__main__":
    main()
