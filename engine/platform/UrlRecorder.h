// What the stand-in does instead of showing web pages: it records every page loaded into an
// in-app web view and every URL handed to the system browser, in call order, for tests to look at.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

// One WebView::loadURL call, with the view's frame at that moment.
struct WebViewLoad {
    std::string url;
    float x, y, width, height;
};

class UrlRecorder {
public:
    static const std::vector<WebViewLoad>& webViewLoads();
    static const std::vector<std::string>& browserURLs();  // Application::openURL calls
    // In-app web views made and not yet closed or destroyed.
    static int openWebViews();
    // Forgets the loads and the browser URLs (the count of open views stays true).
    static void clear();
};

}  // namespace engine
