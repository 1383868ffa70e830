#pragma once

// The models, animations and effects of the track's elements, in both themes of a level scene.
namespace qv {

class Finish;
class FollowMid;
class HoldPointItem;
class Partner;
class Pickable;
class Portal;
class Tile;
struct TrackLook;

enum class PadKind { Plain, Accent, Long, Floor, Follow, FollowEnd, Hold, HoldEnd, Count };

void DressPad(Tile& pad, PadKind kind, const TrackLook& look);
// A hold comes with its two `goModel` nodes, which hold its markers.
void DressHold(Tile& hold, const TrackLook& look);
void Dress(HoldPointItem& point, const TrackLook& look);
void Dress(FollowMid& bead, const TrackLook& look);
void Dress(Pickable& coin, const TrackLook& look);
void Dress(Partner& partner, const TrackLook& look);
void Dress(Portal& portal, const TrackLook& look);
void Dress(Finish& finish, const TrackLook& look);

}  // namespace qv
