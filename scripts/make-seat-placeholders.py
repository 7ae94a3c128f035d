#!/usr/bin/env python3
"""Writes the placeholders of the seat tables: under assets/Public/ (a folder of the search paths)
the sheets CardRes, DZPokeRes (with jinhua's table), ShowhandRes, NiuniuRes and YeyeyeRes (picture
and frame list, one frame a line) and the single pictures of the result lists; under assets/Sound/
the silent stand-ins of the tables' effect sounds.

Each frame is a flat coloured box with a darker border; the sheets are larger than their frames
need, so that a frame added later can take the free rows below without a new picture. The script
writes the frame lists too: a frame added to a list by hand belongs in here as well before the
script is run again. Run from anywhere: scripts/make-seat-placeholders.py
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def png(width, height, boxes):
    """RGBA picture, transparent but for the boxes (x, y, w, h, (r, g, b, a))."""
    rows = [bytearray(width * 4) for _ in range(height)]
    for x, y, w, h, (r, g, b, a) in boxes:
        dark = (r // 2, g // 2, b // 2, a)
        for yy in range(y, y + h):
            row = rows[yy]
            for xx in range(x, x + w):
                edge = xx - x < 2 or yy - y < 2 or x + w - xx <= 2 or y + h - yy <= 2
                row[xx * 4:xx * 4 + 4] = bytes(dark if edge else (r, g, b, a))
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write(path, data):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def sheet(name, size, comment, frames, sort=False):
    """frames: (frame name, w, h, colour), packed in shelves from the top-left corner; sort: the
    list's lines in order of the frame names (the packing keeps the order given)."""
    width, height = size
    x = y = shelf = 0
    boxes, lines = [], []
    for frame, w, h, colour in frames:
        if x + w > width:
            x, y, shelf = 0, y + shelf + 2, 0
        assert y + h <= height, f"{name}: no room for {frame}"
        boxes.append((x, y, w, h, colour))
        lines.append(f"frame {frame} rect={x},{y},{w},{h}")
        x += w + 2
        shelf = max(shelf, h)
    write(f"Public/{name}.png", png(width, height, boxes))
    if sort:
        lines.sort(key=lambda line: line.split(" ")[1])
    text = f"# Frames of {name}.png: {comment}\ntexture {name}.png\n" + "\n".join(lines) + "\n"
    write(f"Public/{name}.plist", text.encode())


SUIT_COLOURS = [(60, 150, 60, 255), (230, 120, 40, 255), (210, 50, 60, 255), (60, 60, 160, 255)]
TIP = (250, 220, 120, 255)
MASK = (0, 0, 0, 150)
HEAD = (90, 70, 50, 255)


def cards():
    frames = [("Public/Card/poker.png", 60, 80, (40, 90, 180, 255))]
    for suit, colour in zip(["club", "diamond", "heart", "spade"], SUIT_COLOURS):
        for rank in range(1, 14):
            frames.append((f"Public/Card/{suit}{rank}.png", 60, 80, colour))
    frames.append(("Public/Card/JokerSmall.png", 60, 80, (120, 120, 120, 255)))
    frames.append(("Public/Card/JokerBig.png", 60, 80, (200, 40, 160, 255)))
    frames.append(("Public/Card/poker_qipai.png", 60, 80, (110, 110, 110, 255)))
    frames.append(("Public/Card/poker_shupai.png", 60, 80, (90, 60, 60, 255)))
    frames.append(("Public/Card/jinhua_xs_kanpai.png", 60, 80, (70, 120, 200, 255)))
    sheet("CardRes", (1024, 512), "the card faces and the card back of every card game", frames)


def dzpoke():
    frames = [(f"DZPoke/dezhou_ts_{t}.png", 120, 40, TIP)
              for t in ["qipai", "rangzhu", "genzhu", "xiazhu", "jiazhu", "allin", "diaoxian"]]
    frames += [
        ("DZPoke/dezhou_xs_touxiang.png", 110, 130, HEAD),
        ("DZPoke/dezhou_xs_zhezhao.png", 110, 130, MASK),
        ("DZPoke/dezhou_xs_ying.png", 70, 40, (240, 200, 40, 255)),
        ("DZPoke/dezhou_xs_paikuang.png", 64, 84, (255, 240, 120, 255)),
        ("DZPoke/dezhou_xg_guang.png", 80, 100, (255, 255, 200, 160)),
    ]
    frames += [(f"Jinhua/jinhua_ts_{t}.png", 120, 40, TIP) for t in ["qipai", "genzhu", "jiazhu", "kanpai", "diaoxian"]]
    frames += [
        ("Jinhua/jinhua_xs_touxiang.png", 110, 130, HEAD),
        ("Jinhua/jinhua_xs_zhezhao.png", 110, 130, MASK),
        ("Jinhua/jinhua_xs_ying.png", 70, 40, (240, 200, 40, 255)),
        ("Jinhua/jinhua_xs_paikuang.png", 150, 90, (255, 240, 120, 255)),
        ("Jinhua/jinhua_xs_qipai.png", 60, 30, TIP),
        ("Jinhua/jinhua_xs_mingpai.png", 60, 30, TIP),
    ]
    # Jinhua's hand types 3 to 5 and 99 (types 0 to 2 share Texas hold'em's pictures 0, 1 and 4).
    frames += [(f"Public/gy_ResultType_{n}.png", 160, 50, (240, 220, 160, 255)) for n in range(10, 14)]
    frames += DZPOKE_BOARD
    frames += DZPOKE_TABLE
    frames += JINHUA_TABLE
    sheet("DZPokeRes", (1024, 2048), "Texas hold'em and jinhua seats and tables, the board and the hand types",
          frames)


# The Texas hold'em board: the pictures of the four hand types that play an animation over the
# board (flush, full house, four of a kind, royal flush), and the hand-type pictures 0 to 9 that
# the board and the show-hand table show (this sheet is loaded by both games).
DZPOKE_BOARD = [(f"DZPoke/dezhou_xg_{t}.png", 320, 120, (250, 190, 60, 230)) for t in ["th", "hl", "jg", "hjths"]]
DZPOKE_BOARD += [(f"Public/gy_ResultType_{n}.png", 160, 50, (240, 220, 160, 255)) for n in range(10)]


# The Texas hold'em table: the action bar's buttons by stem (normal _01, pressed _02), the raise
# panel's buttons and back, the dealer and blind marks, the beds of the bet labels, the own gold
# and the pot, and the waiting animation shared by the betting tables (text and dot).
DZPOKE_TABLE = []
for stem, colour in [("rangpai", (70, 150, 200, 255)), ("genzhu", (60, 160, 70, 255)), ("qipai", (150, 150, 150, 255)),
                     ("jiazhu", (230, 140, 40, 255)), ("allin", (210, 50, 60, 255))]:
    DZPOKE_TABLE.append((f"DZPoke/dezhou_btn_{stem}_01.png", 150, 64, colour))
    DZPOKE_TABLE.append((f"DZPoke/dezhou_btn_{stem}_02.png", 150, 64, tuple(c * 3 // 4 for c in colour[:3]) + (255,)))
for stem in ["queding", "chongzhi", "jia1", "jia2", "jia3"]:
    DZPOKE_TABLE.append((f"DZPoke/dezhou_an_{stem}_01.png", 110, 56, (60, 160, 70, 255)))
    DZPOKE_TABLE.append((f"DZPoke/dezhou_an_{stem}_02.png", 110, 56, (40, 110, 50, 255)))
DZPOKE_TABLE += [
    ("DZPoke/dezhou_xs_jiazhudi.png", 180, 420, (30, 30, 30, 200)),
    ("DZPoke/dz_xs_zhuangjiaxiao.png", 40, 40, (60, 120, 230, 255)),
    ("DZPoke/dz_xs_zhuangjiada.png", 40, 40, (230, 200, 40, 255)),
    ("Public/gy_xs_zhuangjia.png", 40, 40, (230, 60, 40, 255)),
    ("DZPoke/dezhou_xs_choumadi.png", 100, 30, (0, 0, 0, 140)),
    ("DZPoke/dezhou_xs_jinbi.png", 220, 44, (0, 0, 0, 140)),
    ("DZPoke/dezhou_xs_dichi.png", 200, 40, (0, 0, 0, 160)),
    ("Public/gy_ts_fenzuzhong.png", 300, 60, (250, 220, 120, 255)),
    ("Public/gy_ts_dian.png", 16, 16, (255, 255, 255, 255)),
]


def showhand():
    tips = ["qipai", "rangzhu", "genzhu", "xiazhu", "jiazhu", "suoha", "kaipai", "diaoxian", "guopai",
            "buhuanpai", "huandipai"]
    frames = [(f"Showhand/suoha_ts_{t}.png", 120, 40, TIP) for t in tips]
    frames += [
        ("Showhand/suoha_xs_touxiang.png", 110, 130, HEAD),
        ("Showhand/suoha_xs_zhezhao.png", 110, 130, MASK),
    ]
    # The frames around a winning hand of 2 to 5 cards (cards 40 points apart, 60 wide, and 4
    # points of border on each side) and the winner mark on the frame's top edge.
    frames += [(f"Showhand/suoha_kuang_0{n}.png", 40 * n + 28, 88, (255, 230, 90, 255)) for n in range(2, 6)]
    frames.append(("Showhand/suoha_xs_ying.png", 70, 40, (240, 200, 40, 255)))
    frames += SHOWHAND_TABLE
    sheet("ShowhandRes", (1024, 1024), "show hand seats", frames)


# The show-hand table: the action bar's buttons by stem (normal and pressed), the raise panel's
# frame (both pictures) and buttons, the peek button, the bet labels' beds, the own coins' bed and
# the pictures of the waiting animation.
SHOWHAND_TABLE = []
for stem in ["huandipai", "buhuanpai", "guopai", "kaipai", "suoha", "qipai", "genzhu", "jiazhu"]:
    SHOWHAND_TABLE += [(f"Showhand/suoha_btn_{stem}_01.png", 150, 60, (60, 160, 70, 255)),
                       (f"Showhand/suoha_btn_{stem}_02.png", 150, 60, (40, 110, 50, 255))]
SHOWHAND_TABLE += [
    ("Public/gy_xs_jiazhukuang_02.png", 180, 380, (40, 30, 20, 220)),
    ("Public/gy_xs_jiazhukuang_03.png", 180, 380, (60, 40, 30, 220)),
    ("Showhand/suoha_an_jiazhu_01.png", 140, 50, (60, 160, 70, 255)),
    ("Showhand/suoha_an_jiazhu_02.png", 140, 50, (40, 110, 50, 255)),
    ("Showhand/suoha_an_kanpai_01.png", 120, 60, (230, 140, 40, 255)),
    ("Showhand/suoha_an_kanpai_02.png", 120, 60, (170, 100, 30, 255)),
    ("Showhand/suoha_xs_choumadi.png", 140, 36, (0, 0, 0, 140)),
    ("Showhand/suoha_xs_jinbi.png", 220, 44, (0, 0, 0, 140)),
    ("Public/gy_ts_fenzuzhong.png", 300, 60, TIP),
    ("Public/gy_ts_dian.png", 16, 16, (255, 255, 255, 255)),
]


def char_map(path, colour):
    """A character map of the amounts: the cells of "./0123456789", 20 x 30 each."""
    chars = "./0123456789"
    cells = [(i * 20, 0, 20, 30, colour) for i in range(len(chars))]
    write(path, png(20 * len(chars), 30, cells))


def showhand_pictures():
    """The character map of the pot."""
    char_map("Public/sh_num_chip.png", (250, 220, 120, 255))


def jinhua_pictures():
    """The character map of the pot."""
    char_map("Public/jh_num_chip.png", (250, 230, 150, 255))


def niuniu():
    frames = [(f"Niuniu/niuniu_ts_{t}.png", 120, 40, TIP) for t in ["qiangzhuang", "buqiang", "diaoxian"]]
    frames += [(f"Niuniu/niuniu_niu_0{n}.png", 140, 60, (230, 140, 40, 255)) for n in range(1, 10)]
    frames += [
        ("Niuniu/niuniu_niu.png", 140, 60, (240, 90, 30, 255)),
        ("Niuniu/niuniu_jinniu.png", 140, 60, (250, 210, 30, 255)),
        ("Niuniu/niuniu_xs_touxiang.png", 110, 130, HEAD),
        ("Niuniu/niuniu_xs_paidi.png", 220, 90, (20, 60, 40, 120)),
        ("Niuniu/niuniu_xs_result.png", 140, 60, (200, 200, 200, 255)),
        ("Niuniu/niuniu_xg_wuniu.png", 140, 60, (150, 150, 150, 255)),
        ("Niuniu/niuniu_xg_guang.png", 180, 80, (255, 230, 150, 160)),
        ("Niuniu/niuniu_xg_jinniu.png", 200, 100, (255, 215, 0, 255)),
    ]
    frames += NIUNIU_TABLE
    sheet("NiuniuRes", (1024, 1024), "niuniu seats, hands and table, one frame a line, sorted by name", frames,
          sort=True)


# The niuniu table scene: its buttons (normal and pressed), the stake labels' beds, the own coins'
# bed, the status picture, the banker marker and the pictures of the three tip animations.
BUTTON = (60, 160, 70, 255)
PRESSED = (40, 110, 50, 255)
NIUNIU_TABLE = [
    ("Niuniu/niuniu_an_bainiu_01.png", 160, 64, (230, 140, 40, 255)),
    ("Niuniu/niuniu_an_bainiu_02.png", 160, 64, (170, 100, 30, 255)),
    ("Niuniu/niuniu_an_qiangzhuang_01.png", 160, 64, BUTTON),
    ("Niuniu/niuniu_an_qiangzhuang_02.png", 160, 64, PRESSED),
    ("Niuniu/niuniu_an_buqiang_01.png", 160, 64, (70, 110, 170, 255)),
    ("Niuniu/niuniu_an_buqiang_02.png", 160, 64, (50, 80, 120, 255)),
    ("Niuniu/niuniu_an_chouma_01.png", 110, 64, BUTTON),
    ("Niuniu/niuniu_an_chouma_02.png", 110, 64, PRESSED),
    ("Niuniu/niuniu_xs_choumadi.png", 120, 36, (0, 0, 0, 140)),
    ("Niuniu/niuniu_xs_jinbi.png", 220, 44, (0, 0, 0, 140)),
    ("Niuniu/niuniu_ts_status.png", 200, 50, TIP),
    ("Niuniu/niuniu_ts_fenzuzhong.png", 300, 60, TIP),
    ("Niuniu/niuniu_ts_dian.png", 16, 16, (255, 255, 255, 255)),
    ("Niuniu/niuniu_ts_kaishipinniu.png", 300, 60, TIP),
    ("Niuniu/niuniu_ts_dengdaixiazhu.png", 300, 60, TIP),
    ("Public/gy_xs_zhuangjia.png", 50, 50, (230, 60, 40, 255)),
]


def niuniu_pictures():
    """The character map of the stake buttons' amounts."""
    char_map("Public/nn_num_chouma.png", (250, 240, 200, 255))


def yeyeye():
    # The disconnected tip keeps the name the seat panel asks for, double extension and all.
    frames = [(f"Yeyeye/sangong_ts_{t}.png", 120, 40, TIP) for t in ["qiangzhuang", "buqiang"]]
    frames += [
        ("Yeyeye/sangong_ts_diaoxian.png.png", 120, 40, TIP),
        ("Yeyeye/sangong_xs_touxiang.png", 110, 130, HEAD),
    ]
    # The hand node: the card bed, the badge place, the points pictures and the badges' art.
    frames += [
        ("Yeyeye/sangong_xs_paidi.png", 150, 90, (20, 60, 40, 120)),
        ("Yeyeye/sangong_xs_result.png", 120, 50, (200, 200, 200, 255)),
    ]
    frames += [(f"Yeyeye/sangong_px_0{n}.png", 120, 50, (230, 140, 40, 255)) for n in range(1, 11)]
    frames += [
        ("Yeyeye/sangong_px_sg.png", 120, 50, (240, 90, 30, 255)),
        ("Yeyeye/sangong_px_zd.png", 120, 50, (200, 30, 30, 255)),
        ("Yeyeye/sangong_xg_guang.png", 160, 70, (255, 230, 150, 160)),
        ("Yeyeye/sangong_xg_baozha.png", 180, 120, (255, 160, 40, 200)),
    ]
    frames += YEYEYE_TABLE
    sheet("YeyeyeRes", (1024, 1024), "three-card points seats, hands and table", frames)


# The three-card points table scene: its buttons (normal and pressed), the stake labels' beds, the
# own coins' bed, the status picture and the prepare-to-show tip. The table plays the niuniu
# table's grouping and waiting-for-stakes animations and shows the same banker marker, and its
# loading screen loads no niuniu sheet: those frames are drawn in this sheet too, under their
# own names.
YEYEYE_TABLE = [
    ("Yeyeye/sangong_an_kaipai_01.png", 160, 64, (230, 140, 40, 255)),
    ("Yeyeye/sangong_an_kaipai_02.png", 160, 64, (170, 100, 30, 255)),
    ("Yeyeye/sangong_an_qiangzhuang_01.png", 160, 64, BUTTON),
    ("Yeyeye/sangong_an_qiangzhuang_02.png", 160, 64, PRESSED),
    ("Yeyeye/sangong_an_buqiang_01.png", 160, 64, (70, 110, 170, 255)),
    ("Yeyeye/sangong_an_buqiang_02.png", 160, 64, (50, 80, 120, 255)),
    ("Yeyeye/sangong_an_chouma_01.png", 110, 64, BUTTON),
    ("Yeyeye/sangong_an_chouma_02.png", 110, 64, PRESSED),
    ("Yeyeye/sangong_xs_choumadi.png", 120, 36, (0, 0, 0, 140)),
    ("Yeyeye/sangong_xs_jinbi.png", 220, 44, (0, 0, 0, 140)),
    ("Yeyeye/sangong_ts_status.png", 200, 50, TIP),
    ("Yeyeye/sangong_ts_zhunbeikaipai.png", 300, 60, TIP),
    ("Niuniu/niuniu_ts_fenzuzhong.png", 300, 60, TIP),
    ("Niuniu/niuniu_ts_dian.png", 16, 16, (255, 255, 255, 255)),
    ("Niuniu/niuniu_ts_dengdaixiazhu.png", 300, 60, TIP),
    ("Public/gy_xs_zhuangjia.png", 50, 50, (230, 60, 40, 255)),
]


def yeyeye_pictures():
    """The character map of the stake buttons' amounts."""
    char_map("Public/ye_num_chouma.png", (250, 240, 200, 255))


# The jinhua table, in DZPokeRes, the sheet its loading screen loads with the cards and the shared
# pictures: the action bar (normal _01, pressed _02, disabled _03), its raise options by amount, the
# compare panel's seat and back buttons, the compare show's card back, the stake labels' beds, the
# own coins' bed and the pot's bed.
JINHUA_TABLE = []
for stem in ["gen", "qi", "kan", "bi", "jia", "auto_on", "auto_off", "jia1", "jia2", "jia3", "jia4", "jia6",
             "vs_back", "vs_seat"]:
    JINHUA_TABLE += [(f"Jinhua/jinhua_btn_{stem}_0{n}.png", 90, 44, colour)
                     for n, colour in [(1, (60, 150, 80, 255)), (2, (40, 100, 50, 255)), (3, (110, 110, 110, 255))]]
JINHUA_TABLE += [
    ("Jinhua/jinhua_winmpai.png", 60, 80, (80, 80, 160, 255)),
    ("Jinhua/jinhua_xs_choumadi.png", 120, 36, (0, 0, 0, 140)),
    ("Jinhua/jinhua_xs_jinbi.png", 220, 44, (0, 0, 0, 140)),
    ("Jinhua/jinhua_xs_caichi.png", 200, 40, (0, 0, 0, 160)),
]


def jinhua_lightning():
    """The compare show's lightning, played from image files: eleven a side."""
    for side in ["left", "right"]:
        for n in range(1, 12):
            write(f"Jinhua/jinhua_{side}_shandian_{n:02d}.png", png(40, 120, [(0, 0, 40, 120, (200, 220, 255, 200))]))


# The seat tables' effects, by folder under assets/Sound/: the clock, deal and click sounds of the
# panels, deal layers and bars, the tables' own effects, the action voices and the voices of the
# hand types. Each folder's music is there already.
SEAT_SOUNDS = {
    "dz_sh": [f"dz_effect_{n}" for n in ["btn_click", "clock", "send_card", "game_start", "chip", "change", "win",
                                          "fail", "giveup", "pass_btn", "genzhu", "chipin", "add_btn", "sh_btn",
                                          "opencard"]],
    "Jinhua": [f"jinhua_{n}" for n in ["btn_click", "Clock", "outCard", "chip", "Follow_Bet", "Add_Bet", "Give_Up",
                                        "Bright_Card", "Game_Start", "Win", "Lose", "Fight"]],
    "niuniu": [f"nn_{n}" for n in ["btn_click", "clock", "outCard", "game_start", "qiangzhuang_femal",
                                    "buqiang_femal", "chip", "win", "lose", "wuniu_femal", "niuniu_femal",
                                    "jinniu_femal"]] + [f"nn_niu{n}_femal" for n in range(1, 10)],
    "yeyeye": [f"ye_{n}" for n in ["btn_click", "clock", "outCard", "game_start", "qiangzhuang_femal",
                                    "buqiang_femal", "chip", "win", "lose", "sangong", "zhadan"]] +
              [f"ye_{n}dian" for n in range(1, 11)],
}
SEAT_MUSIC = {"dz_sh": "dz_music_bg", "Jinhua": "jinhua_bg", "niuniu": "nn_bg", "yeyeye": "ye_bg1"}


def seat_sounds():
    """Silent copies of each folder's music (the stand-in engine plays nothing)."""
    for folder, names in SEAT_SOUNDS.items():
        with open(os.path.join(ROOT, "Sound", folder, SEAT_MUSIC[folder] + ".mp3"), "rb") as f:
            silent = f.read()
        for name in names:
            write(f"Sound/{folder}/{name}.mp3", silent)


def result_pictures():
    singles = {
        "Public/gy_nullflag.png": (40, 40, (0, 0, 0, 0)),
        "Public/gy_jiesuan_xs_shibai.png": (60, 40, (120, 120, 140, 255)),
        "Public/gy_jiesuan_xs_shengli.png": (60, 40, (240, 180, 30, 255)),
        "Public/gy_jiesuan_xs_D.png": (40, 40, (230, 60, 40, 255)),
        "Public/gy_jiesuan_xs_zhuang.png": (40, 40, (230, 60, 40, 255)),
        "Public/gy_jiesuan_kuang.png": (760, 440, (70, 40, 30, 230)),
        "Public/gy_jiesuan_biaoti.png": (300, 70, (200, 150, 60, 255)),
        "Public/gy_an_jixu.png": (180, 64, (60, 160, 70, 255)),
    }
    for path, (w, h, colour) in singles.items():
        write(path, png(w, h, [(0, 0, w, h, colour)] if colour[3] else []))


if __name__ == "__main__":
    cards()
    dzpoke()
    showhand()
    showhand_pictures()
    niuniu()
    niuniu_pictures()
    yeyeye()
    yeyeye_pictures()
    jinhua_lightning()
    jinhua_pictures()
    result_pictures()
    seat_sounds()
