/*
 * Keeps one process-wide set of records of page loads, URLs sent to the browser and the number of
 * open views. Views and Application::openURL write to it, and UrlRecorder reads and clears it.
 */
#include "engine/platform/WebView.h"

#include "engine/base/Application.h"

namespace engine {
namespace {
struct Records {
    std::vector<WebViewLoad> loads;
    std::vector<std::string> browser;
    int openViews = 0;
};
Records& records() {
    static Records r;
    return r;
}
}  // namespace

const std::vector<WebViewLoad>& UrlRecorder::webViewLoads() { return records().loads; }
const std::vector<std::string>& UrlRecorder::browserURLs() { return records().browser; }
int UrlRecorder::openWebViews() { return records().openViews; }

// The open count stays, because views still open will each take one off it when they close.
void UrlRecorder::clear() {
    records().loads.clear();
    records().browser.clear();
}

// Application::openURL lives here beside the records it writes.
bool Application::openURL(const std::string& url) {
    records().browser.push_back(url);
    return true;
}

WebView::WebView() { ++records().openViews; }

WebView::~WebView() { close(); }

void WebView::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
}

void WebView::setContentSize(float width, float height) {
    width_ = width;
    height_ = height;
}

void WebView::setFrame(float x, float y, float width, float height) {
    setPosition(x, y);
    setContentSize(width, height);
}

void WebView::loadURL(const std::string& url) {
    if (closed_) return;
    url_ = url;
    // The frame is copied into the record, so it must be set before the load; moving the view
    // later leaves the record as it was.
    records().loads.push_back({url, x_, y_, width_, height_});
}

void WebView::close() {
    // The destructor calls close() too, so this check keeps an explicitly closed view from being
    // counted off twice.
    if (closed_) return;
    closed_ = true;
    --records().openViews;
}

}  // namespace engine
