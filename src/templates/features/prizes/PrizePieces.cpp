/*
 * Supplies the shared parts of prize screens: the light behind a prize, the burst that greets it,
 * the prize itself, a seal, and a hidden page that combines them. Sizes inside each part are
 * fractions of the size passed in, except in the fanfare, which has fixed ones. Reveal calls Halo,
 * Prize and Fanfare in drawing order and returns references to what the caller must fill or wire.
 */
#include "templates/features/prizes/PrizePieces.h"

#include "templates/songs/SongPieces.h"
#include "texts/prizes.h"

namespace qv::kit {

Node& Halo(Node& parent, Vec2 at, float size) {
    Node& halo = Group(parent, "halo", at);
    // Each layer reaches less far than the one before: for a size of 470 the rays span 1081, the
    // glow 846 and the sparkles 705.
    Rays(halo, Color::Hex(0xffd98a, 0.8f), {}, size * 2.3f);
    Glow(halo, Color::Hex(0xffe9a0, 0.8f), {}, size * 1.8f);
    Sparkles(halo, {}, Vec2(size * 1.5f));
    return halo;
}

Node& Fanfare(Node& parent, std::string name, Vec2 at, const std::string& sound) {
    constexpr float kSeconds = 0.5f;
    Node& fanfare = SoundOnShow(Group(parent, std::move(name), at), sound);
    Node& flash = Glow(fanfare, Color::White(), {}, 700).node();
    Node& ring = Ring(fanfare, "ring", Color::Hex(0xffe9a0), {}, 700).node();
    // The flash fades over the whole half second while the ring grows from 0.2 to 1.3 of its size
    // and fades with it.
    fanfare.Add<Animator>()
        .AddState("Flash", kSeconds)
        .Opacity(flash, {{0, 0.9f}, {kSeconds, 0}})
        .Scale(ring, {{0, 0.2f}, {kSeconds, 1.3f, Ease::OutCubic}})
        .Opacity(ring, {{0.1f, 1}, {kSeconds, 0}});
    Confetti(fanfare, "confetti", {});
    return fanfare;
}

PrizeView& Prize(Node& parent, std::string name, Vec2 at, float size) {
    Node& root = Group(parent, std::move(name), at, Vec2(size));
    auto& view = root.Add<PrizeView>();
    Node& picture = Bob(Group(root, "picture"), size * 0.03f);
    view.goldImage_2 = Picture(picture, "goldImage_2", "", {}, Vec2(size * 0.9f));
    view.goMusic = Group(picture, "goMusic");
    view.musicImage_2 = Cover(*view.goMusic, "musicImage_2", {}, size * 0.86f);
    view.roleImage_2 = Picture(picture, "roleImage_2", "", {}, Vec2(size));

    // The line hangs below the picture: a size of 470 puts it 310 under the centre, in a box 799
    // wide. The minimum type sizes take over on small prizes, below about 182 for the number and
    // 213 for the music text.
    const Vec2 lineAt{0, -size * 0.66f}, lineBox{size * 1.7f, 0};
    view.numberText_2 = Label(root, "numberText_2", "", Amount.Sized(std::max(size * 0.22f, 40.f)), lineAt, lineBox);
    view.musicText_2 = Label(root, "musicText_2", "", Heading.Sized(std::max(size * 0.15f, 32.f)), lineAt, lineBox);
    view.Clear();
    return view;
}

Node& CheckMark(Node& parent, std::string name, Vec2 at, float size) {
    Node& mark = Disc(parent, std::move(name), Color::White(), at, size).node();
    // The smaller green face leaves a white rim of 7% of the size, about 5 units on a mark of 72.
    Disc(mark, "face", kGreen, {}, size * 0.86f);
    Icon(mark, "icon", "check", {}, size * 0.56f);
    return mark;
}

RevealParts Reveal(Node& parent, std::string name, std::string buttonName, Caption buttonCaption) {
    constexpr Vec2 kPrizeAt{0, 130};
    constexpr float kPrizeSize = 470;
    Node& root = Fill(parent, std::move(name));
    FadeIn(Page(root).node());
    FadeIn(Halo(root, kPrizeAt, kPrizeSize));
    SlideIn(Label(root, "title", Text::PrizeWon, Title.Sized(104), {0, 580}).node(), {0, 120});

    PrizeView& prize = Prize(root, "prize", kPrizeAt, kPrizeSize);
    prize.node().Add<Animator>().AddState("Burst", 0.8f).Scale(prize.node(), {{0, 0.1f}, {0.8f, 1, Ease::OutElastic}});
    // Added after the prize but before the button, so the confetti falls over the prize and stays
    // behind the button.
    Fanfare(root, "fanfare", kPrizeAt);

    qv::Button& button = Button(root, std::move(buttonName), std::move(buttonCaption), Go, {0, -450});
    SpringIn(button.node(), 0.4f);
    // Hidden last, when every piece is in place, so the caller can wire the returned parts before
    // anything shows.
    root.SetActive(false);
    return {root, prize, button};
}

}  // namespace qv::kit
