// The text field's cursor: letters and digits only, the cursor after the text (or after as many
// "*" in password mode), shown while typing, hidden after, blinking.
#include <string>

#include "core/ui/CursorTextField.h"
#include "engine/ui/IMEDispatcher.h"
#include "tests/core/ui/CoreUiTest.h"

namespace coreuitest {
namespace {

using engine::Vec2;
using engine::ui::TextField;

class CursorTextFieldTest : public CoreUiTest {
protected:
    void SetUp() override {
        CoreUiTest::SetUp();
        form = engine::Node::create();
        scene->addChild(form);
        // A field of 300 x 40 centred at (400, 300): its left edge is at 250.
        field = TextField::create("account", "Fnt/MicrosoftYaHeiGB.ttf", 24);
        field->setTextAreaSize(engine::Size(300, 40));
        field->setPosition(400, 300);
        form->addChild(field);
        cursor = CursorTextField::createWithTextField(field, "Fnt/MicrosoftYaHeiGB.ttf", 24);
        ASSERT_NE(cursor, nullptr);
        form->addChild(cursor);
    }
    static void type(const std::string& text) { engine::IMEDispatcher::getInstance()->dispatchInsertText(text); }
    float cursorX() const { return cursor->getCursor()->getPositionX(); }

    engine::Node* form = nullptr;
    TextField* field = nullptr;
    CursorTextField* cursor = nullptr;
};

TEST_F(CursorTextFieldTest, KeepsOnlyAsciiLettersAndDigits) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        std::string kept;
    };
    const std::string letters30(30, 'x');
    const Case cases[] = {
        {"typed one by one", {"a", "b", "-", "c"}, "abc"},
        {"pasted", {"ab-c"}, "abc"},
        {"a whole match", {"abcd"}, "abcd"},
        {"thirty letters", {letters30}, letters30},
        {"spaces and Chinese", {"a b", "中文", "9"}, "ab9"},
        {"nothing left", {"#"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field->setString("");
        ASSERT_TRUE(cursor->attachWithIME());
        for (const auto& t : c.typed) type(t);
        EXPECT_EQ(field->getString(), c.kept);
        field->detachWithIME();
    }
}

TEST_F(CursorTextFieldTest, CursorFollowsTheTextWithinTheField) {
    EXPECT_FALSE(cursor->getCursor()->isVisible());
    ASSERT_TRUE(cursor->attachWithIME());
    EXPECT_TRUE(cursor->isActive());
    EXPECT_TRUE(cursor->getCursor()->isVisible());
    EXPECT_EQ(cursor->getCursor()->getPosition(), Vec2(255, 298));  // empty: left edge + 5

    type("abcd");  // 4 x 12 points
    EXPECT_EQ(cursorX(), 250 + 48 + 5);
    engine::IMEDispatcher::getInstance()->dispatchDeleteBackward();
    EXPECT_EQ(cursorX(), 250 + 36 + 5);
    type(std::string(40, 'w'));  // 43 characters, 516 points: no further than the right edge + 5
    EXPECT_EQ(cursorX(), 555);

    field->detachWithIME();
    EXPECT_FALSE(cursor->isActive());
    EXPECT_FALSE(cursor->getCursor()->isVisible());
    field->setString("ab");
    ASSERT_TRUE(cursor->attachWithIME());
    EXPECT_TRUE(cursor->getCursor()->isVisible());
    EXPECT_EQ(cursorX(), 250 + 24 + 5);
}

TEST_F(CursorTextFieldTest, PasswordCursorCountsStars) {
    EXPECT_FALSE(cursor->getIsPW());
    cursor->setIsPW(true);
    EXPECT_TRUE(cursor->getIsPW());
    field->setPasswordEnabled(true);
    ASSERT_TRUE(cursor->attachWithIME());
    type("Wm0Wm0");  // wide letters, but each counts as one "*" of 12 points
    EXPECT_EQ(cursorX(), 250 + 6 * 12);
    EXPECT_EQ(cursor->getContentWidth(), 250 + 6 * 12);
    // Not held at the field's right edge: 30 stars run past it.
    type(std::string(24, 'x'));
    EXPECT_EQ(cursorX(), 250 + 30 * 12);
}

TEST_F(CursorTextFieldTest, CursorIsAWhiteBarThatBlinks) {
    for (int size : {24, 40}) {
        auto* f = TextField::create("", "Fnt/MicrosoftYaHeiGB.ttf", size);
        auto* c = CursorTextField::createWithTextField(f, "Fnt/MicrosoftYaHeiGB.ttf", size);
        ASSERT_NE(c, nullptr);
        engine::Texture2D* texture = c->getCursor()->getTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), 3);
        EXPECT_EQ(texture->getPixelsHigh(), size);
        EXPECT_EQ(c->getCursor()->getContentSize(), engine::Size(2, 20));
        EXPECT_EQ(c->getCursor()->getColor(), engine::Color3B::WHITE);
    }
    engine::Sprite* bar = cursor->getCursor();
    EXPECT_EQ(bar->getOpacity(), 255);
    struct Step {
        float seconds;
        int opacity;
    };
    // Out in 0.7 second, in again in 0.7, for ever.
    for (const Step& s : {Step{0.35f, 128}, Step{0.35f, 0}, Step{0.35f, 128}, Step{0.35f, 255}, Step{0.7f, 0}}) {
        advance(s.seconds);
        EXPECT_NEAR(bar->getOpacity(), s.opacity, 4);
    }
    EXPECT_EQ(bar->getPositionY(), 298);
}

TEST_F(CursorTextFieldTest, EitherMayGoFirst) {
    // The wrapper goes: typing into the field afterwards reaches no freed wrapper.
    ASSERT_TRUE(cursor->attachWithIME());
    cursor->removeFromParent();
    frame();
    type("abc");
    EXPECT_EQ(field->getString(), "abc");
    field->detachWithIME();

    // The field goes first: the wrapper still has it.
    auto* f = TextField::create("", "", 20);
    form->addChild(f);
    auto* c = CursorTextField::createWithTextField(f, "", 20);
    form->addChild(c);
    f->removeFromParent();
    frame();
    EXPECT_EQ(c->getTextField(), f);
    EXPECT_EQ(c->getContentWidth(), 0 + 5);
    EXPECT_EQ(CursorTextField::createWithTextField(nullptr, "", 20), nullptr);
}

}  // namespace
}  // namespace coreuitest
