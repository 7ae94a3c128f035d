#!/usr/bin/env python3
"""Writes the fishing game's assets of our own: its sheet Public/FishingRes (the fish frames of the
seventeen types, swimming and dying, the bullets, the net, the cannon parts and buttons, the
backgrounds' pictures), the single pictures (cloud, coin count atlas, the 36 water frames, the
number atlases), the coin and scare armature data, silent effect sounds, and the layouts FISHGameSceneLayer.csb,
FISHRoleNode.csb and FISHBackGround1Node.csb to FISHBackGround6Node.csb.

The engine reads only a picture's size, so every picture is one flat colour; the frames of a fish
type share one rectangle of the sheet. Run from anywhere: scripts/make-fishing-assets.py. The
output is committed; run it again after changing the tables below.
"""
import importlib.util
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
_spec = importlib.util.spec_from_file_location(
    "seat_pictures", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-seat-placeholders.py"))
SEAT_PICTURES = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(SEAT_PICTURES)

# Swimming and dying frame counts by type (index 0: the cloud), and the fish pictures' sizes.
SWIM = [0, 7, 5, 7, 10, 16, 9, 11, 39, 6, 8, 8, 16, 16, 11, 16, 11, 15]
DIE = [0, 7, 4, 4, 7, 4, 3, 3, 8, 4, 7, 3, 4, 3, 3, 4, 4, 4]
SIZES = [(0, 0), (40, 20), (40, 24), (50, 26), (34, 20), (72, 40), (70, 34), (80, 40), (90, 50), (100, 50),
         (64, 60), (140, 54), (170, 60), (290, 90), (140, 110), (250, 130), (250, 130), (300, 130)]


def png(width, height, rgba=(40, 90, 160, 255)):
    """A picture of one flat colour, by the seat placeholders' writer."""
    return SEAT_PICTURES.png(width, height, [(0, 0, width, height, rgba)])


def write(path, data):
    SEAT_PICTURES.write(path, data if isinstance(data, bytes) else data.encode())


def sheet():
    lines = ["# The fishing game's frames. Written by scripts/make-fishing-assets.py.", "texture FishingRes.png"]
    for t in range(1, 18):
        w, h = SIZES[t]
        for i in range(1, SWIM[t] + DIE[t] + 1):
            lines.append(f"frame FISH_{t}_{i // 10}{i % 10}.png rect=0,0,{w},{h}")
        for j in range(SWIM[t] + 1, SWIM[t] + DIE[t] + 1):
            lines.append(f"frame images/FISH_{t}_{j // 10}{j % 10}.png rect=0,0,{w},{h}")
    for seat in range(1, 5):
        lines.append(f"frame bullet-{seat}.png rect=0,0,12,24")
    for i in range(4, 17):
        lines.append(f"frame IonNet_{i:02d}.png rect=0,0,80,80")
    lines += ["frame fishing/pao_base.png rect=0,0,70,40", "frame fishing/pao_barrel.png rect=0,0,24,56",
              "frame fishing/btn_down.png rect=0,0,36,36", "frame fishing/btn_up.png rect=0,0,36,36",
              "frame fishing/btn_autofire.png rect=0,0,80,40", "frame fishing/bar_coin.png rect=0,0,200,34",
              "frame fishing/connect.png rect=0,0,60,450"]
    for i in range(1, 7):
        lines.append(f"frame fishing/bg{i}.png rect=0,0,800,450")
    write("Public/FishingRes.plist", "\n".join(lines) + "\n")
    write("Public/FishingRes.png", png(800, 450))


def pictures():
    write("fishing/tools/Clouds.png", png(120, 60, (230, 230, 230, 255)))
    write("fishing/tools/COIN_COUNT.png", png(25 * 13, 34, (250, 200, 40, 255)))  # "-" to "9"
    write("Public/fishing_num_gold.png", png(18 * 11, 26, (250, 220, 90, 255)))    # "." to "9"
    write("Public/fishing_num_level.png", png(14 * 10, 20, (255, 255, 255, 255)))  # "0" to "9"
    for i in range(1, 37):
        write(f"fishing/wave/water_0{i}.png", png(8, 5, (90, 160, 220, 90)))


def armatures():
    for name, size in (("coin1", 30), ("coin10", 40)):
        lines = [f"# The {name} coin. Written by scripts/make-fishing-assets.py.", f"armature {name}",
                 "  animation spin delay=0.08"]
        lines += [f"    frame {name}_{i:02d}.png size={size},{size}" for i in range(1, 7)]
        write(f"fishing/tools/{name}/{name}.ExportJson", "\n".join(lines) + "\n")
    for t in range(1, 18):
        w, h = SIZES[t]
        write(f"fishing/fish/fish_scare{t}/fish_scare{t}.ExportJson",
              f"armature fish_scare{t}\n  animation scare delay=0.1\n    frame fish_scare{t}_01.png size={w},{h}\n")


def layouts():
    scene = """layout 1
# The fishing screen's own layer: the money labels at the bottom, the hidden auto-fire button and
# the four seats (1 and 2 at the bottom, 3 and 4 at the top). Written by scripts/make-fishing-assets.py.
Node name=FISHGameSceneLayer size=800,450
  Sprite name=Sprite_coinbar frame=fishing/bar_coin.png pos=110,18
  TextAtlas name=AtlasLabel_coin pos=110,18 text=0.00 charMap=fishing_num_gold.png itemWidth=18 itemHeight=26 startChar=.
  TextAtlas name=AtlasLabel_paoshu pos=690,18 text=0 charMap=fishing_num_gold.png itemWidth=18 itemHeight=26 startChar=.
  TextAtlas name=AtlasLabel_win pos=690,50 text=0.00 charMap=fishing_num_gold.png itemWidth=18 itemHeight=26 startChar=.
  Button name=Button_autofire pos=740,110 normal=fishing/btn_autofire.png resType=frame
  Layout name=Panel_playerpos size=800,450
    Node name=Node_playerpos1 pos=270,30
    Node name=Node_playerpos2 pos=530,30
    Node name=Node_playerpos3 pos=530,370
    Node name=Node_playerpos4 pos=270,370
"""
    write("Csb/FISHGameSceneLayer.csb", scene)
    role = """layout 1
# A seat's cannon: base, barrel and level, and the level buttons (100 down, 101 up).
# Written by scripts/make-fishing-assets.py.
Node name=FISHRoleNode
  Sprite name=Sprite_paopigu frame=fishing/pao_base.png
  Sprite name=Sprite_paotou frame=fishing/pao_barrel.png pos=0,10
  TextAtlas name=AtlasLabel_level pos=0,-10 text=1 charMap=fishing_num_level.png itemWidth=14 itemHeight=20 startChar=0
  Button name=Button_downlevel tag=100 pos=-62,0 normal=fishing/btn_down.png resType=frame
  Button name=Button_uplevel tag=101 pos=62,0 normal=fishing/btn_up.png resType=frame
"""
    write("Csb/FISHRoleNode.csb", role)
    for i in range(1, 7):
        write(f"Csb/FISHBackGround{i}Node.csb", f"""layout 1
# Background {i} and its joining edge. Written by scripts/make-fishing-assets.py.
Node name=FISHBackGround{i}Node
  Sprite name=Sprite_bg frame=fishing/bg{i}.png pos=400,225
  Sprite name=Sprite_connect frame=fishing/connect.png pos=-30,225
""")


def sounds():
    """The effects, as silent copies of the game's first tune (the stand-in plays nothing)."""
    with open(os.path.join(ROOT, "Sound/fishing/FISHBGSound0.mp3"), "rb") as f:
        silent = f.read()
    names = ["FISHWaveEnter.mp3"]
    names += [f"Effect/FishDying{t:02d}.mp3" for t in range(1, 14)]
    names += [f"Effect/FISHHitFish{t:02d}.mp3" for t in list(range(7, 14)) + [16, 17]]
    for name in names:
        write(f"Sound/fishing/{name}", silent)


if __name__ == "__main__":
    for stale in ("FishingRes.plist", "FishingRes.png"):
        path = os.path.join(ROOT, stale)
        if os.path.exists(path):
            os.remove(path)
    sheet()
    pictures()
    armatures()
    layouts()
    sounds()
