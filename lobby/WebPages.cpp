#include "lobby/WebPages.h"

#include "core/config/Config.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/loader/LayoutLoader.h"
#include "lobby/PlatformInfo.h"

namespace {
using engine::ui::Button;
using engine::ui::TextureResType;
using engine::ui::Widget;

constexpr const char* kOneLevelLayout = "HALLOneWebPageNode.csb";
constexpr const char* kTwoLevelLayout = "HALLMultiWebPageNode.csb";
constexpr float kCloseScale = 1.5f;
constexpr float kFirstLevelY = 215;
constexpr float kFirstLevelGap = 100;

const char* const kTitleImages[] = {
    "GameHall/dating_xsbt_yinghang.png", "GameHall/dating_xsbt_duihuan.png", "GameHall/dating_xsbt_chongzhi.png",
    "GameHall/dating_xsbt_zhanghu.png",  "GameHall/dating_xsbt_saishi.png",  "GameHall/dating_xsbt_huodong.png",
    "GameHall/dating_xsbt_kefu.png",     "GameHall/dating_xsbt_qiandao.png", "GameHall/dating_xsbt_tuiguang.png",
};
// Types 9 to 12 share the recharge title.
constexpr const char* kDefaultTitleImage = "GameHall/dating_xsbt_chongzhi.png";

constexpr const char* kSecondLevelNormal = "GameHall/dating_btn_zhengchang_01.png";
constexpr const char* kSecondLevelPressed = "GameHall/dating_btn_zhengchang_04.png";
constexpr const char* kSelectedNormal = "GameHall/dating_btn_zhengchang_02.png";
constexpr const char* kSelectedPressed = "GameHall/dating_btn_zhengchang_03.png";

Button* findButton(engine::Node* root, const char* name) {
    return root ? dynamic_cast<Button*>(root->findDescendantByName(name)) : nullptr;
}
}  // namespace

// --- HALLWebPageNode ---------------------------------------------------------------------------

HALLWebPageNode* HALLWebPageNode::create() { return engine::createWithInit<HALLWebPageNode>(); }

HALLWebPageNode::~HALLWebPageNode() = default;

bool HALLWebPageNode::init() {
    if (!Node::init()) return false;
    baseAddress_ = Config::getInstance()->getIP();
    reset();
    return true;
}

void HALLWebPageNode::reset() {
    firstLevel_.clear();
    secondLevel_.clear();
}

std::string HALLWebPageNode::getButtonTitleImage(int type) {
    if (type >= 0 && type < static_cast<int>(sizeof kTitleImages / sizeof kTitleImages[0])) return kTitleImages[type];
    return kDefaultTitleImage;
}

void HALLWebPageNode::setWebPageLevel(int level) {
    // Nothing below the popup reacts while it is open.
    auto* shade = engine::EventListenerTouchOneByOne::create();
    shade->setSwallowTouches(true);
    shade->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(shade, this);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    auto* dimmer = engine::LayerColor::create(engine::Color4B(30, 30, 30, 150), win.width, win.height);
    dimmer->setPosition(-win.width / 2, -win.height / 2);
    addChild(dimmer);

    level_ = level;
    root_ = engine::LayoutLoader::createNode(level == HallWebType_Multi ? kTwoLevelLayout : kOneLevelLayout);
    if (!root_) return;  // logged by the loader
    addChild(root_);
    if (level == HallWebType_Multi) {
        listButtons_ = dynamic_cast<engine::ui::ListView*>(root_->findDescendantByName("ListView_buttons"));
        secondLevelTemplate_ = findButton(root_, "Button_example");
    }
    pagePanel_ = root_->findDescendantByName("Panel_page");
    closeButton_ = findButton(root_, "Button_close");
    if (closeButton_) {
        closeButton_->addTouchEventListener(touchHandler());
        closeButton_->setScale(kCloseScale);
    }
    firstLevelTemplate_ = findButton(root_, "Button_firstlevel_example");
    if (firstLevelTemplate_) firstLevelTemplate_->removeFromParent();
}

Button* HALLWebPageNode::copyTemplate(const Button* source) const {
    if (!source) {
        engine::log("web page: the layout has no button template");
        return nullptr;
    }
    return dynamic_cast<Button*>(source->clone());
}

Button* HALLWebPageNode::firstLevelButton(int type) const {
    Button* button = copyTemplate(firstLevelTemplate_.get());
    if (button) {
        const std::string title = getButtonTitleImage(type);
        button->loadTextures(title, title, title, TextureResType::PLIST);
    }
    return button;
}

Widget::ccWidgetTouchCallback HALLWebPageNode::touchHandler() {
    return [this](engine::Ref* sender, Widget::TouchEventType type) { btnCallback(sender, type); };
}

void HALLWebPageNode::addOneWebFirstLevel(const std::string& page, int type) {
    firstLevel_.push_back({firstLevelButton(type), baseAddress_ + page, static_cast<int>(firstLevel_.size())});
}

void HALLWebPageNode::addMultiWebFirstLevel(int type, int group) {
    firstLevel_.push_back({firstLevelButton(type), "", group});
}

void HALLWebPageNode::addMultiWebSecondLevelBut(const std::string& title, const std::string& page, int group) {
    Button* button = copyTemplate(secondLevelTemplate_.get());
    if (button) button->setTitleText(title);
    secondLevel_.push_back({button, baseAddress_ + page, group});
}

void HALLWebPageNode::showPages() {
    setNodeButtons();
    if (level_ == HallWebType_One) {
        openWeb(getWebPageByTag(0));
        return;
    }
    if (!firstLevel_.empty()) setMultiButtons(firstLevel_.front().index);
    openWeb(getWebPageByTag(kSecondLevelTag));
    setMultiButtonSelected(kSecondLevelTag);
}

void HALLWebPageNode::setNodeButtons() {
    if (!root_) return;
    const int n = static_cast<int>(firstLevel_.size());
    for (int i = 0; i < n; ++i) {
        Button* button = firstLevel_[i].button.get();
        if (!button) continue;
        root_->addChild(button, 0, i);
        button->addTouchEventListener(touchHandler());
        const float width = button->getContentSize().width;
        button->setPosition((width + kFirstLevelGap) / 2 * static_cast<float>(2 * i + 1 - n), kFirstLevelY);
    }
}

void HALLWebPageNode::setMultiButtons(int group) {
    if (!listButtons_) return;
    listButtons_->removeAllItems();
    shownGroup_ = group;
    for (size_t i = 0; i < secondLevel_.size(); ++i) {
        Button* button = secondLevel_[i].button.get();
        if (!button || secondLevel_[i].index != group) continue;
        button->setTag(kSecondLevelTag + static_cast<int>(i));
        listButtons_->pushBackCustomItem(button);
        button->addTouchEventListener(touchHandler());
    }
}

std::string HALLWebPageNode::getWebPageByTag(int tag) const {
    if (level_ == HallWebType_One) {
        if (tag >= 0 && tag < static_cast<int>(firstLevel_.size())) return firstLevel_[tag].url;
    } else if (level_ == HallWebType_Multi) {
        const int i = tag - kSecondLevelTag;
        if (i >= 0 && i < static_cast<int>(secondLevel_.size())) return secondLevel_[i].url;
    }
    return "";
}

void HALLWebPageNode::setMultiButtonSelected(int tag) {
    const int selected = tag - kSecondLevelTag;
    for (size_t i = 0; i < secondLevel_.size(); ++i) {
        Button* button = secondLevel_[i].button.get();
        if (!button) continue;
        const bool on = static_cast<int>(i) == selected;
        button->loadTextureNormal(on ? kSelectedNormal : kSecondLevelNormal, TextureResType::PLIST);
        button->loadTexturePressed(on ? kSelectedPressed : kSecondLevelPressed, TextureResType::PLIST);
    }
}

void HALLWebPageNode::btnCallback(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kCloseTag) {
        removeFromParent();
        return;
    }
    if (level_ == HallWebType_One) {
        openWeb(getWebPageByTag(tag));
    } else if (level_ == HallWebType_Multi) {
        if (tag >= kSecondLevelTag) {
            openWeb(getWebPageByTag(tag));
            setMultiButtonSelected(tag);
        } else if (tag >= 0 && tag < static_cast<int>(firstLevel_.size()) && firstLevel_[tag].index != shownGroup_) {
            setMultiButtons(firstLevel_[tag].index);
        }
    }
}

void HALLWebPageNode::openWeb(const std::string& address) {
    if (address.empty()) return;
    auto* info = PlatformInfo::getInstance();
    // The operator's pages read the player from the query, as it is.
    const std::string url = address + "?uid=" + info->getAccount() + "&key=" + info->getSerialID() + "&opentype=1";
    if (urlOpenType_ == kOpenInBrowser) {
        engine::Application::openURL(url);
        return;
    }
    // One view at a time: a new page replaces the view of the one before.
    webView_ = std::make_unique<engine::WebView>();
    if (pagePanel_) {
        webView_->setPosition(pagePanel_->getPositionX(), pagePanel_->getPositionY());
        webView_->setContentSize(pagePanel_->getContentSize().width, pagePanel_->getContentSize().height);
    }
    webView_->loadURL(url);
}

// --- HALLWebPageLayer --------------------------------------------------------------------------

HALLWebPageLayer* HALLWebPageLayer::create() { return engine::createWithInit<HALLWebPageLayer>(); }

HALLWebPageLayer::~HALLWebPageLayer() = default;

bool HALLWebPageLayer::init() { return Layer::init(); }

void HALLWebPageLayer::setWebButton(int type) {
    switch (type) {
        case HALLWEB_BANK: setWebButton_Bank(); break;
        case HALLWEB_EXCHANGE: setWebButton_Tikuang(); break;
        case HALLWEB_RECHARGE: setWebButton_Chongzhi(); break;
        case HALLWEB_ACCOUNT: setWebButton_Accountinfo(); break;
        case HALLWEB_MATCH: setWebButton_Bisai(); break;
        case HALLWEB_ACTIVITY: setWebButton_Activity(); break;
        case HALLWEB_KEFU: setWebButton_Kefu(); break;
        case HALLWEB_QIANDAO: setWebButton_Qiandao(); break;
        case HALLWEB_TUIGUANG: setWebButton_Tuiguang(); break;
        case HALLWEB_XITONGGONGGAO: setWebButton_XiTongGongGao(); break;
        case HALLWEB_ZHAOHUIMIMA: setWebButton_login_ZhaoHuiMima(); break;
        case HALLWEB_GUANFANG: setWebButton_login_Guanfang(); break;
        case HALLWEB_ZHUCE: setWebButton_login_MianFeiZhuCe(); break;
        default: break;
    }
}

void HALLWebPageLayer::openOnePage(int type, const char* page) {
    HALLWebPageNode* popup = HALLWebPageNode::create();
    popup->reset();
    popup->setWebPageLevel(HallWebType_One);
    popup->addOneWebFirstLevel(page, type);
    popup->showPages();
    addWebPage(popup);
}

void HALLWebPageLayer::openPageMenu(int type, const std::vector<Page>& pages, bool inBrowser) {
    HALLWebPageNode* popup = HALLWebPageNode::create();
    popup->setWebPageLevel(HallWebType_Multi);
    if (inBrowser) popup->setUrlOpenType(HALLWebPageNode::kOpenInBrowser);
    popup->addMultiWebFirstLevel(type, 0);
    for (const Page& p : pages) popup->addMultiWebSecondLevelBut(p.title, p.page, 0);
    popup->showPages();
    // A page handed to the browser leaves nothing on the screen.
    if (!inBrowser) addWebPage(popup);
}

void HALLWebPageLayer::openInBrowser(int type, const char* page) {
    HALLWebPageNode* popup = HALLWebPageNode::create();
    popup->setUrlOpenType(HALLWebPageNode::kOpenInBrowser);
    popup->reset();
    popup->setWebPageLevel(HallWebType_One);
    popup->addOneWebFirstLevel(page, type);
    popup->openWeb(Config::getInstance()->getPCIP() + page);
}

void HALLWebPageLayer::setWebButton_Bank() { openOnePage(HALLWEB_BANK, "bank.aspx"); }

void HALLWebPageLayer::setWebButton_Tikuang() {
    openPageMenu(HALLWEB_EXCHANGE, {{" 兑换 ", "bank_Exchange.aspx"}, {" 兑换记录 ", "exchange_record.aspx"}}, false);
}

void HALLWebPageLayer::setWebButton_Chongzhi() {
    openPageMenu(HALLWEB_RECHARGE, {{" 账户充值 ", "stored_value.aspx"}, {" 充值记录 ", "web_stored_record.aspx"}}, true);
}

void HALLWebPageLayer::setWebButton_Accountinfo() {
    openPageMenu(HALLWEB_ACCOUNT,
                 {{" 个人信息 ", "user_info.aspx"},
                  {" 游戏记录 ", "game_record.aspx"},
                  {" 棋牌财务记录 ", "finance.aspx"},
                  {" 电玩财务记录 ", "financedw.aspx"},
                  {" 银行中心财务记录 ", "bank_finance.aspx"},
                  {" 账户安全 ", "ac_security.aspx"},
                  {" 修改个人信息 ", "user_info_edit.aspx"},
                  {" 举报记录 ", "report_record.aspx"}},
                 false);
}

void HALLWebPageLayer::setWebButton_Bisai() {
    openPageMenu(HALLWEB_MATCH,
                 {{" 赛事安排 ", "match_info.aspx"},
                  {" 即时排名 ", "instant_ranking.aspx"},
                  {" 历史排名 ", "history_ranking.aspx"},
                  {" 我的成绩 ", "my_results.aspx"},
                  {" 流水排名赛 ", "points_race.aspx"}},
                 false);
}

void HALLWebPageLayer::setWebButton_Activity() {
    openPageMenu(HALLWEB_ACTIVITY,
                 {{" 活动信息 ", "lottery.aspx"},
                  {" 棋牌抽奖 ", "lottery_game1.aspx"},
                  {" 充值抽奖 ", "lottery_stored.aspx"},
                  {" 棋牌流水兑换 ", "lottery_water.aspx"},
                  {" 捕鱼流水兑换 ", "lottery_water_fishing.aspx"},
                  {" 满局送分 ", "lottery_rebate_intro2.aspx"},
                  {" 签到奖励 ", "lottery_SignIn.aspx"},
                  {" 特别活动 ", "lottery_special.aspx"}},
                 false);
}

void HALLWebPageLayer::setWebButton_Kefu() { openOnePage(HALLWEB_KEFU, "customer.aspx"); }

void HALLWebPageLayer::setWebButton_Qiandao() { openOnePage(HALLWEB_QIANDAO, "lottery_SignIn.aspx"); }

void HALLWebPageLayer::setWebButton_Tuiguang() { openOnePage(HALLWEB_TUIGUANG, "promotion_sys.aspx"); }

void HALLWebPageLayer::setWebButton_XiTongGongGao() { openOnePage(HALLWEB_XITONGGONGGAO, "notice.aspx"); }

void HALLWebPageLayer::setWebButton_login_ZhaoHuiMima() { openOnePage(HALLWEB_ZHAOHUIMIMA, "customer.aspx"); }

void HALLWebPageLayer::setWebButton_login_Guanfang() { openInBrowser(HALLWEB_GUANFANG, "default.aspx"); }

void HALLWebPageLayer::setWebButton_login_MianFeiZhuCe() { openInBrowser(HALLWEB_ZHUCE, "Reguser.aspx"); }

void HALLWebPageLayer::addWebPage(HALLWebPageNode* popup) {
    addChild(popup, 0, kPopupTag);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setPosition(win.width / 2, win.height / 2);
}
