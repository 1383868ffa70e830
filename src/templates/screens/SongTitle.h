#pragma once

// Where the song's name stands at home, in canvas units from the centre. The home screen and the world both write it,
// and it reads as one title: the world's is the coloured edge under the screen's.
namespace qv::SongTitle {

inline constexpr float kHeight = 640;
inline constexpr float kSize = 86;
inline constexpr float kWidth = 900;

}  // namespace qv::SongTitle
