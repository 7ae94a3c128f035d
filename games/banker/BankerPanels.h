// The panels that both banker tables share, each over its game's own layout: the limits popup,
// the player-list popup, the round-result panel and the banker panel. The popups' touch listeners
// are registered only while they are shown (showing twice registers one).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/UISupport.h"
#include "engine/scene/Scene.h"

class UIShadeLayer;

namespace engine::ui {
class ListView;
class Widget;
}  // namespace engine::ui

namespace banker {

// The layout added to the owner and returned; an empty node in its place, with a log line, when
// it does not load.
engine::Node* loadLayout(const std::string& layout, engine::Node* owner);
// A new T through one of its init steps (which need not be called init): autoreleased, or
// nullptr, and the object freed, when the step fails.
template <class T, class Step, class... Args>
T* createWith(Step step, Args&&... args) {
    T* object = new T();
    if (!(object->*step)(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The text of a label (Text or TextAtlas); nothing for another node or none.
void setText(engine::Node* node, const std::string& text);
std::string textOf(const engine::Node* node);
// A "%..." format of one value, at most 511 characters.
std::string formatted(const char* format, double value);
// A touch that ends on the widget runs the action; nothing for a node that is no widget.
void onPress(engine::Node* node, std::function<void()> action);

// A layout-based popup that swallows the touches inside its "Sprite_bg" while it is shown.
class BankerPopup : public engine::Node {
public:
    bool initWithLayout(const std::string& layout);
    void setIsShow(bool show);
    engine::Node* getLayoutRoot() const { return root_; }
    bool isListening() const { return swallower_ && swallower_->isStarted(); }

protected:
    // The listener registered while shown; a popup may add its moved and ended handlers.
    engine::EventListenerTouchOneByOne* touchListener() const { return swallower_->getListener(); }

    engine::Node* root_ = nullptr;
    std::string layout_;

private:
    std::unique_ptr<coreui::TouchSwallower> swallower_;
};

// The three limits: "Text_bankerlimit", "Text_arealimit", "Text_playerlimit", each tostr<float>.
class BankerRoomInfoNode : public BankerPopup {
public:
    static BankerRoomInfoNode* create(const std::string& layout);
    void setValue(float bankerLimit, float areaLimit, float playerLimit);
};

// Rows "name  address" in "ListView_playerlist", copies of its template "Text_playerinfo".
class BankerPlayerListNode : public BankerPopup {
public:
    static BankerPlayerListNode* create(const std::string& layout);
    // Pairs up to the shorter list.
    void setValue(const std::vector<std::string>& names, const std::vector<std::string>& addresses);
    engine::ui::ListView* getList() const { return list_; }

private:
    bool initWithList(const std::string& layout);

    engine::ui::ListView* list_ = nullptr;
    engine::RefPtr<engine::ui::Widget> row_;
};

// The round result over a dim colour layer and a shade that blocks the table; the panel can be
// dragged.
class BankerResultLayer : public engine::Layer {
public:
    static BankerResultLayer* create(const std::string& layout, uint8_t dimOpacity);
    // The panel under the centre of the window.
    void resetUI();
    void setIsShow(bool show);
    void setTextValue(float bankerWin, float bankerCommission, float ownWin, float ownCommission);
    engine::Node* getPanel() const { return panel_; }
    engine::LayerColor* getDimmer() const { return dimmer_; }
    UIShadeLayer* getShade() const { return shade_; }

private:
    bool initWith(const std::string& layout, uint8_t dimOpacity);

    engine::LayerColor* dimmer_ = nullptr;
    UIShadeLayer* shade_ = nullptr;
    engine::Node* panel_ = nullptr;
    std::string layout_;
    std::unique_ptr<coreui::TouchSwallower> drag_;
    engine::Vec2 last_;
};

// What differs between the two banker panels.
struct BankerPanelLook {
    const char* layout;
    // Phase pictures: free time (12), betting (15, 17), result (20).
    const char* freePicture;
    const char* betPicture;
    const char* resultPicture;
    // The queue rows: name and coins, name and address.
    const char* coinRow;
    const char* addressRow;
};

// The banker, the phase picture and countdown, and the banker queue in "ListView_bankerlist"
// (rows copied from its "Text_banker").
class BankerBankInfoNode : public engine::Layer {
public:
    static BankerBankInfoNode* create(const BankerPanelLook& look);
    void setBankerInfoText(const std::string& name, double coins, int rounds, float result);
    void setTime(float seconds);
    void setTimeBG(int phase);
    // Pairs up to the shorter list.
    void setBankerList(const std::vector<std::string>& names, const std::vector<double>& coins);
    void setBankerList(const std::vector<std::string>& names, const std::vector<std::string>& addresses);

    engine::Node* getLayoutRoot() const { return root_; }
    engine::Node* label(const char* name) const;
    engine::ui::ListView* getQueue() const { return queue_; }

protected:
    bool initWith(const BankerPanelLook& look);

    BankerPanelLook look_{};
    engine::Node* root_ = nullptr;
    engine::Node* labels_ = nullptr;

private:
    void fillQueue(const std::vector<std::string>& rows);

    engine::ui::ListView* queue_ = nullptr;
    engine::RefPtr<engine::ui::Widget> row_;
};

}  // namespace banker
