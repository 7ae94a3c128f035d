// The alpha of textures from PNG files: decoded on first use and kept, a picture without an alpha
// channel opaque, and a sprite's point mapped through its frame's rectangle (turned frames too)
// and clamped to it. The pictures are small ones written by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/LoaderTestData.h"

namespace {

uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string chunk(const std::string& kind, const std::string& data) {
    return be32(uint32_t(data.size())) + kind + data + be32(crc32Of(kind + data));
}

// A PNG of `rows` (top row first), each pixel `channels` bytes (3 RGB, 4 RGBA), stored without
// compression.
std::string png(int width, const std::vector<std::vector<uint8_t>>& rows, int channels) {
    std::string raw;
    for (const auto& row : rows) {
        raw += '\0';
        raw.append(row.begin(), row.end());
    }
    std::string z = "\x78\x01";
    z += '\x01';  // one final stored block
    const uint16_t len = uint16_t(raw.size());
    z += char(len & 0xFF);
    z += char(len >> 8);
    z += char(~len & 0xFF);
    z += char((~len >> 8) & 0xFF);
    z += raw;
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    z += be32((b << 16) | a);
    std::string header = be32(uint32_t(width)) + be32(uint32_t(rows.size())) + char(8) + char(channels == 4 ? 6 : 2) +
                         std::string(3, '\0');
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", z) + chunk("IEND", "");
}

// A 4 x 3 RGBA picture whose alpha is the pixel's column + 10 x its row (row 0 the top) + 1.
std::string numberedPicture() {
    std::vector<std::vector<uint8_t>> rows;
    for (int y = 0; y < 3; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < 4; ++x) row.insert(row.end(), {200, 100, 50, uint8_t(x + 10 * y + 1)});
        rows.push_back(row);
    }
    return png(4, rows, 4);
}

class TextureAlphaTest : public EngineDataTest {};

TEST_F(TextureAlphaTest, AWholePictureReadsUpwardsFromItsLowerLeftCornerAndClampsAtItsEdges) {
    writeScratch("numbers.png", numberedPicture());
    engine::Sprite* sprite = engine::Sprite::create("numbers.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->getTexture()->hasAlphaData()) << "nothing is decoded before it is asked for";
    struct Case {
        float x, y;
        int alpha;
    };
    const Case cases[] = {
        {0.5f, 2.5f, 1},    // the top-left pixel
        {3.5f, 2.5f, 4},    // top right
        {0.5f, 0.5f, 21},   // bottom left: row 2 from the top
        {3.9f, 0.1f, 24},
        {1.5f, 1.5f, 12},
        {-5, 1.5f, 11},     // left of the picture: its left column
        {9, 9, 4},          // above and right: the top-right pixel
        {2.5f, -3, 23},
    };
    for (const Case& c : cases) EXPECT_EQ(sprite->alphaAtPoint({c.x, c.y}), c.alpha) << c.x << "," << c.y;
    EXPECT_TRUE(sprite->getTexture()->hasAlphaData());
    EXPECT_EQ(sprite->getTexture()->alphaAt(4, 0), 0) << "outside the picture";
    EXPECT_EQ(sprite->getTexture()->alphaAt(0, -1), 0);
}

TEST_F(TextureAlphaTest, FramesOfASheetMapThroughTheirRectanglesAndTurnedFramesTurnBack) {
    // Column x, row y of the sheet has alpha x + 10 y + 1 (6 x 5).
    std::vector<std::vector<uint8_t>> rows;
    for (int y = 0; y < 5; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < 6; ++x) row.insert(row.end(), {0, 0, 0, uint8_t(x + 10 * y + 1)});
        rows.push_back(row);
    }
    writeScratch("grid.png", png(6, rows, 4));
    // "flat": the 3 x 2 pixels from (1, 2); "turned": a 2 x 3 frame stored turned as 3 x 2 from (2, 0).
    writeScratch("grid.plist", "texture grid.png\nframe flat rect=1,2,3,2\nframe turned rect=2,0,2,3 rotated=true\n");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("grid.plist");
    engine::Sprite* flat = engine::Sprite::createWithSpriteFrameName("flat");
    engine::Sprite* turned = engine::Sprite::createWithSpriteFrameName("turned");
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(flat->alphaAtPoint({0.5f, 1.5f}), 1 + 10 * 2 + 1);  // top left of the frame: sheet (1, 2)
    EXPECT_EQ(flat->alphaAtPoint({2.5f, 0.5f}), 3 + 10 * 3 + 1);  // bottom right: sheet (3, 3)
    EXPECT_EQ(flat->alphaAtPoint({7, -7}), 3 + 10 * 3 + 1) << "clamped inside the frame, not the sheet";
    // The turned frame shows 2 wide and 3 high; its top row is the stored right column (sheet x 4).
    EXPECT_EQ(turned->alphaAtPoint({0.5f, 2.5f}), 4 + 10 * 0 + 1);
    EXPECT_EQ(turned->alphaAtPoint({1.5f, 2.5f}), 4 + 10 * 1 + 1);
    EXPECT_EQ(turned->alphaAtPoint({0.5f, 0.5f}), 2 + 10 * 0 + 1);  // bottom row: the stored left column
}

TEST_F(TextureAlphaTest, APictureWithoutAlphaIsOpaqueAndAFileThatIsNoPictureIsClear) {
    writeScratch("rgb.png", png(2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, 3));
    engine::Sprite* rgb = engine::Sprite::create("rgb.png");
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->alphaAtPoint({0.5f, 0.5f}), 255);
    EXPECT_EQ(rgb->alphaAtPoint({1.5f, 1.5f}), 255);

    // A file whose header reads as a PNG but whose data is broken.
    std::string broken = numberedPicture();
    broken.resize(broken.size() - 30);
    writeScratch("broken.png", broken);
    engine::Sprite* bad = engine::Sprite::create("broken.png");
    ASSERT_NE(bad, nullptr);
    engine::LogCapture log;
    EXPECT_EQ(bad->alphaAtPoint({0.5f, 0.5f}), 0);
    EXPECT_EQ(bad->alphaAtPoint({1.5f, 0.5f}), 0);
    EXPECT_EQ(log.lines().size(), 1u) << "one log line, not one a question";
    EXPECT_EQ(engine::Sprite::create()->alphaAtPoint({0, 0}), 0);
}

}  // namespace
