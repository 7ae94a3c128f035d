/*
 * Runs a script's actions in order, driven by one onFrame() call per frame. onFrame() hands the
 * current action to play(), whose Step decides what follows: Done moves on within the same frame,
 * InputDone moves on but ends the turn, Waiting tries the action again next frame, and Failed
 * stops the play. Each try searches the scene for its path afresh, so a node replaced between
 * frames is picked up. The counters elapsed_, frames_ and drags_ restart with each action, while
 * waitLimit_ and tapped_ carry over: typing and erasing use the field that the last node tap left
 * in tapped_.
 */
#include "runner/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"

namespace runner {

namespace {

using engine::Node;

// Time sums of frames fall a hair short of round numbers.
constexpr double kTimeSlack = 1e-6;

bool matches(const Node* node, const PathStep& step) {
    return step.byTag ? node->getTag() == step.tag : node->getName() == step.name;
}

// The first node below `root`, depth first, that is visible with all its ancestors up to `root`
// and matches the steps of `path` from `from` on, each step below the node of the one before.
Node* findVisible(const Node* root, const NodePath& path, size_t from) {
    // A match with nothing fitting below it does not end the search; the loop goes on below the
    // same child with the same step. Steps need not be direct children either: "a/b" finds b in a
    // > x > b, because x is searched with step b still open.
    for (Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        // The path must have at least one step, since steps[from] is read unchecked; the return at
        // the last step keeps `from` in range.
        if (matches(child, path.steps[from])) {
            if (from + 1 == path.steps.size()) return child;
            if (Node* found = findVisible(child, path, from + 1)) return found;
        }
        if (Node* found = findVisible(child, path, from)) return found;
    }
    return nullptr;
}

// The text a node shows, when it is a node that shows one.
bool shownText(const Node* node, std::string& text) {
    if (auto* b = dynamic_cast<const engine::ui::Button*>(node)) {
        text = b->getTitleText();
    } else if (auto* t = dynamic_cast<const engine::ui::Text*>(node)) {
        text = t->getString();
    } else if (auto* f = dynamic_cast<const engine::ui::TextField*>(node)) {
        text = f->getDisplayedText();
    } else if (auto* bm = dynamic_cast<const engine::ui::TextBMFont*>(node)) {
        text = bm->getString();
    } else if (auto* ta = dynamic_cast<const engine::ui::TextAtlas*>(node)) {
        text = ta->getString();
    } else if (auto* l = dynamic_cast<const engine::Label*>(node)) {
        text = l->getString();
    } else if (auto* la = dynamic_cast<const engine::LabelAtlas*>(node)) {
        text = la->getString();
    } else {
        // `text` stays as it was here, so a caller may read it only after a true result.
        return false;
    }
    return true;
}

// Depth first like findVisible(): a hidden node hides everything below it, and `root` itself is
// not looked at. The match is a case-sensitive substring, so an empty `wanted` is met by the first
// visible node that shows a text, even an empty one.
const Node* findShowing(const Node* root, const std::string& wanted) {
    for (const Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        std::string text;
        if (shownText(child, text) && text.find(wanted) != std::string::npos) return child;
        if (const Node* found = findShowing(child, wanted)) return found;
    }
    return nullptr;
}

// The middle is worked out in the node's own space and then converted, so the result can be
// compared with screen points and passed to the view.
engine::Vec2 worldCentre(const Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// A stream drops trailing zeros: 10 gives "10 s" and 0.5 gives "0.5 s", where std::to_string would
// give "10.000000".
std::string seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

std::string point(const engine::Vec2& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// The edges count as on the screen: with a window of 1136 x 640 the point (1136, 640) passes and
// (1137, 640) does not.
bool onScreen(const engine::Vec2& p) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return p.x >= 0 && p.y >= 0 && p.x <= win.width && p.y <= win.height;
}

// Why a finger cannot touch the centre of `node`, or "" when it can: the centre is off the screen,
// or outside the clipped area of a layout above it.
std::string outOfReach(const Node* node, const NodePath& path) {
    const engine::Vec2 centre = worldCentre(node);
    if (!onScreen(centre)) return path.text + " has its centre at " + point(centre) + ", off the screen";
    // Only widgets can be asked about clipping, so for any other node the screen check above is
    // the whole test.
    auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    if (widget && !widget->isClippingParentContainsPoint(centre))
        return path.text + " has its centre outside the clipped area of a layout above it";
    return "";
}

}  // namespace

// The player keeps its own script but only a reference to `log`, which must outlive it.
ScriptPlayer::ScriptPlayer(Script script, std::ostream& log, bool echo)
    : script_(std::move(script)), log_(log), echo_(echo) {}

ScriptPlayer::~ScriptPlayer() = default;

// Gives 0 once the play has finished or failed, so a caller that wants the line must ask while it
// is still playing.
int ScriptPlayer::currentLine() const {
    return state_ == State::Playing && next_ < script_.actions.size() ? script_.actions[next_].line : 0;
}

ScriptPlayer::State ScriptPlayer::onFrame(float dt) {
    if (state_ != State::Playing) return state_;
    // Time counts only for an action begun in an earlier frame; one that begins now starts at
    // zero. "wait 2f" begun in frame 1 sees frames_ as 0, then 1, and is done in frame 3. What a
    // wait overshoots is not passed on to the next action.
    if (started_) {
        elapsed_ += dt;
        ++frames_;
    }
    while (next_ < script_.actions.size()) {
        const Action& a = script_.actions[next_];
        if (!started_) {
            started_ = true;
            elapsed_ = 0;
            frames_ = 0;
            echoed_ = false;
            hideText_ = false;
            drags_ = 0;
            // A typed text is echoed once its field is known.
            if (a.kind != ActionKind::Type) echo(a);
        }
        std::string reason;
        const Step step = play(a, reason);
        // started_ stays true, so the next frame goes on with the same counters instead of
        // beginning the action anew.
        if (step == Step::Waiting) return state_;
        if (step == Step::Failed) {
            fail(a, reason);
            return state_;
        }
        // The step forward comes before the break, otherwise an input would be sent again in the
        // next frame.
        ++next_;
        started_ = false;
        if (step == Step::InputDone) break;
    }
    // Checked after the loop, so the play finishes in the same frame as its last action, and an
    // empty script finishes on the first call.
    if (next_ >= script_.actions.size()) state_ = State::Finished;
    return state_;
}

void ScriptPlayer::abort(const std::string& reason) {
    if (state_ != State::Playing) return;
    // The other branch is met only by an empty script before its first frame, when there is no
    // action and no line to name.
    if (next_ < script_.actions.size()) {
        fail(script_.actions[next_], reason);
    } else {
        state_ = State::Failed;
        failure_ = script_.name + ": " + reason;
        log_ << "script failed: " << failure_ << "\n";
    }
}

void ScriptPlayer::fail(const Action& a, const std::string& reason) {
    // A "type" can fail before its own echo, so the line is printed here first; echoed_ keeps an
    // action that was already echoed from appearing twice.
    echo(a);
    state_ = State::Failed;
    // Reads for example "login.txt:12: tap Button_ok: Button_ok is disabled (waited 10 s)".
    failure_ = script_.name + ":" + std::to_string(a.line) + ": " + shownSource(a) + ": " + reason;
    log_ << "script failed: " << failure_ << "\n";
}

// The choice hangs on hideText_, so type() has to set it before it echoes or fails.
const std::string& ScriptPlayer::shownSource(const Action& a) const { return hideText_ ? a.hiddenSource : a.source; }

void ScriptPlayer::echo(const Action& a) {
    if (!echo_ || echoed_) return;
    echoed_ = true;
    log_ << "> " << script_.name << ":" << a.line << ": " << shownSource(a) << "\n";
}

ScriptPlayer::Step ScriptPlayer::play(const Action& a, std::string& reason) {
    switch (a.kind) {
        case ActionKind::Tap: return tap(a, reason);
        case ActionKind::Type: return type(a, reason);
        case ActionKind::Erase: return erase(a, reason);
        case ActionKind::Drag: return drag(a, reason);
        case ActionKind::Part: return Step::Done;
        // A touch looks for no node and so never waits: without a view it fails at once. It leaves
        // tapped_ alone, so a later "type" still goes to the field of the last node tap.
        case ActionKind::Touch: {
            engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
            if (!view) {
                reason = "there is no view";
                return Step::Failed;
            }
            view->tapAtDesignPoint(a.offset);
            return Step::InputDone;
        }
        case ActionKind::Key: {
            engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
            if (!view) {
                reason = "there is no view";
                return Step::Failed;
            }
            // Press and release go out in the same frame, in this order.
            view->handleKey(a.key, true);
            view->handleKey(a.key, false);
            return Step::InputDone;
        }
        // The slack matters for sums such as a hundred frames of 0.01f, which come to about
        // 0.99999998 and would cost "wait 1" one frame more.
        case ActionKind::WaitSeconds: return elapsed_ + kTimeSlack >= a.seconds ? Step::Done : Step::Waiting;
        case ActionKind::WaitFrames: return frames_ >= a.count ? Step::Done : Step::Waiting;
        // Holds for the actions after this one until another "timeout" changes it.
        case ActionKind::Timeout: waitLimit_ = a.seconds; return Step::Done;
        case ActionKind::Print:
            if (engine::Scene* s = engine::Director::getInstance()->getRunningScene()) {
                s->dumpTree(log_, 0, true);
            } else {
                log_ << "(no scene)\n";
            }
            return Step::Done;
        case ActionKind::Expect:
        case ActionKind::Find:
        case ActionKind::Gone: return lookFor(a, reason);
    }
    return Step::Done;
}

ScriptPlayer::Step ScriptPlayer::notYet(std::string& reason, const std::string& what) {
    // Callers make their try before coming here, so a success in the very frame that reaches the
    // limit still counts. With "timeout 0" the first miss fails. `reason` is filled only on
    // failure.
    if (elapsed_ + kTimeSlack < waitLimit_) return Step::Waiting;
    reason = what + " (waited " + seconds(waitLimit_) + ")";
    return Step::Failed;
}

ScriptPlayer::Step ScriptPlayer::lookFor(const Action& a, std::string& reason) {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // "gone" waits here too: having no scene does not count as the node being gone.
    if (!scene) return notYet(reason, "no scene is running");
    if (a.kind == ActionKind::Expect) {
        if (findShowing(scene, a.text)) return Step::Done;
        return notYet(reason, "no visible node on the running scene shows \"" + a.text + "\"");
    }
    const bool present = findVisible(scene, a.target, 0) != nullptr;
    if (a.kind == ActionKind::Find) {
        return present ? Step::Done : notYet(reason, "no visible node " + a.target.text + " on the running scene");
    }
    // A node that was never there, or is hidden by an ancestor, passes "gone" at once.
    return present ? notYet(reason, a.target.text + " is still visible on the running scene") : Step::Done;
}

// Needs a view, which both callers check first. The path is kept only for the messages of
// tappedField().
void ScriptPlayer::tapNode(Node* node, const NodePath& path) {
    engine::Director::getInstance()->getOpenGLView()->tapAtDesignPoint(worldCentre(node));
    tapped_ = node;
    tappedPath_ = path.text;
}

// Writes `step` only when it returns nullptr; callers then return that step as it is, and
// otherwise go on with the node.
Node* ScriptPlayer::lookUp(const NodePath& path, Step& step, std::string& reason) {
    auto* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    if (!scene || !director->getOpenGLView()) {
        step = notYet(reason, "no scene is running");
        return nullptr;
    }
    Node* node = findVisible(scene, path, 0);
    if (!node) step = notYet(reason, "no visible node " + path.text + " on the running scene");
    return node;
}

ScriptPlayer::Step ScriptPlayer::tap(const Action& a, std::string& reason) {
    Step step = Step::Done;
    Node* node = lookUp(a.target, step, reason);
    if (!node) return step;
    // Being out of reach is waited out like a missing node, which gives a panel that is still
    // sliding in time to arrive.
    const std::string unreachable = outOfReach(node, a.target);
    if (!unreachable.empty()) return notYet(reason, unreachable);
    // A player waits for a button to light up: a tap on a disabled widget would do nothing, and
    // a table's buttons open when a server message comes, which the script cannot time.
    auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    if (widget && !widget->isEnabled()) return notYet(reason, a.target.text + " is disabled");
    tapNode(node, a.target);
    return Step::InputDone;
}

void ScriptPlayer::swipe(const engine::Vec2& from, const engine::Vec2& offset) {
    using Code = engine::EventTouch::EventCode;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Rounding up keeps the moves within kDragStep: an offset of (0, -130) gives 6.5, so 7 moves
    // of about 18.6 points. The lower bound of 1 sends one move even for a zero offset.
    const int moves = std::max(1, static_cast<int>(std::ceil(length / kDragStep)));
    view->touchAtDesignPoint(Code::BEGAN, 0, from);
    for (int i = 1; i <= moves; ++i) {
        // Each point is computed from the start rather than added up, so the last move, with f =
        // 1, is at the point where the touch ends.
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        view->touchAtDesignPoint(Code::MOVED, 0, engine::Vec2(from.x + offset.x * f, from.y + offset.y * f));
    }
    view->touchAtDesignPoint(Code::ENDED, 0, from + offset);
}

ScriptPlayer::Step ScriptPlayer::drag(const Action& a, std::string& reason) {
    Step step = Step::Done;
    Node* node = lookUp(a.target, step, reason);
    if (!node) return step;
    engine::Vec2 targetAt;
    if (!a.until.steps.empty()) {
        Node* target = lookUp(a.until, step, reason);
        if (!target) return step;
        const std::string unreachable = outOfReach(target, a.until);
        // Tested before any swipe, so a target already within reach costs none. No input was sent
        // in this frame, hence Done and not InputDone.
        if (unreachable.empty()) return Step::Done;
        targetAt = worldCentre(target);
        // An unmoved target means that the last swipe had no effect, as at the end of a list, so
        // more would not help. The drags_ test is needed because untilAt_ may still hold the point
        // of an earlier drag.
        if (drags_ > 0 && targetAt == untilAt_) {
            reason = "the last drag did not move " + a.until.text + " (" + unreachable + ")";
            return Step::Failed;
        }
        // Comes after the reach test, so the result of the last allowed swipe is still looked at.
        if (drags_ >= kMaxDrags) {
            reason = a.until.text + " is still out of reach after " + std::to_string(drags_) + " drags (" +
                     unreachable + ")";
            return Step::Failed;
        }
    }
    std::string unreachable = outOfReach(node, a.target);
    const engine::Vec2 from = worldCentre(node);
    // Both ends of the swipe have to lie on the screen, not only its start.
    if (unreachable.empty() && !onScreen(from + a.offset))
        unreachable = "the drag would end at " + point(from + a.offset) + ", off the screen";
    if (!unreachable.empty()) return notYet(reason, unreachable);
    swipe(from, a.offset);
    if (a.until.steps.empty()) return Step::InputDone;
    untilAt_ = targetAt;
    ++drags_;
    // Waiting brings the same action back next frame to see where the swipe took the target.
    // elapsed_ runs on over all the swipes, but the wait limit is looked at only when a node is
    // missing or the swipe cannot be made.
    return Step::Waiting;
}

engine::ui::TextField* ScriptPlayer::tappedField(std::string& reason) {
    auto* field = dynamic_cast<engine::ui::TextField*>(tapped_.get());
    // The null test comes before the cast result, since a cast of nullptr also gives nullptr and
    // the two cases have different reasons.
    if (!tapped_) {
        reason = "no text field was tapped before";
    } else if (!field) {
        reason = "the node of the last tap, " + tappedPath_ + ", is not a text field";
    } else if (!field->isRunning() || field->getScene() != engine::Director::getInstance()->getRunningScene()) {
        reason = "the text field " + tappedPath_ + " is no longer on the running scene";
    } else if (!field->getAttachWithIME() && !field->attachWithIME()) {
        reason = "the text field " + tappedPath_ + " does not take the keyboard";
    } else {
        return field;
    }
    return nullptr;
}

ScriptPlayer::Step ScriptPlayer::type(const Action& a, std::string& reason) {
    if (!a.target.steps.empty()) {
        const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        Node* node = scene ? findVisible(scene, a.target, 0) : nullptr;
        if (!node) return notYet(reason, "no visible node " + a.target.text + " on the running scene");
        auto* field = dynamic_cast<engine::ui::TextField*>(node);
        // A node of the wrong kind will not become a field, so this fails without waiting.
        if (!field) {
            reason = a.target.text + " is not a text field";
            return Step::Failed;
        }
        hideText_ = field->isPasswordEnabled();
        if (!engine::Director::getInstance()->getOpenGLView()) return notYet(reason, "there is no view");
        tapNode(node, a.target);
    }
    // Also covers a "type" without a path, whose field comes from an earlier tap. It precedes
    // tappedField() so that a failure there already shows the masked line.
    if (auto* last = dynamic_cast<engine::ui::TextField*>(tapped_.get())) hideText_ = last->isPasswordEnabled();
    if (!tappedField(reason)) return Step::Failed;
    echo(a);
    // The text goes through the input method and not to the field directly, which is why the field
    // had to be attached first.
    engine::IMEDispatcher::getInstance()->dispatchInsertText(a.text);
    return Step::InputDone;
}

ScriptPlayer::Step ScriptPlayer::erase(const Action& a, std::string& reason) {
    engine::ui::TextField* field = tappedField(reason);
    if (!field) return Step::Failed;
    // A count of 0 means the whole text. The loop also stops at an empty field: "erase 10" on
    // "abc" sends three deletes.
    long left = a.count > 0 ? a.count : field->getStringLength();
    for (; left > 0 && !field->getString().empty(); --left) engine::IMEDispatcher::getInstance()->dispatchDeleteBackward();
    return Step::InputDone;
}

}  // namespace runner
