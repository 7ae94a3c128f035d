/*
 * Opens the lobby's web pages by type through one page layer and checks where each address goes:
 * into an embedded view inside a popup, or out to the browser. The fixture puts an account and a
 * login key into the shared PlatformInfo, adds the layer to the scene and runs a frame before a
 * test opens anything. setWebButton then drives each case, and the results are read back from
 * UrlRecorder, which keeps its records between calls. Cases that count loads therefore clear it
 * first, and the helpers rebuild the expected address from the same account and key.
 */
#include "lobby/WebPages.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "tests/lobby/HallFixture.h"

namespace {

using engine::UrlRecorder;

constexpr const char* kAccount = "player7";
constexpr const char* kLoginKey = "0123456789ABCDEF0123456789ABCDEF";

class WebPageTest : public halltest::HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        loadSheets({"GameHallRes"});
        PlatformInfo::getInstance()->setAccount(kAccount);
        PlatformInfo::getInstance()->setSerialID(kLoginKey);
        pages = HALLWebPageLayer::create();
        scene->addChild(pages);
        frame();
    }

    // The query every page address carries.
    static std::string withPlayer(const std::string& address) {
        // For bank.aspx the result ends in "bank.aspx?uid=player7&key=" with the login key and
        // "&opentype=1" after it. Nothing is escaped, so the two constants must stay plain letters
        // and digits.
        return address + "?uid=" + kAccount + "&key=" + kLoginKey + "&opentype=1";
    }
    std::string page(const std::string& name) const { return withPlayer(service.baseUrl() + name); }

    // Looked up by tag at each call rather than kept, so it gives null once the popup is closed
    // and the current popup after the next setWebButton.
    HALLWebPageNode* popup() const { return dynamic_cast<HALLWebPageNode*>(pages->getChildByTag(HALLWebPageLayer::kPopupTag)); }
    std::string lastLoad() const {
        // With no load recorded the empty text makes the comparison fail, where back() on an empty
        // list would be undefined.
        return UrlRecorder::webViewLoads().empty() ? "" : UrlRecorder::webViewLoads().back().url;
    }
    // The picture's name shows a button's state: the tests tell the open page's entry from the
    // others by it.
    static std::string normalPicture(const WebBut& entry) { return entry.button->getNormalPicture().getName(); }

    HALLWebPageLayer* pages = nullptr;
};

TEST_F(WebPageTest, SinglePagesOpenInTheAppWithThePlayerInTheQuery) {
    struct Case {
        int type;
        const char* page;
        const char* title;
    } const cases[] = {
        {HALLWEB_BANK, "bank.aspx", "GameHall/dating_xsbt_yinghang.png"},
        {HALLWEB_KEFU, "customer.aspx", "GameHall/dating_xsbt_kefu.png"},
        {HALLWEB_QIANDAO, "lottery_SignIn.aspx", "GameHall/dating_xsbt_qiandao.png"},
        {HALLWEB_TUIGUANG, "promotion_sys.aspx", "GameHall/dating_xsbt_tuiguang.png"},
        {HALLWEB_XITONGGONGGAO, "notice.aspx", "GameHall/dating_xsbt_chongzhi.png"},
        {HALLWEB_ZHAOHUIMIMA, "customer.aspx", "GameHall/dating_xsbt_chongzhi.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Without this the loads of earlier cases would add up and the count of exactly one below
        // would fail from the second case on.
        UrlRecorder::clear();
        pages->setWebButton(c.type);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->getPosition(), engine::Vec2(568, 320));
        EXPECT_EQ(UrlRecorder::webViewLoads().size(), 1u);
        EXPECT_EQ(lastLoad(), page(c.page));
        EXPECT_TRUE(UrlRecorder::browserURLs().empty());
        // The view covers the page area of the layout.
        const engine::WebViewLoad& load = UrlRecorder::webViewLoads().back();
        // The rectangle runs from -470 to 470 across and from -270 to 170 upwards, so the title
        // button at height 215 stays clear of the view.
        EXPECT_EQ(engine::Rect(load.x, load.y, load.width, load.height), engine::Rect(-470, -270, 940, 440));
        ASSERT_EQ(popup()->getFirstLevel().size(), 1u);
        EXPECT_EQ(normalPicture(popup()->getFirstLevel()[0]), c.title);
        EXPECT_EQ(popup()->getFirstLevel()[0].button->getPosition(), engine::Vec2(0, 215));

        // The close button takes the popup and its view away.
        tapOn(popup()->findDescendantByName("Button_close"));
        EXPECT_EQ(popup(), nullptr);
        // The popup is gone from the layer at once, but the open views are counted only after a
        // frame has run.
        frame();
        EXPECT_EQ(UrlRecorder::openWebViews(), 0);
    }
}

TEST_F(WebPageTest, AccountPagesOpenOnTheFirstAndFollowTheChosenPage) {
    pages->setWebButton(HALLWEB_ACCOUNT);
    ASSERT_NE(popup(), nullptr);
    const auto& entries = popup()->getSecondLevel();
    ASSERT_EQ(entries.size(), 8u);
    // The blanks around the title are part of the compared text.
    EXPECT_EQ(entries[0].button->getTitleText(), " 个人信息 ");
    EXPECT_EQ(entries[5].button->getTitleText(), " 账户安全 ");
    EXPECT_EQ(lastLoad(), page("user_info.aspx"));
    auto* list = dynamic_cast<engine::ui::ListView*>(popup()->findDescendantByName("ListView_buttons"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 8u);  // the template is not among them
    EXPECT_EQ(list->getItems()[0]->getTag(), 1000);
    EXPECT_EQ(normalPicture(entries[0]), "GameHall/dating_btn_zhengchang_02.png");
    EXPECT_EQ(normalPicture(entries[5]), "GameHall/dating_btn_zhengchang_01.png");

    tapOn(entries[5].button.get());
    EXPECT_EQ(lastLoad(), page("ac_security.aspx"));
    // Choosing a page swaps both pictures of two entries: the chosen one takes 02 and 03, and the
    // one left goes back to 01 and 04. Checking entry 0 as well catches a highlight that is never
    // taken away.
    EXPECT_EQ(normalPicture(entries[5]), "GameHall/dating_btn_zhengchang_02.png");
    EXPECT_EQ(entries[5].button->getPressedPicture().getName(), "GameHall/dating_btn_zhengchang_03.png");
    EXPECT_EQ(normalPicture(entries[0]), "GameHall/dating_btn_zhengchang_01.png");
    EXPECT_EQ(entries[0].button->getPressedPicture().getName(), "GameHall/dating_btn_zhengchang_04.png");
    // One view at a time.
    EXPECT_EQ(UrlRecorder::openWebViews(), 1);

    // The one first-level button shows its group already: nothing changes.
    tapOn(popup()->getFirstLevel()[0].button.get());
    EXPECT_EQ(list->getItems().size(), 8u);
    // Opening the group afresh would load its first page, and user_info.aspx would be the last
    // load instead.
    EXPECT_EQ(lastLoad(), page("ac_security.aspx"));
}

TEST_F(WebPageTest, PageMenusOpenOnTheirFirstPage) {
    struct Case {
        int type;
        size_t pages;
        const char* first;
        const char* last;
    } const cases[] = {
        {HALLWEB_EXCHANGE, 2, "bank_Exchange.aspx", "exchange_record.aspx"},
        {HALLWEB_MATCH, 5, "match_info.aspx", "points_race.aspx"},
        {HALLWEB_ACTIVITY, 8, "lottery.aspx", "lottery_special.aspx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        pages->setWebButton(c.type);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(lastLoad(), page(c.first));
        ASSERT_EQ(popup()->getSecondLevel().size(), c.pages);
        // An entry keeps its address without the player's query, while the recorded load carries
        // it.
        EXPECT_EQ(popup()->getSecondLevel().back().url, service.baseUrl() + c.last);
        EXPECT_EQ(normalPicture(popup()->getFirstLevel()[0]), HALLWebPageNode::getButtonTitleImage(c.type));
        // Removed directly, without the close button, so that popup() in the next case cannot find
        // this one.
        pages->removeChildByTag(HALLWebPageLayer::kPopupTag);
    }
}

TEST_F(WebPageTest, BrowserPagesLeaveNoPopup) {
    struct Case {
        int type;
        std::string url;
    } const cases[] = {
        {HALLWEB_RECHARGE, page("stored_value.aspx")},
        {HALLWEB_GUANFANG, withPlayer(service.baseUrl() + "pc/default.aspx")},
        {HALLWEB_ZHUCE, withPlayer(service.baseUrl() + "pc/Reguser.aspx")},
    };
    for (const Case& c : cases) {
        UrlRecorder::clear();
        pages->setWebButton(c.type);
        // Counts all children of the layer, so a leftover under another tag would fail too.
        EXPECT_EQ(pages->getChildrenCount(), 0u);
        ASSERT_EQ(UrlRecorder::browserURLs().size(), 1u);
        EXPECT_EQ(UrlRecorder::browserURLs()[0], c.url);
        EXPECT_TRUE(UrlRecorder::webViewLoads().empty());
    }
    frame();
    EXPECT_EQ(UrlRecorder::openWebViews(), 0);

    // Types without a page must open nothing. The recorder still holds the last case's one browser
    // address, so a count of one means that none was added.
    for (int type : {-1, 13, 100}) pages->setWebButton(type);
    EXPECT_EQ(pages->getChildrenCount(), 0u);
    EXPECT_EQ(UrlRecorder::browserURLs().size(), 1u);
}

// An open popup takes every touch: nothing beneath reacts. Its pages never reach the log.
TEST_F(WebPageTest, OpenPopupSwallowsTouchesAndKeepsTheKeyOutOfTheLog) {
    auto* below = engine::ui::Button::create("GameHall/dating_btn_ingame.png", "", "", engine::ui::TextureResType::PLIST);
    below->setPosition(engine::Vec2(60, 40));
    // Order -1 draws the button beneath the page layer, where an open popup has to keep touches
    // from it.
    scene->addChild(below, -1);
    int taps = 0;
    below->addClickEventListener([&taps](engine::Ref*) { ++taps; });
    frame();
    // This tap proves that the button can be reached while no popup is open; otherwise the
    // unchanged count at the end would prove nothing.
    tapOn(below);
    EXPECT_EQ(taps, 1);

    // Capture starts before the first page opens, so whatever the openings log is searched for the
    // key.
    engine::LogCapture log;
    for (int type = HALLWEB_BANK; type <= HALLWEB_ZHUCE; ++type) pages->setWebButton(type);
    tapOn(below);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(log.contains(kLoginKey)) << log.joined();
}

}  // namespace
