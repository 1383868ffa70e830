#pragma once

#include <deque>

#include "platform/core/Ref.h"
#include "shell/records/Enums.h"

namespace qv {

class InternalUIRootUIPanel;

// Opens the pop-ups that come by themselves when the home screen shows, one after another and at most two a visit.
class AutoUIPanelController {
public:
    static AutoUIPanelController Instance;

    // Songs finished since an offer last opened.
    int levelNumber = 0;

    // Queues the pop-ups that are due, and opens the first.
    void Init();
    // A pop-up that the queue opened calls this when it closes.
    void NextAutoUIPanel();

private:
    static constexpr int count = 2;

    bool IsDue(AllAutoUIPanel popUp) const;
    bool IsOfferDue() const;
    void Open(AllAutoUIPanel popUp) const;

    Ref<InternalUIRootUIPanel> internalUIRootUI;  // That of the level whose home screen built the queue.
    std::deque<AllAutoUIPanel> plainSequenceList;
    int number = 0;  // Pop-ups asked for in this visit.
};

}  // namespace qv
