// Texts a grab table cannot use, written for the hand of a game (Game::kHandCards cards, hand
// types 0 to Game::kCardTypeCount - 1): texts that are no message, missing fields, seats outside
// 0 to 4, card codes and hand types outside their tables, lists longer than the table, an unknown
// id. Each is dropped or its bad records skipped; the niuniu table and both games' delegates are
// flooded with them and then play a hand.
#pragma once

#include <string>
#include <vector>

#include "tests/games/HostileTable.h"

namespace gctest {

using hostile::repeated;

// The cards 1, 2, ... of a hand of `cards`, the last one replaced by `last`.
inline std::string handEndingIn(int cards, const std::string& last) {
    std::string list;
    for (int i = 1; i < cards; ++i) list += std::to_string(i) + ",";
    return list + last;
}

template <class Game>
std::vector<std::string> grabTableHostileTexts() {
    const int n = Game::kHandCards;
    const std::string hand = handEndingIn(n, std::to_string(n));
    const std::string pastTypes = std::to_string(Game::kCardTypeCount);
    const std::string farPastTypes = std::to_string(Game::kCardTypeCount + 1);
    return {
        // not a message
        "hello",
        "@@@&&&",
        "12@5&1@7",
        "12@" + repeated("9", 1500),
        // missing fields
        "1@",
        "1@r&me&k",
        "10@x&y",
        "11@",
        "12@",
        "12@5&",
        "13@&1",
        "14@8",
        "15@",
        "16@1",
        "18@",
        "19@",
        "19@1#1,2",
        "20@;;;",
        "51@1#0",
        "119@",
        // records without their money (the show-down's bonus)
        "22@1;0#3",
        "22@1",
        // money that is there in count but empty
        "1@r&me&k&&Hall&0.1&2",
        "10@x&y&1&&0&-1&",
        "15@1&",
        "16@1#;2#",
        "22@1##" + hand + "#3#5",
        // seats outside 0 to 4
        "10@x&y&9&100&0&-1&sz#zed#1#0#0#0#0#0#",
        "10@x&y&-1&100&0&-1&sz#zed#1#0#0#0#0#0#",
        "12@5&7",
        "12@5&-1",
        "13@5&1",
        "15@9&5",
        "15@-3&5",
        "16@9#5;-1#5;5#5",
        "19@8#" + hand + "#3#5",
        "20@9#0#" + hand + "#3#5;-2#0#" + hand + "#3#5",
        "22@9#10#" + hand + "#3#5",
        "119@9",
        "120@-2",
        // card codes and hand types outside their tables
        "19@1#" + handEndingIn(n, "99") + "#3#5",
        "19@1#" + handEndingIn(n, "-1") + "#3#5",
        "19@1#" + hand + "#" + pastTypes + "#5",
        "19@1#" + hand + "#-1#5",
        "20@2#0#" + handEndingIn(n, "55") + "#3#5;0#0#" + hand + "#40#5",
        "51@1#0#" + hand + "#" + farPastTypes + "#0",
        "51@1#0#" + handEndingIn(n, "200") + "#3#0",
        // lists longer than the table
        "14@8&1,2,5,10,20,50,100,200",
        "11@9&1,1,1,1,1,1,1,1,1",
        "16@" + repeated("0#1;", 40),
        "20@" + repeated("9#0#1#1#1;", 40),
        // unknown id
        "999@junk",
    };
}

}  // namespace gctest
