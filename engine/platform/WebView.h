// The engine's in-app web view. The stand-in shows nothing: loadURL() is recorded in UrlRecorder
// with the view's frame.
//
// For now a plain object owned by whoever makes it; it becomes a node of the scene graph (added to
// a popup, removed with it) once the node tree exists, keeping these calls.
#pragma once

#include <string>

#include "engine/platform/UrlRecorder.h"

namespace engine {

class WebView {
public:
    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Position (where the view's anchor lies, as for a node) and size, in the parent's coordinates.
    void setPosition(float x, float y);
    void setContentSize(float width, float height);
    void setFrame(float x, float y, float width, float height);
    float getPositionX() const { return x_; }
    float getPositionY() const { return y_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

    // Loads a page: recorded with the current frame. Ignored once the view is closed.
    void loadURL(const std::string& url);
    // The last URL loaded, "" before the first.
    const std::string& getURL() const { return url_; }

    // Closes the view (the real one leaves the screen). Further loads are ignored.
    void close();
    bool isClosed() const { return closed_; }

private:
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::string url_;
    bool closed_ = false;
};

}  // namespace engine
