// Plays a script (runner/Script.h) on the running scene, frame by frame, as a player would: taps
// go through the view at the node's centre, text through the input method, keys through the
// view's key handler, drags as a finger's touch that begins, moves and ends through the view.
//
// The player knows nothing of the clock: whoever runs the frames calls onFrame() after each one
// with the frame's time, in real time (the runner) or on the manual clock (tests). An action that
// looks for something on the screen (tap, type with a field, drag, expect, find, gone) tries again
// after every frame until it succeeds or its wait limit has passed; a tap, a typed text, an erase,
// a key and each swipe of a drag end the frame's turn, so the client sees one input per frame.
//
// The echo of a typed text, and the failure of its action, show kHiddenText in place of the text
// when the field it goes into is a password field; the echo of a "type" comes when its field is
// known.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/base/Ref.h"
#include "runner/Script.h"

namespace engine {
class Node;
namespace ui {
class TextField;
}
}  // namespace engine

namespace runner {

class ScriptPlayer {
public:
    enum class State { Playing, Finished, Failed };
    static constexpr double kDefaultWaitLimit = 10;

    // Swipes of one "drag ... until" at most.
    static constexpr int kMaxDrags = 30;
    // Touch moves of a swipe are at most this far apart (design points).
    static constexpr float kDragStep = 20;

    // `log` gets each action as it starts (when `echo` is on), the output of "print" and, when the
    // play fails, the failure.
    ScriptPlayer(Script script, std::ostream& log, bool echo = true);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Plays what is due after a frame that took `dt` seconds; returns the state after it.
    State onFrame(float dt);
    // Fails the play at the action being played (for example when the run's time is up).
    void abort(const std::string& reason);

    State state() const { return state_; }
    // Once failed: "NAME:LINE: ACTION: reason".
    const std::string& failure() const { return failure_; }
    // The line of the action being played, or 0 when none is.
    int currentLine() const;

private:
    enum class Step { Done, InputDone, Waiting, Failed };

    Step play(const Action& a, std::string& reason);
    Step tap(const Action& a, std::string& reason);
    Step type(const Action& a, std::string& reason);
    Step erase(const Action& a, std::string& reason);
    Step drag(const Action& a, std::string& reason);
    // The first visible node that `path` names on the running scene (with a view to touch it
    // through); nullptr, with `step` (waiting, or failed once the wait limit has passed) when none
    // is there yet.
    engine::Node* lookUp(const NodePath& path, Step& step, std::string& reason);
    // One swipe from `from` by `offset`: began, moves at most kDragStep apart, ended.
    void swipe(const engine::Vec2& from, const engine::Vec2& offset);
    Step lookFor(const Action& a, std::string& reason);
    // A step that found nothing yet: waits, or fails once the wait limit has passed.
    Step notYet(std::string& reason, const std::string& what);
    // The text field of the last tap, attached to the keyboard; nullptr (with the reason) if none.
    engine::ui::TextField* tappedField(std::string& reason);
    void tapNode(engine::Node* node, const NodePath& path);
    void fail(const Action& a, const std::string& reason);
    // The action's line as the echo and failures show it.
    const std::string& shownSource(const Action& a) const;
    void echo(const Action& a);

    Script script_;
    std::ostream& log_;
    bool echo_;
    State state_ = State::Playing;
    std::string failure_;
    size_t next_ = 0;        // the action being played
    bool started_ = false;   // it has begun: its first try was made
    double elapsed_ = 0;     // seconds since it began
    long frames_ = 0;        // frames since it began
    bool echoed_ = false;    // its echo was printed
    bool hideText_ = false;  // a "type" into a password field
    int drags_ = 0;          // swipes made by a "drag ... until"
    engine::Vec2 untilAt_;   // where its target's centre was before the last swipe
    double waitLimit_ = kDefaultWaitLimit;
    engine::RefPtr<engine::Node> tapped_;  // the node of the last tap, kept alive for "type"
    std::string tappedPath_;
};

}  // namespace runner
