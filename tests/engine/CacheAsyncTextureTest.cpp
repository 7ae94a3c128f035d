#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/engine/LoaderTestData.h"

using engine::Texture2D;
using engine::TextureCache;

namespace {

struct Delivery {
    std::string file;
    Texture2D* texture;
};

class AsyncTextureTest : public EngineDataTest {
protected:
    TextureCache* cache() { return TextureCache::getInstance(); }

    void request(const std::string& file) {
        cache()->addImageAsync(file, [this, file](Texture2D* t) { delivered.push_back({file, t}); });
    }

    // A PNG whose reading takes the worker a while.
    void writeLargePng(const std::string& name) {
        std::string bytes = engine::FileUtils::getInstance()->getStringFromFile("TestSheet.png");
        bytes.resize(48u << 20, '\0');
        writeScratch(name, bytes);
    }

    // Runs frames until every request has been answered (or a few seconds have passed).
    void stepUntilDelivered() {
        for (int i = 0; i < 5000 && cache()->pendingAsyncCount() > 0; ++i) {
            step();
            cache()->waitForAsyncLoads(1);
        }
        step();
    }

    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& d : delivered) out.push_back(d.file);
        return out;
    }

    std::vector<Delivery> delivered;
};

TEST_F(AsyncTextureTest, AnswersComeAtFrameBoundariesInRequestOrder) {
    writeLargePng("Large.png");
    Texture2D* cached = cache()->addImage("Digits.png");
    engine::LogCapture log;
    // Answered at once in real time, the cached and the missing file must still wait their turn
    // behind the large one.
    request("Large.png");
    request("Digits.png");
    request("Missing.png");
    request("Large.png");
    request("TestSheet.png");
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(cache()->pendingAsyncCount(), 5u);

    stepUntilDelivered();
    ASSERT_EQ(files(), (std::vector<std::string>{"Large.png", "Digits.png", "Missing.png", "Large.png", "TestSheet.png"}));
    ASSERT_NE(delivered[0].texture, nullptr);
    EXPECT_EQ(delivered[0].texture->getContentSize(), engine::Size(256, 128));
    EXPECT_EQ(delivered[3].texture, delivered[0].texture);
    EXPECT_EQ(delivered[1].texture, cached);
    EXPECT_EQ(delivered[2].texture, nullptr);
    EXPECT_TRUE(log.contains("Missing.png not found"));
    EXPECT_EQ(cache()->getTextureForKey("Large.png"), delivered[0].texture);
    EXPECT_EQ(cache()->textureCount(), 3u);
    EXPECT_EQ(cache()->pendingAsyncCount(), 0u);
}

TEST_F(AsyncTextureTest, FinishedWorkWaitsForTheNextFrame) {
    request("TestSheet.png");
    ASSERT_TRUE(cache()->waitForAsyncLoads(5000));
    EXPECT_TRUE(delivered.empty());
    step();
    ASSERT_EQ(delivered.size(), 1u);

    // The same file again is a cache hit, still answered in the next frame and not before.
    request("TestSheet.png");
    EXPECT_EQ(delivered.size(), 1u);
    step();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].texture, delivered[0].texture);

    // A texture dropped between the request and its answer is read again.
    request("TestSheet.png");
    cache()->removeAllTextures();
    step();
    ASSERT_EQ(delivered.size(), 3u);
    ASSERT_NE(delivered[2].texture, nullptr);
    EXPECT_EQ(cache()->textureCount(), 1u);
}

TEST_F(AsyncTextureTest, UnreadableImageGivesNull) {
    writeScratch("Fake.png", "GIF89a not a png at all");
    engine::LogCapture log;
    request("Fake.png");
    stepUntilDelivered();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].texture, nullptr);
    EXPECT_TRUE(log.contains("is not a PNG image"));
    EXPECT_EQ(cache()->textureCount(), 0u);
}

TEST_F(AsyncTextureTest, UnboundRequestsFillTheCacheWithoutCallbacks) {
    request("TestSheet.png");
    request("Digits.png");
    request("TestSheet.png");
    cache()->unbindImageAsync("TestSheet.png");
    request("Button.png");
    stepUntilDelivered();
    EXPECT_EQ(files(), (std::vector<std::string>{"Digits.png", "Button.png"}));
    EXPECT_NE(cache()->getTextureForKey("TestSheet.png"), nullptr);

    request("OtherSheet.png");
    cache()->unbindAllImageAsync();
    stepUntilDelivered();
    EXPECT_EQ(delivered.size(), 2u);
    EXPECT_NE(cache()->getTextureForKey("OtherSheet.png"), nullptr);
}

TEST_F(AsyncTextureTest, DestroyingTheCacheMidLoadJoinsTheWorkerWithoutCallbacks) {
    writeLargePng("Large.png");
    request("Large.png");
    request("TestSheet.png");
    TextureCache::destroyInstance();
    step();
    EXPECT_TRUE(delivered.empty());
    // A new cache starts afresh.
    request("TestSheet.png");
    stepUntilDelivered();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_NE(delivered[0].texture, nullptr);
}

}  // namespace
