// The director: owns the running scene, the scheduler, the action manager and the event
// dispatcher, and runs frames.
//
// One frame, step(dt):
//   (a) a pending scene change takes effect: the old scene's onExit and clean-up run, then the
//       new scene's onEnter;
//   (b) work finished on worker threads (HTTP replies, asynchronous texture loads) is delivered,
//       in request order;
//   (c) the scheduler runs: the action manager first, then per-frame updates, then timers;
//   (d) objects released during the frame (auto-release pool) are freed.
// Tests call step() with the dt they choose (the manual clock); the desktop runner calls it in
// real time at the frame interval through runRealTime().
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/Event.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

// The view: the frame (the device's screen in pixels) and the design resolution the screens are
// laid out in. With SHOW_ALL the whole design area is shown, scaled evenly, centred with borders.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect, float frameZoom = 1.0f);

    const std::string& getViewName() const { return name_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    const Rect& getViewPortRect() const { return viewport_; }
    void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool isCursorVisible() const { return cursorVisible_; }

    // Frame pixel (origin top-left) to design point (origin bottom-left), and back.
    Vec2 frameToDesign(const Vec2& framePoint) const;
    Vec2 designToFrame(const Vec2& designPoint) const;

    // Input from the platform, in frame pixels (origin top-left).
    void handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]);
    // One touch phase at a design point (tests and the runner's script use design coordinates).
    void touchAtDesignPoint(EventTouch::EventCode phase, int id, const Vec2& designPoint);
    // A whole tap (began then ended) at a design point.
    void tapAtDesignPoint(const Vec2& designPoint, int id = 0);
    void handleKey(EventKeyboard::KeyCode code, bool pressed);

private:
    GLView() = default;
    void updateScale();
    void handleTouches(EventTouch::EventCode phase, int num, const int ids[], const float xs[], const float ys[]);

    std::string name_;
    Size frameSize_{1136, 640};
    Size designSize_{1136, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_{0, 0, 1136, 640};
    bool cursorVisible_ = true;
    struct ActiveTouch {
        int id;
        Touch* touch;
    };
    std::vector<ActiveTouch> touches_;
};

class Director : public Ref {
public:
    static Director* getInstance();
    // The director when it exists (for destructors that may run at shut-down), else nullptr.
    static Director* getInstanceIfAlive();
    // Ends the running scene, frees everything pending and the director itself (tests use it to
    // start each case afresh).
    static void destroyInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Both only record the next scene; it takes effect at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }

    // Design size (the size screens are laid out in).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // One frame on the manual clock.
    void step(float dt);
    // Runs frames in real time at the animation interval until end() is called or maxSeconds of
    // real time have passed (maxSeconds <= 0: no limit). Returns the number of frames run.
    // afterFrame, when given, runs after every frame (the runner prints screens from it).
    long runRealTime(double maxSeconds, const std::function<void()>& afterFrame = {});
    // Asks the loop to stop after the current frame.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    // Stops and restarts frame stepping in the real-time loop (background, foreground).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    unsigned long getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }
    float getDeltaTime() const { return lastDt_; }

private:
    Director();
    ~Director() override;
    void setNextScene();

    GLView* view_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* eventDispatcher_ = nullptr;
    double animationInterval_ = 1.0 / 60;
    bool ended_ = false;
    bool animating_ = true;
    unsigned long totalFrames_ = 0;
    double totalTime_ = 0;
    float lastDt_ = 0;
};

}  // namespace engine
