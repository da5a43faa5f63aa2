/*
 * Answers story questions for the run by asking the registered story proxy at each call, and reads
 * a stage's closing story from the campaign store. A missing proxy gives false, and marking the
 * first battle then does nothing.
 */
#include "client/mainStory/StoryProgress.h"

#include <memory>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/basic/Module.h"
#include "client/mainStory/MainStoryProxy.h"

namespace mainStory {

namespace {
std::shared_ptr<MainStoryProxy> storyProxy() {
    return std::dynamic_pointer_cast<MainStoryProxy>(utils::Module::RetrieveProxy(MainStoryProxy::NAME));
}
}  // namespace

bool StoryProgress::dramaCompleted(int dramaId) const {
    const auto story = storyProxy();
    return story && story->getDramaIsCompletedAt(dramaId);
}

bool StoryProgress::inInitialBattle() const {
    const auto story = storyProxy();
    return story && story->inInitialBattle;
}

void StoryProgress::markInitialBattle() {
    if (const auto story = storyProxy()) story->inInitialBattle = true;
}

// A raid id with no record gives 0, the same value as a dramaend of 0.
int StoryProgress::stageEndStory(int raidId) const {
    const auto info = stages_.getRaidInfoById(raidId);
    return info ? static_cast<int>(info->dramaend) : 0;
}

}  // namespace mainStory
