/*
 * Holds the picture names that the wheel's screens look up by logo, chip kind or car index.
 * Including the header matters: its extern declarations give these const arrays external linkage,
 * without which other sources could not link to them.
 */
#include "games/wheel/ddche/BenzTypes.h"

namespace Benz {

// The file numbers do not follow the index: small logos 1 to 4 use 05 to 08, big logos 5 to 8 use
// 01 to 04.
const std::array<const char*, 9> BenzAreaPicTable = {
    "",
    "benchi_xs_quyu_05.png",
    "benchi_xs_quyu_06.png",
    "benchi_xs_quyu_07.png",
    "benchi_xs_quyu_08.png",
    "benchi_xs_quyu_01.png",
    "benchi_xs_quyu_02.png",
    "benchi_xs_quyu_03.png",
    "benchi_xs_quyu_04.png",
};

const std::array<const char*, 8> BenzChipPicTable = {
    "",
    "Benz/benchi_xs_chouma_01.png",
    "Benz/benchi_xs_chouma_02.png",
    "Benz/benchi_xs_chouma_03.png",
    "Benz/benchi_xs_chouma_04.png",
    "Benz/benchi_xs_chouma_05.png",
    "Benz/benchi_xs_chouma_06.png",
    "Benz/benchi_xs_chouma_07.png",
};

const std::array<const char*, 9> BenzPrizePicTable = {
    "",
    "Benz/benchi_xs_zhongbiaoxiao_01.png",
    "Benz/benchi_xs_zhongbiaoxiao_02.png",
    "Benz/benchi_xs_zhongbiaoxiao_03.png",
    "Benz/benchi_xs_zhongbiaoxiao_04.png",
    "Benz/benchi_xs_zhongbiaoda_01.png",
    "Benz/benchi_xs_zhongbiaoda_02.png",
    "Benz/benchi_xs_zhongbiaoda_03.png",
    "Benz/benchi_xs_zhongbiaoda_04.png",
};

// The four small logos share picture 01, while the big ones count down from 05 at logo 5 to 02 at
// logo 8.
const std::array<const char*, 9> BenzMultiplePicTable = {
    "",
    "Benz/benchi_xs_zhongbiaobeishu_01.png",
    "Benz/benchi_xs_zhongbiaobeishu_01.png",
    "Benz/benchi_xs_zhongbiaobeishu_01.png",
    "Benz/benchi_xs_zhongbiaobeishu_01.png",
    "Benz/benchi_xs_zhongbiaobeishu_05.png",
    "Benz/benchi_xs_zhongbiaobeishu_04.png",
    "Benz/benchi_xs_zhongbiaobeishu_03.png",
    "Benz/benchi_xs_zhongbiaobeishu_02.png",
};

const std::array<const char*, 9> BenzHistoryIconTable = {
    "",
    "Benz/benchi_xs_xiao_01.png",
    "Benz/benchi_xs_xiao_02.png",
    "Benz/benchi_xs_xiao_03.png",
    "Benz/benchi_xs_xiao_04.png",
    "Benz/benchi_xs_da_01.png",
    "Benz/benchi_xs_da_02.png",
    "Benz/benchi_xs_da_03.png",
    "Benz/benchi_xs_da_04.png",
};

// Unlike the other tables this one has no blank first entry, and its numbers skip 04, so index 3
// is picture 05.
const std::array<const char*, 5> BenzCarPicTable = {
    "Benz/benchi_xs_cheche_01.png", "Benz/benchi_xs_cheche_02.png", "Benz/benchi_xs_cheche_03.png",
    "Benz/benchi_xs_cheche_05.png", "Benz/benchi_xs_cheche_06.png",
};

}  // namespace Benz
