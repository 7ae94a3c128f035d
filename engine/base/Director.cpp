/*
 * Maps touches from screen pixels to the design area and runs the frame cycle. The view sends
 * input to the director's dispatcher as soon as it arrives, not from within step(). The director
 * holds a reference to the view, the running scene and the pending scene; replaceScene() only
 * fills the pending slot, and step() swaps it in before delivering results or running the
 * scheduler. runRealTime() feeds step() with measured times, and destroyInstance() takes the parts
 * down in a fixed order.
 */
#include "engine/base/Director.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/actions/ActionManager.h"
#include "engine/base/Delivery.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
Director* g_director = nullptr;
}

// --- GLView -----------------------------------------------------------------------------------

GLView* GLView::create(const std::string& name) {
    auto* v = new GLView();
    v->name_ = name;
    v->updateScale();
    v->autorelease();
    return v;
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect, float frameZoom) {
    GLView* v = create(name);
    v->setFrameSize(rect.size.width * frameZoom, rect.size.height * frameZoom);
    return v;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

// Must run after each change of frame size, design size or policy, as the touch conversions divide
// by these scales. For a 1000x500 design on a 2000x1500 frame the raw scales are 2 and 3. SHOW_ALL
// takes 2, giving a 2000x1000 viewport at (0, 250); NO_BORDER takes 3, giving 3000x1500 at (-500,
// 0), so the sides are cut off.
void GLView::updateScale() {
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
        case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
        case ResolutionPolicy::FIXED_HEIGHT: scaleX_ = scaleY_; break;
        case ResolutionPolicy::FIXED_WIDTH: scaleY_ = scaleX_; break;
        case ResolutionPolicy::EXACT_FIT: break;
    }
    float vw = designSize_.width * scaleX_, vh = designSize_.height * scaleY_;
    viewport_ = Rect((frameSize_.width - vw) / 2, (frameSize_.height - vh) / 2, vw, vh);
}

Size GLView::getVisibleSize() const {
    // Under NO_BORDER only part of the design fits the frame: 2000x1500 pixels at scale 3 show
    // about 667x500 of a 1000x500 design, starting at x = 167.
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        return Vec2((designSize_.width - v.width) / 2, (designSize_.height - v.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::frameToDesign(const Vec2& p) const {
    // The y axis is flipped before the border is taken off. With a 1500 pixel high frame, a border
    // of 250 and scale 2, pixel row 250 gives (1500 - 250 - 250) / 2 = 500, the top edge of a 500
    // high design.
    return Vec2((p.x - viewport_.origin.x) / scaleX_, (frameSize_.height - p.y - viewport_.origin.y) / scaleY_);
}

Vec2 GLView::designToFrame(const Vec2& p) const {
    return Vec2(p.x * scaleX_ + viewport_.origin.x, frameSize_.height - (p.y * scaleY_ + viewport_.origin.y));
}

// Shared by the four touch phases. touches_ keeps one Touch per finger that is down, so the same
// object is reused from BEGAN until ENDED or CANCELLED, and the ids the platform sends are matched
// against it.
void GLView::handleTouches(EventTouch::EventCode phase, int num, const int ids[], const float xs[], const float ys[]) {
    EventTouch event;
    event.setEventCode(phase);
    std::vector<Touch*> touches;
    std::vector<Touch*> finished;
    for (int i = 0; i < num; ++i) {
        Vec2 p = frameToDesign(Vec2(xs[i], ys[i]));
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) { return t.id == ids[i]; });
        Touch* touch = nullptr;
        if (phase == EventTouch::EventCode::BEGAN) {
            if (it != touches_.end()) continue;  // already down
            touch = new Touch();
            touches_.push_back({ids[i], touch});
        } else {
            if (it == touches_.end()) continue;  // never began
            touch = it->touch;
        }
        touch->setTouchInfo(ids[i], p.x, p.y);
        touches.push_back(touch);
        if (phase == EventTouch::EventCode::ENDED || phase == EventTouch::EventCode::CANCELLED) finished.push_back(touch);
    }
    // Nothing is dispatched when each id was skipped, such as a move for a finger that never
    // began.
    if (touches.empty()) return;
    event.setTouches(touches);
    if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->dispatchEvent(&event);
    // Ended touches are released only after the dispatch, because the listeners still read them.
    // This also happens when there is no director, so the id can begin again.
    for (Touch* t : finished) {
        touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [&](const ActiveTouch& a) { return a.touch == t; }),
                       touches_.end());
        t->release();
    }
}

void GLView::handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(EventTouch::EventCode::BEGAN, num, ids, xs, ys);
}
void GLView::handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(EventTouch::EventCode::MOVED, num, ids, xs, ys);
}
void GLView::handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(EventTouch::EventCode::ENDED, num, ids, xs, ys);
}
void GLView::handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(EventTouch::EventCode::CANCELLED, num, ids, xs, ys);
}

void GLView::touchAtDesignPoint(EventTouch::EventCode phase, int id, const Vec2& designPoint) {
    // Goes through frame pixels and back, so scripted touches take the same path as platform
    // input.
    Vec2 f = designToFrame(designPoint);
    handleTouches(phase, 1, &id, &f.x, &f.y);
}

void GLView::tapAtDesignPoint(const Vec2& designPoint, int id) {
    touchAtDesignPoint(EventTouch::EventCode::BEGAN, id, designPoint);
    touchAtDesignPoint(EventTouch::EventCode::ENDED, id, designPoint);
}

void GLView::handleKey(EventKeyboard::KeyCode code, bool pressed) {
    EventKeyboard event(code, pressed);
    if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->dispatchEvent(&event);
}

// --- Director ---------------------------------------------------------------------------------

Director::Director() {
    scheduler_ = new Scheduler();
    actionManager_ = new ActionManager();
    eventDispatcher_ = new EventDispatcher();
    ActionManager* am = actionManager_;
    // The lambda holds a plain pointer, so the scheduler must not be updated once the action
    // manager has been released.
    scheduler_->scheduleUpdate(am, Scheduler::PRIORITY_SYSTEM, false, [am](float dt) { am->update(dt); });
}

Director::~Director() = default;

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::getInstanceIfAlive() { return g_director; }

// Teardown order matters: the scene exits and the pool is cleared while g_director is still set,
// so destructors can reach the services through getInstanceIfAlive(). The pool is cleared again
// after each stage because freeing objects may hand it new ones.
void Director::destroyInstance() {
    Director* d = g_director;
    if (!d) return;
    if (d->runningScene_) {
        d->runningScene_->onExitTransitionDidStart();
        d->runningScene_->onExit();
        d->runningScene_->cleanup();
        d->runningScene_->release();
        d->runningScene_ = nullptr;
    }
    // A pending scene has never been entered, so it is released without the exit calls.
    if (d->nextScene_) {
        d->nextScene_->release();
        d->nextScene_ = nullptr;
    }
    // Free what is pending while the services still exist (destructors unregister from them).
    AutoreleasePool::getInstance()->clear();
    d->actionManager_->removeAllActions();
    AutoreleasePool::getInstance()->clear();
    d->actionManager_->release();
    d->actionManager_ = nullptr;
    AutoreleasePool::getInstance()->clear();
    if (d->view_) d->view_->release();
    d->view_ = nullptr;
    d->eventDispatcher_->removeAllEventListeners();
    AutoreleasePool::getInstance()->clear();
    // From here getInstanceIfAlive() returns nullptr to destructors set off by the last releases,
    // while getInstance() would make a new director.
    g_director = nullptr;
    d->scheduler_->release();
    d->eventDispatcher_->release();
    delete d;
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    // The new view is retained before the old one is released, in case the old one held the last
    // other reference to it.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == nextScene_) return;
    scene->retain();
    // Only the latest request of a frame counts; an earlier pending scene is dropped without being
    // entered. The reference taken here passes to runningScene_ when the change takes effect.
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::setNextScene() {
    Scene* next = nextScene_;
    // The slot is emptied before any scene callback runs, so a replaceScene() called from onExit()
    // or onEnter() is kept for the next frame. getRunningScene() already returns the new scene
    // while the old one exits.
    nextScene_ = nullptr;
    Scene* old = runningScene_;
    runningScene_ = next;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        // Hands the director's reference to the pool, so the old scene outlives the entry of the
        // new one and can go at the end of step().
        old->autorelease();
    }
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size(1136, 640);
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::step(float dt) {
    if (dt < 0) dt = 0;
    // Set before any callback runs, so getDeltaTime() gives this frame's time during the frame.
    lastDt_ = dt;
    if (nextScene_) setNextScene();
    deliverAllFinished();
    scheduler_->update(dt);
    if (runningScene_) {
        // Physics moves after the scheduler, so it sees what actions and updates changed in this
        // frame.
        if (PhysicsWorld* world = runningScene_->getPhysicsWorld()) world->step(dt);
    }
    // Comes last, so objects dropped earlier in the frame stay valid through the callbacks and the
    // physics step.
    AutoreleasePool::getInstance()->clear();
    ++totalFrames_;
    totalTime_ += dt;
}

long Director::runRealTime(double maxSeconds, const std::function<void()>& afterFrame) {
    using Clock = std::chrono::steady_clock;
    // An end() called before the loop starts has no effect.
    ended_ = false;
    auto start = Clock::now();
    auto last = start;
    long frames = 0;
    while (!ended_) {
        auto frameStart = Clock::now();
        // Checked only between frames, so a slow last frame can run past the limit.
        if (maxSeconds > 0 && std::chrono::duration<double>(frameStart - start).count() >= maxSeconds) break;
        float dt = static_cast<float>(std::chrono::duration<double>(frameStart - last).count());
        // Also moved on while frames are stopped, so the first frame after a return does not get
        // the whole pause as its dt.
        last = frameStart;
        if (animating_) {
            // The first frame has no earlier one to measure from, so it gets the nominal interval.
            step(frames == 0 ? static_cast<float>(animationInterval_) : dt);
            ++frames;
            if (afterFrame) afterFrame();
        } else {
            // In the background only worker results are taken in; frames do not run.
            deliverAllFinished();
        }
        // Counted from the start of the frame, so work time is part of the interval: at 1/60 s, a
        // frame that took 5 ms sleeps about 11.7 ms. A frame that overran does not sleep, and the
        // next dt is longer instead.
        auto next = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(animationInterval_));
        std::this_thread::sleep_until(next);
    }
    return frames;
}

}  // namespace engine
