#pragma once

#include <optional>
#include <vector>

#include "platform/services/AdMediation.h"
#include "platform/services/Parameters.h"

namespace qv {

class Node;
struct Sprite;

// What a full-screen advertisement reports, each at most once: its reward, if it is a rewarded one that was watched to
// its end, and its close. Outside services report the two in either order.
struct FullScreenCalls {
    Callback<> rewarded;
    Callback<> closed;
};

// Where the local advertising services get their advertisements, and what puts them on the screen.
class AdSource : public Object {
public:
    // Whether there is anything to load.
    virtual bool HasFill() const = 0;
    // What an impression pays in US dollars, if it is reported at all.
    virtual std::optional<double> Revenue() const { return std::nullopt; }

    // False if it could not be opened. Otherwise the calls come later.
    virtual bool OpenFullScreen(AdKind kind, FullScreenCalls calls) = 0;

    virtual void SetViewShown(AdKind, bool) {}
    virtual void SetAutoRefresh(AdKind, bool) {}

    // Picks the next native advertisement.
    virtual std::vector<Sprite> NextNativeImages();
    // Adds its words beside the node that shows its image.
    virtual void CaptionNative(Node& /*imageView*/) {}

    // Is told of each request that the game makes.
    virtual void OnRequest(const std::string& /*name*/, const Parameters&) {}

    // Shows a full-screen advertisement from the next step on, with the game paused beneath it.
    void Present(const AdUnit& unit, const AdListener& listener);
    // Reports an impression, if impressions are paid.
    void Pay(const AdUnit& unit, const Callback<Impression>& paid) const;
};

// As a mediation service writes it: "REWARDED", "BANNER"...
std::string FormatName(AdKind kind);

}  // namespace qv
