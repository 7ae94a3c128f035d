/*
 * Lookup tables indexed by icon number, ring cell, step or group, so an entry's position is its
 * meaning and empty strings hold the places of entries without a picture.
 */
#include "games/wheel/ffniao/AnimalTypes.h"

namespace Animal {

// Indexed by cell. Cell 27 holds a shark that ANIMAL_ICON_CELLS leaves out, so a drawn stop never
// lands on the cell kept for prizes without one of their own.
const std::array<int, kRingCells> ANIMAL_RING_ICONS = {1, 8, 2, 7, 3, 6, 9, 4, 5, 1, 8, 2, 7, 9,
                                                       3, 6, 4, 5, 1, 8, 9, 2, 7, 3, 6, 4, 5, 9};

// Has to agree with ANIMAL_RING_ICONS: row 3 lists cells 4, 14 and 23, and the ring has icon 3 at
// each; moving an icon means changing both tables.
const std::array<std::array<int, 3>, 10> ANIMAL_ICON_CELLS = {{
    {0, 0, 0},
    {0, 9, 18},
    {2, 11, 21},
    {4, 14, 23},
    {7, 16, 25},
    {8, 17, 26},
    {5, 15, 24},
    {3, 12, 22},
    {1, 10, 19},
    {6, 13, 20},
}};

// ringPlan reads entries 0 to 3 for the first steps and 4 to 7 for the last, so the light speeds
// up and then slows down; the eight waits add up to 250 ticks.
const std::array<int, 8> ANIMAL_STEP_TICKS = {50, 35, 25, 15, 15, 25, 35, 50};

const std::array<const char*, 10> AnimalAnimFormatTable = {
    "", "yanzi%04d.png", "gezi%04d.png", "kongque%04d.png", "ying%04d.png",
    "tuzi%04d.png", "houzi%04d.png", "xiongmao%04d.png", "shizi%04d.png", "shayu%04d.png",
};

const std::array<int, 10> ANIMAL_ANIM_FRAMES = {-1, 17, 17, 13, 13, 17, 13, 13, 13, 17};

const std::array<const char*, kIconCount> AnimalOpenPicTable = {
    "",
    "Animal/feiqin_xs_kaiyanzi_01.png",
    "Animal/feiqin_xs_kaigezi_01.png",
    "Animal/feiqin_xs_kaikongque_01.png",
    "Animal/feiqin_xs_kailaoying_01.png",
    "Animal/feiqin_xs_kaituzi_01.png",
    "Animal/feiqin_xs_kaihouzi_01.png",
    "Animal/feiqin_xs_kaixiongmao_01.png",
    "Animal/feiqin_xs_kaishizi_01.png",
    "Animal/feiqin_xs_kaiyinsha_01.png",
    "",
    "",
    "Animal/feiqin_xs_kaikulou_01.png",
    "Animal/feiqin_xs_kaizadan_01.png",
};

const std::array<const char*, kIconCount> AnimalScorePicTable = {
    "",
    "Animal/score_6.png",
    "Animal/score_8.png",
    "Animal/score_8.png",
    "Animal/score_12.png",
    "Animal/score_6.png",
    "Animal/score_8.png",
    "Animal/score_8.png",
    "Animal/score_12.png",
    "Animal/score_24.png",
    "Animal/score_2.png",
    "Animal/score_2.png",
    "",
    "",
};

// showType reads entry 0 for birds and 1 for beasts.
const std::array<const char*, 3> AnimalTypePicTable = {"Animal/feiqin_xs_feiqin.png", "Animal/feiqin_xs_zoushou.png",
                                                       ""};

const std::array<const char*, kIconCount> AnimalHistoryIconTable = {
    "",
    "Animal/feiqin_xs_xiaoyanzi_%02d.png",
    "Animal/feiqin_xs_xiaogezi_%02d.png",
    "Animal/feiqin_xs_xiaokongque_%02d.png",
    "Animal/feiqin_xs_xiaolaoying_%02d.png",
    "Animal/feiqin_xs_xiaotuzi_%02d.png",
    "Animal/feiqin_xs_xiaohouzi_%02d.png",
    "Animal/feiqin_xs_xiaoxiongmao_%02d.png",
    "Animal/feiqin_xs_xiaoshizi_%02d.png",
    "Animal/feiqin_xs_xiaoyinsha_%02d.png",
    "",
    "",
    "Animal/feiqin_xs_xiaokulou_%02d.png",
    "Animal/feiqin_xs_xiaozadan_%02d.png",
};

}  // namespace Animal
