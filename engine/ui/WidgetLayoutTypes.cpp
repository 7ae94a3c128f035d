// Layout factories of the widgets. Each reads its own attributes (docs/layout-format.md, "Widget
// types"); the loader sets the attributes every node shares afterwards. A missing picture only logs
// (the widget is made without it), as for the engine's own sprites.
#include "engine/ui/WidgetLayoutTypes.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextMetrics.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace ui {
namespace {

// `resType`: "file" (image files, the default) or "frame" (sprite frames of the frame cache).
TextureResType resType(const LayoutAttributes& a) {
    static const std::vector<std::string> types = {"file", "frame"};
    return a.getChoice("resType", types, 0) == 1 ? TextureResType::PLIST : TextureResType::LOCAL;
}

// A value of 0 to 255 read as a whole number.
uint8_t byteValue(const LayoutAttributes& a, const std::string& key, int def) {
    int v = a.getInt(key, def);
    if (v < 0 || v > 255) {
        a.fail(key + " must be from 0 to 255");
        return 0;
    }
    return static_cast<uint8_t>(v);
}

// A text of exactly one character (code point), or the default when the key is absent.
std::string oneCharacter(const LayoutAttributes& a, const std::string& key, const std::string& def) {
    std::string s = a.getString(key, def);
    if (text::utf8Length(s) != 1) a.fail(key + " must be one character");
    return s;
}

// The background and clipping of a panel. Scroll and list views read the panel attributes without
// the gradient's end colour, the picture type, the layout type and the touch switch.
enum class PanelKind { PANEL, SCROLLING };

void readPanel(Layout* l, const LayoutAttributes& a, PanelKind kind) {
    static const std::vector<std::string> colorTypes = {"none", "solid", "gradient"};
    bool full = kind == PanelKind::PANEL;
    l->setClippingEnabled(a.getBool("clipping", l->isClippingEnabled()));
    auto type = static_cast<Layout::BackGroundColorType>(a.getChoice("bgColorType", colorTypes, 0));
    l->setBackGroundColorType(type);
    Color3B color = a.getColor3B("bgColor", l->getBackGroundColor());
    if (full && type == Layout::BackGroundColorType::GRADIENT) {
        l->setBackGroundColor(color, a.getColor3B("bgEndColor", color));
    } else {
        l->setBackGroundColor(color);
    }
    l->setBackGroundColorOpacity(byteValue(a, "bgOpacity", 255));
    if (a.has("bgImage")) l->setBackGroundImage(a.getString("bgImage"), full ? resType(a) : TextureResType::LOCAL);
    if (!full) return;
    static const std::vector<std::string> layoutTypes = {"absolute", "vertical", "horizontal"};
    if (a.getChoice("layoutType", layoutTypes, 0) != 0)
        engine::log("%s: the panel keeps its children where the layout puts them (layoutType %s is not applied)",
                    a.where().c_str(), a.getString("layoutType").c_str());
    l->setTouchEnabled(a.getBool("touchEnabled", l->isTouchEnabled()));
}

Node* makeButton(const LayoutAttributes& a) {
    Button* b = Button::create();
    b->loadTextures(a.getString("normal"), a.getString("pressed"), a.getString("disabled"), resType(a));
    // After the pictures, so that a stretched button keeps its picture's size unless given one.
    if (a.has("scale9")) b->setScale9Enabled(a.getBool("scale9"));
    if (a.has("capInsets")) b->setCapInsets(a.getRect("capInsets"));
    // The title label is made only for a button that has a title setting.
    if (a.has("titleFontName")) b->setTitleFontName(a.getString("titleFontName"));
    if (a.has("titleFontSize")) b->setTitleFontSize(a.getFloat("titleFontSize"));
    if (a.has("titleColor")) b->setTitleColor(a.getColor3B("titleColor"));
    if (a.has("title")) b->setTitleText(a.getString("title"));
    b->setEnabled(a.getBool("enabled", true));
    b->setBright(a.getBool("bright", true));
    b->setTouchEnabled(a.getBool("touchEnabled", true));
    b->setSwallowTouches(a.getBool("swallow", true));
    return b;
}

Node* makeText(const LayoutAttributes& a) {
    static const std::vector<std::string> hAlign = {"left", "center", "right"}, vAlign = {"top", "center", "bottom"};
    Text* t = Text::create();
    t->setFontName(a.getString("fontName"));
    t->setFontSize(a.getFloat("fontSize", t->getFontSize()));
    if (a.has("textColor")) t->setTextColor(a.getColor4B("textColor"));
    t->setTextHorizontalAlignment(static_cast<TextHAlignment>(a.getChoice("hAlign", hAlign, 0)));
    t->setTextVerticalAlignment(static_cast<TextVAlignment>(a.getChoice("vAlign", vAlign, 0)));
    if (a.has("dimensions")) t->setTextAreaSize(a.getSize("dimensions"));
    t->setTouchEnabled(a.getBool("touchEnabled", false));
    t->setString(a.getString("text"));
    return t;
}

Node* makeTextField(const LayoutAttributes& a) {
    TextField* f = TextField::create();
    f->setPlaceHolder(a.getString("placeholder"));
    f->setFontName(a.getString("fontName"));
    f->setFontSize(static_cast<int>(a.getFloat("fontSize", static_cast<float>(f->getFontSize())) + 0.5f));
    if (a.has("textColor")) f->setTextColor(a.getColor4B("textColor"));
    if (a.has("placeholderColor")) f->setPlaceHolderColor(a.getColor4B("placeholderColor"));
    int maxLength = a.getInt("maxLength", 0);
    if (maxLength < 0) a.fail("maxLength must not be negative");
    if (maxLength > 0) {
        f->setMaxLength(maxLength);
        f->setMaxLengthEnabled(true);
    }
    f->setPasswordEnabled(a.getBool("password", false));
    f->setPasswordStyleText(oneCharacter(a, "passwordChar", "*"));
    if (a.has("dimensions")) f->setTextAreaSize(a.getSize("dimensions"));
    // Last, so that the maximum length applies to it.
    f->setString(a.getString("text"));
    return f;
}

Node* makeImageView(const LayoutAttributes& a) {
    ImageView* v = ImageView::create();
    v->loadTexture(a.getString("image"), resType(a));
    if (a.has("scale9")) v->setScale9Enabled(a.getBool("scale9"));
    if (a.has("capInsets")) v->setCapInsets(a.getRect("capInsets"));
    v->setTouchEnabled(a.getBool("touchEnabled", false));
    return v;
}

Node* makeCheckBox(const LayoutAttributes& a) {
    CheckBox* c = CheckBox::create();
    c->loadTextures(a.getString("background"), a.getString("backgroundSelected"), a.getString("cross"),
                    a.getString("backgroundDisabled"), a.getString("crossDisabled"), resType(a));
    c->setSelected(a.getBool("selected", false));
    c->setEnabled(a.getBool("enabled", true));
    return c;
}

// The file an attribute names; a file that cannot be found only logs (the widget keeps the name).
std::string fileValue(const LayoutAttributes& a, const std::string& key) {
    std::string file = a.getString(key);
    if (!file.empty() && !FileUtils::getInstance()->isFileExist(file))
        engine::log("%s: %s %s not found", a.where().c_str(), key.c_str(), file.c_str());
    return file;
}

Node* makeTextAtlas(const LayoutAttributes& a) {
    TextAtlas* t = TextAtlas::create();
    std::string charMap = fileValue(a, "charMap");
    t->setProperty(a.getString("text"), charMap, a.getInt("itemWidth"), a.getInt("itemHeight"),
                   oneCharacter(a, "startChar", "0"));
    return t;
}

Node* makeTextBMFont(const LayoutAttributes& a) {
    TextBMFont* t = TextBMFont::create();
    t->setFntFile(fileValue(a, "fntFile"));
    t->setString(a.getString("text"));
    return t;
}

Node* makeLayout(const LayoutAttributes& a) {
    Layout* l = Layout::create();
    readPanel(l, a, PanelKind::PANEL);
    return l;
}

// The settings a scroll view and a list view share.
void readScrolling(ScrollView* v, const LayoutAttributes& a) {
    readPanel(v, a, PanelKind::SCROLLING);
    if (a.has("innerSize")) v->setInnerContainerSize(a.getSize("innerSize"));
    v->setBounceEnabled(a.getBool("bounce", false));
}

Node* makeScrollView(const LayoutAttributes& a) {
    static const std::vector<std::string> directions = {"vertical", "horizontal", "both"};
    static const ScrollView::Direction values[] = {ScrollView::Direction::VERTICAL, ScrollView::Direction::HORIZONTAL,
                                                   ScrollView::Direction::BOTH};
    ScrollView* v = ScrollView::create();
    v->setDirection(values[a.getChoice("direction", directions, 0)]);
    readScrolling(v, a);
    return v;
}

Node* makeListView(const LayoutAttributes& a) {
    static const std::vector<std::string> directions = {"vertical", "horizontal"};
    // In the order of ListView::Gravity.
    static const std::vector<std::string> gravities = {"left", "right", "center_horizontal",
                                                       "top", "bottom", "center_vertical"};
    ListView* v = ListView::create();
    v->setDirection(a.getChoice("direction", directions, 0) == 1 ? ScrollView::Direction::HORIZONTAL
                                                                  : ScrollView::Direction::VERTICAL);
    v->setItemsMargin(a.getFloat("itemsMargin", 0));
    v->setGravity(static_cast<ListView::Gravity>(
        a.getChoice("gravity", gravities, static_cast<int>(ListView::Gravity::CENTER_VERTICAL))));
    readScrolling(v, a);
    return v;
}

// Registers the widget types when the engine library is loaded. The loader's registry is a
// function-local static, so it exists before the first registration, whatever the order of the
// library's static objects.
struct Registrar {
    Registrar() { registerWidgetLayoutTypes(); }
};
const Registrar registrar;

}  // namespace

void registerWidgetLayoutTypes() {
    LayoutLoader::registerNodeType("Button", makeButton);
    LayoutLoader::registerNodeType("Text", makeText);
    LayoutLoader::registerNodeType("TextField", makeTextField);
    LayoutLoader::registerNodeType("ImageView", makeImageView);
    LayoutLoader::registerNodeType("CheckBox", makeCheckBox);
    LayoutLoader::registerNodeType("TextAtlas", makeTextAtlas);
    LayoutLoader::registerNodeType("TextBMFont", makeTextBMFont);
    LayoutLoader::registerNodeType("Layout", makeLayout);
    LayoutLoader::registerNodeType("ScrollView", makeScrollView);
    LayoutLoader::registerNodeType("ListView", makeListView);
}

}  // namespace ui
}  // namespace engine
