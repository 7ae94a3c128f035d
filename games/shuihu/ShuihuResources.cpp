/*
 * Holds the tables that turn a symbol, a strip position or a frame style into a resource path, and
 * the two helpers that fill a number into a printf format. The symbol tables run in parallel: one
 * index picks the picture, the animation formats, their frame counts and the win sound, so a
 * reordering has to be made in all of them together.
 */
#include "games/shuihu/ShuihuResources.h"

#include <cstdio>

namespace ShuihuRes {

// The index is the symbol, not the number in the file name: symbol 1 shows 8.png and symbol 8
// shows 1.png, while 0 stays 0.
const char* const kBrightPictures[ShuihuSlotConfig::kSymbolCount] = {
    "Shuihu/Public/Bright/0.png", "Shuihu/Public/Bright/8.png", "Shuihu/Public/Bright/7.png",
    "Shuihu/Public/Bright/6.png", "Shuihu/Public/Bright/5.png", "Shuihu/Public/Bright/4.png",
    "Shuihu/Public/Bright/3.png", "Shuihu/Public/Bright/2.png", "Shuihu/Public/Bright/1.png",
};
const char* const kGrayPictures[ShuihuSlotConfig::kSymbolCount] = {
    "Shuihu/Public/Gray/0.png", "Shuihu/Public/Gray/8.png", "Shuihu/Public/Gray/7.png",
    "Shuihu/Public/Gray/6.png", "Shuihu/Public/Gray/5.png", "Shuihu/Public/Gray/4.png",
    "Shuihu/Public/Gray/3.png", "Shuihu/Public/Gray/2.png", "Shuihu/Public/Gray/1.png",
};
// Frame numbers are padded to two digits here, so frame 1 of symbol 0 is Act_0_01.png; the Type
// formats below take them unpadded.
const char* const kActFormats[ShuihuSlotConfig::kSymbolCount] = {
    "Shuihu/Animation/Icon/0/Act_0_%02d.png", "Shuihu/Animation/Icon/8/Act_8_%02d.png",
    "Shuihu/Animation/Icon/7/Act_7_%02d.png", "Shuihu/Animation/Icon/6/Act_6_%02d.png",
    "Shuihu/Animation/Icon/5/Act_5_%02d.png", "Shuihu/Animation/Icon/4/Act_4_%02d.png",
    "Shuihu/Animation/Icon/3/Act_3_%02d.png", "Shuihu/Animation/Icon/2/Act_2_%02d.png",
    "Shuihu/Animation/Icon/1/Act_1_%02d.png",
};
const char* const kTypeFormats[ShuihuSlotConfig::kSymbolCount] = {
    "Shuihu/Animation/Icon/0/Type_0_%d.png", "Shuihu/Animation/Icon/8/Type_8_%d.png",
    "Shuihu/Animation/Icon/7/Type_7_%d.png", "Shuihu/Animation/Icon/6/Type_6_%d.png",
    "Shuihu/Animation/Icon/5/Type_5_%d.png", "Shuihu/Animation/Icon/4/Type_4_%d.png",
    "Shuihu/Animation/Icon/3/Type_3_%d.png", "Shuihu/Animation/Icon/2/Type_2_%d.png",
    "Shuihu/Animation/Icon/1/Type_1_%d.png",
};
// The last frame number of each animation, counted from 1: symbol 1 has 14, so its run ends at
// Act_8_14.png.
const int kActFrames[ShuihuSlotConfig::kSymbolCount] = {28, 14, 15, 11, 13, 12, 13, 15, 13};
const int kTypeFrames[ShuihuSlotConfig::kSymbolCount] = {11, 8, 7, 11, 9, 9, 9, 7, 9};
// Symbols 0 and 1 share the Axe sounds; a run of 3 of symbol 2 gives Spear3.mp3.
const char* const kWinSoundFormats[ShuihuSlotConfig::kSymbolCount] = {
    "Shuihu/FirstPart/Axe%d.mp3",      "Shuihu/FirstPart/Axe%d.mp3",       "Shuihu/FirstPart/Spear%d.mp3",
    "Shuihu/FirstPart/Knife%d.mp3",    "Shuihu/FirstPart/LuZhiShen%d.mp3", "Shuihu/FirstPart/LinChong%d.mp3",
    "Shuihu/FirstPart/SongJiang%d.mp3", "Shuihu/FirstPart/TiTianXingDao%d.mp3",
    "Shuihu/FirstPart/ZhongYiTang%d.mp3",
};
// This order is the strip's own and does not follow the symbol numbers.
const char* const kBlurPictures[kBlurCount] = {
    "Shuihu/Public/Common/Roll_01.png", "Shuihu/Public/Common/Roll_09.png", "Shuihu/Public/Common/Roll_07.png",
    "Shuihu/Public/Common/Roll_05.png", "Shuihu/Public/Common/Roll_06.png", "Shuihu/Public/Common/Roll_08.png",
    "Shuihu/Public/Common/Roll_03.png", "Shuihu/Public/Common/Roll_04.png", "Shuihu/Public/Common/Roll_02.png",
};
const char* const kFramePictures[kFrameCount] = {
    "Shuihu/Public/Box/kuang_01.png", "Shuihu/Public/Box/kuang_02.png", "Shuihu/Public/Box/kuang_03.png",
    "Shuihu/Public/Box/kuang_04.png", "Shuihu/Public/Box/kuang_05.png",
};

// The format must hold exactly one int conversion, as snprintf cannot check it. A result longer
// than 159 characters is cut, still with its terminator.
std::string format(const char* fmt, int value) {
    char text[160];
    std::snprintf(text, sizeof text, fmt, value);
    return text;
}

std::string formatNumber(const char* fmt, double value) {
    // Leaves room for 63 characters; a huge value under "%0.2f" is cut rather than written past
    // the end.
    char text[64];
    std::snprintf(text, sizeof text, fmt, value);
    return text;
}

}  // namespace ShuihuRes
