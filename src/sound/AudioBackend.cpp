#include "sound/AudioBackend.h"

namespace fb {

// Defined here so the interface's vtable lives in one object file.
AudioBackend::~AudioBackend() = default;

}  // namespace fb
