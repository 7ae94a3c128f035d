// Constant tables of picture and request names shared by several screens. Indexes that come from a
// server go through the checked lookups (cardPicture, resultTypePicture), which log and give an
// empty text for a value outside the table instead of reading past it.
#pragma once

#include <array>
#include <string>

// Card code: 0 the back, 1 to 52 suit x 13 + rank (suits club, diamond, heart, spade; rank 1 the
// ace to 13 the king), 53 the small joker, 54 the big joker.
constexpr int kCardCodeBack = 0;
constexpr int kCardCodeSmallJoker = 53;
constexpr int kCardCodeBigJoker = 54;
constexpr int kCardCodeCount = 55;

extern const std::array<std::string, kCardCodeCount> CardPicTable;
extern const std::array<std::string, 10> ResultTypePicTable;
extern const std::array<std::string, 6> HttpTagTable;

// Request kinds of the hall (indexes into HttpTagTable).
enum HttpTagKind {
    HTTP_TAG_GETCOINS = 0,
    HTTP_TAG_GETROOMS = 1,
    HTTP_TAG_GETNOTICE = 2,
    HTTP_TAG_GETUSERNOTICE = 3,
    HTTP_TAG_GETACTIVITY = 4,
    HTTP_TAG_NONE = 5,
};

bool isValidCardCode(int code);
// The picture of a card code, or "" (with a log line) for a code outside 0 to 54.
const std::string& cardPicture(int code);
// The picture of a Texas hold'em or show-hand hand type, or "" (with a log line) outside 0 to 9.
const std::string& resultTypePicture(int type);
