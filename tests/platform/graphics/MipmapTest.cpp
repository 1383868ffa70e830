/*
 * Checks halved pictures against averages worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/graphics/Mipmap.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(Mipmap, AveragesEachChannelAndKeepsAnOddPictureCentred) {
    // Channels stay apart: 0, 40, 80 and 120 average to 60.
    EXPECT_THAT((Mipmap{2, 2, 2, {0, 255, 40, 255, 80, 255, 120, 255}}.Halved().pixels), ElementsAre(60, 255));
    // The centre of the first new pixel falls three quarters of the way from 0 to 100, hence 75 on
    // both sides.
    EXPECT_THAT((Mipmap{5, 1, 1, {0, 100, 200, 100, 0}}.Halved().pixels), ElementsAre(75, 75));
    EXPECT_THAT((Mipmap{1, 3, 1, {0, 90, 0}}.Halved().pixels), ElementsAre(90));
}

}  // namespace
}  // namespace qv
