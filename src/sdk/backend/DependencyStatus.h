#pragma once

#include <string_view>

namespace fb {

/// What the app backend's dependency check found: `Available`, or why the backend cannot run.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

/// The status's name ("UnavailableMissing").
std::string_view toString(DependencyStatus status);

}  // namespace fb
