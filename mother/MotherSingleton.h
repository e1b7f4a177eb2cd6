#pragma once

#include "kit/Singleton.h"

namespace Mother_Module {

// The mother module's managers use the same lazy base as the app frame.
template <class T>
class Singleton : public ::Singleton<T> {};

}  // namespace Mother_Module
