// The car-logo wheel's constants: its logos and betting areas, the chip kinds, the track's cells
// and the picture and sound names of its screens.
#pragma once

#include <array>

namespace Benz {

constexpr const char* kName = "car-logo wheel";

// The eight logos and betting areas: 1 to 4 the small logos, 5 to 8 the big ones; 0 no logo.
enum CAR_ICON { CAR_ICON_NONE = 0, CAR_ICON_FIRST = 1, CAR_ICON_LAST = 8 };
constexpr int kAreaCount = 8;
constexpr bool isCarIcon(int icon) { return icon >= CAR_ICON_FIRST && icon <= CAR_ICON_LAST; }
constexpr bool isBigIcon(int icon) { return icon > 4; }

// The kind of a chip token: chip index + 1 (1 to 6).
using BET_ICON = int;

// The track: 32 cells in driving order; the logos repeat every eight cells.
constexpr int kCellCount = 32;
// The first cell of each logo (CAR_ICON 0 to 8); the logo's cells are base, +8, +16, +24.
constexpr std::array<int, 9> CAR_ICON_BASE_CELL = {0, 0, 2, 4, 6, 7, 1, 3, 5};

// Pictures (sprite frames unless said otherwise), by CAR_ICON; index 0 unused.
extern const std::array<const char*, 9> BenzAreaPicTable;  // picture files of the area masks
extern const std::array<const char*, 8> BenzChipPicTable;  // by BET_ICON
extern const std::array<const char*, 9> BenzPrizePicTable;
extern const std::array<const char*, 9> BenzMultiplePicTable;
extern const std::array<const char*, 9> BenzHistoryIconTable;
extern const std::array<const char*, 5> BenzCarPicTable;

constexpr const char* kPicWin = "Benz/benchi_xs_yinglebei.png";
constexpr const char* kPicLose = "Benz/benchi_xs_shulebei.png";
constexpr const char* kInfoFrameFormat = "Benz/benchi_xs_gerenkuang_%02d.png";

constexpr const char* kSoundWait = "Sound/benz/Benz_wait.mp3";
constexpr const char* kSoundRun = "Sound/benz/Benz_run.mp3";
constexpr const char* kSoundStop = "Sound/benz/Benz_stop.mp3";
constexpr const char* kSoundWin = "Sound/benz/Benz_Win.mp3";
constexpr const char* kSoundLose = "Sound/benz/Benz_Lose.mp3";
constexpr const char* kSoundClick = "Sound/benz/Benz_Button_btn_click.mp3";

}  // namespace Benz
