#!/usr/bin/env python3
"""Writes the pictures of the banker tables: the sheet BaccaratRes under assets/Public/ (picture
and frame list), with the frames the baccarat table names (chips, chip buttons, beads, phase
pictures, tips) and those its layouts use (the felt of the areas, flashes, popup backs, marks).

Each frame is a flat coloured box with a darker border, drawn by the seat tables' placeholder
script (scripts/make-seat-placeholders.py), whose sheet writer this one uses. Run from anywhere:
scripts/make-banker-pictures.py
"""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
SEAT = runpy.run_path(os.path.join(HERE, "make-seat-placeholders.py"))
sheet = SEAT["sheet"]

CHIP_COLOURS = [(200, 200, 200, 255), (230, 80, 60, 255), (60, 140, 230, 255), (60, 180, 80, 255),
                (160, 80, 200, 255), (30, 30, 30, 255)]
TIP = (250, 220, 120, 255)
BACK = (20, 40, 60, 230)


def baccarat():
    frames = []
    for i, colour in enumerate(CHIP_COLOURS):
        frames.append((f"baccarat/baijia_touchouma_0{i + 1}.png", 44, 44, colour))
    for value, colour in zip([1, 5, 10, 50, 100, 500], CHIP_COLOURS):
        frames.append((f"baccarat/baijia_touchouma_num{value}.png", 44, 44, colour))
    for i, colour in enumerate(CHIP_COLOURS):
        frames.append((f"baccarat/baijia_btn_jia{i + 1}_01.png", 80, 80, colour))
    frames += [
        ("baccarat/baijia_zhuang.png", 16, 16, (220, 50, 50, 255)),
        ("baccarat/baijia_xian.png", 16, 16, (50, 90, 220, 255)),
        ("baccarat/baijia_ping.png", 16, 16, (50, 180, 70, 255)),
        ("baccarat/baijia_xs_duizi.png", 6, 6, (255, 255, 255, 255)),
        ("baccarat/baijia_ts_shijian_01.png", 120, 40, (60, 160, 70, 255)),
        ("baccarat/baijia_ts_shijian_02.png", 120, 40, (200, 160, 40, 255)),
        ("baccarat/baijia_ts_shijian_03.png", 120, 40, (200, 60, 60, 255)),
        ("baccarat/baijia_ts_qiehuanxinzhuangjia.png", 360, 60, TIP),
        ("baccarat/baijia_ts_duanxianchonglian.png", 360, 60, TIP),
        ("baccarat/baijia_ts_kaishixiazhu.png", 360, 60, TIP),
        ("baccarat/baijia_xs_guang.png", 90, 90, (255, 240, 120, 160)),
        ("baccarat/baijia_xs_guangquan.png", 90, 90, (255, 255, 200, 120)),
        ("baccarat/baijia_xs_shanguang.png", 240, 120, (255, 255, 160, 140)),
        ("baccarat/baijia_xs_choumadi.png", 90, 26, (0, 0, 0, 150)),
        ("baccarat/baijia_xs_quan.png", 22, 22, (255, 255, 255, 255)),
        ("baccarat/baijia_xs_tanchukuang.png", 520, 300, BACK),
        ("baccarat/baijia_xs_luzidi.png", 540, 150, BACK),
        ("baccarat/baijia_xs_lishidi.png", 260, 120, BACK),
        ("baccarat/baijia_xs_zhuangjiadi.png", 300, 250, BACK),
        ("baccarat/baijia_btn_anniu.png", 120, 50, (90, 120, 160, 255)),
        ("baccarat/baijia_btn_fanye.png", 30, 40, (90, 120, 160, 255)),
    ]
    sheet("BaccaratRes", (1024, 1024), "the baccarat table: chips, buttons, beads, tips and backs", frames)


def main():
    baccarat()


if __name__ == "__main__":
    main()
