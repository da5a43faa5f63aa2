#pragma once
// One-shot effect clips of the forge's and the gem workshop's panels: shown,
// played from frame 1 with additive blending, hidden and stopped at their last
// frame; a new start restarts them.
#include <memory>

namespace platform {
class MovieClip;
}

namespace GameLogic {

void prepareEffect(const std::shared_ptr<platform::MovieClip>& clip);
void playOnce(const std::shared_ptr<platform::MovieClip>& clip);
void dropEffect(const std::shared_ptr<platform::MovieClip>& clip);

}  // namespace GameLogic
