#pragma once
// TeamRaidPoint: one section of a dungeon's map over a "point_" child of the
// art: its name, level and vigour cost from the section's table row, its head
// picture, the boss mark and base of a boss section, and the challenge button
// (an open section) or the reset button (a cleared one). Reset asks first:
// box 4800 while resets are left, else box 4900 with the price of one more.
#include <cstdint>
#include <functional>
#include <memory>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/teamRaid/vo/TeamRaidRecords.h"

namespace utils {
class TeamRaidCfg;
}

namespace teamRaid {

class TeamRaidPoint {
public:
    struct Actions {
        std::function<void(std::int32_t dungeon, std::int32_t section)> challenge;  // 5284
        std::function<void(std::int32_t dungeon, std::int32_t section)> reset;      // 5291
        std::function<void()> buyReset;                                             // 5305
        std::function<std::int32_t()> resetsLeft;                                   // the proxy's resetNum
        std::function<std::int32_t()> resetPrice;                                   // the proxy's resetCost
    };
    static constexpr int BOX_RESET = 4800;
    static constexpr int BOX_BUY_RESET = 4900;
    static constexpr int HEAD_KIND = 99001;

    TeamRaidPoint(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions);
    ~TeamRaidPoint();

    void updateData(std::shared_ptr<const utils::TeamRaidCfg> row, const TeamDuplicateSectionInfo& info);
    // Without a table row or a section record the point shows nothing.
    void clear();
    std::int32_t sectionID() const { return info_.id; }
    std::int32_t status() const { return info_.status; }
    void resetChallenge(std::int32_t section);
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<zek::TouchButton>& challengeBtn() const { return challenge_; }
    const std::shared_ptr<zek::TouchButton>& resetBtn() const { return reset_; }

private:
    void onChallenge();
    void onReset();
    void showButtons();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> challenge_, reset_;
    std::shared_ptr<const utils::TeamRaidCfg> row_;
    TeamDuplicateSectionInfo info_;
};

}  // namespace teamRaid
