#!/usr/bin/env python3
"""Writes dou dizhu's silent sound placeholders under assets/Sound/dizhu/ and its placeholder pictures
under assets/Public/ (a folder of the search paths): the
sheet DDZAnimation (every "Dizhu/..." frame of the table, its animations' frames, and the three
"Public/..." frames that PublicRes lacks), the clock's digit map "Public/ddz_num_clock.png", the
55 card pictures "ddzcard/0x%02X.png" (the card byte in two upper-case hexadecimal digits: 0x00 the
face-down card, suits 0 to 3 in the high nibble with rank codes 1 to 13, 0x4E and 0x4F the jokers)
and the touch mark "ddzcard/card_mark.png", each 120 x 160, the width the hand's layout counts with.

Uses the picture writer of scripts/make-seat-placeholders.py. Run from anywhere:
scripts/make-dizhu-placeholders.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("seat", os.path.join(HERE, "make-seat-placeholders.py"))
seat = importlib.util.module_from_spec(found)
found.loader.exec_module(seat)

SUIT_COLOURS = [(60, 160, 80, 255), (230, 120, 40, 255), (220, 50, 60, 255), (50, 60, 200, 255)]
W, H = 120, 160


def card_bytes():
    yield 0x00
    for suit in range(4):
        for rank in range(1, 14):
            yield suit << 4 | rank
    yield 0x4E
    yield 0x4F


TIP = (250, 220, 120, 255)
BUTTON = (60, 140, 200, 255)
ANIMATIONS = [("shunzi/dizhu_danshun", 10), ("liandui/dizhu_shuangshun", 9), ("feiji/dizhu_feiji", 7),
              ("zhadan/dizhu_zhadan", 10), ("huojian/dizhu_huojian", 6), ("chuntian/dizhu_chuntian", 4),
              ("fanchun/dizhu_fanchun", 4)]


def frames():
    out = []
    for name in ("btn_tuoguan_01", "btn_tuoguan_02"):
        out.append((f"Dizhu/dizhu_{name}.png", 100, 60, BUTTON))
    for name in ("jiaofen", "xiazhu", "feifachupai", "bujiao", "1fen", "2fen", "3fen", "bujiabei", "jiabei",
                 "buchu", "buyao"):
        out.append((f"Dizhu/dizhu_ts_{name}.png", 160, 50, TIP))
    out += [("Dizhu/dizhu_ts_jingbaoqi_01.png", 40, 40, (250, 60, 40, 255)),
            ("Dizhu/dizhu_ts_jingbaoqi_02.png", 40, 40, (250, 200, 40, 255))]
    out += [("Dizhu/dizhu_xs_nongmingtouxiang.png", 90, 90, (90, 160, 90, 255)),
            ("Dizhu/dizhu_xs_dizhutouxiang.png", 90, 90, (200, 120, 40, 255)),
            ("Dizhu/dizhu_xs_touxiang.png", 100, 100, (90, 70, 50, 255)),
            ("Dizhu/dizhu_xs_jiabei.png", 40, 40, (220, 60, 60, 255)),
            ("Dizhu/dizhu_xs_zhezhao.png", 100, 100, (0, 0, 0, 150)),
            ("Dizhu/dizhu_xs_naozhong.png", 70, 70, (240, 240, 240, 255)),
            ("Dizhu/dizhu_xs_dizhubiaozhi.png", 40, 40, (200, 120, 40, 255)),
            ("Dizhu/dizhu_bg_tuoguan.png", 1136, 160, (0, 0, 0, 120)),
            ("Dizhu/dizhu_btn_quxiaotuoguan.png", 200, 64, BUTTON),
            ("Dizhu/dizhu_btn_paixu.png", 90, 60, BUTTON)]
    for name in ("1fen", "2fen", "3fen", "bujiao", "jiabei", "bujiabei", "chupai", "buchu", "tishi"):
        out.append((f"Dizhu/dizhu_btn_{name}.png", 140, 64, BUTTON))
    for folder, count in ANIMATIONS:
        for i in range(1, count + 1):
            out.append((f"Dizhu/Animation/{folder}_{i:02d}.png", 120, 90, (200, 100 + 10 * i, 60, 200)))
    out += [("Public/gy_ts_diaoxian.png", 120, 40, (120, 120, 120, 255)),
            ("Public/gy_jiesuan_xs_wangguan.png", 60, 40, (240, 180, 30, 255)),
            ("Public/gy_jiesuan_xs_shibai.png", 60, 40, (120, 120, 140, 255))]
    return out


SOUNDS = (["click", "gamestart", "fapai", "outcard", "MusicEx_Win", "MusicEx_Lose", "Special_alert", "jiu1pai",
           "jiu2pai", "bujiao", "1fen", "2fen", "3fen", "bujiabei", "jiabei", "pass", "dawang", "xiaowang", "shunzi",
           "3dai1", "3daidui", "liandui", "feiji", "4dai2", "4dai2dui", "zhadan", "huojian"] +
          [f"{kind}{n}" for kind in ("dan", "dui", "san") for n in range(1, 14)])


def sounds():
    """Silent placeholders of the table's effects under assets/Sound/dizhu/, copies of the silent
    background track already there."""
    folder = os.path.join(seat.ROOT, "Sound", "dizhu")
    with open(os.path.join(folder, "dizhubgm.mp3"), "rb") as f:
        silent = f.read()
    for name in SOUNDS:
        with open(os.path.join(folder, name + ".mp3"), "wb") as f:
            f.write(silent)


def main():
    sounds()
    seat.sheet("DDZAnimation", (2048, 1024), "dou dizhu's table: tips, buttons, marks and the play animations",
               frames())
    seat.char_map("Public/ddz_num_clock.png", (250, 250, 250, 255))
    for b in card_bytes():
        if b == 0:
            colour = (90, 60, 140, 255)
        elif b >= 0x4E:
            colour = (240, 200, 40, 255) if b == 0x4F else (180, 180, 180, 255)
        else:
            colour = SUIT_COLOURS[b >> 4]
        # A card face: the suit's colour with a white middle; the rank's height in the middle box.
        rank = b & 0x0F
        inner = 20 + 8 * rank if b and b < 0x4E else 60
        seat.write("Public/ddzcard/0x%02X.png" % b,
                   seat.png(W, H, [(0, 0, W, H, colour), (16, 16, W - 32, min(inner, H - 32), (250, 250, 250, 255))]))
    # The settlement's win badge as an image file, beside the loss badge of the seat tables.
    seat.write("Public/gy_jiesuan_xs_wangguan.png", seat.png(60, 40, [(0, 0, 60, 40, (240, 180, 30, 255))]))
    seat.write("Public/ddzcard/card_mark.png", seat.png(W, H, [(0, 0, W, H, (40, 40, 40, 110))]))


if __name__ == "__main__":
    main()
