#pragma once
// One-shot effect clips: shown, played from frame 1 with additive blending,
// hidden and stopped at their last frame; a new start restarts them.
#include <memory>

namespace platform {
class MovieClip;
}

namespace smithy {

void prepareEffect(const std::shared_ptr<platform::MovieClip>& clip);
void playOnce(const std::shared_ptr<platform::MovieClip>& clip);
void dropEffect(const std::shared_ptr<platform::MovieClip>& clip);

}  // namespace smithy
