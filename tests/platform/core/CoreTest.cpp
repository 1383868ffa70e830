/*
 * Checks dates, content addresses, the canvas and the input queue, each on its own. Screen and
 * Input are used through static calls, so a test sets the window size or pushes the events it
 * needs before it reads anything.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Content.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"

namespace qv {
namespace {

TEST(DateTime, ReadsOnlyRealDatesAndCountsAcrossAYearsEnd) {
    // 2027 is no leap year, the hour 24 does not exist, and a partial time or trailing text spoils
    // an otherwise good date.
    for (const char* bad : {"", "2027-02-29", "2027-13-01", "2027-03-01T24:00:00", "2027-03-01T09", "2027-03-01x"}) {
        EXPECT_FALSE(DateTime::FromIso(bad)) << bad;
    }
    const DateTime eve = *DateTime::FromIso("2027-12-31T23:59:30");
    EXPECT_EQ(eve.AddSeconds(45).ToIso(), "2028-01-01T00:00:15");
    // Only full days of 24 hours count: 23:59:30 after midnight gives 0, and 30 seconds more make
    // exactly 1.
    EXPECT_EQ((eve - eve.Midnight()).WholeDays(), 0);
    EXPECT_EQ((eve.AddSeconds(30) - eve.Midnight()).WholeDays(), 1);
}

TEST(Content, AnAddressCannotLeaveItsFolder) {
    for (const char* bad : {"", "/etc/passwd", "../bin/playtest", "Art/../../x"}) EXPECT_EQ(Content::Path(bad), "");
    EXPECT_TRUE(Content::Read("Fonts/Comfortaa-Bold.ttf"));
    EXPECT_FALSE(Content::Read("Fonts"));
}

TEST(Screen, TallWindowsGrowTheCanvasAndWideOnesGetSideBars) {
    Screen::SetWindowSize(540, 1200);
    EXPECT_EQ(Screen::CanvasSize(), Vec2(1080, 2400));
    Screen::SetWindowSize(1540, 960);
    EXPECT_EQ(Screen::CanvasSize(), Vec2(1080, 1920));
    // At 960 pixels high the scale is 2, so the canvas takes 540 of the 1540 pixels and leaves
    // bars of 500. Pixel 500 is thus its left edge; the origin is in the middle with y upwards.
    EXPECT_EQ(Screen::ToCanvas({500, 0}), Vec2(-540, 960));
}

TEST(Input, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::PushPointerDown({1, 2});
    Input::PushPointerUp();
    Input::PushKey(Input::Key{'a'}, true);
    // Press and release were both queued before this step, yet each step shows only one of them,
    // so the tap is not lost.
    Input::Step();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_FALSE(Input::KeyWentDown(Input::Key{'a'})) << "keys are for developers";
    Input::Step();
    EXPECT_TRUE(Input::PointerWentUp());
}

}  // namespace
}  // namespace qv
