/*
 * Builds a pop-up with a row for each advertisement format, showing whether it is ready and how
 * often it was shown. The card grows with the number of formats, and the close button dismisses
 * the whole overlay. The rows show the statuses as passed in and do not follow later changes.
 */
#include "templates/ads/AdDebugger.h"

#include "platform/scene/Scenes.h"
#include "shell/language/Utilitys.h"
#include "templates/ads/AdLayers.h"
#include "templates/kit/Kit.h"
#include "texts/ads.h"

namespace qv {
namespace {

// From the middle of one row to the next; rows are 124 high, which leaves a gap of 26.
constexpr float kRowPitch = 150;

void AddRow(Node& card, const AdFormatStatus& status, float y) {
    Node& row = kit::Card(card, status.format, {0, y}, {780, 124});
    kit::Disc(row, "light", status.ready ? kit::kGreen : kit::kRed, {-330, 0}, 40);
    kit::Label(row, "format", status.format, kit::CardTitle.Sized(40).Left(), {-100, 22}, {360, 0});
    kit::Label(row, "state", status.ready ? Text::AdReady : Text::AdNotLoaded, kit::CardHint.Left(), {-100, -26},
               {360, 0});
    kit::Label(row, "impressions", Utilitys::GetInfoById(Text::AdTimesShown, status.impressions), kit::CardHint.Right(),
               {220, 0}, {260, 0});
}

void BuildAdDebugger(Node& root, const std::vector<AdFormatStatus>& formats) {
    MakeOverlay(root, "AdDebugger", AdLayer::Debugger);
    const float height = 170 + kRowPitch * static_cast<float>(formats.size());
    Node& card = kit::Popup(root, Text::AdDebuggerTitle, {880, height});
    // Positions count from the card's middle. Three formats give a height of 620, so the rows sit
    // at 120, -30 and -180. The exchange passes on the current position and then steps down.
    for (float y = height / 2 - 190; const AdFormatStatus& status : formats)
        AddRow(card, status, std::exchange(y, y - kRowPitch));
    kit::CloseButton(card).onClick.Add(root, [&root] { Dismiss(&root); });
}

}  // namespace

void ShowAdDebugger(const std::vector<AdFormatStatus>& formats) {
    Instantiate([&](Node& root) { BuildAdDebugger(root, formats); }, &Scenes::First());
}

}  // namespace qv
