// Reading scripts: every action's words, quoting, comments, variables, and the message of each
// kind of bad line.
#include <gtest/gtest.h>

#include <sstream>

#include "runner/Script.h"

namespace {

using runner::Action;
using runner::ActionKind;

// The parts of an action that its kind uses, in one line.
std::string describe(const Action& a) {
    // The enumerator's value indexes this table, so the names must stand in the order in which
    // ActionKind declares its kinds. A kind added there needs its name at the same place here, or
    // later kinds print the wrong word and the last one reads past the end.
    static const char* kinds[] = {"tap", "type", "erase", "key", "wait", "wait-frames", "print", "expect", "find",
                                  "gone", "timeout", "drag", "part", "touch"};
    std::ostringstream out;
    out << kinds[static_cast<int>(a.kind)];
    // Prints the steps of a path joined by "/", so Panel/#7 becomes "Panel/tag 7". An empty path
    // prints nothing, which is why both calls below can go without a check while the words " at "
    // and " until " need one.
    const auto path = [&out](const runner::NodePath& p) {
        for (const auto& step : p.steps) {
            // The first step is known by its address, since two steps of one path may hold the
            // same name.
            out << (&step == &p.steps.front() ? "" : "/");
            if (step.byTag) {
                out << "tag " << step.tag;
            } else {
                out << step.name;
            }
        }
    };
    if (!a.target.steps.empty()) out << " at ";
    path(a.target);
    if (a.kind == ActionKind::Drag) out << " by " << a.offset.x << "," << a.offset.y;
    if (a.kind == ActionKind::Touch) out << " " << a.offset.x << "," << a.offset.y;
    if (!a.until.steps.empty()) out << " until ";
    path(a.until);
    // The brackets make blanks at either end of the text visible, as in "[ padded ]", and show an
    // empty text as "[]".
    if (a.kind == ActionKind::Type || a.kind == ActionKind::Expect || a.kind == ActionKind::Part)
        out << " [" << a.text << "]";
    if (a.kind == ActionKind::Key) out << " key " << static_cast<int>(a.key);
    if (a.kind == ActionKind::WaitSeconds || a.kind == ActionKind::Timeout) out << " " << a.seconds << " s";
    // An erase without a number is stored with a count of 0. A written "erase 0" is refused by the
    // parser, so the 0 here can't be mistaken for one the script asked for.
    if (a.kind == ActionKind::WaitFrames || a.kind == ActionKind::Erase) out << " " << a.count;
    return out.str();
}

// Folds the three outcomes into one string: the parser's error, a wrong number of actions, or the
// description of the single action. A row that fails to parse thus shows its message in the
// comparison instead of stopping the table.
std::string parseOne(const std::string& line, const runner::Variables& variables = {}) {
    runner::Script script;
    std::string error;
    if (!runner::parseScript(line, "t.txt", variables, script, error)) return "error: " + error;
    if (script.actions.size() != 1) return "actions: " + std::to_string(script.actions.size());
    return describe(script.actions[0]);
}

TEST(ScriptParse, EveryActionReadsItsWords) {
    // The key numbers come from the engine's own enumeration, so the expected strings follow it if
    // its values change.
    const int back = static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK);
    const int tab = static_cast<int>(engine::EventKeyboard::KeyCode::KEY_TAB);
    const struct {
        const char* line;
        // A std::string and not a const char*, because the rows for keys are put together at run
        // time.
        std::string read;
    } cases[] = {
        {"tap Button_ok", "tap at Button_ok"},
        {"tap #1001", "tap at tag 1001"},
        {"tap #-3", "tap at tag -3"},
        {"  tap Panel_buttons/#1001/Button_x  ", "tap at Panel_buttons/tag 1001/Button_x"},
        {"tap \"Button with blanks\"", "tap at Button with blanks"},
        {"type demo01", "type [demo01]"},
        {"type TextField_username demo01", "type at TextField_username [demo01]"},
        {"type \"two words\"", "type [two words]"},
        {"type \"say \\\"hi\\\"\\n\"", "type [say \"hi\"\n]"},
        {"erase", "erase 0"},
        {"erase 3", "erase 3"},
        {"key back", "key key " + std::to_string(back)},
        {"key tab", "key key " + std::to_string(tab)},
        {"wait 2", "wait 2 s"},
        {"wait 0.25s", "wait 0.25 s"},
        {"wait 30f", "wait-frames 30"},
        {"timeout 1.5", "timeout 1.5 s"},
        {"print", "print"},
        {"expect 登录", "expect [登录]"},
        {"expect two  spaced words", "expect [two  spaced words]"},
        {"expect \" padded \"", "expect [ padded ]"},
        {"expect coins # a comment", "expect [coins]"},
        {"find Node_dialog/Button_ok", "find at Node_dialog/Button_ok"},
        {"gone #8765", "gone at tag 8765"},
        {"tap #1000 # the login button", "tap at tag 1000"},
        {"drag ScrollView_games -300 0", "drag at ScrollView_games by -300,0"},
        {"drag Panel/#7 12.5 -40", "drag at Panel/tag 7 by 12.5,-40"},
        {"drag ScrollView_games -300 0 until ScrollView_games/#10001",
         "drag at ScrollView_games by -300,0 until ScrollView_games/tag 10001"},
        {"part table", "part [table]"},
        {"touch 400 300", "touch 400,300"},
        {"touch -1.5 20", "touch -1.5,20"},
        {"part table # niuniu's hands", "part [table]"},
    };
    for (const auto& c : cases) EXPECT_EQ(parseOne(c.line), c.read) << c.line;
}

TEST(ScriptParse, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    runner::Script script;
    std::string error;
    ASSERT_TRUE(runner::parseScript("# start\n\n   \ntap A\n  #tap B\n\t# x\nwait 1f\n", "s", {}, script, error)) << error;
    // Must stop the test on a mismatch, since the checks below index both actions.
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[0].line, 4);
    EXPECT_EQ(script.actions[0].source, "tap A");
    EXPECT_EQ(script.actions[1].line, 7);
}

TEST(ScriptParse, PartLinesNameThePartOfTheActionsAfterThem) {
    runner::Script script;
    std::string error;
    ASSERT_TRUE(runner::parseScript("tap A\npart one\n# tap X\ntap B\n\npart two\ntap C\ntap D\npart one\ntap E",
                                    "s", {}, script, error))
        << error;
    // A part line is an action of its own and already belongs to the part it opens, hence "part
    // one@one". The actions before the first part line have an empty part name, and a name may
    // come back later, as "one" does.
    std::string parts;
    for (const Action& a : script.actions) parts += a.source + "@" + a.part + "; ";
    EXPECT_EQ(parts, "tap A@; part one@one; tap B@one; part two@two; tap C@two; tap D@two; part one@one; tap E@one; ");

    // The predicate is asked with the part's name. The leading "tap A" has the empty name, which
    // differs from "two", so it is kept along with both stretches of "one".
    const runner::Script kept = runner::selectParts(script, [](const std::string& part) { return part != "two"; });
    EXPECT_EQ(kept.name, "s");
    std::string lines;
    for (const Action& a : kept.actions) lines += std::to_string(a.line) + " ";
    EXPECT_EQ(lines, "1 2 4 9 10 ");
}

// The mask is eight asterisks whatever the text, so it doesn't tell the length: "secret1" has
// seven characters and still gives eight. The rest of the line stays as written, with the blanks
// between its words, variables filled in and the trailing comment cut.
TEST(ScriptParse, TheHiddenSourceOfATypeMasksOnlyItsText) {
    // The value holds a blank on purpose: the mask has to cover the filled-in text as a whole, not
    // just its first word.
    const runner::Variables vars = {{"password", "pw 1234"}};
    const struct {
        const char* line;
        const char* hidden;
    } cases[] = {
        {"type secret1", "type ********"},
        {"type ${password}", "type ********"},
        {"  type TextField_password   \"two words\"  # the password", "type TextField_password   ********"},
        {"type \"Field ${password}\" ${password}", "type \"Field pw 1234\" ********"},
    };
    for (const auto& c : cases) {
        runner::Script script;
        std::string error;
        // In a loop, a failed ASSERT ends the whole test, so the rows after a line that doesn't
        // parse aren't tried.
        ASSERT_TRUE(runner::parseScript(c.line, "t.txt", vars, script, error)) << error;
        EXPECT_EQ(script.actions.at(0).hiddenSource, c.hidden) << c.line;
    }
}

TEST(ScriptParse, VariablesFillWordsButNotComments) {
    const runner::Variables vars = {{"tag", "1001"}, {"name", "two words"}};
    EXPECT_EQ(parseOne("tap Panel/#${tag}", vars), "tap at Panel/tag 1001");
    // A filled-in value stays one word even with a blank in it. Were it split, the line would read
    // as the field "two" and the text "words".
    EXPECT_EQ(parseOne("type ${name}", vars), "type [two words]");
    EXPECT_EQ(parseOne("expect Tab ${tag} shown", vars), "expect [Tab 1001 shown]");
    // A comment is cut before variables are looked up. The undefined names here do no harm, while
    // the same kind of name outside a comment is an error, as "tap ${nobody}" shows in the table
    // of bad lines.
    EXPECT_EQ(parseOne("# ${undefined} in a comment\ntap #${tag} # and ${here}", vars), "tap at tag 1001");

    runner::Script script;
    std::string error;
    ASSERT_TRUE(runner::parseScript("tap #${tag}", "s", vars, script, error));
    // The source kept for messages is the line after its variables are filled in, not the line as
    // written.
    EXPECT_EQ(script.actions[0].source, "tap #1001");
}

TEST(ScriptParse, BadLinesNameTheirLineAndFault) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"tapp Button_ok", "t.txt:1: unknown action \"tapp\""},
        {"print\n\ntap", "t.txt:3: tap takes one node path"},
        {"tap a b", "t.txt:1: tap takes one node path"},
        {"tap Panel//Button", "t.txt:1: empty step in the node path \"Panel//Button\""},
        {"tap #12x", "t.txt:1: bad tag \"#12x\""},
        {"tap #", "t.txt:1: tap takes one node path"},  // a lone "#" starts a comment
        {"type", "t.txt:1: type takes a text, or a text field and a text"},
        {"type a b c", "t.txt:1: type takes a text, or a text field and a text"},
        {"type \"open", "t.txt:1: a quote without its end"},
        {"type \"a\"b", "t.txt:1: text right after a closing quote"},
        {"erase 0", "t.txt:1: erase of 0 characters"},
        {"erase x", "t.txt:1: bad number of characters \"x\""},
        {"key home", "t.txt:1: unknown key \"home\" (keys: back, enter, tab"},
        {"wait", "t.txt:1: wait takes seconds"},
        {"wait -1", "t.txt:1: bad number of seconds \"-1\""},
        {"wait 1.5f", "t.txt:1: bad number of frames \"1.5\""},
        {"wait soon", "t.txt:1: bad number of seconds \"soon\""},
        {"timeout", "t.txt:1: timeout takes a number of seconds"},
        {"print now", "t.txt:1: print takes nothing"},
        {"expect", "t.txt:1: expect takes a text"},
        {"expect \"a\" b", "t.txt:1: quote the whole text, or none of it"},
        {"tap ${nobody}", "t.txt:1: unknown variable \"nobody\""},
        {"tap ${open", "t.txt:1: \"${\" without its \"}\""},
        {"drag ScrollView_games", "t.txt:1: drag takes a node path and a distance right and up"},
        {"drag ScrollView_games -300", "t.txt:1: drag takes a node path and a distance right and up"},
        {"drag A -300 0 till B", "t.txt:1: drag takes a node path and a distance right and up"},
        {"drag A -300 0 until", "t.txt:1: drag takes a node path and a distance right and up"},
        {"drag A -300 0 \"until\" B", "t.txt:1: drag takes a node path and a distance right and up"},
        {"drag A left 0", "t.txt:1: bad distance \"left\""},
        {"touch 400", "t.txt:1: touch takes a design point (\"touch 400 300\")"},
        {"touch x 3", "t.txt:1: bad distance \"x\""},
        {"drag A 1e9 0", "t.txt:1: bad distance \"1e9\""},
        {"drag A 0 0", "t.txt:1: drag of no distance"},
        {"drag A -300 0 until B//C", "t.txt:1: empty step in the node path \"B//C\""},
        {"part", "t.txt:1: part takes a name"},
        {"part a b", "t.txt:1: part takes a name"},
    };
    for (const auto& c : cases) {
        runner::Script script;
        std::string error;
        EXPECT_FALSE(runner::parseScript(c.text, "t.txt", {}, script, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this compares a
        // prefix. A row may leave off the end of a message, as the one for "key home" does with
        // its list of keys.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(ScriptParse, AMissingFileIsNamed) {
    runner::Script script;
    std::string error;
    // A file that can't be read is reported with its path and no line number, as no line has been
    // reached.
    EXPECT_FALSE(runner::loadScript("/nonexistent/dir/s.txt", {}, script, error));
    EXPECT_EQ(error, "cannot read the script /nonexistent/dir/s.txt");
}

}  // namespace
