/*
 * Fills the picture-name tables during static initialisation: runs of numbered files are composed
 * by the two helpers, and the uneven chip values are written out.
 */
#include "games/banker/niuniu2/NN2Res.h"

namespace {

std::array<std::string, 6> numbered(const std::string& stem, const std::string& tail) {
    std::array<std::string, 6> t;
    // Index 0 names picture 1, so the first plain chip is "Niuniu2/baibian_touchouma_01.png".
    for (size_t i = 0; i < t.size(); ++i) t[i] = stem + std::to_string(i + 1) + tail;
    return t;
}

std::array<std::string, NN2_CardTypeCount> makeTypePicTable() {
    std::array<std::string, NN2_CardTypeCount> t;
    // The loop starts at 1, so entry 0 keeps its empty string; type 7 gives
    // "Niuniu2/baibian_niu_07.png". Type 10 does not fit the one-digit pattern and is set on its
    // own.
    for (int type = 1; type <= 9; ++type) t[size_t(type)] = "Niuniu2/baibian_niu_0" + std::to_string(type) + ".png";
    t[NiuNiu] = "Niuniu2/baibian_niu.png";
    return t;
}

}  // namespace

const std::array<std::string, 6> NN2ChipPicTable = numbered("Niuniu2/baibian_touchouma_0", ".png");

const std::array<std::string, 6> NN2ChipValuePicTable = {
    "Niuniu2/baibian_chouma_xiao_num1.png",  "Niuniu2/baibian_chouma_xiao_num5.png",
    "Niuniu2/baibian_chouma_xiao_num10.png", "Niuniu2/baibian_chouma_xiao_num50.png",
    "Niuniu2/baibian_chouma_xiao_num100.png", "Niuniu2/baibian_chouma_xiao_num500.png",
};

const std::array<std::string, 6> NN2ChipButtonPicTable = numbered("Niuniu2/baibian_btn_jia", "_01.png");

const std::array<std::string, NN2_CardTypeCount> NN2CardTypePicTable = makeTypePicTable();
