#pragma once

// The level-path games' key names.
namespace levelgames::keys {
// Foot care's level, from 0; the hub's path writes it when it opens one.
inline constexpr const char* FootCareLevel = "CurrentLevelIndex_Hyper";
// The injection game's level and how many were played.
inline constexpr const char* InjectionLevel = "Current_InjHyper_Level";
inline constexpr const char* InjectionPlayed = "Level_InjHyper";
// The heart line's best score, its runs (the key is spelled so) and its sound (1 on).
inline constexpr const char* HeartLineBest = "Best";
inline constexpr const char* HeartLineRuns = "Tutoral";
inline constexpr const char* HeartLineSound = "Sound";
}  // namespace levelgames::keys
