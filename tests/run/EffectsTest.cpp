/*
 * Checks two effects: a shake that moves a node and settles again, and a material pulse that
 * follows the song. The shake runs in a bare headless game, the pulse in a real run whose audio
 * source it listens to.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/graphics/Material.h"
#include "run/effects/MusicEffect.h"
#include "run/effects/StressReceiver.h"
#include "support/RunGame.h"

namespace qv {
namespace {

TEST(Effects, AShakeWearsOffInASecondAndLeavesThePoseAsItWas) {
    HeadlessGame game;
    const Vec3 rest(1, 2, 3);
    auto& shake = Node::Create("Shaken").SetLocalPosition(rest).Add<StressReceiver>();
    // Three hits at once add up to 1.5, yet the shake must be over 1.1 seconds later.
    for (int hit = 0; hit < 3; ++hit) shake.InduceStress(0.5f);
    game.Wait(0.3);
    EXPECT_GT(glm::distance(shake.node().LocalPosition(), rest), 1e-3);
    game.Wait(0.8);
    EXPECT_LT(glm::distance(shake.node().LocalPosition(), rest), 1e-5);
    EXPECT_LT(glm::length(shake.node().LocalEuler()), 1e-4);
}

TEST(Effects, MaterialsPulseOnlyWhileTheSongPlays) {
    RunGame game(TestTrack().Pads(10, 60).Finish(65));
    const MaterialPtr material = Material::Toon();
    auto& effect = Node::Create("Pulse").Add<MusicEffect>();
    effect.m_anudio = game.run().maudioSource;
    effect.m_isScale = true;
    // The effect and the test share this material, so what the effect writes can be read back
    // here.
    effect.m_materialList = {material};
    game.StartRun();
    EXPECT_EQ(material->GetFloat("_Scale"), 1);
    game.SteerTo(40);
    EXPECT_GT(material->GetFloat("_Emission"), 0);
}

}  // namespace
}  // namespace qv
