// The slot's shared picture, animation and sound tables: every part of the slot that shows a
// symbol uses these contents. Symbol s (0 to 8) shows the pictures numbered 0, 8, 7, ... 1.
#pragma once

#include <string>

#include "games/shuihu/ShuihuSlotConfig.h"

namespace ShuihuRes {

extern const char* const kBrightPictures[ShuihuSlotConfig::kSymbolCount];
extern const char* const kGrayPictures[ShuihuSlotConfig::kSymbolCount];
// printf formats of the frame numbers (both animations start at frame 1).
extern const char* const kActFormats[ShuihuSlotConfig::kSymbolCount];
extern const char* const kTypeFormats[ShuihuSlotConfig::kSymbolCount];
extern const int kActFrames[ShuihuSlotConfig::kSymbolCount];
extern const int kTypeFrames[ShuihuSlotConfig::kSymbolCount];
// printf formats of the run length 3 to 5.
extern const char* const kWinSoundFormats[ShuihuSlotConfig::kSymbolCount];
// The rolling strip's pictures.
constexpr int kBlurCount = 9;
extern const char* const kBlurPictures[kBlurCount];
// The cell frames; the slot uses entries 1 to 3 for runs of 3 to 5.
constexpr int kFrameCount = 5;
extern const char* const kFramePictures[kFrameCount];

// The entry of a table for a value from anywhere: 0 for one outside 0 to count - 1.
inline int clampIndex(int value, int count) { return value >= 0 && value < count ? value : 0; }
// A printf format of one int filled in.
std::string format(const char* fmt, int value);
// A printf format of one floating-point number filled in (the labels' "%0.2f", "%g").
std::string formatNumber(const char* fmt, double value);

}  // namespace ShuihuRes
