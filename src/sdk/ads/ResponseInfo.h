#pragma once

#include <string>

namespace fb {

/// What the ad network says about the ad it sent: which response, from which source, showing what.
struct ResponseInfo {
  std::string responseId;
  std::string adSource;
  std::string creative;

  std::string toString() const {
    return "{ResponseId: " + responseId + ", AdSource: " + adSource + ", Creative: \"" + creative +
           "\"}";
  }
};

}  // namespace fb
