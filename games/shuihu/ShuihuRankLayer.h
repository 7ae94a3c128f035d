// The slot's rank list ("ShuihuRankLayer.csb"): three list views ("ListView_name", "ListView_gold",
// "ListView_time") whose child "Text_context" is kept as the template of their rows; each list is
// emptied and gets one clone of its template per entry, in the order received. While on the stage
// the layer swallows every touch; "Button_exit" closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {
class EventListener;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

class ShuihuRankLayer : public engine::Layer {
public:
    static ShuihuRankLayer* create(const std::vector<std::string>& nicks, const std::vector<std::string>& golds,
                                   const std::vector<std::string>& times);
    using engine::Layer::init;
    bool init(const std::vector<std::string>& nicks, const std::vector<std::string>& golds,
              const std::vector<std::string>& times);
    void onEnter() override;
    void onExit() override;

    engine::ui::ListView* getList(int i) const { return lists_[i]; }
    virtual int getResult() const { return result_; }
    virtual void setResult(int v) { result_ = v; }

private:
    engine::ui::ListView* lists_[3] = {};
    engine::RefPtr<engine::ui::Widget> templates_[3];
    engine::EventListener* swallow_ = nullptr;
    int result_ = 0;
};
