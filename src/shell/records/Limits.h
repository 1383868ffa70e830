#pragma once

// What a table or a list may ask for. Anything beyond is a damaged file: these leave room for any tuning, and keep the
// sums that the game forms well inside an `int`.
namespace qv::Limits {

inline constexpr int kGold = 1'000'000;
inline constexpr int kHearts = 20;
inline constexpr int kVideos = 100;

}  // namespace qv::Limits
