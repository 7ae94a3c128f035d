// Text fields and the input method: attaching by touch, typing, deleting, password mode, maximum
// length in characters, and detaching.
#include "tests/engine/UiTestSupport.h"

namespace uitest {
namespace {

class WidgetTextField : public UiTest {
protected:
    TextField* addField(const Vec2& p, const std::string& placeholder) {
        TextField* f = TextField::create(placeholder, "Fnt/font.ttf", 20);
        f->ignoreContentAdaptWithSize(false);
        f->setContentSize(Size(200, 30));
        f->setPosition(p);
        scene->addChild(f);
        f->addEventListener([this, f](Ref*, TextField::EventType t) {
            static const char* names[] = {"attach", "detach", "insert", "delete"};
            events += f->getPlaceHolder() + ":" + names[static_cast<int>(t)] + " ";
        });
        return f;
    }
    static IMEDispatcher* ime() { return IMEDispatcher::getInstance(); }

    std::string events;
};

TEST_F(WidgetTextField, TouchAttachesTypingFillsATouchElsewhereDetaches) {
    TextField* f = addField(Vec2(400, 300), "account");
    EXPECT_EQ(describe(f), " placeholder=\"account\"");
    ime()->dispatchInsertText("lost");  // no field attached: nothing
    EXPECT_EQ(f->getString(), "");

    tap(Vec2(400, 300));
    EXPECT_TRUE(ime()->isKeyboardShown());
    EXPECT_EQ(ime()->getActiveDelegate(), f);
    ime()->dispatchInsertText("ab");
    ime()->dispatchInsertText("c");
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(f->getString(), "ab");
    EXPECT_EQ(describe(f), " text=\"ab\" editing");

    tap(Vec2(900, 100));
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_EQ(ime()->getActiveDelegate(), nullptr);
    ime()->dispatchInsertText("x");
    EXPECT_EQ(f->getString(), "ab");
    EXPECT_EQ(events, "account:attach account:insert account:insert account:delete account:detach ");
}

TEST_F(WidgetTextField, PasswordModeAndMaximumLengthCountCharacters) {
    TextField* f = addField(Vec2(400, 300), "password");
    f->setPasswordEnabled(true);
    f->setMaxLengthEnabled(true);
    f->setMaxLength(5);
    f->attachWithIME();
    events.clear();

    ime()->dispatchInsertText("密码ab");
    ime()->dispatchInsertText("12");  // one more fits
    ime()->dispatchInsertText("3");   // full: no change, no event
    EXPECT_EQ(f->getString(), "密码ab1");
    EXPECT_EQ(f->getStringLength(), 5);
    EXPECT_EQ(f->getDisplayedText(), "*****");
    EXPECT_EQ(describe(f), " text=\"*****\" editing");

    for (int i = 0; i < 4; ++i) ime()->dispatchDeleteBackward();
    EXPECT_EQ(f->getString(), "密");  // whole characters go, never half of one
    ime()->dispatchDeleteBackward();
    ime()->dispatchDeleteBackward();  // empty: no change, no event
    EXPECT_EQ(f->getString(), "");
    EXPECT_EQ(events, "password:insert password:insert password:delete password:delete password:delete "
                      "password:delete password:delete ");

    f->setPasswordStyleText("#");
    f->setString("abcdefgh");  // cut to the maximum
    EXPECT_EQ(f->getString(), "abcde");
    EXPECT_EQ(f->getDisplayedText(), "#####");
    f->setPasswordEnabled(false);
    EXPECT_EQ(f->getDisplayedText(), "abcde");
}

TEST_F(WidgetTextField, OneFieldAtATime) {
    TextField* account = addField(Vec2(400, 400), "account");
    TextField* password = addField(Vec2(400, 300), "password");
    Button* login = addButton(scene, Vec2(400, 150));
    TouchLog loginLog;
    loginLog.attach(login);

    tap(Vec2(400, 400));
    account->detachWithIME();
    password->attachWithIME();  // moving the focus from code, as the Tab key does
    tap(Vec2(400, 400));        // back to the first by touch
    EXPECT_TRUE(account->isAttachedWithIME());
    EXPECT_FALSE(password->isAttachedWithIME());
    ime()->dispatchInsertText("me\nlost");  // the return key closes the keyboard
    EXPECT_EQ(account->getString(), "me");
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_EQ(events,
              "account:attach account:detach password:attach password:detach account:attach account:insert "
              "account:detach ");

    // A touch on a swallowing button still closes the keyboard first, and the button acts.
    password->attachWithIME();
    events.clear();
    tap(Vec2(400, 150));
    EXPECT_EQ(events, "password:detach ");
    EXPECT_EQ(loginLog.clicks, 1);
}

TEST_F(WidgetTextField, LeavingTheStageOrBeingDisabledDetaches) {
    TextField* f = addField(Vec2(400, 300), "name");
    f->attachWithIME();
    f->setEnabled(false);
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_FALSE(f->attachWithIME());
    tap(Vec2(400, 300));
    EXPECT_FALSE(f->isAttachedWithIME());

    f->setEnabled(true);
    f->attachWithIME();
    f->removeFromParent();
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_EQ(events, "name:attach name:detach name:attach name:detach ");

    // A field freed while attached leaves no delegate behind.
    TextField* other = addField(Vec2(400, 300), "other");
    other->attachWithIME();
    other->addEventListener(nullptr);
    {
        RefPtr<TextField> keep(other);
        other->removeFromParentAndCleanup(true);
        other->attachWithIME();  // off the stage but alive
    }
    frame(0);  // freed here
    EXPECT_EQ(ime()->getActiveDelegate(), nullptr);
    ime()->dispatchInsertText("x");
    tap(Vec2(10, 10));
}

TEST_F(WidgetTextField, SizeFollowsTheShownTextUnlessFixed) {
    TextField* f = TextField::create("Name", "", 20);
    EXPECT_EQ(f->getContentSize(), Size(40, 25));  // the placeholder, 4 x 10 by 25
    f->setString("名字");
    EXPECT_EQ(f->getContentSize(), Size(40, 25));
    f->setPasswordEnabled(true);
    EXPECT_EQ(f->getContentSize(), Size(20, 25));  // "**"
    f->setTextAreaSize(Size(150, 30));
    EXPECT_EQ(f->getContentSize(), Size(150, 30));
}

}  // namespace
}  // namespace uitest
