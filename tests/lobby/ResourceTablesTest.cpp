/*
 * Checks the lookups from codes to picture paths and request names, at their edges and beyond.
 */
#include "resources/ResourceTables.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

TEST(ResourceTables, CardCodesMapToTheirPictures) {
    struct Case {
        int code;
        const char* picture;
    } cases[] = {
        {0, "Public/Card/poker.png"},       {1, "Public/Card/club1.png"},      {13, "Public/Card/club13.png"},
        {14, "Public/Card/diamond1.png"},   {27, "Public/Card/heart1.png"},    {52, "Public/Card/spade13.png"},
        {53, "Public/Card/JokerSmall.png"}, {54, "Public/Card/JokerBig.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(cardPicture(c.code), c.picture) << c.code;
    EXPECT_EQ(ResultTypePicTable[9], "Public/gy_ResultType_9.png");
    EXPECT_EQ(HttpTagTable[HTTP_TAG_GETROOMS], "post_getrooms");
    EXPECT_EQ(HttpTagTable[HTTP_TAG_NONE], "");
}

TEST(ResourceTables, OutOfRangeIndexesGiveEmptyWithALogLine) {
    // Must exist before the lookups: each of the three misses adds one line, counted at the end.
    engine::LogCapture log;
    EXPECT_EQ(cardPicture(55), "");
    EXPECT_EQ(cardPicture(-1), "");
    EXPECT_EQ(resultTypePicture(10), "");
    EXPECT_EQ(log.lines().size(), 3u);
}
