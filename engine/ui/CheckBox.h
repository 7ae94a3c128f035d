// A check box: a background picture, with a cross over it while selected. A touch that ends on it
// turns it over and tells SELECTED or UNSELECTED (after the touch callback's ENDED); setSelected()
// from code tells nothing. Not enabled (or not bright) it shows its disabled pictures when given.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                      const std::string& backgroundDisabled, const std::string& crossDisabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(const ccCheckBoxCallback& callback) { eventCallback_ = callback; }
    const ccCheckBoxCallback& getEventCallback() const { return eventCallback_; }

    // The pictures shown now: the background, and the cross ("" while not selected).
    const std::string& getCurrentBackgroundName() const;
    const std::string& getCurrentCrossName() const;

    const char* getDescriptionType() const override { return "CheckBox"; }
    // " selected" or " unselected" and the pictures shown, then the state.
    void describeExtra(std::ostream& out) const override;

protected:
    void onReleasedInside() override;
    Size getContentNaturalSize() const override { return background_.empty() ? customSize_ : background_.getSize(); }
    Node* createCloneInstance() const override { return CheckBox::create(); }
    void copyClonePropertiesFrom(const Node* source) override;

    Picture background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
    bool selected_ = false;
    ccCheckBoxCallback eventCallback_;
};

}  // namespace ui
}  // namespace engine
