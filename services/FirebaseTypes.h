#pragma once

// Enumerations of the analytics manager; event names and parameter values are the member names as text.

namespace services {

enum class AdStatus { AdRequest = 0, AdClick = 1, AdPaid = 2 };
enum class AdFormats {
    Banner = 0,
    MedRect = 1,
    OpenAd = 2,
    Interestitial = 3,
    RewardedVideo = 4,
    RewardedInterestitial = 5
};
enum class LevelStatus { LevelStart = 0, LevelFailed = 1, LevelComplete = 2, LevelSkip = 3 };
enum class LevelType {
    Classic = 0,
    Boss = 1,
    Multiplayer = 2,
    Challenge = 3,
    MetaGame = 4,
    Puzzle = 5,
    Mode1 = 6,
    Mode2 = 7,
    Mode3 = 8
};
enum class LevelFailReason { NotApplicable = 0, OutOfTime = 1, OutOfMoves = 2, Collided = 3 };

const char* to_string(AdStatus status);
const char* to_string(AdFormats format);
const char* to_string(LevelStatus status);
const char* to_string(LevelType type);
const char* to_string(LevelFailReason reason);

}  // namespace services
