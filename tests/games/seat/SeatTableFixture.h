// What the seat tables' scene fixtures share on top of the game session against the fake game
// server: a send of the server's text that the client reads in the frame that follows, a scratch
// folder on the search paths for stand-in sound files (the audio engine records only plays of files
// it finds), the record of the effects played, readers of labels, sprites and visibility, and the
// OK of the question the back key asks.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UIDialog.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/games/session/SessionFixture.h"

namespace seattable {

using Texts = std::vector<std::string>;

class SeatTableTest : public sessiontest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        char pattern[] = "/tmp/gc-seattable-XXXXXX";
        scratch_ = mkdtemp(pattern);
        engine::FileUtils::getInstance()->addSearchPath(scratch_);
    }
    void TearDown() override {
        SessionTest::TearDown();
        std::filesystem::remove_all(scratch_);
    }

    // The server sends one text; the client reads it in the frame that follows.
    void send(const std::string& text) {
        ASSERT_TRUE(server.send(text)) << text;
        frame(0);
    }
    // The back key and its "WantToExitGame" question, whose OK is pressed: the mark of what the
    // client had sent before the OK; no value (a failure) unless there is exactly one question.
    std::optional<size_t> okTheExitQuestion() {
        pressBackKey();
        auto dialogs = boxes<UIDialog>();
        if (dialogs.size() != 1u) {
            ADD_FAILURE() << dialogs.size() << " questions";
            return std::nullopt;
        }
        EXPECT_EQ(textOf(dialogs[0]), text("WantToExitGame"));
        const size_t from = mark();
        press(dialogs[0]->getOkButton());
        return from;
    }

    // What the table sent since `from`, after everything has arrived, heartbeats left out.
    Texts sentNow(size_t from) {
        EXPECT_TRUE(sync());
        Texts texts = sentSince(from);
        texts.erase(std::remove(texts.begin(), texts.end(), heartbeat()), texts.end());
        return texts;
    }
    // What arrived from `from` on, heartbeats left out, read straight from the server (for the way
    // out, which closes the link, so that no barrier can follow).
    Texts receivedSince(size_t from) const {
        Texts texts;
        const auto all = server.received();
        for (size_t i = from; i < all.size(); ++i) {
            if (all[i] != heartbeat()) texts.push_back(all[i]);
        }
        return texts;
    }
    // The back key, the "WantToExitGame" question and its OK: what the table sent from the OK on
    // (heartbeats left out) once two texts have come. The game's screen is gone afterwards.
    Texts leaveByTheBackKey() {
        const std::optional<size_t> from = okTheExitQuestion();
        if (!from) return {};
        EXPECT_TRUE(framesUntil([this, from] { return receivedSince(*from).size() >= 2; }));
        session = nullptr;
        return receivedSince(*from);
    }

    // Makes a sound file findable, so that its plays are recorded.
    void provide(const std::string& path) const {
        const std::filesystem::path full = std::filesystem::path(scratch_) / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << "sound";
    }

    // Effects played since the last clearPlays(), in order.
    static Texts plays() {
        Texts files;
        for (const auto& play : engine::AudioEngine::getInstance()->history()) files.push_back(play.file);
        return files;
    }
    static size_t playCount(const std::string& file) {
        const Texts all = plays();
        return size_t(std::count(all.begin(), all.end(), file));
    }
    static void clearPlays() { engine::AudioEngine::getInstance()->clearHistory(); }

    static std::string stringOf(const engine::Node* node) {
        auto* text = dynamic_cast<const engine::ui::Text*>(node);
        return text ? text->getString() : "<not a text>";
    }
    static std::string frameOf(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->getDisplayName() : "<not a sprite>";
    }
    static bool visible(const engine::Node* node) { return node && node->isVisible(); }

private:
    std::string scratch_;
};

}  // namespace seattable
