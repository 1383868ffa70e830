#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class Button;
class Image;
class Label;
class Node;

// What a house advertisement recommends: one of the game's songs or cats.
struct HouseAd {
    Sprite picture;
    bool isCat = false;
    std::string pitch;
    std::string title;
    std::string detail;
};

struct FullScreenAdView {
    Ref<Button> closeButton;
    Ref<Button> continueButton;
    // A rewarded advertisement shows this in place of `continueButton` until it has been watched.
    Ref<Node> countdown;
    Ref<Label> countdownText;
    Ref<Image> progress;
};

FullScreenAdView BuildFullScreenAd(Node& root, const HouseAd& ad, bool rewarded);
void BuildBannerAd(Node& root, const HouseAd& ad);
void BuildMediumRectangleAd(Node& root, const HouseAd& ad);
// The words of the native card; build them on a child of its picture.
void BuildNativeCaption(Node& root, const HouseAd& ad);

// A full-screen advertisement that shows nothing, and only keeps the pointer from the game.
void BuildAdCover(Node& root);

// The label that every advertisement carries.
Node& AdMark(Node& parent, Vec2 at);

}  // namespace qv
