// Hostile texts of a Texas hold'em server, for the delegate's tests and the table's: texts that are
// dropped whole, and texts of which only the bad entries are skipped.
#pragma once

#include <string>
#include <vector>

#include "tests/games/HostileTable.h"
#include "tests/games/seat/texas/DZTableFixture.h"

namespace dztest {

using hostile::repeated;

// Texts that are dropped whole: they change nothing at all.
inline const std::vector<std::string> kDroppedTexts = {
    // not a message
    "hello",
    "@@@&&&",
    "16@5&1@7",
    "12@" + repeated("9", 1500),
    // missing fields
    "1@",
    "1@100&me",
    "10@t&r",
    "11@",
    "12@",
    "16@15&1",
    "17@",
    "19@",
    "22@",
    "24@",
    "119@",
    // money fields missing
    "17@2&1&2&2&78",
    "19@1&x",
    "24@1&x&10&y&40",
    "1@&me&k&Hall&0.1",
    "17@2&1&&2&78&2",
    "17@2&1&2&2&78&",
    "19@1&x&",
    "24@1&x&&y&40&1,2",
    "24@1&x&10&y&&1,2",
    // seats outside 0 to 4
    snapshot(9, threeSeats()),
    snapshot(-1, threeSeats()),
    "16@15&5&2&4&78&1",
    "17@2&-1&2&2&78&2",
    "19@8&x&5",
    "24@5&x&10&y&40&1,2",
    "119@9",
    "120@-2",
    // card codes, hand types and actions outside their tables
    "13@1,2,99",
    "14@-1",
    "15@55",
    "30@0,200",
    "22@&&13&&1,1,1,1,1&1#1,2#0,0#1#0#5",
    "17@9&1&2&2&78&2",
    "17@-3&1&2&2&78&2",
    // unknown ids
    "999@junk",
    "51@1,2",
};

// Texts of which only the bad entries are skipped (or a bad mark taken as none, a count or list
// cut to the table); the rest is read.
inline const std::vector<std::string> kSkippedTexts = {
    "22@&&3&&1,1,1,1,1&9#1,2#0,0#1#0#5;-2#3,4#0,0#1#0#5",
    "25@9#10#5;-1#11#5",
    // records without their money
    "22@&&3&&1,1,1,1,1&1#1,2#0,0#1#0;0#5,6#0,0#1",
    "25@1#11;0#10",
    "25@1#11#;0#10#",
    "12@0&1&2&1##1;1#80#",
    snapshot(1, "101#zed#50#1#0#0##at zed;102#me##1#0#0#20#at me"),
    "12@9&-5&12&1#50#1;1#80#2;1#60#0",
    "11@99&9,9,9,9,9,9,9,9,9",
    "11@-4&9",
    "12@0&1&2&" + repeated("1#1#1;", 20),
    "21@1,2;3,4;5,55",
    "22@&&3&&1,1,1,1,1&1#1,2#0,0#40#0#5",
    snapshot(1, threeSeats(), "-1&-1&-1", "1,2,3,4,5,6,7,8"),
    "13@1,2,3,4,5,6",
    "22@&&3&&1,1,1,1,1,1,1,1,1&" + repeated("1#1,2#1,1,1#1#0#5;", 12),
    "25@" + repeated("1#11#5;", 12),
};

}  // namespace dztest
