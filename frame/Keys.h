#pragma once

#include <string>

// The hub's key names, under the app's table name.
namespace MyConstants {
inline const std::string AVATAR = "Avatar";
inline const std::string AVATAR_SELECTED = "AvatarSelected";
inline const std::string PROFILE_PATH = "ProfilePath";
}  // namespace MyConstants
