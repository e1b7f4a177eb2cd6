#pragma once

#include <string>

// The eye hospital's key names.
class MyConstants_Eye {
  public:
    inline static const std::string SELECTED_CHARACTER = "SelectedCharacter";
};
