// Fixture of the shared widgets' tests: the app's assets with the PublicRes sheet, taps at design
// points or on nodes, and a touchable panel beneath everything that counts the taps reaching it.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "tests/support/AssetsFixture.h"

namespace coreuitest {

class CoreUiTest : public gctest::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        loadSheets({"PublicRes"});
    }

    void tap(const engine::Vec2& p) { view()->tapAtDesignPoint(p); }
    // A tap at the centre of a node's content.
    void tapOn(const engine::Node* node) {
        const engine::Size& s = node->getContentSize();
        tap(node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
    }

    // A panel of the whole screen on the scene, under what the case adds; taps reaching it count.
    void addTapTarget() {
        auto* panel = engine::ui::Layout::create();
        panel->setContentSize(engine::Size(1136, 640));
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this](engine::Ref*) { ++targetTaps; });
        scene->addChild(panel, -1);
    }

    int targetTaps = 0;
};

}  // namespace coreuitest
