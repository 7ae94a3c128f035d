#!/usr/bin/env python3
"""Writes the placeholder assets of the car-logo and birds-and-beasts wheels: the AnimalRes sheet
(picture and frame list, loaded for both games) with every frame the two screens name, the
car-logo wheel's area masks (picture files with transparent corners, under assets/Benz/), the
layouts of both games (computed track and ring positions) and the sounds (copies of the silent
placeholder). Run from anywhere: scripts/make-wheel-placeholders.py
"""
import math
import os
import runpy
import shutil
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
# The seat script's picture writer (its globals; its main part does not run).
SEAT_PNG = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-seat-placeholders.py"))["png"]


def png(width, height, boxes, ellipse=False):
    """RGBA picture, transparent but for the boxes (x, y, w, h, colour): the seat script's boxes,
    or with ellipse one box drawn as the ellipse filling it (its corners stay transparent)."""
    if not ellipse:
        return SEAT_PNG(width, height, boxes)
    rows = [bytearray(width * 4) for _ in range(height)]
    for x, y, w, h, colour in boxes:
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                u = (xx + 0.5 - x - w / 2) / (w / 2)
                v = (yy + 0.5 - y - h / 2) / (h / 2)
                if u * u + v * v <= 1:
                    rows[yy][xx * 4:xx * 4 + 4] = bytes(colour)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write(path, data):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


GOLD = (240, 200, 60, 255)
RED = (210, 60, 50, 255)
GREEN = (60, 160, 70, 255)
BLUE = (60, 90, 200, 255)
GREY = (130, 130, 130, 255)
DIM = (20, 20, 20, 200)
LIGHT = (255, 250, 200, 255)


def benz_frames():
    f = []
    f += [(f"Benz/benchi_xs_chouma_{i:02d}.png", 40, 40, GOLD) for i in range(1, 8)]
    f += [(f"Benz/benchi_xs_zhongbiaoxiao_{i:02d}.png", 120, 120, BLUE) for i in range(1, 5)]
    f += [(f"Benz/benchi_xs_zhongbiaoda_{i:02d}.png", 120, 120, RED) for i in range(1, 5)]
    f += [(f"Benz/benchi_xs_zhongbiaobeishu_{i:02d}.png", 80, 40, GOLD) for i in range(1, 6)]
    f += [(f"Benz/benchi_xs_xiao_{i:02d}.png", 20, 20, BLUE) for i in range(1, 5)]
    f += [(f"Benz/benchi_xs_da_{i:02d}.png", 20, 20, RED) for i in range(1, 5)]
    f += [(f"Benz/benchi_xs_cheche_{i:02d}.png", 40, 24, GREEN) for i in (1, 2, 3, 5, 6)]
    f += [(f"Benz/benchi_xs_gerenkuang_{i:02d}.png", 200, 150, DIM) for i in range(1, 4)]
    f += [("Benz/benchi_xs_yinglebei.png", 160, 60, GOLD), ("Benz/benchi_xs_shulebei.png", 160, 60, GREY)]
    f += [
        ("Benz/benchi_xs_deng.png", 30, 30, LIGHT),
        ("Benz/benchi_xs_flash.png", 44, 44, LIGHT),
        ("Benz/benchi_xs_kuang.png", 96, 66, GOLD),
        ("Benz/benchi_xs_guang.png", 70, 70, LIGHT),
        ("Benz/benchi_an_chouma_01.png", 60, 60, GREEN),
        ("Benz/benchi_an_chouma_02.png", 60, 60, GOLD),
        ("Benz/benchi_an_kaishi_01.png", 120, 60, GREEN),
        ("Benz/benchi_an_kaishi_02.png", 120, 60, GOLD),
        ("Benz/benchi_an_kaishi_03.png", 120, 60, GREY),
        ("Benz/benchi_xs_bgcar.png", 60, 30, GREY),
        ("Benz/benchi_xs_chedeng.png", 12, 12, LIGHT),
        ("Benz/benchi_xs_tanchuang.png", 500, 340, DIM),
        ("Benz/benchi_xs_guang2.png", 300, 300, (255, 240, 150, 120)),
        ("Benz/benchi_an_guanbi.png", 50, 50, RED),
        ("Benz/benchi_an_zuo.png", 30, 40, GREEN),
        ("Benz/benchi_an_you.png", 30, 40, GREEN),
    ]
    return f


ANIMALS = ["yanzi", "gezi", "kongque", "laoying", "tuzi", "houzi", "xiongmao", "shizi", "yinsha", "kulou", "zadan"]
ANIM_FORMATS = [("yanzi", 17), ("gezi", 17), ("kongque", 13), ("ying", 13), ("tuzi", 17), ("houzi", 13),
                ("xiongmao", 13), ("shizi", 13), ("shayu", 17)]


def animal_frames():
    f = []
    f += [(f"Animal/feiqin_xs_kai{a}_01.png", 120, 120, BLUE if i < 4 else RED) for i, a in enumerate(ANIMALS)]
    f += [(f"Animal/score_{n}.png", 80, 40, GOLD) for n in (2, 6, 8, 12, 24)]
    f += [("Animal/feiqin_xs_feiqin.png", 80, 40, BLUE), ("Animal/feiqin_xs_zoushou.png", 80, 40, RED)]
    for a in ANIMALS:
        f += [(f"Animal/feiqin_xs_xiao{a}_01.png", 14, 14, GREEN), (f"Animal/feiqin_xs_xiao{a}_02.png", 14, 14, GOLD)]
    f += [(f"Animal/feiqin_xs_hudie_{i:02d}.png", 30, 30, (200, 120, 220, 255)) for i in range(1, 5)]
    f += [("Animal/benchi_xs_yinglebei.png", 160, 60, GOLD), ("Animal/benchi_xs_yinglebei1.png", 60, 30, GOLD),
          ("Animal/benchi_xs_shulebei.png", 160, 60, GREY), ("Animal/benchi_xs_shulebei1.png", 60, 30, GREY)]
    for stem, n in ANIM_FORMATS:
        f += [(f"{stem}{i:04d}.png", 40, 40, (100 + 8 * i, 150, 90, 255)) for i in range(1, n + 1)]
    f += [
        ("Animal/feiqin_xs_kuang.png", 60, 52, LIGHT),
        ("Animal/feiqin_xs_flash.png", 70, 62, LIGHT),
        ("Animal/feiqin_xs_guang.png", 160, 160, (255, 240, 150, 120)),
        ("Animal/feiqin_xs_star.png", 40, 40, LIGHT),
        ("Animal/feiqin_an_chouma_01.png", 60, 60, GREEN),
        ("Animal/feiqin_an_chouma_02.png", 60, 60, GOLD),
        ("Animal/feiqin_an_kaishi_01.png", 110, 56, GREEN),
        ("Animal/feiqin_an_kaishi_02.png", 110, 56, GREY),
        ("Animal/feiqin_an_qingchu_01.png", 110, 56, BLUE),
        ("Animal/feiqin_xs_yakuang.png", 96, 64, GOLD),
        ("Animal/feiqin_xs_tanchuang.png", 500, 340, DIM),
        ("Animal/feiqin_an_tuichu.png", 50, 50, RED),
        ("Animal/feiqin_an_zuo.png", 24, 30, GREEN),
        ("Animal/feiqin_an_you.png", 24, 30, GREEN),
    ]
    f += [(f"Animal/feiqin_an_ya_{n:02d}.png", 90, 60, BLUE if n <= 4 else (RED if n <= 8 else GOLD))
          for n in range(1, 12)]
    return f


def sheet(name, size, comment, frames):
    width, height = size
    x = y = shelf = 0
    boxes, lines = [], []
    # Shelves of frames of falling height waste the least room.
    for frame, w, h, colour in sorted(frames, key=lambda f: -f[2]):
        if x + w > width:
            x, y, shelf = 0, y + shelf + 2, 0
        assert y + h <= height, f"{name}: no room for {frame}"
        boxes.append((x, y, w, h, colour))
        lines.append(f"frame {frame} rect={x},{y},{w},{h}")
        x += w + 2
        shelf = max(shelf, h)
    write(f"{name}.png", png(width, height, boxes))
    write(f"{name}.plist", f"# Frames of {name}.png: {comment}\ntexture {name}.png\n" + "\n".join(lines) + "\n")


def masks():
    """The eight betting areas of the car-logo table: 96 x 66 ellipses, opaque inside, clear in
    the corners."""
    for i in range(1, 9):
        colour = RED if i <= 4 else BLUE  # files 01 to 04 are the big logos' areas (5 to 8)
        write(f"Benz/benchi_xs_quyu_{i:02d}.png", png(96, 66, [(0, 0, 96, 66, colour)], ellipse=True))


# --- layouts ------------------------------------------------------------------------------------

FONT = "fontName=Fnt/MicrosoftYaHeiGB.ttf"


def text(name, x, y, size=18, extra=""):
    return f'Text name={name} pos={x},{y} {FONT} fontSize={size} textColor=255,255,255 text="" {extra}'.rstrip()


def track_cells():
    """The 32 cells in driving order: 1 to 8 the lower straight (left to right), 9 to 16 the right
    curve, 17 to 24 the upper straight (right to left), 25 to 31 and 0 the left curve."""
    left, right, cy, radius = (328, 400), (808, 400), 400, 130
    cells = {}
    for k in range(8):
        cells[1 + k] = (358 + 60 * k, cy - radius)
        cells[17 + k] = (778 - 60 * k, cy + radius)
    for k in range(8):
        a = math.radians(-90 + (k + 0.5) * 22.5)
        cells[9 + k] = (round(right[0] + radius * math.cos(a)), round(right[1] + radius * math.sin(a)))
        b = math.radians(90 + (k + 0.5) * 22.5)
        cells[(25 + k) % 32] = (round(left[0] + radius * math.cos(b)), round(left[1] + radius * math.sin(b)))
    return cells, left, right


BENZ_AREAS = {5: (418, 440), 6: (518, 440), 7: (618, 440), 8: (718, 440),
              1: (418, 360), 2: (518, 360), 3: (618, 360), 4: (718, 360)}
MASK_FILE = {1: 5, 2: 6, 3: 7, 4: 8, 5: 1, 6: 2, 7: 3, 8: 4}


def benz_layouts():
    cells, left, right = track_cells()
    L = ["layout 1", "# The car-logo table: the player's labels, the track of 32 cells with its lamps and curve centres,",
         "# the eight betting areas (anchors, frames, stakes), the chips and the bet button.",
         "Node name=BenzGameLayer size=1136,640",
         "  LayerColor name=Layer_bg size=1136,640 color=20,50,35",
         "  Node name=Node_bgxinxi pos=110,520",
         "    Sprite name=Sprite_frame frame=Benz/benchi_xs_gerenkuang_01.png",
         "  Node name=Node_xinxi"]
    for i, name in enumerate(["Text_id", "Text_jinbi", "Text_chengji", "Text_touzhu", "Text_roominfo", "Text_choushui",
                              "Text_totallimit", "Text_arealimit"]):
        L.append("    " + text(name, 110, 610 - 28 * i))
    L.append("  Node name=Node_bgcar")
    for i, (x, y) in enumerate([(120, 330), (120, 250), (1010, 330), (1010, 250)], start=1):
        L += [f"    Node name=Node_car{i} pos={x},{y}",
              "      Sprite name=Sprite_bgcar frame=Benz/benchi_xs_bgcar.png",
              "      Sprite name=Sprite_light1 frame=Benz/benchi_xs_chedeng.png pos=-24,0 visible=false",
              "      Sprite name=Sprite_light2 frame=Benz/benchi_xs_chedeng.png pos=24,0 visible=false"]
    L.append("  Node name=Node_carPos")
    for c in range(32):
        L.append(f"    Node name=Node_pos_{c} pos={cells[c][0]},{cells[c][1]}")
    L += [f"    Node name=Node_xinPosLeft pos={left[0]},{left[1]}", f"    Node name=Node_xinPosRight pos={right[0]},{right[1]}"]
    L.append("  Node name=Node_light")
    for c in range(32):
        L.append(f"    Sprite name=Sprite_light{c} frame=Benz/benchi_xs_deng.png pos={cells[c][0]},{cells[c][1]} opacity=0")
    L += ["    Sprite name=Sprite_flash frame=Benz/benchi_xs_flash.png visible=false",
          "    Sprite name=Sprite_flash2 frame=Benz/benchi_xs_flash.png visible=false"]
    L.append("  Node name=Node_touch")
    for k in range(1, 9):
        x, y = BENZ_AREAS[k]
        L.append(f"    Sprite name=Sprite_touch{k:02d} file=benchi_xs_quyu_{MASK_FILE[k]:02d}.png pos={x},{y}")
    L.append("  Node name=Node_frame")
    for k in range(1, 9):
        x, y = BENZ_AREAS[k]
        L.append(f"    Sprite name=Sprite_frame{k:02d} frame=Benz/benchi_xs_kuang.png pos={x},{y} visible=false")
    L.append("  Node name=Node_betgold")
    for k in range(1, 9):
        x, y = BENZ_AREAS[k]
        L.append("    " + text(f"BitmapFontLabel_gold{k:02d}", x, y - 22, 16, "visible=false"))
    L.append("  Node name=Node_bets")
    L.append("  Node name=Node_buttons")
    L.append("    Sprite name=Sprite_guang frame=Benz/benchi_xs_guang.png visible=false")
    for i in range(6):
        x = 240 + 80 * i
        L.append(f"    CheckBox name=CheckBox_button{i} pos={x},60 size=60,60 resType=frame "
                 "background=Benz/benchi_an_chouma_01.png cross=Benz/benchi_an_chouma_02.png")
        L.append("    " + text(f"TextAtlas_gold{i}", x, 100, 16))
    L.append("    Button name=Button_start pos=760,60 size=120,60 resType=frame normal=Benz/benchi_an_kaishi_01.png "
             "pressed=Benz/benchi_an_kaishi_02.png disabled=Benz/benchi_an_kaishi_03.png")
    write("Csb/BenzGameLayer.csb", "\n".join(L) + "\n")

    write("Csb/BenzCar.csb", "layout 1\n# The car on the track.\nNode name=BenzCar\n  Node name=Node_car\n"
          "    Sprite name=Sprite_car frame=Benz/benchi_xs_cheche_01.png\n")
    write("Csb/BenzBet.csb", "layout 1\n# A chip token on the table: its picture and its value.\nNode name=BenzBet\n"
          "  Sprite name=Sprite_bet frame=Benz/benchi_xs_chouma_01.png\n  " + text("AtlasLabel_num", 0, 0, 14) + "\n")
    write("Csb/BenzResultLayer.csb", "\n".join([
        "layout 1",
        "# The round's result: the winning logo, its multiple, the amount and the win or lose picture;",
        "# it opens with kaishi (0 to 85) and closes with jieshu (86 to 100).",
        "Node name=BenzResultLayer size=1136,640",
        "  Sprite name=Sprite_guang frame=Benz/benchi_xs_guang2.png pos=568,340",
        "  Layout name=Panel_layout pos=318,150 size=500,340",
        "    Sprite name=Sprite_bg frame=Benz/benchi_xs_tanchuang.png pos=250,170",
        "    Node name=Node_tubiao pos=250,200",
        "      Sprite name=Sprite_tubiao frame=Benz/benchi_xs_zhongbiaoxiao_01.png pos=-60,0",
        "      Sprite name=Sprite_beishu frame=Benz/benchi_xs_zhongbiaobeishu_01.png pos=90,0",
        "    " + text("AtlasLabel_money", 250, 80, 30),
        "    Sprite name=Sprite_bei frame=Benz/benchi_xs_yinglebei.png pos=250,300",
        "  Button name=Button_close pos=790,470 size=50,50 resType=frame normal=Benz/benchi_an_guanbi.png",
        "timeline fps=60",
        "  animation kaishi 0 85",
        "  animation jieshu 86 100",
        "  track Panel_layout scale",
        "    0 0.2",
        "    20 1",
        "    86 1",
        "    100 0.2",
    ]) + "\n")
    write("Csb/BenzHistory.csb", "\n".join([
        "layout 1",
        "# The strip of results: big logos above, small ones below, 13 a page.",
        "Node name=BenzHistory",
        "  Node name=Node_history pos=860,30",
        "    Button name=Button_pre tag=0 pos=0,45 size=30,40 resType=frame normal=Benz/benchi_an_zuo.png",
        "    Button name=Button_next tag=1 pos=300,45 size=30,40 resType=frame normal=Benz/benchi_an_you.png",
        "    ListView name=ListView_big pos=20,50 size=266,22 direction=horizontal",
        "      Layout name=Panel_item size=20,22",
        "        ImageView name=Image_icon pos=10,11 image=Benz/benchi_xs_da_01.png resType=frame",
        "    ListView name=ListView_small pos=20,20 size=266,22 direction=horizontal",
        "      Layout name=Panel_item size=20,22",
        "        ImageView name=Image_icon pos=10,11 image=Benz/benchi_xs_xiao_01.png resType=frame",
    ]) + "\n")


def ring_cells():
    """28 cells clockwise from the top-left corner: 8 along the top, 6 down the right, 8 along
    the bottom, 6 up the left."""
    cells = []
    cells += [(323 + 70 * k, 570) for k in range(8)]
    cells += [(883, 510 - 60 * j) for j in range(6)]
    cells += [(813 - 70 * k, 150) for k in range(8)]
    cells += [(253, 210 + 60 * j) for j in range(6)]
    return cells


ANIMAL_BUTTONS = {1: (360, 460), 2: (460, 460), 3: (560, 460), 4: (660, 460),
                  5: (360, 380), 6: (460, 380), 7: (560, 380), 8: (660, 380),
                  9: (460, 290), 10: (560, 290), 11: (660, 290)}


def animal_layouts():
    cells = ring_cells()
    L = ["layout 1", "# The birds-and-beasts table: labels, the ring of 28 cells, the prize animation, the chips, start and",
         "# clear, and the panel the butterflies fly in; the timeline star twinkles the star.",
         "Node name=AnimalGameLayer size=1136,640",
         "  LayerColor name=Layer_bg size=1136,640 color=30,40,70",
         "  Sprite name=Sprite_star frame=Animal/feiqin_xs_star.png pos=1080,600",
         "  " + text("Text_roominfo", 568, 620, 18),
         "  Node name=Node_xinxi"]
    for i, name in enumerate(["BitmapFontLabel_id", "BitmapFontLabel_gold", "BitmapFontLabel_score",
                              "BitmapFontLabel_bet", "BitmapFontLabel_slimited", "BitmapFontLabel_alimited"]):
        L.append("    " + text(name, 110, 600 - 28 * i))
    L.append("  Node name=Node_frame")
    for c, (x, y) in enumerate(cells):
        L.append(f"    Sprite name=Sprite_frame_{c} frame=Animal/feiqin_xs_kuang.png pos={x},{y} opacity=0")
    L.append("    Sprite name=Sprite_flash frame=Animal/feiqin_xs_flash.png visible=false")
    L += ["  Node name=Node_result pos=568,380 visible=false",
          "    Sprite name=Sprite_bg frame=Animal/feiqin_xs_guang.png",
          "    Sprite name=Sprite_result frame=yanzi0001.png",
          "  Node name=Node_buttons",
          "    Sprite name=Sprite_guang frame=Benz/benchi_xs_guang.png visible=false"]
    for i in range(6):
        x = 250 + 80 * i
        L.append(f"    CheckBox name=CheckBox_button{i} pos={x},60 size=60,60 resType=frame "
                 "background=Animal/feiqin_an_chouma_01.png cross=Animal/feiqin_an_chouma_02.png")
        L.append("    " + text(f"TextAtlas_gold{i}", x, 100, 16))
    L += ["    Button name=Button_start pos=790,60 size=110,56 resType=frame normal=Animal/feiqin_an_kaishi_01.png "
          "disabled=Animal/feiqin_an_kaishi_02.png",
          "    Button name=Button_clear pos=910,60 size=110,56 resType=frame normal=Animal/feiqin_an_qingchu_01.png",
          "  Layout name=Panel_butterfly pos=20,120 size=200,220",
          "timeline fps=60",
          "  animation star 0 300",
          "  track Sprite_star opacity",
          "    0 255",
          "    150 60",
          "    300 255"]
    write("Csb/AnimalGameLayer.csb", "\n".join(L) + "\n")

    T = ["layout 1", "# The eleven bet buttons: eight animals, the shark, all birds, all beasts; their stakes and flash frames.",
         "Node name=AnimalTouchNode", "  Node name=Node_button"]
    for n in range(1, 12):
        x, y = ANIMAL_BUTTONS[n]
        T.append(f"    Button name=Button_item{n:02d} pos={x},{y} size=90,60 resType=frame normal=Animal/feiqin_an_ya_{n:02d}.png")
    T.append("  Node name=Node_text")
    for n in range(1, 12):
        x, y = ANIMAL_BUTTONS[n]
        T.append("    " + text(f"AtlasLabel_text{n:02d}", x, y - 22, 14))
    T.append("  Node name=Node_frame")
    for n in range(1, 12):
        x, y = ANIMAL_BUTTONS[n]
        T.append(f"    Sprite name=Sprite_frame{n:02d} frame=Animal/feiqin_xs_yakuang.png pos={x},{y} visible=false")
    write("Csb/AnimalTouchNode.csb", "\n".join(T) + "\n")

    write("Csb/AnimalResultLayer.csb", "\n".join([
        "layout 1",
        "# The round's result: the icon, its group and multiple, the amount with the win or lose art;",
        "# it pops up with tanchu (0 to 80) and closes with jieshu (101 to 110).",
        "Node name=AnimalResultLayer size=1136,640",
        "  Layout name=Panel_layout pos=318,150 size=500,340",
        "    Sprite name=Sprite_bg frame=Animal/feiqin_xs_tanchuang.png pos=250,170",
        "    Node name=Node_tubiao pos=250,190 visible=false",
        "      " + text("BitmapFontLabel_money", 0, -110, 30),
        "      Sprite name=Sprite_tubiao frame=Animal/feiqin_xs_kaiyanzi_01.png",
        "      Sprite name=Sprite_beishu frame=Animal/score_6.png pos=130,0",
        "      Sprite name=Sprite_type frame=Animal/feiqin_xs_feiqin.png pos=-130,0",
        "    Node name=Node_win pos=250,300",
        "      Sprite name=Sprite_jiangbei frame=Animal/benchi_xs_yinglebei.png",
        "        Sprite name=benchi_xs_yinglebei1_1 frame=Animal/benchi_xs_yinglebei1.png pos=80,30",
        "  Button name=Button_exit pos=790,470 size=50,50 resType=frame normal=Animal/feiqin_an_tuichu.png",
        "timeline fps=60",
        "  animation tanchu 0 80",
        "  animation jieshu 101 110",
        "  track Panel_layout scale",
        "    0 0.2",
        "    20 1",
        "    101 1",
        "    110 0.2",
    ]) + "\n")
    write("Csb/AnimalHistory.csb", "\n".join([
        "layout 1",
        "# The history in three rows (birds, beasts, shark), 14 a page.",
        "Node name=AnimalHistory",
        "  Node name=Node_history pos=930,200",
        "    Button name=Button_pre tag=0 pos=0,0 size=24,30 resType=frame normal=Animal/feiqin_an_zuo.png",
        "    Button name=Button_next tag=1 pos=190,0 size=24,30 resType=frame normal=Animal/feiqin_an_you.png",
        "    ListView name=ListView_feiqin pos=0,100 size=200,16 direction=horizontal",
        "      Layout name=Panel_item size=14,16",
        "        ImageView name=Image_icon pos=7,8 image=Animal/feiqin_xs_xiaoyanzi_01.png resType=frame",
        "    ListView name=ListView_zoushou pos=0,70 size=200,16 direction=horizontal",
        "      Layout name=Panel_item size=14,16",
        "        ImageView name=Image_icon pos=7,8 image=Animal/feiqin_xs_xiaotuzi_01.png resType=frame",
        "    ListView name=ListView_shayu pos=0,40 size=200,16 direction=horizontal",
        "      Layout name=Panel_item size=14,16",
        "        ImageView name=Image_icon pos=7,8 image=Animal/feiqin_xs_xiaoyinsha_01.png resType=frame",
    ]) + "\n")


# --- the roulette plate -----------------------------------------------------------------------

def up_area_rects():
    """The 49 areas' centres and sizes: 0 left of the grid; 1 to 36 in twelve columns of three
    (the bottom row 1, 4, 7 ...); the columns' areas right of it; the dozens below; the six outside
    areas under them."""
    rects = {0: (200, 420, 56, 176)}
    for n in range(1, 37):
        c, r = (n - 1) // 3, (n - 1) % 3
        rects[n] = (260 + 60 * c, 360 + 60 * r, 56, 56)
    for i, area in enumerate((46, 47, 48)):
        rects[area] = (980, 360 + 60 * i, 56, 56)
    for i, area in enumerate((43, 44, 45)):
        rects[area] = (350 + 240 * i, 300, 236, 50)
    for i, area in enumerate((38, 40, 41, 42, 39, 37)):
        rects[area] = (290 + 120 * i, 240, 116, 50)
    return rects


def up_frames():
    f = [("UUpan/uupan_xs_kuang_small.png", 56, 56, LIGHT), ("UUpan/uupan_xs_kuang_zero.png", 56, 176, LIGHT),
         ("UUpan/uupan_xs_kuang_long.png", 236, 50, LIGHT), ("UUpan/uupan_xs_kuang_mid.png", 116, 50, LIGHT),
         ("UUpan/uupan_xs_chouma.png", 40, 40, GOLD), ("UUpan/uupan_xs_zhuanpan.png", 300, 300, DIM),
         ("UUpan/uupan_xs_shuzipan.png", 260, 260, RED), ("UUpan/uupan_xs_result.png", 60, 60, GOLD),
         ("UUpan/uupan_xs_guang.png", 80, 80, LIGHT), ("UUpan/uupan_xs_tanchuang.png", 400, 260, DIM),
         ("UUpan/uupan_xs_wanfa.png", 400, 300, DIM), ("UUpan/uupan_xs_lishi.png", 400, 300, DIM)]
    f += [(f"UUpan/uupan_an_chouma_{i}.png", 70, 70, GREEN) for i in range(1, 7)]
    f += [(f"UUpan/uupan_an_{n}.png", 110, 50, BLUE) for n in ("xiazhu", "qingchu", "lishi", "wanfa")]
    return f


def up_layouts():
    rects = up_area_rects()
    L = ["layout 1", "# The roulette table: labels, the chips and buttons, the 49 areas' highlights (their rectangles are the",
         "# touch areas) and stakes, the number plate with its ring, the marker of the last number.",
         "Node name=UUpanLayer size=1136,640",
         "  LayerColor name=Layer_bg size=1136,640 color=20,60,30",
         "  " + text("Text_roomname", 568, 620), "  " + text("Text_ID", 120, 600), "  " + text("Text_gold", 120, 570),
         "  " + text("Text_chengji", 120, 540), "  " + text("Text_history", 568, 580),
         "  Layout name=Panel_operateBut size=1136,140",
         "    Sprite name=Sprite_light frame=UUpan/uupan_xs_guang.png visible=false"]
    for i in range(6):
        L += [f"    Button name=Button_chip{i} tag={1101 + i} pos={200 + 90 * i},60 size=70,70 resType=frame "
              f"normal=UUpan/uupan_an_chouma_{i + 1}.png enabled=false",
              "      " + text("Text_value", 35, 35, 16)]
    for i, (tag, stem) in enumerate(((2000, "xiazhu"), (2001, "qingchu"), (2002, "lishi"), (2003, "wanfa"))):
        L.append(f"    Button name=Button_{stem} tag={tag} pos={780 + 115 * i},60 size=110,50 resType=frame "
                 f"normal=UUpan/uupan_an_{stem}.png")
    def frame_of(area):
        w = rects[area][2]
        return {56: "UUpan/uupan_xs_kuang_small.png", 236: "UUpan/uupan_xs_kuang_long.png",
                116: "UUpan/uupan_xs_kuang_mid.png"}[w] if area else "UUpan/uupan_xs_kuang_zero.png"
    # The areas as drawn on the cloth (tag 4000 + area), under their highlights.
    L.append("  Layout name=Panel_board size=1136,640")
    for area in range(49):
        x, y, w, h = rects[area]
        L.append(f"    Sprite name=Sprite_board{area} tag={4000 + area} frame={frame_of(area)} pos={x},{y} opacity=90")
    L.append("  Layout name=Panel_frame size=1136,640")
    for area in range(49):
        x, y, w, h = rects[area]
        L.append(f"    Sprite name=Sprite_area{area} tag={1000 + area} frame={frame_of(area)} pos={x},{y} visible=false")
    L.append("  Layout name=Panel_betValue size=1136,640")
    for area in range(49):
        x, y, w, h = rects[area]
        L += [f"    Sprite name=Sprite_bet{area} tag={3000 + area} frame=UUpan/uupan_xs_chouma.png pos={x},{y - 10} visible=false",
              "      " + text("Text_value", 20, 20, 12)]
    L += ["  Sprite name=Sprite_zhuanpan frame=UUpan/uupan_xs_zhuanpan.png pos=-114,340",
          "    Sprite name=Sprite_shuzipan frame=UUpan/uupan_xs_shuzipan.png pos=150,150",
          "  Sprite name=Sprite_resultFrame frame=UUpan/uupan_xs_result.png visible=false",
          "  Node name=Node_history pos=700,380"]
    write("Csb/UUpanLayer.csb", "\n".join(L) + "\n")
    H = ["layout 1", "# The roulette's history list: one line per result, the newest on top.", "Node name=UUpanHistoryNode",
         "  Sprite name=Sprite_bg frame=UUpan/uupan_xs_lishi.png"]
    for name in ("shuzi", "yanse", "daxiao", "danshuang", "pai", "lie"):
        H.append(f"  ListView name=ListView_{name} pos=-190,-140 size=20,20 direction=vertical")
    H += ["  ListView name=ListView_his pos=-190,-140 size=380,280 direction=vertical",
          "    " + text("Text_value", 0, 0, 16, 'anchor=0,0')]
    write("Csb/UUpanHistoryNode.csb", "\n".join(H) + "\n")
    write("Csb/UUpanWanfaNode.csb", "\n".join([
        "layout 1", "# The rules of the plate.", "Node name=UUpanWanfaNode",
        "  Sprite name=Sprite_bg frame=UUpan/uupan_xs_wanfa.png",
        "  " + text("Text_rules", 0, 0, 16)]) + "\n")
    write("Csb/UUpanResultNode.csb", "\n".join([
        "layout 1", "# The round's result: the number, the player's result and the round's stakes.",
        "Node name=UUpanResultNode size=400,260",
        "  Sprite name=Sprite_bg frame=UUpan/uupan_xs_tanchuang.png pos=200,130",
        "  " + text("Text_result", 200, 190, 40), "  " + text("Text_myselfwin", 200, 120, 24),
        "  " + text("Text_fuwufei", 200, 70, 20)]) + "\n")


# --- the fruit machine (a portrait layout of 768 x 1136) -----------------------------------------

def fruit_lamps():
    """24 lamps clockwise from the top-left corner of a square of 7 x 7 cells, 90 points apart."""
    left, top, step = 114, 1040, 90
    lamps = [(left + step * k, top) for k in range(7)]
    lamps += [(left + step * 6, top - step * (k + 1)) for k in range(5)]
    lamps += [(left + step * (6 - k), top - step * 6) for k in range(7)]
    lamps += [(left, top - step * (6 - (k + 1))) for k in range(5)]
    return lamps


def fruit_frames():
    f = [(f"Fruit/item777_{i:03d}.png", 60, 60, GOLD) for i in range(1, 13)]
    f += [("Fruit/guo_xs_deng.png", 84, 84, LIGHT), ("Fruit/guo_xs_3bei.png", 24, 24, RED),
          ("Fruit/guo_xs_light.png", 100, 60, LIGHT)]
    f += [(f"Fruit/guo_an_ya_{a}.png", 86, 86, BLUE) for a in range(8)]
    f += [(f"Fruit/guo_an_{t}.png", 110, 56, GREEN) for t in range(1101, 1111)]
    f += [("Fruit/guo_an_beishu.png", 150, 56, GREY)]
    return f


def fruit_layouts():
    lamps = fruit_lamps()
    icons = [0, 0, 2, 4, 4, 9, 0, 1, 1, 3, 6, 6, 0, 2, 2, 5, 5, 8, 0, 3, 1, 3, 7, 7]
    pictures = [9, 8, 6, 7, 5, 10, 1, 2, 11, 12]
    L = ["layout 1", "# The fruit machine in portrait: the ring of 24 lamps, the eight fruit areas, the operation buttons,",
         "# the labels and the history strip.",
         "Node name=FruitMainSceneLayer size=768,1136",
         "  LayerColor name=Layer_bg size=768,1136 color=50,20,40",
         "  Layout name=Panel_FruitLightImg size=768,1136"]
    for p, (x, y) in enumerate(lamps):
        L.append(f"    ImageView name=Image_lamp{p} tag={2001 + p} pos={x},{y} image=Fruit/item777_{pictures[icons[p]]:03d}.png "
                 "resType=frame opacity=0")
    L.append("  Layout name=Panel_BeiLightImg size=768,1136")
    L.append("  Layout name=Panel_ChipBut size=768,1136")
    for a in range(8):
        L.append(f"    Button name=Button_area{a} tag={1001 + a} pos={60 + 92 * a},300 size=86,86 resType=frame "
                 f"normal=Fruit/guo_an_ya_{a}.png enabled=false")
    L.append("  Layout name=Panel_OperBut size=768,1136")
    for i, tag in enumerate(range(1101, 1111)):
        x, y = 80 + 120 * (i % 6), 180 - 70 * (i // 6)
        L.append(f"    Button name=Button_{tag} tag={tag} pos={x},{y} size=110,56 resType=frame normal=Fruit/guo_an_{tag}.png")
    L.append("    Button name=jiabeixinxi pos=600,40 size=150,56 resType=frame normal=Fruit/guo_an_beishu.png title=\"x1\"")
    L += ["  Layout name=Panel_Text size=768,1136",
          "    " + text("Text_roomname", 384, 1110), "    " + text("AtlasLabel_coin", 150, 400),
          "    " + text("AtlasLabel_win", 384, 400), "    " + text("AtlasLabel_daxiao", 384, 770, 40),
          "    " + text("Text_caichi", 620, 400)]
    for a in range(8):
        L.append("    " + text(f"Text_area{a}", 60 + 92 * a, 360, 14, f"tag={1301 + a}"))
    L.append("  Layout name=Panel_history size=768,1136")
    for i in range(10):
        L += [f"    Sprite name=Sprite_history{i} tag={3001 + i} frame=Fruit/item777_001.png pos={114 + 60 * i},480 visible=false",
              "      Sprite name=Sprite_3bei frame=Fruit/guo_xs_3bei.png pos=50,50 visible=false"]
    L.append("  Sprite name=Sprite_light_daxiao frame=Fruit/guo_xs_light.png visible=false")
    write("Csb/FruitMainSceneLayer.csb", "\n".join(L) + "\n")


def sounds():
    silent = os.path.join(ROOT, "Sound", "benz", "Benz_wait.mp3")
    names = ["benz/Benz_run.mp3", "benz/Benz_stop.mp3", "benz/Benz_Win.mp3", "benz/Benz_Lose.mp3",
             "benz/Benz_Button_btn_click.mp3", "Animal/animal_time_alarm.mp3", "Animal/animal_btn_click.mp3",
             "Animal/animal_btn_over.mp3", "Animal/animal_chip.mp3", "Animal/animal_Win.mp3", "Animal/animal_Lose.mp3"]
    names += [f"Animal/animal_{i}.mp3" for i in range(1, 10)]
    names += [f"UUpan/{n}.mp3" for n in ("sx_xiazhu", "reloadchips", "spinwheel", "wonchips", "losschips")]
    fruit = ["sgj_start", "sgj_end", "sgj_loop", "Y201", "Y008", "Y005", "Y016", "Y001", "Y004", "Y113", "Y014",
             "Y015", "hit"] + [f"Y{n}" for n in range(101, 124)] + [f"Y001-{i}" for i in range(1, 7)]
    os.makedirs(os.path.join(ROOT, "Sound", "SSGoo", "effect"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "Sound", "SSGoo", "music"), exist_ok=True)
    names += [f"SSGoo/effect/{n}.mp3" for n in fruit] + ["SSGoo/push_coin.mp3"]
    names += [f"SSGoo/music/C{i:02d}.mp3" for i in range(1, 12)]
    for name in names:
        target = os.path.join(ROOT, "Sound", name)
        if not os.path.exists(target):
            shutil.copyfile(silent, target)


if __name__ == "__main__":
    sheet("AnimalRes", (2048, 1024), "the car-logo and birds-and-beasts wheels (loaded for both)",
          benz_frames() + animal_frames())
    sheet("UUpanRes", (1024, 1024), "the roulette plate", up_frames())
    sheet("FruitRes", (1024, 1024), "the fruit machine", fruit_frames())
    fruit_layouts()
    masks()
    up_layouts()
    benz_layouts()
    animal_layouts()
    sounds()
