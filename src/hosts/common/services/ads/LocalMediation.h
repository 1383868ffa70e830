/*
 * Holds what a mediation service has to remember for each kind of advertisement, in slots that are
 * made on first use. Full-screen kinds go through Load and Show, views through CreateView,
 * SetViewShown and DestroyView, and both rest on the same requested flag. The source is held by
 * reference and must outlive this object.
 */
#pragma once

#include <map>

#include "hosts/common/services/ads/AdSource.h"

namespace qv {

// A mediation service with a single network: the host's source.
class LocalMediation : public AdMediation, public Object {
public:
    explicit LocalMediation(AdSource& source) : source_(source) {}

    void Start(const std::string& key, Callback<> initialised) override;
    // Replaces the kind's earlier listener; one set after Load still hears the outcome if it is in
    // place before the deferred call runs.
    void Listen(AdKind kind, AdListener listener) override { slots_[kind].listener = std::move(listener); }
    void Load(const AdUnit& unit) override;
    void ShowDebugger() override;

    bool IsReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit, const std::string& placement) override;

    // Counts as the view's load, so a view can be shown without a call to Load.
    void CreateView(const AdUnit& unit) override { slots_[unit.kind].requested = true; }
    void DestroyView(const AdUnit& unit) override;
    void SetViewPlacement(const AdUnit& unit, const std::string& placement) override {
        slots_[unit.kind].placement = placement;
    }
    void SetViewShown(const AdUnit& unit, bool shown) override;
    void SetAutoRefresh(const AdUnit& unit, bool on) override { source_.SetAutoRefresh(unit.kind, on); }

private:
    struct Slot {
        AdListener listener;
        std::string placement;
        bool requested = false;  // It is ready whenever the source has fill.
        // What the game last asked for, even if there was no fill to show.
        bool viewShown = false;
        // Runs on when a view is hidden or destroyed; the debugger displays it.
        int impressions = 0;
    };

    void NoteRequest(const std::string& name, AdKind kind);

    AdSource& source_;
    std::map<AdKind, Slot> slots_;
};

}  // namespace qv
