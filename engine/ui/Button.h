// A button: a normal, a pressed and a disabled picture (each an image file or a sprite frame) and
// an optional title drawn over them as a child label. It shows the pressed picture while a touch
// it claimed is over it, the disabled picture while it is not enabled or not bright (the normal
// one when no disabled picture is given), and acts when the touch ends inside (ENDED, then the
// click callback). Its size is the normal picture's while it adapts to its content.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const Picture& getNormalPicture() const { return normal_; }
    const Picture& getPressedPicture() const { return pressed_; }
    const Picture& getDisabledPicture() const { return disabled_; }
    // Name of the picture shown now (for the look the button has).
    const std::string& getCurrentPictureName() const { return currentPicture().getName(); }

    void setTitleText(const std::string& text);
    std::string getTitleText() const { return title_ ? title_->getString() : std::string(); }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    // The title's label, made when a title property is first set (nullptr before).
    Label* getTitleRenderer() const { return title_; }

    // Nine-slice stretching is not drawn by the stand-in: the setting is kept, and a stretched
    // button keeps the size set on it instead of its picture's.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    // While pressed, a button with the pressed action shows its picture and title enlarged by the
    // zoom scale (1 + zoom); getPictureScale() tells the scale shown now.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    float getPictureScale() const;

    const char* getDescriptionType() const override { return "Button"; }
    // The title and the picture shown, then the state.
    void describeExtra(std::ostream& out) const override;

protected:
    const Picture& currentPicture() const;
    void onLookChanged() override;
    Size getContentNaturalSize() const override;
    void onSizeChanged() override;
    Label* titleLabel();
    Node* createCloneInstance() const override { return Button::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    Picture normal_, pressed_, disabled_;
    Label* title_ = nullptr;  // a part, made on demand
    std::string titleFontName_;
    float titleFontSize_ = 14;
    Color3B titleColor_ = Color3B::WHITE;
    bool scale9_ = false;
    Rect capInsets_;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace ui
}  // namespace engine
