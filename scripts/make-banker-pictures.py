#!/usr/bin/env python3
"""Writes the pictures of the banker tables: the sheets BaccaratRes and Niuniu2Res under
assets/Public/ (picture and frame list), with the frames the tables name (chips, chip buttons,
beads, hand types, phase pictures, tips, grid marks) and those their layouts use (flashes, popup
backs, marks).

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


def niuniu2():
    frames = []
    for i, colour in enumerate(CHIP_COLOURS):
        frames.append((f"Niuniu2/baibian_touchouma_0{i + 1}.png", 44, 44, colour))
    for value, colour in zip([1, 5, 10, 50, 100, 500], CHIP_COLOURS):
        frames.append((f"Niuniu2/baibian_chouma_xiao_num{value}.png", 44, 44, colour))
    for i, colour in enumerate(CHIP_COLOURS):
        frames.append((f"Niuniu2/baibian_btn_jia{i + 1}_01.png", 80, 80, colour))
    frames += [(f"Niuniu2/baibian_niu_0{n}.png", 110, 40, (240, 200, 80, 255)) for n in range(1, 10)]
    frames += [
        ("Niuniu2/baibian_niu.png", 110, 40, (250, 120, 40, 255)),
        ("Niuniu2/baibian_ts_qiehuanxinzhuangjia.png", 360, 60, TIP),
        ("Niuniu2/baibian_ts_duanxianchonglian.png", 360, 60, TIP),
        ("Niuniu2/baibian_ts_kaishixiazhu.png", 360, 60, TIP),
        ("Niuniu2/baibian_ts_shijian_01.png", 120, 40, (60, 160, 70, 255)),
        ("Niuniu2/baibian_ts_shijian_02.png", 120, 40, (200, 160, 40, 255)),
        ("Niuniu2/baibian_ts_shijian_03.png", 120, 40, (200, 60, 60, 255)),
        ("Niuniu2/baibian_xs_luzidui.png", 18, 18, (60, 180, 80, 255)),
        ("Niuniu2/baibian_xs_luzichuo.png", 18, 18, (200, 60, 60, 255)),
        ("Niuniu2/baibian_xs_wuniu.png", 110, 40, (150, 150, 150, 255)),
        ("Niuniu2/baibian_xs_guang.png", 90, 90, (255, 240, 120, 160)),
        ("Niuniu2/baibian_xs_guangquan.png", 90, 90, (255, 255, 200, 120)),
        ("Niuniu2/baibian_xs_shanguang.png", 220, 150, (255, 255, 160, 140)),
        ("Niuniu2/baibian_xs_choumadi.png", 90, 26, (0, 0, 0, 150)),
        ("Niuniu2/baibian_xs_tanchukuang.png", 520, 300, BACK),
        ("Niuniu2/baibian_xs_lishidi.png", 260, 110, BACK),
        ("Niuniu2/baibian_xs_zhuangjiadi.png", 300, 170, BACK),
        ("Niuniu2/baibian_btn_anniu.png", 120, 50, (90, 120, 160, 255)),
        ("Niuniu2/baibian_btn_fanye.png", 30, 40, (90, 120, 160, 255)),
    ]
    sheet("Niuniu2Res", (1024, 1024), "the banker niuniu table: chips, buttons, hand types, tips and backs", frames)


def main():
    baccarat()
    niuniu2()


if __name__ == "__main__":
    main()
