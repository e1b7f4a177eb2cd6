#pragma once

// The app's answers to a level end (kit::LevelEndServices): the services facade's ads behind the date gate,
// the video-unavailable popup, the hub's fade and the back-key block while a scene loads.
namespace game {

void install_app_level_end_services();

}  // namespace game
