// The engine fixture (a running scene on a view of 1136 x 640 design points) with touch helpers
// and pictures for the widget tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiTest : public gctest::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }

    void tap(const Vec2& p) { view()->tapAtDesignPoint(p); }
    void touch(EventTouch::EventCode phase, const Vec2& p, int id = 0) { view()->touchAtDesignPoint(phase, id, p); }
    void began(const Vec2& p) { touch(EventTouch::EventCode::BEGAN, p); }
    void moved(const Vec2& p) { touch(EventTouch::EventCode::MOVED, p); }
    void ended(const Vec2& p) { touch(EventTouch::EventCode::ENDED, p); }

    // A frame of the given size in the sprite-frame cache.
    static void addFrame(const std::string& name, float w, float h) {
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, w, h)), name);
    }
    // A button showing a frame of w x h, centred at p on the parent.
    static Button* addButton(Node* parent, const Vec2& p, float w = 100, float h = 50) {
        std::string name = "btn_" + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
        if (!SpriteFrameCache::getInstance()->hasSpriteFrame(name)) addFrame(name, w, h);
        Button* b = Button::create(name, "", "", TextureResType::PLIST);
        b->setPosition(p);
        parent->addChild(b);
        return b;
    }

    // A folder of PNG files (only their headers: the engine reads nothing more) set as the
    // resource root.
    std::string makeImageFolder() {
        char tmpl[] = "/tmp/gc-ui-XXXXXX";
        std::string dir = mkdtemp(tmpl);
        FileUtils::getInstance()->setResourceRoot(dir);
        FileUtils::getInstance()->setSearchPaths({});
        return dir;
    }
    static void writePng(const std::string& path, uint32_t w, uint32_t h) {
        std::string b = "\x89PNG\r\n\x1a\n";
        b += std::string("\0\0\0\x0dIHDR", 8);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
        b += std::string(5, '\0');
        std::ofstream(path, std::ios::binary) << b;
    }

    static std::string describe(const Node* n) {
        std::ostringstream out;
        n->describeExtra(out);
        return out.str();
    }
    static std::string dump(const Node* n) {
        std::ostringstream out;
        n->dumpTree(out);
        return out.str();
    }
};

// Records the touch phases and clicks a widget reports.
struct TouchLog {
    std::string phases;
    int clicks = 0;
    void attach(Widget* w) {
        w->addTouchEventListener([this](Ref*, Widget::TouchEventType t) {
            static const char* names[] = {"B", "M", "E", "C"};
            phases += names[static_cast<int>(t)];
        });
        w->addClickEventListener([this](Ref*) { ++clicks; });
    }
};

}  // namespace uitest
