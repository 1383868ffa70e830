/*
 * Puts together the effects that go with a prize from the kit's shapes, particles and sounds.
 */
#include "templates/kit/Kit.h"

namespace qv::kit {

// For a size of 100 the rays are 220 across, the glow 180, and the glints fill 150 by 110, so all
// of them reach out past the prize.
Node& Halo(Node& parent, Vec2 at, float size) {
    Node& halo = Group(parent, "halo", at);
    // Added light, because yellow laid over violet turns to mud.
    Rays(halo, Color::Hex(0xff9a3c, 0.75f), {}, size * 2.2f).additive = true;
    Glow(halo, Color::Hex(0xffb040, 0.7f), {}, size * 1.8f).additive = true;
    Sparkles(halo, {}, {size * 1.5f, size * 1.1f});
    return halo;
}

Node& Fanfare(Node& parent, std::string name, Vec2 at, const std::string& sound) {
    constexpr float kSeconds = 0.5f;
    Node& fanfare = SoundOnShow(Group(parent, std::move(name), at), sound);
    Node& flash = Glow(fanfare, Color::White(), {}, 700).node();
    // Grows from 140 to 910 units across while it fades. Both it and the flash end at no opacity,
    // so nothing has to hide them.
    Node& ring = Ring(fanfare, "ring", Color::Hex(0xffe9a0), {}, 700).node();
    fanfare.Add<Animator>()
        .AddState("Flash", kSeconds)
        .Opacity(flash, {{0, 0.9f}, {kSeconds, 0}})
        .Scale(ring, {{0, 0.2f}, {kSeconds, 1.3f, Ease::OutCubic}})
        .Opacity(ring, {{0.1f, 1}, {kSeconds, 0}});
    Confetti(fanfare, "confetti", {});
    return fanfare;
}

Node& Streamer(Node& parent, Caption caption, Vec2 at) {
    Node& streamer = Panel(parent, "streamer", kPink, at, {520, 104}, 52).node().SetLocalEuler({0, 0, 3});
    Rim(streamer, "rim", Color::White(), 52);
    Label(streamer, "label", std::move(caption), Heading.OutlinedIn(Pink.outline), {}, {450, 0});
    // Swells in by 0.45 seconds, stays until 2.3 and is gone at 2.5. It ends at a scale of 0 but
    // is still active.
    streamer.Add<Animator>()
        .AddState("Show", 2.5f)
        .Scale(streamer, {{0.1f, 0}, {0.45f, 1, Ease::OutBack}, {2.3f, 1}, {2.5f, 0, Ease::InQuad}});
    return streamer;
}

}  // namespace qv::kit
