#pragma once

#include "Sound.h"

namespace soundgen {

/// One clip the tool writes: the game's clip name (the file is NAME.wav) and how it is made.
struct Recipe {
  const char* name;
  Sound (*make)();
};

}  // namespace soundgen
