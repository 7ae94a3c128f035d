/*
 * Checks the WebView and Application::openURL through UrlRecorder, which notes what would be
 * opened. Creating a view raises the count of open views, and closing or destroying it lowers the
 * count. A load is stored with the frame the view had at that moment, while browser addresses go
 * to a list of their own. The recorder is shared static state, so the tests call clear() first.
 */
#include "engine/platform/WebView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Application.h"

using engine::UrlRecorder;
using engine::WebView;

TEST(WebView, LoadsAreRecordedWithTheFrameOfTheirMoment) {
    UrlRecorder::clear();
    {
        WebView view;
        EXPECT_EQ(UrlRecorder::openWebViews(), 1);
        view.setContentSize(800, 400);
        view.setPosition(568, 300);
        view.loadURL("http://host/bank.aspx?uid=a&key=k&opentype=1");
        // The arguments are x, y, width and height. Changing the frame after the first load must
        // not alter that load's record, which still has to show 568, 300, 800 and 400 below.
        view.setFrame(1, 2, 3, 4);
        view.loadURL("http://host/second.aspx");
        EXPECT_EQ(view.getURL(), "http://host/second.aspx");
        EXPECT_EQ(view.getWidth(), 3);

        ASSERT_EQ(UrlRecorder::webViewLoads().size(), 2u);
        const auto& first = UrlRecorder::webViewLoads()[0];
        EXPECT_EQ(first.url, "http://host/bank.aspx?uid=a&key=k&opentype=1");
        EXPECT_EQ(first.x, 568);
        EXPECT_EQ(first.y, 300);
        EXPECT_EQ(first.width, 800);
        EXPECT_EQ(first.height, 400);
        EXPECT_EQ(UrlRecorder::webViewLoads()[1].height, 4);
    }
    // The view left its scope without close(), so its destructor lowered the count.
    EXPECT_EQ(UrlRecorder::openWebViews(), 0);
    UrlRecorder::clear();
    EXPECT_TRUE(UrlRecorder::webViewLoads().empty());
}

TEST(WebView, AClosedViewLoadsNothing) {
    UrlRecorder::clear();
    auto view = std::make_unique<WebView>();
    view->close();
    EXPECT_TRUE(view->isClosed());
    EXPECT_EQ(UrlRecorder::openWebViews(), 0);
    view->loadURL("http://host/late.aspx");
    EXPECT_TRUE(UrlRecorder::webViewLoads().empty());
    // Neither a second close() nor the destructor after it may count the view down again; the
    // count has to stay at 0.
    view->close();
    view.reset();
    EXPECT_EQ(UrlRecorder::openWebViews(), 0);
}

TEST(WebView, BrowserURLsAreRecordedApartFromWebViewLoads) {
    UrlRecorder::clear();
    EXPECT_TRUE(engine::Application::openURL("http://pc/stored_value.aspx?uid=a"));
    engine::Application::openURL("http://pc/Reguser.aspx");
    ASSERT_EQ(UrlRecorder::browserURLs().size(), 2u);
    EXPECT_EQ(UrlRecorder::browserURLs()[0], "http://pc/stored_value.aspx?uid=a");
    EXPECT_EQ(UrlRecorder::browserURLs()[1], "http://pc/Reguser.aspx");
    EXPECT_TRUE(UrlRecorder::webViewLoads().empty());
    UrlRecorder::clear();
    EXPECT_TRUE(UrlRecorder::browserURLs().empty());
}
