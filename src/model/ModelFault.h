#pragma once

#include <stdexcept>

namespace fb {

/// A fault that leaves a model file unusable as a whole, saying what and where; the loader
/// writes it as one error line and hands out the stand-in.
class ModelFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace fb
