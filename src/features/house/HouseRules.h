// What the pieces of the cat house agree on.
#pragma once

#include "features/unlocking/Payment.h"
#include "platform/core/Callback.h"
#include "platform/motion/Tween.h"

namespace qv {

class GuideMask;

namespace House {

// The steps of `BuildingGuide`. Below the first, floor 1 has not opened yet.
enum Step { kFurnishStep = 2, kSeatStep = 3, kGuideDone = 4 };

// The resident of an empty seat.
inline constexpr char kNobody[] = "0";

// How far a guide's hole lies inside the corners of its target.
inline constexpr float kGuideOffset = -25;

// Furniture and seats are reported under one name.
inline constexpr char kAdsType[] = "AdSeatUnlock";

GuideMask& Mask();
bool GuideIsAt(Step step);
bool IsGuiding();

// A price in the building table is 0 for free, positive for gold, and negative for so many videos.
inline int VideosFor(int price) { return price < 0 ? -price : price; }

// Takes the gold for a piece or a seat, or shows the notice.
Payment Pay(int price, Node* notice);
// Asks for one more video towards a piece or a seat.
void RequestVideo(int price, int watched, Callback<> rewarded, Callback<> notReady);

// Swell or sink the node and bring it back, in place of whatever the two tweens were doing.
void Pop(Node& node, Tween& there, Tween& back);
void Press(Node& node, Tween& there, Tween& back);

// Plays the node's own audio source, unless sound is switched off.
void PlaySound(Node& node);

}  // namespace House
}  // namespace qv
