#include "core/ui/CursorTextField.h"

#include <algorithm>
#include <regex>

#include "core/ui/UISupport.h"
#include "engine/actions/Actions.h"
#include "engine/cache/Texture.h"

namespace {

using EventType = engine::ui::TextField::EventType;

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

CursorTextField* CursorTextField::createWithTextField(engine::ui::TextField* field, const std::string& fontName,
                                                      int fontSize) {
    auto* node = new CursorTextField();
    if (node->initWithTextField(field, fontName, fontSize)) return static_cast<CursorTextField*>(node->autorelease());
    delete node;
    return nullptr;
}

bool CursorTextField::initWithTextField(engine::ui::TextField* field, const std::string& fontName, int fontSize) {
    if (!field || !engine::Node::init()) return false;
    field_ = field;
    fontName_ = fontName;
    fontSize_ = fontSize;

    // A white, opaque bar.
    engine::Texture2D* texture = engine::Texture2D::createWithImageSize(
        "", engine::Size(kCursorTextureWidth, static_cast<float>(fontSize)));
    cursor_ = engine::Sprite::createWithTexture(texture);
    cursor_->setTextureRect(engine::Rect(0, 0, kCursorWidth, kCursorHeight));
    cursor_->setColor(engine::Color3B::WHITE);
    cursor_->setOpacity(255);
    cursor_->setVisible(false);
    cursor_->setPositionY(field->getPositionY() - 2);
    addChild(cursor_);
    blink_ = cursor_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(kBlinkTime), engine::FadeIn::create(kBlinkTime))));

    field->addEventListener([this](engine::Ref*, EventType type) { onFieldEvent(type); });
    return true;
}

CursorTextField::~CursorTextField() {
    if (field_) field_->addEventListener(nullptr);
}

bool CursorTextField::attachWithIME() { return field_->attachWithIME(); }

void CursorTextField::onFieldEvent(EventType type) {
    switch (type) {
        case EventType::ATTACH_WITH_IME:
            active_ = true;
            placeCursor();
            break;
        case EventType::INSERT_TEXT:
        case EventType::DELETE_BACKWARD: placeCursor(); break;
        case EventType::DETACH_WITH_IME:
            active_ = false;
            cursor_->setVisible(false);
            break;
    }
}

void CursorTextField::placeCursor() {
    cursor_->setVisible(true);
    cursor_->setPosition(getContentWidth(), field_->getPositionY() - 2);
}

float CursorTextField::getContentWidth() {
    static const std::regex kAccepted("[0-9a-zA-Z]{4,23}", std::regex::ECMAScript);
    std::string text = field_->getString();
    if (!std::regex_match(text, kAccepted)) {
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return !isAsciiAlnum(c); }), text.end());
        field_->setString(text);
    }
    const float x = field_->getPositionX();
    const float w = field_->getContentSize().width;
    coreui::TextRuler ruler(fontName_, static_cast<float>(fontSize_));
    if (password_) return ruler.widthOf("*") * static_cast<float>(text.size()) + x - w / 2;
    return std::min(ruler.widthOf(text), w) + x - w / 2 + 5;
}
