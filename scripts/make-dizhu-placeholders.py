#!/usr/bin/env python3
"""Writes dou dizhu's placeholder pictures under assets/Public/ (a folder of the search paths): the
55 card pictures "ddzcard/0x%02X.png" (the card byte in two upper-case hexadecimal digits: 0x00 the
face-down card, suits 0 to 3 in the high nibble with rank codes 1 to 13, 0x4E and 0x4F the jokers)
and the touch mark "ddzcard/card_mark.png", each 120 x 160, the width the hand's layout counts with.

Uses the picture writer of scripts/make-seat-placeholders.py. Run from anywhere:
scripts/make-dizhu-placeholders.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("seat", os.path.join(HERE, "make-seat-placeholders.py"))
seat = importlib.util.module_from_spec(spec)
spec.loader.exec_module(seat)

SUIT_COLOURS = [(60, 160, 80, 255), (230, 120, 40, 255), (220, 50, 60, 255), (50, 60, 200, 255)]
W, H = 120, 160


def card_bytes():
    yield 0x00
    for suit in range(4):
        for rank in range(1, 14):
            yield suit << 4 | rank
    yield 0x4E
    yield 0x4F


def main():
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
    seat.write("Public/ddzcard/card_mark.png", seat.png(W, H, [(0, 0, W, H, (40, 40, 40, 110))]))


if __name__ == "__main__":
    main()
