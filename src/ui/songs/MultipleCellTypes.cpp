/*
 * Filters the catalogue into one list per category and lets the scroller read whichever list is in
 * `_data`. The Init methods pick songs with Select, sort some of them and wrap them as RowData;
 * UpdateItemData then copies a tab's list into `_data` and reloads the scroller, whose callbacks
 * ask for count, heights and cells. Rows keep the records they were built with, so the lists must
 * be built again before newer records reach them.
 */
#include "ui/songs/MultipleCellTypes.h"

#include <algorithm>

#include "platform/widgets/scrolling/RecyclingScroller.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/Cache.h"
#include "ui/songs/CellViewRow.h"

namespace qv {
namespace {

using Song = datatable_level;
using SongTest = std::function<bool(const Song&)>;

// Compared with the table's musicType column as the numbers 0, 1 and 2, so the order must stay as
// it is.
enum MusicType { kPop, kMeow, kPiano };

bool IsOrdinary(const Song& song) { return song.id < SongIds::kSpecial; }
// The band is half open: kActivity belongs to it, kLuckySpin does not.
bool IsEventSong(const Song& song) { return song.id >= SongIds::kActivity && song.id < SongIds::kLuckySpin; }
// A special song is a surprise until it has been won.
bool IsKnown(const Song& song) { return IsOrdinary(song) || Cache().GetMusicUnlock(song.musicPath) != 0; }

// In the order of their groups.
SongList Select(const SongTest& test) {
    SongList songs;
    for (const auto& [group, members] : Cache().musicInfoDic) {
        std::ranges::copy_if(members, std::back_inserter(songs), [&](const Song* song) { return test(*song); });
    }
    return songs;
}

SongList SelectEnabled(const SongTest& test) {
    return Select([&](const Song& song) { return !song.disable && test(song); });
}

// False sorts before true, so special songs lead, and each part is ordered by the given column. An
// ordinary 5, a special 9 and an ordinary 2 come out as special 9, ordinary 2, ordinary 5. Ties
// keep the order they came in.
SongList SpecialFirst(SongList songs, int Song::*order) {
    std::ranges::stable_sort(songs, {},
                             [order](const Song* song) { return std::pair(IsOrdinary(*song), song->*order); });
    return songs;
}

DataList Rows(const SongList& songs, std::shared_ptr<const RowData> (*makeRow)(const Song&)) {
    DataList rows;
    for (const Song* song : songs) rows.push_back(makeRow(*song));
    return rows;
}

// The songs that have this value in the column.
template <class T>
DataList Category(T Song::*column, std::type_identity_t<T> value) {
    // T is deduced from the column alone and the value is converted to it, which lets the
    // MusicType constants be passed for musicType.
    const SongList songs = SelectEnabled([=](const Song& song) { return song.*column == value && IsKnown(song); });
    return Rows(SpecialFirst(songs, &Song::newSortId), [](const Song& song) {
        return IsOrdinary(song) ? RowData::MainRowData(song) : RowData::SettlementRowData(song);
    });
}

const RowData* AsRow(const Data& entry) { return dynamic_cast<const RowData*>(&entry); }

}  // namespace

void MultipleCellTypes::OnCreate() {
    // The callbacks look at `_data` when they are called, so a swapped list takes effect without
    // binding them again.
    scroller->cellCount = [this] { return static_cast<int>(_data.size()); };
    scroller->cellHeight = [this](int index) { return CellHeight(*_data[index]); };
    scroller->cellView = [this](int index) { return CellViewAt(index); };
}

void MultipleCellTypes::InternalUIInitShow(bool keepShown) {
    NewInirDataSettlementRecommend();
    InitDataNew();
    InitDataHot();
    InitDataPoP();
    InitDataPiano();
    InitDataMeow();
    InitDataActivites();
    // With keepShown, `_data` still holds the rows from before the rebuild, kept alive by their
    // shared pointers, until a tab is chosen.
    if (!keepShown) UpdateItemData(kRecommended);
}

void MultipleCellTypes::NewInirDataSettlementRecommend() {
    // Uses Select, not SelectEnabled, so disabled songs are listed here too. Event songs stay out
    // even when won.
    const SongList songs = Select([](const Song& song) { return IsKnown(song) && !IsEventSong(song); });
    _dataNewRecommend = Rows(SpecialFirst(songs, &Song::id), RowData::SettlementRowData);
}

void MultipleCellTypes::InitDataNew() { _dataNew = Category(&Song::labelType, LabelType::New); }

void MultipleCellTypes::InitDataHot() { _dataHot = Category(&Song::labelType, LabelType::Hot); }

void MultipleCellTypes::InitDataPoP() { _dataPop = Category(&Song::musicType, kPop); }

void MultipleCellTypes::InitDataPiano() { _dataPiano = Category(&Song::musicType, kPiano); }

void MultipleCellTypes::InitDataMeow() { _dataMeow = Category(&Song::musicType, kMeow); }

void MultipleCellTypes::InitDataActivites() {
    SongList songs = SelectEnabled([](const Song& song) {
        // For a song with a label the price alone decides. Without one, an event song gets in at
        // any price, and a song below the event band only if it costs gold.
        if (song.labelType != LabelType::None) return song.gold != 0;
        return IsEventSong(song) || (song.id < SongIds::kActivity && song.gold != 0);
    });
    std::ranges::stable_sort(songs, {}, &Song::newSortId);
    _dataActivites = Rows(songs, RowData::MainRowData);
}

void MultipleCellTypes::InitDataCollection() {
    const auto isFavourite = [](const Song& song) { return Cache().GetMusicCollectionItem(song.musicPath) != 0; };
    // Replaces `_data` without reloading the scroller, which is the case that CellViewAt guards
    // against. The rows stay in the order of their groups.
    _data = _dataCollection = Rows(SelectEnabled(isFavourite), RowData::MainRowData);
}

void MultipleCellTypes::InirDataDifficultyType() {
    const auto isHard = [](const Song& song) { return song.difficultyType != DifficultyType::None; };
    _dataDifficultyType = Rows(SelectEnabled(isHard), RowData::MainRowData);
}

void MultipleCellTypes::UpdateItemData(int tab) {
    // An index that is no tab leaves `_data` as it was, but the scroller is still reloaded.
    switch (tab) {
        case kRecommended: _data = _dataNewRecommend; break;
        case kActivities: _data = _dataActivites; break;
        case kHot: _data = _dataHot; break;
        case kNew: _data = _dataNew; break;
    }
    if (tab == kActivities && Cache().GetIntermalStartActivitesMusicInfo()) {
        AnalyticsUtility::Track_Ads_Show("AdUnlockChris");
    }
    // A scroll still running from MoveTo would go on setting the position after the reload.
    move_.Kill();
    scroller->ReloadData();
}

void MultipleCellTypes::MoveTo(const std::string& musicId, bool isTop) {
    constexpr int kRowsAbove = 2;
    // A long way is cut short by a jump to so many rows before the song.
    constexpr int kRunUp = 8;

    int rows = 0, rowsSoFar = 0;
    float others = 0, othersSoFar = 0;
    for (const auto& entry : _data) {
        if (const RowData* row = AsRow(*entry)) {
            // Counts what lies before the song. An id that is not in the list leaves both at 0, so
            // the scroll goes to the top; of several matches the last one counts.
            if (row->id == musicId) std::tie(rows, others) = std::pair(rowsSoFar, othersSoFar);
            ++rowsSoFar;
        } else {
            othersSoFar += dynamic_cast<const HeaderData*>(entry.get()) ? headerHeight : starHeight;
        }
    }
    // With one header of 448 and ten rows of 230 before the song, its depth is 448 + 10 * 230 =
    // 2748.
    const auto depthOf = [&](int row) { return others + static_cast<float>(row) * rowHeight; };
    Node& container = *scroller->content;
    const auto scrollTo = [&container](float depth) { container.SetAnchoredPosition({0, depth}); };

    // In that example the jump goes to 448 + 2 * 230 = 908 and the scroll ends at 448 + 8 * 230 =
    // 2288, so it covers six rows however far away the song was.
    if (!isTop && rows >= kRunUp) scrollTo(depthOf(rows - kRunUp));
    const float wanted = isTop ? depthOf(rows) : rows < kRowsAbove ? 0 : depthOf(rows - kRowsAbove);
    // The furthest the content can scroll; it is 0 when the content is shorter than the view.
    const float end = std::max(container.Size().y - scroller->node().Size().y, 0.f);
    move_.Kill();
    // The start is read after the jump above, so the movement begins from there.
    move_ = Tween::Value(container, container.AnchoredPosition().y, std::min(wanted, end), speed, scrollTo).Unscaled();
}

void MultipleCellTypes::RemoveData(int index) {
    if (index >= 0 && index < std::ssize(_dataAll)) _dataAll.erase(_dataAll.begin() + index);
}

bool MultipleCellTypes::isOver(int groupType) {
    return std::ranges::all_of(std::array{0, 1, 2}, [=](int k) { return Cache().GetNewStarData(groupType, k) != 0; });
}

float MultipleCellTypes::CellHeight(const Data& entry) const {
    if (AsRow(entry)) return rowHeight;
    if (dynamic_cast<const HeaderData*>(&entry)) return headerHeight;
    return dynamic_cast<const RoleData*>(&entry) ? roleHeight : starHeight;
}

Node* MultipleCellTypes::CellViewAt(int index) {
    // The list may have been swapped for a shorter one without a reload.
    if (index >= std::ssize(_data) || !AsRow(*_data[index])) return nullptr;
    // The check above also meets SetData's demand that the entry be a `RowData`.
    Node& view = scroller->TakeCell(rowCellTemplate);
    view.name = "[Row] ";
    view.Get<CellViewRow>()->SetData(_data[index], index);
    return &view;
}

}  // namespace qv
