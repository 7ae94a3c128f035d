// The slot's help pages ("ShuihuHelpLayer.csb"): "Button_exit" closes them; the pages' textures
// "shuihu_help_01.png" to "shuihu_help_06.png" leave the texture cache with the layer.
#pragma once

#include "engine/scene/Scene.h"

class ShuihuHelpLayer : public engine::Layer {
public:
    static constexpr int kPages = 6;
    static ShuihuHelpLayer* create();
    ~ShuihuHelpLayer() override;
    bool init() override;

    virtual int getResult() const { return result_; }
    virtual void setResult(int v) { result_ = v; }

private:
    int result_ = 0;
};
