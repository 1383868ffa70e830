/*
 * Checks that the spectrum builds its bars a single time and moves them only while its source
 * plays. One song is loaded and shared by both layouts; for each, the wave is initialised, fed
 * with sound, paused and initialised again.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/graphics/MeshRenderer.h"
#include "shell/tables/AssetUtility.h"
#include "support/HeadlessGame.h"
#include "ui/spectrum/SoundWaveUI.h"

namespace qv {
namespace {

using Layout = SoundWaveUI::UIType;

SoundWaveUI& MakeCircle(Layout layout) {
    // The layout and the four parents are set inside the builder, so they are in place before the
    // caller runs Init.
    return Instantiate<SoundWaveUI>([layout](Node& root) {
        auto& wave = root.Add<SoundWaveUI>();
        wave.uIType = layout;
        wave.obj = [](Node& bar) { AddMesh(bar, "mesh", Mesh::Quad(), Material::Unlit()); };
        for (Ref<Node>* parent : {&wave.parentLeft, &wave.parentRight, &wave.parentLeftTwo, &wave.parentRightTwo}) {
            *parent = root.AddChild("set");
        }
        // So much that any sound drives every bar to its cap.
        wave.intensityValue = 1e12f;
    });
}

TEST(Spectrum, BuildsItsCircleOnceAndFollowsOnlyAPlayingSource) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    auto& source = Node::Create("Song").Add<AudioSource>();
    source.SetClip(AudioClip::Load(AssetUtility::GetMusicClipPath("NeonWhiskers")));

    // Either layout makes 128 bars: sets of 32 fill four parents, sets of 64 fill two.
    for (const auto& [layout, barsInASet] : {std::pair(Layout::InternalUI, 32u), {Layout::ExternalUI, 64u}}) {
        SoundWaveUI& wave = MakeCircle(layout);
        wave.Init(source);
        source.Play(2);
        game.Wait(0.2);
        source.Pause();
        game.Wait(0.2);
        const auto bars = wave.node().GetAllInTree<MeshRenderer>();
        EXPECT_EQ(bars.size(), 128u);
        // The source has been paused for 0.2 seconds, yet the bars still stand at their cap: a
        // pause freezes them and does not let them fall.
        for (const MeshRenderer* bar : bars) ASSERT_EQ(bar->node().Parent()->LocalScale(), Vec3(3, 5.5f, 1));

        wave.Init(source);
        game.Wait(0.2);
        // A second Init adds no bars but sets their scale to 0, where they stay because the source
        // is still paused.
        EXPECT_EQ(wave.allSoundWaveItemLeft.size(), barsInASet);
        EXPECT_EQ(wave.allSoundWaveItemLeft.back()->LocalScale(), Vec3(0));
    }
}

}  // namespace
}  // namespace qv
