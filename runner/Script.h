// Scripts of player actions for the runner: one action a line, played in order on the running
// client by the script player (runner/ScriptPlayer.h).
//
//   tap PATH            tap the centre of the first visible node that PATH names (a disabled
//                       widget is waited for until it is enabled)
//   type TEXT           type into the text field tapped last (attached to the keyboard first)
//   type PATH TEXT      tap the text field PATH names, then type into it
//   drag PATH DX DY     a finger's swipe from the centre of the node PATH names, DX and DY design
//                       points to the right and up, through the view's touch handling
//   drag PATH DX DY until TARGET
//                       the same swipe again, a frame apart, until the node TARGET names can be
//                       tapped (its centre on the screen and inside the clipped areas above it)
//   touch X Y           a finger's tap at the design point (X, Y), whatever lies there
//   erase [N]           delete N characters (all when no N) of the text field tapped last
//   key NAME            press and release a key: back, enter, tab, escape, menu, space, backspace
//   wait N | wait Nf    let N seconds, or N frames, pass
//   print               print the running scene (visible nodes)
//   expect TEXT         some visible node shows a text that contains TEXT
//   find PATH           a visible node that PATH names is on the running scene
//   gone PATH           no visible node that PATH names is on the running scene
//   timeout N           how long tap, type, drag, expect, find and gone wait from here on (10 s at
//                       start)
//   part NAME           begins the part NAME of the script; playing it does nothing, but a runner
//                       can pick the parts it plays (selectParts)
//
// PATH is a node name or "#" and a tag, or several of those joined by "/", each looked for below
// the one before it ("Panel_buttons/#1001"). A word with spaces is written in double quotes, with
// \" \\ \n and \t inside. "${NAME}" in a word stands for the value of the variable NAME (a
// value with blanks stays one word); comments are left as they are.
// A line whose first word begins with "#" is a comment, as is everything after a lone "#" word.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/events/Event.h"

namespace runner {

// One step of a node path: a name, or a tag.
struct PathStep {
    bool byTag = false;
    int tag = 0;
    std::string name;
};

struct NodePath {
    std::vector<PathStep> steps;
    std::string text;  // as written
};

enum class ActionKind {
    Tap, Type, Erase, Key, WaitSeconds, WaitFrames, Print, Expect, Find, Gone, Timeout, Drag, Part, Touch
};

struct Action {
    ActionKind kind = ActionKind::Print;
    int line = 0;
    std::string source;  // the line as read: variables replaced, comment and outer blanks removed
    // Type: the source with the typed text masked, shown in place of it for a password field.
    std::string hiddenSource;
    std::string part;    // the part the action is in ("" before the first "part" line)
    NodePath target;     // Tap, Find, Gone, Drag; Type when it names its field
    NodePath until;      // Drag: the node to bring within reach (no steps: a single swipe)
    std::string text;    // Type, Expect; Part: its name
    engine::Vec2 offset; // Drag: where the finger ends, from where it begins (design points); Touch: the point
    engine::EventKeyboard::KeyCode key = engine::EventKeyboard::KeyCode::KEY_NONE;
    double seconds = 0;  // WaitSeconds, Timeout
    long count = 0;      // WaitFrames: frames; Erase: characters, 0 for all
};

struct Script {
    std::string name;  // the file, or what the script is, for messages
    std::vector<Action> actions;
};

using Variables = std::map<std::string, std::string>;

// Reads a script. On a bad line returns false with `error` as "NAME:LINE: reason".
bool parseScript(const std::string& text, const std::string& name, const Variables& variables, Script& out,
                 std::string& error);
// Reads the script in a file (named by its path in messages).
bool loadScript(const std::string& path, const Variables& variables, Script& out, std::string& error);

// The script with only the actions of the parts that `keep` takes; actions keep their lines.
Script selectParts(const Script& script, const std::function<bool(const std::string& part)>& keep);

// What the echo shows of the typed text of a password field.
constexpr const char* kHiddenText = "********";

}  // namespace runner
