// A panel: a widget of a fixed size that holds other widgets, with an optional solid background
// colour or background picture, and optional clipping (children are drawn, and touched, only
// inside the panel's rectangle).
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { bgColor_ = color; }
    // A gradient is kept as its two ends; the stand-in shows the start colour.
    void setBackGroundColor(const Color3B& start, const Color3B& end) { bgColor_ = start; bgColorEnd_ = end; }
    const Color3B& getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { bgOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageName() const { return bgImage_.getName(); }
    void removeBackGroundImage() { bgImage_.clear(); }
    void setBackGroundImageScale9Enabled(bool on) { bgScale9_ = on; }

    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    const char* getDescriptionType() const override { return "Layout"; }
    void describeExtra(std::ostream& out) const override;

protected:
    bool isClippingChildren() const override { return clipping_; }
    Node* createCloneInstance() const override { return Layout::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B bgColor_;
    Color3B bgColorEnd_;
    uint8_t bgOpacity_ = 255;
    Picture bgImage_;
    bool bgScale9_ = false;
    bool clipping_ = false;
};

}  // namespace ui
}  // namespace engine
