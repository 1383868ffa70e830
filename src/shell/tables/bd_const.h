#pragma once

#include <string>
#include <vector>

namespace qv {

// The tuning constants, set by name from the "bd_const" table at start-up.
struct bd_const {
    static inline int id = 0;
    static inline std::vector<int> NextPriority;
    static inline float ConverCoinsPercent = 0;
    static inline float ConverTimeForward = 0;
    static inline float InputScale = 0;
    static inline float SlideSpeed = 0;  // How far the cat moves for a slide of the finger.
    static inline float ScoreSingle = 0;
    static inline int IntHP = 0;               // Hearts at the start of a run, before bonuses.
    static inline int ReviveHP = 0;            // Hearts after a revive.
    static inline float ResurrectionTime = 0;  // Seconds of the revive countdown.
    static inline float InvincibleTime = 0;    // Seconds of safety after a hit or a revive.
    static inline float CameraDamp = 0;
    static inline std::string TokenName;  // What the currency is called on the trial offer.
    static inline int GoldUINumber = 0;   // The gold for one video on the currency bar.
    static inline bool hasInit = false;

    static void Init();
    // Throws `JsonError` if the text does not parse or a number is not one that can be played with.
    static void OnLoaded(const std::string& text);
};

}  // namespace qv
