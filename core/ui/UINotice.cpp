#include "core/ui/UINotice.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

namespace {
const char* const kRollKey = "UINotice.roll";
constexpr float kBorder = 2;
}  // namespace

bool UINotice::init() {
    if (label_) return true;
    if (!engine::Node::init()) return false;
    label_ = engine::Label::createWithTTF("", kFont, kFontSize);
    label_->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    label_->setPosition(0, 0);
    area_ = engine::Size(kAreaWidth, kAreaHeight);

    const engine::Color4F white(1, 1, 1, 1);
    const engine::Vec2 corners[] = {{kWindowLeft, 0},
                                    {area_.width - 2 * kWindowLeft, 0},
                                    {area_.width - 2 * kWindowLeft, area_.height},
                                    {kWindowLeft, area_.height}};
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawPolygon(corners, 4, white, kBorder, white);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    clip->setPosition(kWindowLeft, 0);
    addChild(clip);
    clip->addChild(label_);
    return true;
}

UINotice::~UINotice() {
    // At shut-down the director may be gone already; the node's timers went with it.
    if (engine::Director::getInstanceIfAlive()) stopRollText();
}

void UINotice::showNotice(const std::string& text, int passes) {
    if (!label_) return;
    unschedule(kRollKey);
    passesLeft_ = passes;
    label_->setVisible(true);
    label_->setPositionX(area_.width + kGap);
    std::string line = text;
    line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }), line.end());
    label_->setString(line);
    schedule([this](float) { rollStep(); }, kRollKey);
}

void UINotice::stopRollText() {
    if (label_) label_->setVisible(false);
    unschedule(kRollKey);
}

bool UINotice::isRolling() const { return isScheduled(kRollKey); }

void UINotice::rollStep() {
    if (label_->getPositionX() < -(label_->getContentSize().width + kGap)) {
        label_->setPositionX(area_.width + kGap);
        if (--passesLeft_ <= 0) stopRollText();
        return;
    }
    label_->setPositionX(label_->getPositionX() - 1);
}
