#pragma once

#include <string>

// The addresses of what the game loads through `Assets`.
namespace qv::AssetUtility {

inline std::string GetDateTablePath(const std::string& table) { return "Assets/_Data/Json/" + table + ".json"; }

inline std::string GetLevelMapPath(const std::string& song) {
    return "Assets/_Resources/Level/Data/" + song + ".asset";
}

// The song's preview.
inline std::string GetMusicClipPath(const std::string& song) { return "Assets/_Resources/MusicClip/" + song + ".mp3"; }

inline std::string GetMusicIconPath(const std::string& cover) { return "Assets/_Resources/Icon/" + cover + ".png"; }

}  // namespace qv::AssetUtility
