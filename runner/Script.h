// Scripts of player actions for the runner: one action a line, played in order on the running
// client by the script player (runner/ScriptPlayer.h).
//
//   tap PATH            tap the centre of the first visible node that PATH names
//   type TEXT           type into the text field tapped last (attached to the keyboard first)
//   type PATH TEXT      tap the text field PATH names, then type into it
//   erase [N]           delete N characters (all when no N) of the text field tapped last
//   key NAME            press and release a key: back, enter, tab, escape, menu, space, backspace
//   wait N | wait Nf    let N seconds, or N frames, pass
//   print               print the running scene (visible nodes)
//   expect TEXT         some visible node shows a text that contains TEXT
//   find PATH           a visible node that PATH names is on the running scene
//   gone PATH           no visible node that PATH names is on the running scene
//   timeout N           how long tap, type, expect, find and gone wait from here on (10 s at start)
//
// PATH is a node name or "#" and a tag, or several of those joined by "/", each looked for below
// the one before it ("Panel_buttons/#1001"). A word with spaces is written in double quotes, with
// \" \\ \n and \t inside. "${NAME}" in a word stands for the value of the variable NAME (a
// value with blanks stays one word); comments are left as they are.
// A line whose first word begins with "#" is a comment, as is everything after a lone "#" word.
#pragma once

#include <map>
#include <string>
#include <vector>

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

enum class ActionKind { Tap, Type, Erase, Key, WaitSeconds, WaitFrames, Print, Expect, Find, Gone, Timeout };

struct Action {
    ActionKind kind = ActionKind::Print;
    int line = 0;
    std::string source;  // the line as read: variables replaced, comment and outer blanks removed
    NodePath target;     // Tap, Find, Gone; Type when it names its field
    std::string text;    // Type, Expect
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

}  // namespace runner
