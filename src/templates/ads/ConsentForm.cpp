#include "templates/ads/ConsentForm.h"

#include "platform/scene/Scenes.h"
#include "shell/tables/DataCfg.h"
#include "templates/ads/AdLayers.h"
#include "templates/kit/Kit.h"
#include "texts/ads.h"

namespace qv {
namespace {

void BuildConsentForm(Node& root, const Callback<bool>& answered) {
    MakeOverlay(root, "ConsentForm", AdLayer::Consent);
    // A page of its own, or the first run's pop-up would show through behind it.
    kit::Page(root);
    kit::Rays(root, Color::White(0.12f), {0, 40}, 1900);
    Node& card = kit::Window(root, "card", Text::ConsentTitle, {920, 1040}, {0, 40});
    kit::Glow(card, kit::kCyan.WithAlpha(0.5f), {0, 280}, 420);
    kit::Bob(kit::Icon(card, "mascot", "cat", {0, 280}, 230).node(), 8);
    kit::Icon(card, "lock", "lock", {110, 200}, 110);
    kit::Label(card, "question", Text::ConsentQuestion, kit::Body.Sized(46).Plain().Wrapped(), {0, 20}, {720, 200});
    kit::Label(card, "detail", Text::ConsentDetail, kit::Hint.Sized(34).Wrapped(), {0, -170}, {780, 140});

    // Refusing is as easy as agreeing.
    const auto answer = [&](std::string name, int text, kit::ButtonStyle style, float x, bool agreed) {
        kit::Button(card, std::move(name), text, style, {x, -380}, {400, 140})
            .onClick.Add(root, [&root, answered, agreed] {
                Dismiss(&root);
                answered(agreed);
            });
    };
    answer("refuseButton", Text::ConsentRefuse, kit::Cyan, -212, false);
    answer("agreeButton", Text::ConsentAgree, kit::Go, 212, true);
}

}  // namespace

void ShowConsentForm(Callback<bool> answered) {
    // Consent is asked for early in start-up, before there are words to ask in.
    if (DataCfg::language_tables.size() == 0) return Defer({Forever(), [answered] { ShowConsentForm(answered); }});
    Instantiate([&](Node& root) { BuildConsentForm(root, answered); }, &Scenes::First());
}

}  // namespace qv
