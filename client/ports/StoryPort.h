#pragma once
// The story as the other parts of the run see it: which stories the player
// has seen, the first battle's state and the story that ends a campaign
// stage. The story module implements it (client/mainStory/StoryProgress) and
// provides it for the run; the result screen, the campaign screen and the
// shared data take it.
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class StoryPort {
public:
    static constexpr std::string_view PORT_NAME = "story";
    virtual ~StoryPort() = default;

    // Whether the player has seen the story (MainStoryProxy's completed dramas).
    virtual bool dramaCompleted(int dramaId) const = 0;
    // MainStoryProxy.inInitialBattle, and setting it when the server confirms
    // a new role.
    virtual bool inInitialBattle() const = 0;
    virtual void markInitialBattle() = 0;
    // The story that ends a campaign stage (0: none, or a stage the table
    // does not know).
    virtual int stageEndStory(int raidId) const = 0;
};

}  // namespace client
