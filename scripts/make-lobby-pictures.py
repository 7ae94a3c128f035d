#!/usr/bin/env python3
"""Writes the lobby's picture assets: plain one-colour PNG files (the engine reads only their
size) for the hall's image files, the hall's sheet GameHallRes (frame list and picture), and a
placeholder sheet for every loading-screen sheet that no folder of the search paths holds yet.

Run from anywhere: scripts/make-lobby-pictures.py. The output is committed; run it again after
changing the tables below or the loading screen's sheet table (lobby/LoadingScene.cpp).

Placeholder sheets are written to the assets root, which the engine searches after every search
path, so a real sheet put into a search-path folder (Public/, Animal/ ...) is the one found. A
placeholder whose name has a real sheet is removed.
"""
import os
import re
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(ROOT, "assets")
SEARCH_PATHS = ["BackGround", "Csb", "Csi", "Fnt", "Public", "Sound", "GameHall", "Benz", "Animal"]

# Image files of the hall (name as the code asks for it, width, height).
GAME_BUTTONS = ["qp_dezhouditu", "qp_suohadity", "qp_dizhuditu", "qp_jinhuaditu", "qp_niuniudity",
                "dw_buyuditu", "dw_baijiaditu", "dw_shuihuditu", "dw_benchiditu", "dw_feiqingditu",
                "qp_sangongditu1", "dw_baibianditu", "dw_shuiguojiditu", "dw_hongheidazhanditu"]
HALL_IMAGES = [("GameHall/%s.png" % n, 300, 400) for n in GAME_BUTTONS]
HALL_IMAGES += [("BackGround/GameHall/dating_nv_0%d.png" % i, 260, 460) for i in range(1, 6)]
HALL_IMAGES += [("BackGround/GameHall/dating_bg.png", 1136, 640)]

# Frames of GameHallRes (name, width, height).
HALL_FRAMES = []
for tab in ("qipai", "dianwan"):
    HALL_FRAMES.append(("GameHall/dating_btn_%s.png" % tab, 220, 90))
    HALL_FRAMES += [("GameHall/dating_btn_lx_%s_%d.png" % (tab, i), 220, 90) for i in range(3, 17)]
for name in ("chongzhi", "duihuan", "yinhang", "zhanghu", "bisai", "huodong", "kefu", "qiandao", "tuiguang"):
    HALL_FRAMES.append(("GameHall/dating_btn_%s.png" % name, 100, 100))
HALL_FRAMES.append(("GameHall/dating_btn_shuaxin.png", 50, 50))
HALL_FRAMES.append(("GameHall/dating_xs_xinxi.png", 700, 60))
HALL_FRAMES += [("GameHall/dating_btn_ff_0%d.png" % i, 200, 280) for i in range(1, 4)]
HALL_FRAMES += [("GameHall/dating_btn_ffxs_bisai.png", 80, 40), ("GameHall/dating_btn_ffxs_saiwan.png", 80, 40),
                ("GameHall/dating_btn_ingame.png", 120, 50)]
for name in ("yinghang", "duihuan", "chongzhi", "zhanghu", "saishi", "huodong", "kefu", "qiandao", "tuiguang"):
    HALL_FRAMES.append(("GameHall/dating_xsbt_%s.png" % name, 200, 60))
HALL_FRAMES += [("GameHall/dating_btn_zhengchang_0%d.png" % i, 180, 60) for i in range(1, 5)]
HALL_FRAMES += [("GameHall/dating_xs_bg.png", 1000, 580), ("GameHall/dating_btn_guanbi.png", 60, 60),
                ("GameHall/dating_btn_biaoti.png", 200, 60)]

SHEET_WIDTH = 2048


def png(width, height, rgb=(96, 96, 96)):
    """A one-colour RGB PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    row = b"\0" + bytes(rgb) * width
    raw = zlib.compress(row * height, 9)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as f:
        f.write(data)


def hall_sheet():
    """Packs HALL_FRAMES row by row into GameHallRes.png and writes its frame list."""
    lines = ["# Frames of the hall and its web-page popups. Written by scripts/make-lobby-pictures.py.",
             "texture GameHallRes.png"]
    x = y = row_height = 0
    for name, w, h in HALL_FRAMES:
        if x + w > SHEET_WIDTH:
            x, y, row_height = 0, y + row_height, 0
        lines.append("frame %s rect=%d,%d,%d,%d" % (name, x, y, w, h))
        x += w
        row_height = max(row_height, h)
    write(os.path.join(ASSETS, "GameHall", "GameHallRes.plist"), "\n".join(lines) + "\n")
    write(os.path.join(ASSETS, "GameHall", "GameHallRes.png"), png(SHEET_WIDTH, y + row_height, (120, 90, 60)))


def loading_sheet_names():
    with open(os.path.join(ROOT, "lobby", "LoadingScene.cpp"), encoding="utf-8") as f:
        source = f.read()
    table = re.search(r"LoadingSheetTable = \{(.*?)\n\};", source, re.S).group(1)
    table = re.sub(r"//[^\n]*", "", table)
    names = []
    for name in re.findall(r'"([^"]+)"', table):
        if name not in names:
            names.append(name)
    return names


# Sheets that other parts of the project ship: never given a placeholder here.
SHIPPED_ELSEWHERE = {"PublicRes"}  # the shared widgets' sheet, in Public/


def has_real_sheet(name):
    if name in SHIPPED_ELSEWHERE:
        return True
    return any(os.path.exists(os.path.join(ASSETS, d, name + ".plist")) for d in SEARCH_PATHS)


def placeholder_sheets():
    tiny = png(2, 2)
    for name in loading_sheet_names():
        base = os.path.join(ASSETS, name)
        if has_real_sheet(name):
            for ext in (".png", ".plist"):
                if os.path.exists(base + ext):
                    os.remove(base + ext)
            continue
        picture = os.path.basename(name) + ".png"
        write(base + ".png", tiny)
        write(base + ".plist", "# Placeholder sheet until the screen's own sheet lands. Written by "
                               "scripts/make-lobby-pictures.py.\ntexture %s\nframe placeholder/%s.png rect=0,0,2,2\n"
                               % (picture, name))


def main():
    for name, w, h in HALL_IMAGES:
        write(os.path.join(ASSETS, name), png(w, h))
    hall_sheet()
    placeholder_sheets()


if __name__ == "__main__":
    main()
