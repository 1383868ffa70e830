/*
 * Checks the change between the 3D and 2D views at portals, including runs that are paused, reset,
 * released or revived in the middle of it. The fixture starts a run on a track with one 2D
 * stretch, and the tests steer to depths around its portals. While the change is under way a mask
 * hides it; once it is over, ExpectSettledIn compares view, speed, camera, scenery and mask
 * together, so a change left half done fails.
 */
#include <gtest/gtest.h>

#include "platform/contacts/Collider.h"
#include "platform/graphics/camera/VirtualCamera.h"
#include "run/elements/Portal.h"
#include "run/view/CameraUtility.h"
#include "run/view/PortalMask.h"
#include "run/view/ThemeController.h"
#include "support/RunGame.h"
#include "ui/hud/InternalUIController.h"

namespace qv {
namespace {

// The long pad is at 60, the portals at 70 and 110, the last pick-up at 100, and the landing after them at 120.
class Portals : public testing::Test {
protected:
    Portals() { game.StartRun(); }

    bool IsMasked() {
        const PortalMask& mask = *game.run().Hud().portalMask;
        return mask.go2DCSM->IsActive() || mask.go3DCSM->IsActive();
    }

    // In 3D the expected camera depends on the run: c3D while it is running, closeUp while the cat
    // waits, as after a revive.
    void ExpectSettledIn(int view) {
        const bool is2D = view == kView2D;
        const CameraUtility& cameras = *game.run().mainCamera;
        EXPECT_EQ(game.State()["view"], view);
        EXPECT_EQ(game.State()["speed"], is2D ? TestTrack::kSpeed2D : TestTrack::kSpeed);
        EXPECT_EQ(game.cat().Is2D, is2D);
        EXPECT_EQ(VirtualCamera::Live(), (is2D                 ? cameras.c2D
                                          : game.run().Running ? cameras.c3D
                                                               : cameras.closeUp)
                                             .Pointer());
        for (const Node* scenery : game.run().themeController->all2DTheme) EXPECT_EQ(scenery->IsActive(), is2D);
        EXPECT_FALSE(IsMasked());
    }

    // Without its collider the element stays in the level but cannot be landed on or picked up.
    void Remove(float depth) { game.ElementAt(depth).node().Get<Collider>()->SetEnabled(false); }

    RunGame game{TestTrack().Pads(10, 55).Stretch2D(60).Pads(125, 140).Finish(145)};
};

TEST_F(Portals, LeadInto2DAndBackBehindTheMask) {
    const int hearts = game.run().hp;
    game.SteerWhile([&] { return !game.cat().Is2D; });
    // The view flips about one unit before the portal at 70, while the mask covers the screen.
    EXPECT_NEAR(game.Depth(), 69, 0.4);
    EXPECT_TRUE(IsMasked());
    EXPECT_FALSE(game.IsShown("returnButton"));
    game.SteerTo(85);
    ExpectSettledIn(kView2D);
    EXPECT_TRUE(game.IsShown("returnButton"));

    game.SteerTo(110);
    EXPECT_TRUE(IsMasked());
    game.SteerTo(122);
    ExpectSettledIn(kView3D);
    EXPECT_EQ(game.run().hp, hearts);
}

// The long pad at 60 and the pick-up at 100 come before the two portals, so neither can prepare
// the change here.
TEST_F(Portals, ChangeTheViewThemselvesIfTheElementBeforeWasMissed) {
    Remove(60);
    Remove(100);
    game.SteerTo(85);
    ExpectSettledIn(kView2D);
    game.SteerTo(122);
    ExpectSettledIn(kView3D);
}

TEST_F(Portals, StandStillDuringAPauseAndDieOnAReset) {
    game.SteerTo(66);
    // The change has begun but the view has not flipped yet, which is the state that the pause
    // must freeze and the reset must drop.
    ASSERT_TRUE(IsMasked());
    const Node& ring = *game.run().themeController->all3DPortal.front();
    game.run().Pause(true);
    const Vec3 scale = ring.LocalScale();
    game.Wait(2);
    EXPECT_FALSE(game.cat().Is2D);
    EXPECT_EQ(ring.LocalScale(), scale);

    game.run().ResetLevel();
    game.StartRun();
    game.SteerTo(15);
    ExpectSettledIn(kView3D);
}

TEST_F(Portals, DieWhenTheLevelIsReleased) {
    game.SteerTo(62);
    game.run().GoNextLevel();
    game.Wait(0.2);
    game.StartRun();
    // A change surviving from the released level would show up here as a 2D view or a mask at the
    // start of the next one.
    game.SteerTo(15);
    ExpectSettledIn(kView3D);
}

TEST_F(Portals, AreRestoredByAReviveBeforeThem) {
    game.SteerTo(73);
    game.cat().BeginDropDie();
    game.Revive();
    EXPECT_EQ(game.Depth(), 60);
    // The cat waits on the long pad before the portal, so the 2D state it died in must be undone
    // and the portal must work a second time.
    ExpectSettledIn(kView3D);

    game.StartRun();
    EXPECT_LT(game.WorstSyncErrorTo(85), 0.004);
    ExpectSettledIn(kView2D);
}

TEST_F(Portals, AReviveOnTheWayOutKeepsTheSongsPlaceAndShowsNoMask) {
    Remove(120);
    // The landing at 120 is gone, so with one heart the miss there ends the run. The revive is at
    // 111, just past the portal out at 110.
    game.run().hp = 1;
    game.Steer(30);
    game.Revive();
    EXPECT_EQ(game.Depth(), 111);
    game.StartRun();
    game.SteerTo(114);
    ExpectSettledIn(kView3D);
    EXPECT_LT(game.WorstSyncErrorTo(140), 0.004);
}

}  // namespace
}  // namespace qv
