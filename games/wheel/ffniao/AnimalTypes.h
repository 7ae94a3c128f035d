// The birds-and-beasts wheel's constants: its icons and betting areas, the ring of 28 cells and
// the picture and sound names of its screens.
#pragma once

#include <array>

namespace Animal {

constexpr const char* kName = "birds-and-beasts wheel";

// 1 to 4 the birds, 5 to 8 the beasts, 9 the shark (all on the ring and betting areas); 10 all
// birds and 11 all beasts (betting areas only); 12 and 13 two special icons with pictures of their
// own; 0 no icon.
enum ANIMAL_ICON {
    ANIMAL_NONE = 0,
    ANIMAL_SHARK = 9,
    ANIMAL_ALL_BIRDS = 10,
    ANIMAL_ALL_BEASTS = 11,
    ANIMAL_ICON_LAST = 13,
};
constexpr int kAreaCount = 11;
constexpr int kIconCount = 14;  // 0 to 13
constexpr bool isRingIcon(int icon) { return icon >= 1 && icon <= ANIMAL_SHARK; }
constexpr bool isArea(int icon) { return icon >= 1 && icon <= ANIMAL_ALL_BEASTS; }
constexpr bool isIcon(int icon) { return icon >= 0 && icon <= ANIMAL_ICON_LAST; }
constexpr bool isBird(int icon) { return icon >= 1 && icon <= 4; }
constexpr bool isBeast(int icon) { return icon >= 5 && icon <= 8; }

constexpr int kRingCells = 28;
// The cell a run ends on when the prize has no cell of its own.
constexpr int kFallbackCell = 27;
extern const std::array<int, kRingCells> ANIMAL_RING_ICONS;
// The cells a stop cell is drawn from, by icon 1 to 9 (index 0 unused).
extern const std::array<std::array<int, 3>, 10> ANIMAL_ICON_CELLS;
// Waits of the first four and the last four steps, in ticks of 0.01 s.
extern const std::array<int, 8> ANIMAL_STEP_TICKS;
constexpr int kMiddleStepTicks = 4;
constexpr float kTick = 0.01f;

extern const std::array<const char*, 10> AnimalAnimFormatTable;
extern const std::array<int, 10> ANIMAL_ANIM_FRAMES;
extern const std::array<const char*, kIconCount> AnimalOpenPicTable;
extern const std::array<const char*, kIconCount> AnimalScorePicTable;
extern const std::array<const char*, 3> AnimalTypePicTable;
extern const std::array<const char*, kIconCount> AnimalHistoryIconTable;

constexpr const char* kButterflyFrameFormat = "Animal/feiqin_xs_hudie_%02d.png";
constexpr const char* kPicWin = "Animal/benchi_xs_yinglebei.png";
constexpr const char* kPicWin1 = "Animal/benchi_xs_yinglebei1.png";
constexpr const char* kPicLose = "Animal/benchi_xs_shulebei.png";
constexpr const char* kPicLose1 = "Animal/benchi_xs_shulebei1.png";

constexpr const char* kSoundMusic = "Animal/animal_bgm.mp3";
constexpr const char* kSoundAlarm = "Animal/animal_time_alarm.mp3";
constexpr const char* kSoundPrizeFormat = "Animal/animal_%d.mp3";
constexpr const char* kSoundClick = "Animal/animal_btn_click.mp3";
constexpr const char* kSoundOver = "Animal/animal_btn_over.mp3";
constexpr const char* kSoundChip = "Animal/animal_chip.mp3";
constexpr const char* kSoundWin = "Animal/animal_Win.mp3";
constexpr const char* kSoundLose = "Animal/animal_Lose.mp3";

}  // namespace Animal
