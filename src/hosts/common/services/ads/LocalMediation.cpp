/*
 * Plays a mediation service on top of one source, with a slot of state for each kind of
 * advertisement; units of the same kind share it. Load marks the slot as requested and reports the
 * outcome in a deferred call, and Show uses that request up, so each showing needs a new load. A
 * view keeps its request until it is destroyed. The source is told of loads and showings before
 * their outcome is known.
 */
#include "hosts/common/services/ads/LocalMediation.h"

#include "templates/ads/AdDebugger.h"

namespace qv {

void LocalMediation::Start(const std::string&, Callback<> initialised) {
    source_.OnRequest("startMediation", {});
    AnswerLater(std::move(initialised));
}

void LocalMediation::Load(const AdUnit& unit) {
    source_.OnRequest("load", {{"format", FormatName(unit.kind)}});
    Defer({this, [this, kind = unit.kind] {
               Slot& slot = slots_[kind];
               // Set even if the load then fails, so IsReady turns true as soon as the source has
               // fill.
               slot.requested = true;
               (source_.HasFill() ? slot.listener.loaded : slot.listener.loadFailed)();
           }});
}

bool LocalMediation::IsReady(const AdUnit& unit) const {
    const auto slot = slots_.find(unit.kind);
    // Looked up with find, so that asking about an unused kind adds no slot.
    return slot != slots_.end() && slot->second.requested && source_.HasFill();
}

void LocalMediation::Show(const AdUnit& unit, const std::string& placement) {
    Slot& slot = slots_[unit.kind];
    // Stored before NoteRequest, which reads the placement from the slot.
    slot.placement = placement;
    NoteRequest("show", unit.kind);
    if (!IsReady(unit)) return AnswerLater(slot.listener.displayFailed);
    slot.requested = false;
    ++slot.impressions;
    source_.Present(unit, slot.listener);
}

void LocalMediation::DestroyView(const AdUnit& unit) {
    SetViewShown(unit, false);
    slots_[unit.kind].requested = false;
}

void LocalMediation::SetViewShown(const AdUnit& unit, bool shown) {
    Slot& slot = slots_[unit.kind];
    // Repeating the current state does nothing, so one showing is counted and paid once.
    if (std::exchange(slot.viewShown, shown) == shown) return;
    NoteRequest(shown ? "show" : "hide", unit.kind);
    // A view without fill is noted as a request but stays hidden at the source, and it neither
    // counts nor pays.
    const bool filled = shown && IsReady(unit);
    source_.SetViewShown(unit.kind, filled);
    if (!filled) return;
    ++slot.impressions;
    source_.Pay(unit, slot.listener.paid);
}

void LocalMediation::ShowDebugger() {
    source_.OnRequest("debugger", {});
    std::vector<AdFormatStatus> formats;
    // A unit with only its kind is enough, as IsReady looks at nothing else.
    for (const auto& [kind, slot] : slots_) formats.push_back({FormatName(kind), IsReady({kind}), slot.impressions});
    ShowAdDebugger(formats);
}

void LocalMediation::NoteRequest(const std::string& name, AdKind kind) {
    source_.OnRequest(name, {{"format", FormatName(kind)}, {"placement", slots_[kind].placement}});
}

}  // namespace qv
