#pragma once

#include "platform/core/Math.h"

// Where advertisements lie over the screens, in canvas units up from the bottom of the window. All are centred.
namespace qv::kit {

// The banner spans the window's width. Every screen that can have it keeps its controls above.
inline constexpr float kBannerHeight = 150;

// The result screen has the native card just above the banner or, on some devices, the medium rectangle in place of
// both. It keeps its controls above `kResultAdsHeight`.
inline constexpr float kResultAdsHeight = 300;
inline const Vec2 kNativeAdSize{960, 132};
inline const Vec2 kMediumRectangleSize{360, kResultAdsHeight};

}  // namespace qv::kit
