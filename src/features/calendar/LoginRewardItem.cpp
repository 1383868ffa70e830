/*
 * Fills one card of the login calendar from its day's record and shows whether that day is
 * claimed, due or still ahead. The panel calls Init on each card while it lays out the week, and
 * once more on the claimed card after a claim. A press on the play button goes back to the panel,
 * which holds the preview that the cards share.
 */
#include "features/calendar/LoginRewardItem.h"

#include "features/calendar/LoginRewardUIPanel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"
#include "texts/daily.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/spectrum/PreviewControls.h"

namespace qv {

void LoginRewardItem::OnStart() {
    if (previewControls) BindClick(previewControls->playButton, this, &LoginRewardItem::PlayButtonClick);
}

void LoginRewardItem::Init(int index, LoginRewardUIPanel& panel, int value, const LandReward& day) {
    loginRewardUIPanel = panel;
    // Kept as a pointer and read again when the song is played, so the record must outlive its use
    // here.
    landReward = &day;
    dayNumber->text = textDayOne->text = textDayTwo->text = Utilitys::GetInfoById(Text::CalendarDay, day.id);
    Fail();
    ShowPrize();
    // With two days claimed, value is 2: cards 0 and 1 get the shade, card 2 is marked while a
    // claim is due, and the later cards stay plain.
    SetActive({goComplete, goOne}, index < value);
    goSelect->SetActive(index == value && panel.IsReward());
    if (index == value) panel.loginRewardItem = this;
}

void LoginRewardItem::ShowPrize() {
    const LandReward& day = *landReward;
    SetActive({goGold, goRole, goMusic}, false);
    if (day.landRweardType == LandRweardType::Diamond) {
        goGold->SetActive(true);
        headImage->sprite = day.head;
        number->text = Utilitys::Format("X{0}", day.diamondNumber);
    } else if (day.landRweardType == LandRweardType::Role) {
        goRole->SetActive(true);
        const RoleAssets* cat = GameCacheData::Instance->GetRoleInfoData(day.roleIdName);
        // With no record for the role the picture stays as it was, and the amount is still
        // written.
        if (cat) roleHead->sprite = cat->Head;
        roleNameText->text = Utilitys::Format("X{0}", day.diamondNumber);
    } else if (day.landRweardType == LandRweardType::Music && goMusic) {
        goMusic->SetActive(true);
        musicHead->sprite = day.head;
        musicNameText->text = Utilitys::Format("x{0}", day.diamondNumber);
    }
}

void LoginRewardItem::PlayButtonClick() { loginRewardUIPanel->PlayMusic(landReward->musicName, *this); }

void LoginRewardItem::Fail() {
    if (previewControls) previewControls->Fail();
}

}  // namespace qv
