/*
 * Turns the attributes of one layout line into a node of an engine type.
 * registerBuiltinNodeTypes() hands a factory for each type name to the caller's add function; a
 * factory, when called, reads its own keys and returns the node with them set. A bad value is
 * marked on the attributes and replaced by a default, so the factory still returns a node.
 */
#include "engine/loader/BuiltinNodeTypes.h"

#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// The picture of a sprite line: `frame` (a sprite-frame name) or `file` (an image). A picture that
// cannot be found leaves the sprite empty, with a log line, and is no failure of the layout.
Sprite* pictureSprite(const LayoutAttributes& a) {
    Sprite* sprite = nullptr;
    // With both keys given, frame wins and file is not read.
    if (a.has("frame")) {
        sprite = Sprite::createWithSpriteFrameName(a.getStringRef("frame"));
    } else if (a.has("file")) {
        sprite = Sprite::create(a.getStringRef("file"));
    } else {
        return Sprite::create();
    }
    if (!sprite) engine::log("%s: picture missing, the sprite is left empty", a.where().c_str());
    return sprite ? sprite : Sprite::create();
}

Node* makeSprite(const LayoutAttributes& a) {
    Sprite* s = pictureSprite(a);
    s->setFlippedX(a.getBool("flipX", false));
    s->setFlippedY(a.getBool("flipY", false));
    return s;
}

Node* makeLabel(const LayoutAttributes& a) {
    // The casts below turn a word's place in these lists into the enum value, so their order must
    // follow TextHAlignment and TextVAlignment: "center" is index 1 and becomes value 1.
    static const std::vector<std::string> h = {"left", "center", "right"}, v = {"top", "center", "bottom"};
    Label* l = Label::createWithTTF(a.getString("text"), a.getString("fontName"), a.getFloat("fontSize", 20),
                                    a.getSize("dimensions"), static_cast<TextHAlignment>(a.getChoice("hAlign", h, 0)),
                                    static_cast<TextVAlignment>(a.getChoice("vAlign", v, 0)));
    // Left alone without the key, so the label keeps its own colour.
    if (a.has("textColor")) l->setTextColor(a.getColor4B("textColor"));
    return l;
}

Node* makeLabelAtlas(const LayoutAttributes& a) {
    LabelAtlas* l = LabelAtlas::create();
    std::string start = a.getString("startChar", "0");
    // size() counts bytes, so a character of several UTF-8 bytes fails too. The node is still
    // built, with the first byte as its start; for an empty text start[0] is the terminating null.
    if (start.size() != 1) a.fail("startChar must be one character");
    if (a.has("charMap") &&
        !l->setCharMap(a.getString("charMap"), a.getInt("itemWidth"), a.getInt("itemHeight"), static_cast<unsigned char>(start[0])))
        engine::log("%s: the label atlas is left without its map", a.where().c_str());
    l->setString(a.getString("text"));
    return l;
}

Node* makeProgressTimer(const LayoutAttributes& a) {
    // In the order of ProgressTimer::Type, since the index is cast to it.
    static const std::vector<std::string> types = {"radial", "bar"};
    ProgressTimer* p = ProgressTimer::create(pictureSprite(a));
    p->setType(static_cast<ProgressTimer::Type>(a.getChoice("progressType", types, 0)));
    p->setPercentage(a.getFloat("percentage", 0));
    p->setReverseDirection(a.getBool("reverse", false));
    p->setMidpoint(a.getVec2("midpoint", Vec2(0.5f, 0.5f)));
    p->setBarChangeRate(a.getVec2("barChangeRate", Vec2(1, 1)));
    return p;
}

Node* makeClippingNode(const LayoutAttributes& a) {
    ClippingNode* c = ClippingNode::create();
    if (a.has("stencilRect")) {
        Rect r = a.getRect("stencilRect");
        DrawNode* stencil = DrawNode::create();
        // drawSolidRect is given two corners, not a size: "10,20,100,50" becomes (10,20) to
        // (110,70).
        stencil->drawSolidRect(r.origin, Vec2(r.getMaxX(), r.getMaxY()), Color4F(1, 1, 1, 1));
        c->setStencil(stencil);
    }
    c->setInverted(a.getBool("inverted", false));
    c->setAlphaThreshold(a.getFloat("alphaThreshold", 1));
    return c;
}

}  // namespace

// Calls add once per type before returning and keeps no reference to it, so the function need only
// be valid during this call.
void registerBuiltinNodeTypes(const std::function<void(const std::string&, LayoutLoader::NodeFactory)>& add) {
    add("Node", [](const LayoutAttributes&) { return Node::create(); });
    add("Layer", [](const LayoutAttributes&) { return Layer::create(); });
    add("LayerColor", [](const LayoutAttributes&) { return LayerColor::create(Color4B(255, 255, 255, 255)); });
    add("Sprite", makeSprite);
    add("Label", makeLabel);
    add("LabelAtlas", makeLabelAtlas);
    add("ProgressTimer", makeProgressTimer);
    add("ClippingNode", makeClippingNode);
}

}  // namespace engine
