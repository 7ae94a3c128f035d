/*
 * Defines the baccarat picture names as constant tables that are read by position, so the order of
 * the entries matters.
 */
#include "games/banker/baccarat/BJLRes.h"

// The scene look receives only the address of the first entry, not the size of six.
const std::array<std::string, 6> BJLChipPicTable = {
    "baccarat/baijia_touchouma_01.png", "baccarat/baijia_touchouma_02.png", "baccarat/baijia_touchouma_03.png",
    "baccarat/baijia_touchouma_04.png", "baccarat/baijia_touchouma_05.png", "baccarat/baijia_touchouma_06.png",
};

const std::array<std::string, 6> BJLChipValuePicTable = {
    "baccarat/baijia_touchouma_num1.png",  "baccarat/baijia_touchouma_num5.png",   "baccarat/baijia_touchouma_num10.png",
    "baccarat/baijia_touchouma_num50.png", "baccarat/baijia_touchouma_num100.png", "baccarat/baijia_touchouma_num500.png",
};

const std::array<std::string, 6> BJLChipButtonPicTable = {
    "baccarat/baijia_btn_jia1_01.png", "baccarat/baijia_btn_jia2_01.png", "baccarat/baijia_btn_jia3_01.png",
    "baccarat/baijia_btn_jia4_01.png", "baccarat/baijia_btn_jia5_01.png", "baccarat/baijia_btn_jia6_01.png",
};

// The bead's setResult reads this with its result number, after limiting it to 0 to 2.
const std::array<std::string, 3> BJLBeadPicTable = {
    "baccarat/baijia_zhuang.png",
    "baccarat/baijia_xian.png",
    "baccarat/baijia_ping.png",
};
