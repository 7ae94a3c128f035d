/*
 * Gives boxes and overlays their shared parts. The swallower makes its listener once; start and
 * stop only add it to or take it from the event dispatcher, guided by the listener's own
 * registered state. Look-ups log a failure and leave the decision to the caller.
 */
#include "core/ui/UISupport.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"

namespace coreui {

TouchSwallower::TouchSwallower(std::function<bool(engine::Touch*, engine::Event*)> began)
    : listener_(engine::EventListenerTouchOneByOne::create()) {
    listener_->setSwallowTouches(true);
    if (began) {
        listener_->onTouchBegan = std::move(began);
    } else {
        // Swallowing acts only on a touch whose began handler returned true, so the default claims
        // each one.
        listener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    }
}

TouchSwallower::~TouchSwallower() {
    // At process exit the director may already be gone, and then there is no dispatcher to
    // unregister from.
    if (engine::Director::getInstanceIfAlive()) stop();
}

void TouchSwallower::start(engine::Node* owner) {
    // A second start is ignored even with another owner; stop first to move the listener.
    if (!owner || isStarted()) return;
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), owner);
}

void TouchSwallower::stop() {
    if (!isStarted()) return;
    if (engine::Director* d = engine::Director::getInstanceIfAlive()) d->getEventDispatcher()->removeEventListener(listener_.get());
}

engine::LayerColor* addDimmer(engine::Node* box, const engine::Color4B& color, float scale) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* dimmer = engine::LayerColor::create(color, win.width, win.height);
    // With a 1280 x 720 window this gives (-640, -360).
    dimmer->setPosition(-win.width / 2, -win.height / 2);
    dimmer->setScale(scale);
    box->addChild(dimmer);
    return dimmer;
}

engine::Node* findLayoutChild(engine::Node* parent, const std::string& name, const std::string& layout) {
    engine::Node* n = parent ? parent->getChildByName(name) : nullptr;
    if (!n) engine::log("%s: no child %s", layout.c_str(), name.c_str());
    return n;
}

void logWrongType(const std::string& name, const std::string& layout) {
    engine::log("%s: %s is not of the type the screen needs", layout.c_str(), name.c_str());
}

TextRuler::TextRuler(const std::string& fontFile, float fontSize)
    : label_(engine::Label::createWithTTF("", fontFile, fontSize)) {}

float TextRuler::widthOf(const std::string& text) {
    label_->setString(text);
    return label_->getContentSize().width;
}

}  // namespace coreui
