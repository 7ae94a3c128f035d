/*
 * Fills the picture-name tables once during static initialization and hands out references into
 * them, a bad index being logged and answered with one shared empty text.
 */
#include "resources/ResourceTables.h"

#include "engine/base/Log.h"

namespace {
std::array<std::string, kCardCodeCount> makeCardTable() {
    std::array<std::string, kCardCodeCount> t;
    static const char* const suits[4] = {"club", "diamond", "heart", "spade"};
    t[0] = "Public/Card/poker.png";
    // The suit order and ranks from 1 make the index equal to the card code: code 17 is suit 1,
    // rank 4, so "Public/Card/diamond4.png", and the last pass writes 3 x 13 + 13 = 52, just below
    // the jokers.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            t[static_cast<size_t>(suit * 13 + rank)] =
                std::string("Public/Card/") + suits[suit] + std::to_string(rank) + ".png";
    t[kCardCodeSmallJoker] = "Public/Card/JokerSmall.png";
    t[kCardCodeBigJoker] = "Public/Card/JokerBig.png";
    return t;
}

std::array<std::string, 10> makeResultTypeTable() {
    std::array<std::string, 10> t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = "Public/gy_ResultType_" + std::to_string(i) + ".png";
    return t;
}

// Returned by reference for a bad index, so it has to outlive every caller; a local string would
// leave a dangling reference.
const std::string kEmpty;
}  // namespace

const std::array<std::string, kCardCodeCount> CardPicTable = makeCardTable();
const std::array<std::string, 10> ResultTypePicTable = makeResultTypeTable();
const std::array<std::string, 6> HttpTagTable = {"post_getcoins",      "post_getrooms",    "post_getnotice",
                                                 "post_getusernotice", "post_getActivity", ""};

bool isValidCardCode(int code) { return code >= 0 && code < kCardCodeCount; }

const std::string& cardPicture(int code) {
    if (!isValidCardCode(code)) {
        engine::log("card code %d out of range", code);
        return kEmpty;
    }
    return CardPicTable[static_cast<size_t>(code)];
}

const std::string& resultTypePicture(int type) {
    if (type < 0 || type >= static_cast<int>(ResultTypePicTable.size())) {
        engine::log("hand type %d out of range", type);
        return kEmpty;
    }
    return ResultTypePicTable[static_cast<size_t>(type)];
}
