// Every sound of every game is a file the audio engine finds through the application's search
// paths, and a small stand-in of the format its name says. Each game's sound table is walked
// twice: the files the game plays, by name, and what the game's own tables in the code hold (the
// seat panels' clocks, the deal layers, the result lists, the bars, the tables' effects and hand
// voices, each row's music ...), so that neither a missing file nor a misspelt name in the code
// passes. The lobby and the client core play no sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "games/banker/baccarat/BJLGameScene.h"
#include "games/banker/niuniu2/NN2GameScene.h"
#include "games/banker/niuniu2/NN2Nodes.h"
#include "games/dizhu/DDZGameScene.h"
#include "games/dizhu/DDZPlayerNode.h"
#include "games/fishing/FISHWorld.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/jinhua/JHGameScene.h"
#include "games/seat/jinhua/JHMainOperatorNode.h"
#include "games/seat/niuniu/NNGameScene.h"
#include "games/seat/points/YEGameScene.h"
#include "games/seat/showhand/SHGameScene.h"
#include "games/seat/showhand/SHOperatorNode.h"
#include "games/seat/texas/DZButtonNode.h"
#include "games/seat/texas/DZGameScene.h"
#include "games/session/GameSessionRules.h"
#include "games/shuihu/ShuihuResources.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/ddche/BenzTypes.h"
#include "games/wheel/ffniao/AnimalTypes.h"
#include "games/wheel/ssgoo/SSGooRules.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/AssetsFixture.h"

namespace {

using Names = std::vector<std::string>;

// before + n + after for n in [from, to], n written with at least `width` digits.
Names numbered(const std::string& before, int from, int to, const std::string& after, int width = 1) {
    // Both ends are included, and from > to gives an empty list. For example,
    // numbered("Sound/fishing/Effect/FishDying", 1, 13, ".mp3", 2) yields FishDying01.mp3 up to
    // FishDying13.mp3, while the default width turns 1 into plain "1".
    Names names;
    for (int n = from; n <= to; ++n) {
        char digits[16];
        // The star takes the field width from the argument. The width only pads with zeros and
        // never cuts, so 13 at width 1 is still "13"; snprintf keeps within the 16 characters
        // whatever the width.
        std::snprintf(digits, sizeof digits, "%0*d", width, n);
        names.push_back(before + digits + after);
    }
    return names;
}

// folder + stem + ".mp3" for each stem.
Names files(const std::string& folder, std::initializer_list<const char*> stems) {
    Names names;
    // The folder is joined as it stands, with no separator added, so it may end in a slash or in
    // the first part of a file name: "Sound/niuniu/nn_" and "bg" give "Sound/niuniu/nn_bg.mp3".
    for (const char* stem : stems) names.push_back(folder + stem + ".mp3");
    return names;
}

Names joined(std::initializer_list<Names> parts) {
    // Order and duplicates are kept. The parts of an initializer list are const, so their strings
    // are copied, not moved.
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The files each game plays.
Names playedBy(int game) {
    const std::string dzsh = "Sound/dz_sh/dz_";
    // Every game id needs a case here: an id without one gets the empty list of the default
    // branch, which EveryGameFindsEverySoundItPlays reports as a failure. The names are written
    // out by hand and not taken from the games' tables, because the second test compares the two.
    switch (game) {
        case GAME_TEXAS:
            return files(dzsh, {"music_bg", "effect_btn_click", "effect_clock", "effect_send_card", "effect_game_start",
                                "effect_chip", "effect_win", "effect_fail", "effect_giveup", "effect_pass_btn",
                                "effect_genzhu", "effect_chipin", "effect_add_btn", "effect_sh_btn"});
        case GAME_SHOWHAND:
            return files(dzsh, {"music_bg", "effect_btn_click", "effect_clock", "effect_game_start", "effect_chip",
                                "effect_change", "effect_win", "effect_fail", "effect_giveup", "effect_pass_btn",
                                "effect_genzhu", "effect_chipin", "effect_add_btn", "effect_sh_btn", "effect_opencard"});
        case GAME_DIZHU:
            // The numbered runs go from 1 to 13, while tablesOf() asks for main weights 3 to 15. A
            // name built straight from a weight, such as dan14 or dan15, is therefore not in this
            // list and fails the second test.
            return joined({files("dizhu/", {"dizhubgm", "MusicEx_Exciting", "MusicEx_Normal", "MusicEx_Normal2",
                                            "MusicEx_Welcome", "click", "gamestart", "fapai", "outcard", "MusicEx_Win",
                                            "MusicEx_Lose", "Special_alert", "jiu1pai", "jiu2pai", "bujiao", "1fen",
                                            "2fen", "3fen", "bujiabei", "jiabei", "pass", "dawang", "xiaowang",
                                            "shunzi", "3dai1", "3daidui", "liandui", "feiji", "4dai2", "4dai2dui",
                                            "zhadan", "huojian"}),
                           numbered("dizhu/dan", 1, 13, ".mp3"), numbered("dizhu/dui", 1, 13, ".mp3"),
                           numbered("dizhu/san", 1, 13, ".mp3")});
        case GAME_JINHUA:
            return files("Sound/Jinhua/jinhua_", {"bg", "btn_click", "Clock", "outCard", "chip", "Follow_Bet", "Add_Bet",
                                                  "Give_Up", "Bright_Card", "Game_Start", "Win", "Lose", "Fight"});
        case GAME_NIUNIU:
            return joined({files("Sound/niuniu/nn_", {"bg", "btn_click", "clock", "outCard", "game_start",
                                                      "qiangzhuang_femal", "buqiang_femal", "chip", "win", "lose",
                                                      "wuniu_femal", "niuniu_femal", "jinniu_femal"}),
                           numbered("Sound/niuniu/nn_niu", 1, 9, "_femal.mp3")});
        case GAME_FISHING:
            // The hit sounds have a gap at 14 and 15, hence the two ranges. Width 2 matters only
            // below 10 (FISHHitFish07), so the range 16 to 17 does without it.
            return joined({files("Sound/fishing/", {"FISHBGSound0", "FISHBGSound1", "FISHBGSound2", "FISHWaveEnter"}),
                           numbered("Sound/fishing/Effect/FishDying", 1, 13, ".mp3", 2),
                           numbered("Sound/fishing/Effect/FISHHitFish", 7, 13, ".mp3", 2),
                           numbered("Sound/fishing/Effect/FISHHitFish", 16, 17, ".mp3")});
        case GAME_BACCARAT:
            return files("Sound/baccarat/BJL_", {"Bg", "Clock", "Chear", "Chip", "Game_Start", "Game_Over",
                                                 "Deal_Card", "Banker_Win", "Xian_Win", "HeJu"});
        case GAME_SHUIHU: {
            // Kept in a variable and not returned at once, since the loop below still appends the
            // runs of each figure.
            Names names = joined({files("Shuihu/FirstPart/", {"Start", "OtherWave1", "Win1", "Win2", "GetScore",
                                                              "SameIcon", "SameMen", "SameArms"}),
                                  numbered("Shuihu/FirstPart/Light", 1, 4, ".mp3"),
                                  files("Shuihu/SecondPart/", {"Shake_Dice", "LotusOfficer_Cry", "LotusOfficer_Happy"}),
                                  numbered("Shuihu/SecondPart/Dice_Number", 2, 12, ".mp3"),
                                  files("Shuihu/ThirdPart/", {"Roll_start", "Roll_loop", "Roll_end"})});
            // Eight figures with runs of 3, 4 and 5 make 24 files, from Axe3.mp3 to
            // ZhongYiTang5.mp3. The Shuihu case of tablesOf() fills its formats with the same
            // three runs, so the two ranges have to change together.
            for (const char* figure :
                 {"Axe", "Spear", "Knife", "LuZhiShen", "LinChong", "SongJiang", "TiTianXingDao", "ZhongYiTang"}) {
                // The std::string is needed because two character pointers cannot be added. The
                // result is held in a local because insert() must get both iterators from the same
                // vector.
                const Names run = numbered(std::string("Shuihu/FirstPart/") + figure, 3, 5, ".mp3");
                names.insert(names.end(), run.begin(), run.end());
            }
            return names;
        }
        case GAME_DDCHE:
            return files("Sound/benz/Benz_", {"wait", "run", "stop", "Win", "Lose", "Button_btn_click"});
        case GAME_FFNIAO:
            return joined({files("Animal/animal_", {"bgm", "time_alarm", "btn_click", "btn_over", "chip", "Win", "Lose"}),
                           numbered("Animal/animal_", 1, 9, ".mp3")});
        case GAME_YEYEYE:
            return joined({files("Sound/yeyeye/ye_", {"bg1", "bg2", "btn_click", "clock", "outCard", "game_start",
                                                      "qiangzhuang_femal", "buqiang_femal", "chip", "win", "lose",
                                                      "sangong", "zhadan"}),
                           numbered("Sound/yeyeye/ye_", 1, 10, "dian.mp3")});
        case GAME_NIUNIU2:
            return files("Sound/Niuniu2/NN2_", {"Bg", "Clock", "Chear", "Chip", "Game_Start", "Game_Over", "outCard"});
        case GAME_SSGOO:
            // Three ways of numbering meet here: bg1 to bg5 unpadded, C01 to C11 with two digits,
            // and Y001-1 to Y001-6 with a suffix. Y101 to Y113 are an unbroken run; the numbers
            // from Y114 on have gaps and are listed by stem.
            return joined({numbered("Sound/SSGoo/bg", 1, 5, ".mp3"), files("Sound/SSGoo/", {"push_coin"}),
                           numbered("Sound/SSGoo/music/C", 1, 11, ".mp3", 2),
                           files("Sound/SSGoo/effect/", {"Y001", "Y004", "Y005", "Y008", "Y014", "Y015", "Y016", "Y114",
                                                         "Y115", "Y117", "Y119", "Y120", "Y122", "Y123", "Y201", "hit",
                                                         "sgj_start", "sgj_loop", "sgj_end"}),
                           numbered("Sound/SSGoo/effect/Y001-", 1, 6, ".mp3"),
                           numbered("Sound/SSGoo/effect/Y", 101, 113, ".mp3")});
        case GAME_UUPAN:
            return files("Sound/UUpan/",
                         {"gamebgmusic", "sx_xiazhu", "reloadchips", "spinwheel", "wonchips", "losschips"});
        default: return {};
    }
}

void add(Names& names, const std::string& name) {
    // An empty name stands for a table entry without a sound and is left out; otherwise it would
    // be looked up as a file and fail.
    if (!name.empty()) names.push_back(name);
}
void add(Names& names, const char* name) {
    // The null test must come first, since a std::string cannot be built from a null pointer. The
    // explicit std::string then selects the overload above, which also drops "", so this one does
    // not call itself.
    if (name) add(names, std::string(name));
}
template <class Table>
void addAll(Names& names, const Table& table) {
    // Takes whatever a range-for can walk, with elements that are strings or character pointers;
    // the matching add() is chosen for each element and skips the null and empty ones.
    for (const auto& name : table) add(names, name);
}
void addSeatTable(Names& names, const SeatPanelConfig& panel, const ResultLayerConfig& result,
                  const SeatTableConfig& table) {
    // One sound comes from each of the three configs. The deal layer's sound and the operator
    // buttons' clicks are not in them, so each seat game's case adds those itself.
    add(names, panel.clockSound);
    add(names, result.clickSound);
    add(names, table.clickSound);
}
void addGrabTable(Names& names, const GrabTableFiles& f) {
    for (const char* name : {f.soundStart, f.soundGrab, f.soundNoGrab, f.soundChip, f.soundWin, f.soundLose})
        add(names, name);
    // handTypeCount is the only bound on this walk, so it must not exceed the number of entries in
    // handTypeSounds.
    for (int type = 0; type < f.handTypeCount; ++type) add(names, f.handTypeSounds[type]);
}
void addBankerTable(Names& names, const BankerSceneLook& look) {
    for (const char* name : {look.soundClock, look.soundChear, look.soundChip, look.soundStart, look.soundOver})
        add(names, name);
}

// What the game's tables in the code hold.
Names tablesOf(int game) {
    Names names;
    // A game without session rules gives null here and simply adds no music. The rows are added
    // before the switch, so they are checked even for a game that has no case below, such as
    // GAME_UUPAN.
    if (const GameSessionRules* rules = gameSessionRules(game)) addAll(names, rules->music);
    switch (game) {
        case GAME_TEXAS:
            addSeatTable(names, DZUIPlayerNode::kConfig, DZUIResultLayer::kConfig, DZTable::kConfig);
            add(names, DZUIOutCardLayer::kSound);
            add(names, DZButtonNode::kConfig.clickSound);
            add(names, DZChipNode::kConfig.clickSound);
            break;
        case GAME_SHOWHAND:
            addSeatTable(names, SHUIPlayerNode::kConfig, SHUIResultLayer::kConfig, SHTable::kConfig);
            add(names, SHUIOutCardLayer::kTiming.sound);
            add(names, SHMainOperatorNode::kConfig.clickSound);
            add(names, SHChipOperatorNode::kConfig.clickSound);
            break;
        case GAME_DIZHU:
            // The result sounds are walked on their own because cardTypeSound() below is asked
            // only about card shapes. The same name may come up for several weights; duplicates do
            // no harm, as each name is just looked up again.
            addAll(names, DDZ::DDZResultSoundTable);
            // Main weights 3 to 15 (three to two); the jokers, 16 and 17, lead only a single.
            for (int shape = 0; shape <= DDZ::CT_MISSILE_CARD; ++shape)
                for (int value = 3; value <= 15; ++value) add(names, DDZ::DDZGameScene::cardTypeSound(shape, value));
            for (int value : {16, 17}) add(names, DDZ::DDZGameScene::cardTypeSound(DDZ::CT_SINGLE, value));
            break;
        case GAME_JINHUA:
            addSeatTable(names, JHUIPlayerNode::kConfig, JHUIResultLayer::kConfig, JHTable::kConfig);
            add(names, JHUIOutCardLayer::kTiming.sound);
            add(names, JHMainOperatorNode::kConfig.clickSound);
            break;
        case GAME_NIUNIU:
            addSeatTable(names, NNUIPlayerNode::kConfig, NNUIResultLayer::kConfig, NNTable::kConfig);
            add(names, NNUIOutCardLayer::kTiming.sound);
            addGrabTable(names, NNTable::kFiles);
            break;
        case GAME_FISHING:
            // Types 0 to 20, both included, are asked for their sounds; null or empty entries are
            // dropped by add().
            for (int type = 0; type <= 20; ++type) addAll(names, fishworld::dyingSounds(type));
            break;
        case GAME_BACCARAT: addBankerTable(names, BJLSceneTraits::look()); break;
        case GAME_SHUIHU:
            // The names are pushed directly and not through add(), so a format that gave an empty
            // name would fail the tests instead of being skipped.
            for (const char* format : ShuihuRes::kWinSoundFormats)
                for (int run = 3; run <= 5; ++run) names.push_back(wheel::nameOf(format, run));
            break;
        case GAME_DDCHE:
            for (const char* name : {Benz::kSoundWait, Benz::kSoundRun, Benz::kSoundStop, Benz::kSoundWin,
                                     Benz::kSoundLose, Benz::kSoundClick})
                add(names, name);
            break;
        case GAME_FFNIAO:
            for (const char* name : {Animal::kSoundMusic, Animal::kSoundAlarm, Animal::kSoundClick, Animal::kSoundOver,
                                     Animal::kSoundChip, Animal::kSoundWin, Animal::kSoundLose})
                add(names, name);
            // Prizes 1 to 9 must match the range of "Animal/animal_" files in playedBy(): a tenth
            // prize here would need a tenth file there.
            for (int prize = 1; prize <= 9; ++prize) names.push_back(wheel::nameOf(Animal::kSoundPrizeFormat, prize));
            break;
        case GAME_YEYEYE:
            addSeatTable(names, YEUIPlayerNode::kConfig, YEUIResultLayer::kConfig, YETable::kConfig);
            add(names, YEUIOutCardLayer::kTiming.sound);
            addGrabTable(names, YETable::kFiles);
            break;
        case GAME_NIUNIU2:
            addBankerTable(names, NN2SceneTraits::look());
            add(names, NN2UIOutCardLayer::kTiming.sound);
            break;
        case GAME_SSGOO:
            addAll(names, SSGoo::kLampSounds);
            // The range is wide on purpose of coverage: a type for which the answer is null or
            // empty adds nothing, so gaps between the types need no list of their own.
            for (int type = 0; type <= 99; ++type) add(names, SSGoo::bonusTypeSound(type));
            break;
        default: break;
    }
    return names;
}

// A small file whose first bytes are what a file of its extension starts with: an MPEG audio
// frame header for ".mp3".
std::string formatProblem(const std::string& name) {
    // Returns an empty string when the file is as expected, otherwise a phrase for the failure
    // message. The checks run from the cheapest to the most detailed, and the first that fails
    // decides the answer.
    std::string data;
    if (!engine::FileUtils::getInstance()->readFile(name, data)) return "cannot be read";
    // The limit is 65536 bytes: a file of exactly that size passes, one byte more is reported.
    if (data.size() > 64 * 1024) return "is " + std::to_string(data.size()) + " bytes";
    // The length test keeps size() - 4 from wrapping round for a short name, and also refuses a
    // bare ".mp3". The comparison is case-sensitive, so ".MP3" does not pass.
    const bool mp3 = name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0;
    if (!mp3) return "has a name of no sound format";
    // Past the end it gives 0, so an empty or cut file fails the header test below without a read
    // out of bounds. The cast matters where char is signed: 0xFF would otherwise become -1 and
    // never equal 0xFF.
    const auto byte = [&](size_t i) { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0u; };
    // In an MPEG header the layer is bits 1 and 2 of the second byte and the bitrate index the
    // upper half of the third. For FF FB 90, 0xFB >> 1 is 0x7D, whose low two bits give 1 (Layer
    // III), and 0x90 >> 4 gives 9, so the header is accepted.
    const unsigned layer = (byte(1) >> 1) & 3u, bitrate = byte(2) >> 4;
    // The first eleven bits must all be set, as the frame sync. Layer 0 is reserved, bitrate index
    // 15 is invalid and 0 means a free format, so all three are refused. A file that opens with an
    // ID3 tag fails too, since its first byte is 'I'.
    if (byte(0) != 0xFF || (byte(1) & 0xE0u) != 0xE0u || layer == 0 || bitrate == 0 || bitrate == 15)
        return "does not start with an MPEG audio frame";
    return "";
}

class SoundFilesTest : public gctest::AssetsFixture {};

TEST_F(SoundFilesTest, EveryGameFindsEverySoundItPlays) {
    // Counts the names looked up, so that the test cannot pass by walking next to nothing.
    size_t walked = 0;
    for (int game = kFirstGameId; game <= kLastGameId; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const Names played = playedBy(game), tables = tablesOf(game);
        // Only the hand-written list must hold something; a game's tables may add no name at all.
        EXPECT_FALSE(played.empty());
        for (const Names* names : {&played, &tables}) {
            for (const std::string& name : *names) {
                // EXPECT and not ASSERT, so one missing file does not hide the others. The format
                // is examined only for a file that was found, which keeps a missing one to a
                // single failure.
                const bool found = engine::FileUtils::getInstance()->isFileExist(name);
                EXPECT_TRUE(found) << name << " is not found";
                if (found) {
                    EXPECT_EQ(formatProblem(name), "") << name;
                }
            }
            walked += names->size();
        }
    }
    // The total covers both lists of all games, with a name counted each time it occurs. It is a
    // floor, not an exact figure, so adding sounds does not require a change here.
    EXPECT_GT(walked, 300u);
}

// The tables in the code name only files the game plays: a name in a table that is not among
// them is a misspelling the files above would not show.
TEST_F(SoundFilesTest, TheCodesTablesNameTheFilesTheGamesPlay) {
    // The check goes one way only: a played file need not appear in a table. It compares exact
    // strings, so it also catches a wrong letter case that a case-insensitive file system would
    // let through, and a name that exists but is not in this game's own list.
    for (int game = kFirstGameId; game <= kLastGameId; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const Names played = playedBy(game);
        for (const std::string& name : tablesOf(game))
            EXPECT_NE(std::find(played.begin(), played.end(), name), played.end()) << name;
    }
}

}  // namespace
