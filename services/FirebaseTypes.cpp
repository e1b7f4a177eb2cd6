/*
 * Turns the analytics enumerations into text by using each enumerator's number as an index into a
 * fixed table.
 */
#include "services/FirebaseTypes.h"

namespace services {

const char* to_string(AdStatus status) {
    static const char* names[] = {"AdRequest", "AdClick", "AdPaid"};
    // The table must keep the enum's order and length, because nothing checks the index: AdPaid is
    // 2 and picks the third entry.
    return names[static_cast<int>(status)];
}

const char* to_string(AdFormats format) {
    // This spelling is what reaches the analytics side as text, so correcting it would change the
    // reported name.
    static const char* names[] = {"Banner",        "MedRect",       "OpenAd",
                                  "Interestitial", "RewardedVideo", "RewardedInterestitial"};
    return names[static_cast<int>(format)];
}

const char* to_string(LevelStatus status) {
    static const char* names[] = {"LevelStart", "LevelFailed", "LevelComplete", "LevelSkip"};
    return names[static_cast<int>(status)];
}

const char* to_string(LevelType type) {
    static const char* names[] = {"Classic", "Boss",  "Multiplayer", "Challenge", "MetaGame",
                                  "Puzzle",  "Mode1", "Mode2",       "Mode3"};
    return names[static_cast<int>(type)];
}

const char* to_string(LevelFailReason reason) {
    static const char* names[] = {"NotApplicable", "OutOfTime", "OutOfMoves", "Collided"};
    return names[static_cast<int>(reason)];
}

}  // namespace services
