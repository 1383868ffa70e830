#pragma once

#include <string>

#include "platform/motion/Tween.h"
#include "platform/scene/Template.h"
#include "ui/songs/RowData.h"

namespace qv {

class RecyclingScroller;

// Sorts the catalogue into the song list's tabs, and feeds the chosen one to the scroller.
class MultipleCellTypes : public Component {
public:
    enum Tab { kRecommended, kActivities, kHot, kNew };

    Ref<RecyclingScroller> scroller;
    Template rowCellTemplate;
    float headerHeight = 448;
    float rowHeight = 230;
    float starHeight = 186;  // Of any other kind of entry.
    float roleHeight = 323;
    float speed = 1;  // The seconds that `MoveTo` takes.

    DataList _data;  // What the scroller shows.
    DataList _dataNewRecommend, _dataActivites, _dataHot, _dataNew;
    // These have no tab.
    DataList _dataAll, _dataPop, _dataMeow, _dataPiano, _dataCollection, _dataDifficultyType;

    // Builds the lists afresh and, unless told to keep the shown one, goes to the top of the recommended songs.
    void InternalUIInitShow(bool keepShown);
    // Goes to the top of a tab.
    void UpdateItemData(int tab);
    // Scrolls until the song is the first in sight or, without `isTop`, the third.
    void MoveTo(const std::string& musicId, bool isTop);
    void RemoveData(int index);
    // All three star markers of the group are set.
    static bool isOver(int groupType);
    // Builds the list of favourites, and makes it the one to show.
    void InitDataCollection();
    void InirDataDifficultyType();

    void OnCreate() override;

private:
    void NewInirDataSettlementRecommend();
    void InitDataNew();
    void InitDataHot();
    void InitDataPoP();
    void InitDataPiano();
    void InitDataMeow();
    void InitDataActivites();
    float CellHeight(const Data& entry) const;
    Node* CellViewAt(int index);

    Tween move_;
};

}  // namespace qv
