// A layer that swallows every touch while it is open (the banker table and wheel games open it
// during their animations). Open and close it alternately.
#pragma once

#include <memory>

#include "core/ui/UISupport.h"
#include "engine/scene/Scene.h"

class UIShadeLayer : public engine::Layer {
public:
    static UIShadeLayer* create() { return engine::createWithInit<UIShadeLayer>(); }
    // Makes the swallowing listener; it is registered only while the shade is open.
    bool init() override;

    // From now on no touch reaches the nodes beneath the layer.
    void OpenShade();
    // Touches pass again.
    void CloseShade();
    bool isShadeOpen() const { return listener_ && listener_->isStarted(); }

    UIShadeLayer() = default;

private:
    std::unique_ptr<coreui::TouchSwallower> listener_;
};
