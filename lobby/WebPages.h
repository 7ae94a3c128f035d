// The operator's web pages (bank, exchange, recharge, account, matches, activities, customer
// service, sign-in, promotion ...). HALLWebPageLayer lies over the login screen and the hall; asked
// for a page type it builds a HALLWebPageNode: a popup that shows the type's pages in an in-app web
// view, with a menu of pages when the type has several, or hands the page to the system browser.
// Every page address carries the player's account and login key in its query, as the operator's
// pages read them; these addresses are never written to the log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WebView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

// Web page types.
enum HALLWEBPAGELAYER_BUTTON_TYPE {
    HALLWEB_BANK = 0,
    HALLWEB_EXCHANGE = 1,
    HALLWEB_RECHARGE = 2,
    HALLWEB_ACCOUNT = 3,
    HALLWEB_MATCH = 4,
    HALLWEB_ACTIVITY = 5,
    HALLWEB_KEFU = 6,
    HALLWEB_QIANDAO = 7,
    HALLWEB_TUIGUANG = 8,
    HALLWEB_XITONGGONGGAO = 9,
    HALLWEB_ZHAOHUIMIMA = 10,
    HALLWEB_GUANFANG = 11,
    HALLWEB_ZHUCE = 12,
};

// The popup's level: one page, or a two-level menu of pages.
enum HallWebType {
    HallWebType_One = 0,
    HallWebType_Multi = 1,
};

// One button of a popup's lists, made with the popup and kept for its life.
struct WebBut {
    engine::RefPtr<engine::ui::Button> button;
    std::string url;  // "" for a first-level button of a two-level popup
    // The position in the first-level list (single pages), or the entry's group (two-level popups).
    int index = 0;
};

class HALLWebPageNode : public engine::Node {
public:
    // The close button's tag in the layouts.
    static constexpr int kCloseTag = 10000;
    // Second-level buttons are tagged from here on (the position in the second-level list added).
    static constexpr int kSecondLevelTag = 1000;
    // URL open type of the system browser (anything else: the in-app web view).
    static constexpr int kOpenInBrowser = 1;

    static HALLWebPageNode* create();
    ~HALLWebPageNode() override;
    bool init() override;
    virtual int getUrlOpenType() const { return urlOpenType_; }
    virtual void setUrlOpenType(int type) { urlOpenType_ = type; }

    // Empties both button lists.
    void reset();
    // Touch shade, dimmer and the layout of the level.
    void setWebPageLevel(int level);
    // A first-level button with the type's title picture and the page base + page.
    void addOneWebFirstLevel(const std::string& page, int type);
    // A first-level button of a two-level popup, opening a group of second-level buttons.
    void addMultiWebFirstLevel(int type, int group);
    void addMultiWebSecondLevelBut(const std::string& title, const std::string& page, int group);
    // Places the buttons and opens the first page.
    void showPages();
    void setNodeButtons();
    void setMultiButtons(int group);
    // The address of a button's page: "" when there is no such entry.
    std::string getWebPageByTag(int tag) const;
    void setMultiButtonSelected(int tag);
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Opens base + page with the player's account and login key added; "" does nothing.
    void openWeb(const std::string& address);

    // The title picture (a sprite frame) of a web page type.
    static std::string getButtonTitleImage(int type);

    int getWebPageLevel() const { return level_; }
    int getShownGroup() const { return shownGroup_; }
    const std::vector<WebBut>& getFirstLevel() const { return firstLevel_; }
    const std::vector<WebBut>& getSecondLevel() const { return secondLevel_; }
    // The in-app web view showing a page, nullptr before the first.
    engine::WebView* getWebView() const { return webView_.get(); }

private:
    engine::ui::Button* copyTemplate(const engine::ui::Button* source) const;
    // A copy of the first-level template showing the type's title picture.
    engine::ui::Button* firstLevelButton(int type) const;
    engine::ui::Widget::ccWidgetTouchCallback touchHandler();

    std::string baseAddress_;
    std::vector<WebBut> firstLevel_;
    std::vector<WebBut> secondLevel_;
    engine::Node* root_ = nullptr;
    engine::ui::ListView* listButtons_ = nullptr;
    engine::RefPtr<engine::ui::Button> secondLevelTemplate_;
    engine::RefPtr<engine::ui::Button> firstLevelTemplate_;
    engine::Node* pagePanel_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    int level_ = HallWebType_One;
    int shownGroup_ = 0;
    int urlOpenType_ = 0;
    std::unique_ptr<engine::WebView> webView_;
};

class HALLWebPageLayer : public engine::Layer {
public:
    // The tag of an open popup on this layer.
    static constexpr int kPopupTag = 10000;

    static HALLWebPageLayer* create();
    ~HALLWebPageLayer() override;
    bool init() override;

    // Opens the pages of a type (0 to 12); other values do nothing.
    void setWebButton(int type);
    void setWebButton_Bank();
    void setWebButton_Tikuang();
    void setWebButton_Chongzhi();
    void setWebButton_Accountinfo();
    void setWebButton_Bisai();
    void setWebButton_Activity();
    void setWebButton_Kefu();
    void setWebButton_Qiandao();
    void setWebButton_Tuiguang();
    void setWebButton_XiTongGongGao();
    void setWebButton_login_ZhaoHuiMima();
    void setWebButton_login_Guanfang();
    void setWebButton_login_MianFeiZhuCe();

    // Puts the popup on this layer (tag kPopupTag) at the centre of the window.
    void addWebPage(HALLWebPageNode* popup);

private:
    struct Page {
        const char* title;
        const char* page;
    };
    void openOnePage(int type, const char* page);
    void openPageMenu(int type, const std::vector<Page>& pages, bool inBrowser);
    void openInBrowser(int type, const char* page);
};
