/*
 * Keeps five pictures and a selected flag, and works out from them which background and cross show
 * at the moment. The loaders fill the pictures, a release inside flips the flag and calls the
 * listener, and the name getters pick by look, falling back to the plain pictures where a special
 * one is empty.
 */
#include "engine/ui/CheckBox.h"

namespace engine {
namespace ui {

CheckBox* CheckBox::create() { return createWithInit<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
    // Empty names load as empty pictures, so this box shows the plain background and cross in
    // every look.
    return create(background, "", cross, "", "", type);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
    CheckBox* c = create();
    c->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return c;
}

bool CheckBox::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    loadTextureBackGround(background, type);
    loadTextureBackGroundSelected(backgroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backgroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType type) {
    background_.load(name, type);
    // The natural size comes from this picture alone, so the other loaders have no need to refresh
    // it.
    updateContentSize();
}

void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType type) {
    backgroundSelected_.load(name, type);
}

void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType type) { cross_.load(name, type); }

void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType type) {
    backgroundDisabled_.load(name, type);
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType type) {
    crossDisabled_.load(name, type);
}

const std::string& CheckBox::getCurrentBackgroundName() const {
    Look look = getLook();
    if (look == Look::DISABLED && !backgroundDisabled_.empty()) return backgroundDisabled_.getName();
    if (look == Look::PRESSED && !backgroundSelected_.empty()) return backgroundSelected_.getName();
    return background_.getName();
}

const std::string& CheckBox::getCurrentCrossName() const {
    // Static because a reference is returned: a local string would be gone by the time the caller
    // read it.
    static const std::string kNone;
    if (!selected_) return kNone;
    if (getLook() == Look::DISABLED && !crossDisabled_.empty()) return crossDisabled_.getName();
    return cross_.getName();
}

void CheckBox::onReleasedInside() {
    // Holds a reference so that the box outlives a listener that removes it from its parent.
    RefPtr<CheckBox> keep(this);
    selected_ = !selected_;
    if (eventCallback_) {
        // A copy is called, so a listener that replaces itself through addEventListener does not
        // destroy the function being run; selected_ is already flipped, so isSelected() agrees
        // with the event.
        auto callback = eventCallback_;
        callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

void CheckBox::copyClonePropertiesFrom(const Node* source) {
    Widget::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const CheckBox*>(source);
    if (!o) return;
    background_ = o->background_;
    backgroundSelected_ = o->backgroundSelected_;
    cross_ = o->cross_;
    backgroundDisabled_ = o->backgroundDisabled_;
    crossDisabled_ = o->crossDisabled_;
    selected_ = o->selected_;
    // Needs background_ to be copied first. eventCallback_ is not copied, so a fresh clone has no
    // listener.
    updateContentSize();
}

void CheckBox::describeExtra(std::ostream& out) const {
    out << (selected_ ? " selected" : " unselected");
    if (!getCurrentBackgroundName().empty()) out << " picture=" << getCurrentBackgroundName();
    if (!getCurrentCrossName().empty()) out << " cross=" << getCurrentCrossName();
    Widget::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
