#pragma once

// The models, animations and effects of the track's elements, in both themes of a level scene.
namespace qv {

class Finish;
class Follow;
class FollowMid;
class HoldPointItem;
class Jump;
class Partner;
class Pickable;
class Portal;
class Tile;

enum class PadKind { Plain, Accent, Long, FollowEnd };

void DressPad(Jump& pad, PadKind kind, int sceneIndex);
void DressFloor(Tile& floor, int sceneIndex);
// A hold comes with its two `goModel` nodes, which hold its markers.
void DressHold(Tile& hold, int sceneIndex);
void Dress(HoldPointItem& point, int sceneIndex);
void Dress(Follow& tile, int sceneIndex);
void Dress(FollowMid& bead, int sceneIndex);
void Dress(Pickable& coin, int sceneIndex);
void Dress(Partner& partner, int sceneIndex);
void Dress(Portal& portal, int sceneIndex);
void Dress(Finish& finish, int sceneIndex);

}  // namespace qv
