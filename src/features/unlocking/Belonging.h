#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "services/ads/Placements.h"
#include "shell/records/RoleAssets.h"

namespace qv {

// The numbers are the shop's tabs, and the `type` that analytics is told.
enum class RoleKind { Cat, Board };

// Where a cat or a board is won or chosen, as analytics knows the screen.
struct PrizePage {
    const char* name;
    bool reportsBoardsAsCats = false;  // Its events carry a cat's `type` for either kind.
};

// Where a cat or a board is on sale, as analytics and the advertising service know the place.
struct SalePlace {
    PrizePage page;
    int scene;
    const char* purpose;  // What the gold was for.
    const char* catAdsType;
    const char* boardAdsType;
    RewardADScene adScene;

    const char* AdsType(RoleKind kind) const { return kind == RoleKind::Cat ? catAdsType : boardAdsType; }
};

inline constexpr SalePlace kShopSale{
    {"Store"}, 4, "UnlockSkin", "AdSkinStore", "AdStoreSkate", RewardADScene::Skin_Store};
inline constexpr SalePlace kCatHouseSale{{"Funish"}, 5, "SeatSkin", "AdFunishSkin", "", RewardADScene::CatBuild};

// A cat or a board, with what is stored about it. The two are kept under different keys and are otherwise alike.
// Whatever screen sells, gives or lends one does so through this.
class Belonging {
public:
    explicit Belonging(const RoleAssets& record, RoleKind kind = RoleKind::Cat) : record_(&record), kind_(kind) {}

    bool IsUnlocked() const;
    void Unlock() const;
    // Unlocks it, and reports on which page it was won.
    void Win(PrizePage page) const;
    void ReportWin(PrizePage page) const;
    // Makes it the one in use from the next level on, and reports that.
    void Select(PrizePage page) const;
    // The same, and changes the avatar at once.
    void Wear(PrizePage page) const;

    // It was looked at in the shop.
    bool IsSeen() const;
    void MarkSeen() const;

    int GamesPlayed() const;
    int VideosWatched() const;
    // The caption of its video button.
    std::string VideoCaption(int singleTextId) const;

    // True if it is now the player's; otherwise `notice` is shown.
    bool BuyWithGold(const SalePlace& place, Node* notice) const;
    // Asks for one video towards it; `notice` is shown if there is none. `rewarded` is to call `CountVideo`.
    void RequestVideo(const SalePlace& place, Node* notice, Callback<> rewarded) const;
    // True if that was the last one needed, and it is now the player's.
    bool CountVideo(const SalePlace& place) const;

private:
    bool IsCat() const { return kind_ == RoleKind::Cat; }
    int ReportedType(PrizePage page) const { return page.reportsBoardsAsCats ? 0 : static_cast<int>(kind_); }
    const char* SkinType() const { return IsCat() ? "Skin" : "Skate"; }

    const RoleAssets* record_;
    RoleKind kind_;
};

}  // namespace qv
