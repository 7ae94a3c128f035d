/*
 * Makes one touch-swallowing listener in init and keeps it, so opening and closing only register
 * and unregister it.
 */
#include "core/ui/UIShadeLayer.h"

bool UIShadeLayer::init() {
    if (!engine::Layer::init()) return false;
    if (!listener_) listener_ = std::make_unique<coreui::TouchSwallower>();
    return true;
}

void UIShadeLayer::OpenShade() {
    if (listener_) listener_->start(this);
}

void UIShadeLayer::CloseShade() {
    if (listener_) listener_->stop();
}
