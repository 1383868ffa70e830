/*
 * Gives cats and boards one set of operations. Each method picks the cache entry for the record's
 * kind and looks it up by name, so the progress lives in the cache and separate Belonging objects
 * for one record agree. Gold and videos both end in an unlock, while selecting is a separate step
 * that callers take afterwards.
 */
#include "features/unlocking/Belonging.h"

#include "features/unlocking/Payment.h"
#include "platform/scene/Node.h"
#include "run/controller/GameControllerForRuntime.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/Cache.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

bool Belonging::IsUnlocked() const {
    // The cache holds a number; anything other than zero counts as unlocked.
    return (IsCat() ? Cache().GetRoleUnlock(record_->Name) : Cache().GetVehicleUnlock(record_->Name)) != 0;
}

void Belonging::Unlock() const {
    IsCat() ? Cache().SetRoleUnlock(record_->Name, 1) : Cache().SetVehicleUnlock(record_->Name, 1);
}

void Belonging::Win(PrizePage page) const {
    Unlock();
    ReportWin(page);
}

void Belonging::ReportWin(PrizePage page) const {
    AnalyticsUtility::Track_Skin_Get(ReportedType(page), *record_, page.name, SkinType());
}

void Belonging::Select(PrizePage page) const {
    // Nothing here checks that the record is unlocked, which is what lets a trial cat be worn.
    IsCat() ? Cache().SetSelectedRole(record_->Name) : Cache().SetSelectedVehicle(record_->Name);
    AnalyticsUtility::Track_Skin_Use(ReportedType(page), *record_, page.name, SkinType(), "Normal");
}

void Belonging::Wear(PrizePage page) const {
    // The selection is stored before the running game is told to refresh its figure.
    Select(page);
    GameControllerForRuntime::Current()->RefreshRole();
}

bool Belonging::IsSeen() const {
    const std::string& id = record_->Name;
    return (IsCat() ? Cache().GetStartSelectedRole(id) : Cache().GetStartSelectedVehicle(id)) != 0;
}

void Belonging::MarkSeen() const {
    IsCat() ? Cache().SetStartSelectedRole(record_->Name, 1) : Cache().SetStartSelectedVehicle(record_->Name, 1);
}

int Belonging::GamesPlayed() const {
    return IsCat() ? Cache().GetRoleProgress(record_->Name) : Cache().GetVehicleProgress(record_->Name);
}

int Belonging::VideosWatched() const {
    return IsCat() ? Cache().GetAdUnlockRoleNumber(record_->Name) : Cache().GetAdUnlockVehicleNumber(record_->Name);
}

std::string Belonging::VideoCaption(int singleTextId) const {
    return VideoProgress(VideosWatched(), record_->AdNumber, singleTextId);
}

bool Belonging::BuyWithGold(const SalePlace& place, Node* notice) const {
    const Payment payment = PayGold({record_->GoldNumber, place.scene, place.purpose, notice});
    // A payment that was made counts as a win and is reported; a waived one unlocks without that
    // report. Both return true, so the caller hands over the prize either way.
    if (payment == Payment::Paid) Win(place.page);
    if (payment == Payment::Waived) Unlock();
    return payment != Payment::Refused;
}

void Belonging::RequestVideo(const SalePlace& place, Node* notice, Callback<> rewarded) const {
    // The request carries the count so far and the count needed. Nothing is counted here: the
    // rewarded callback is expected to call CountVideo.
    AdvertisingVideoController::Play({.adsType = place.AdsType(kind_),
                                      .scene = place.adScene,
                                      .needed = record_->AdNumber,
                                      .watched = VideosWatched(),
                                      .rewarded = std::move(rewarded),
                                      .notReady = {notice, [notice] { RestartNotice(notice); }}});
}

bool Belonging::CountVideo(const SalePlace& place) const {
    // The setters take just the name, so the new count is read back below. With AdNumber at 3, a
    // count of 2 returns false, and 3 wins the record.
    IsCat() ? Cache().SetAdUnlockRoleNumber(record_->Name) : Cache().SetAdUnlockVehicleNumber(record_->Name);
    if (VideosWatched() < record_->AdNumber) return false;
    // Unlocks and reports, but does not select; on true the caller does that.
    Win(place.page);
    return true;
}

}  // namespace qv
