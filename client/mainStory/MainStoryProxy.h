#pragma once
// MainStoryProxy: the story's data, registered at start-up for the whole run.
// It listens for the server's drama push (4450: the drama opens on the story
// layer) and for the list of completed dramas (4452: replaces the list), keeps
// the first-battle flag and names the story's notifications.
#include <cstdint>
#include <string_view>
#include <vector>

#include "client/basic/BasicProxy.h"
#include "client/mainStory/net/MainStoryMessages.h"

namespace mainStory {

class MainStoryProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "MainStoryProxy";
    // Sent with {dramaid} when a drama has shown its last line.
    static constexpr std::string_view CONST_DRAMA_END = "const_drama_end";
    // Sent with {dramaid} when a drama shown during a battle has ended and closed.
    static constexpr std::string_view CONST_BATTLE_END = "const_battle_end";

    MainStoryProxy();

    void onRegister() override;
    void onRemove() override;

    // Whether the drama is in the completed list.
    bool getDramaIsCompletedAt(std::int32_t dramaId) const;

    // Every drama the player has completed: the server's list (4452), then
    // the dramas ended in this run.
    std::vector<std::int32_t> allCompleted;
    // From the server's confirmation of a newly created role until the end
    // of the story after that role's first battle. The proxy lives for the
    // whole run, so the flag does too.
    bool inInitialBattle = false;

private:
    void onDramaActive(NotifyDramaActiveSrvPtl& msg);
    void onAllCompleted(NotifyAllCompleteDramaSrvPtl& msg);
    void listen(bool on);
};

}  // namespace mainStory
