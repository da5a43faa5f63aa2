#pragma once
// OpActivityTile: one reward row of an event over the art "opactivity_tile"
// (or a row placed in a panel): "titleTf", "progressTf", five item slots
// "slot_0" to "slot_4", the claimed mark "isGet_mc" and the claim button
// "receiveBtn". The award's state decides the controls: 0 a disabled button,
// 1 (and any unknown value) an enabled one, 2 the claimed mark, 3 neither and
// no progress. The claim sends 5152 {event, pos, param} through `claim`.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "platform/core/LifeGuard.h"

namespace GameLogic {
class CardSlot;
class Item;
}  // namespace GameLogic

namespace OpActivity {

// What a row reads of the entry its step belongs to.
struct TileExtra {
    std::optional<std::string> desc;
    std::optional<std::int32_t> id;
    std::optional<std::int32_t> total;
    std::optional<std::int32_t> awardnum, takednum, maxnum;  // the feedback record's
};

class OpActivityTile {
public:
    static constexpr int CONST_NUM = 5;
    struct Actions {
        std::function<void(std::int32_t income, std::int32_t pos, std::int32_t param)> claim;
        std::function<void(const std::shared_ptr<GameLogic::Item>&)> tip;
        std::function<std::pair<int, int>()> monthDay;  // of the server clock
    };

    OpActivityTile(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~OpActivityTile();

    void updateData(const opActivity::AwardState& award, std::int32_t income = 0, std::int32_t value = 0,
                    const std::optional<TileExtra>& extra = std::nullopt);
    void updateReceiveAward(bool hasget);
    void showTitle(const std::string& text);
    void destroy();

    std::int32_t pos() const { return pos_; }
    std::int32_t state() const { return award_.state; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<zek::TouchButton>& receiveBtn() const { return receive_; }
    std::string text(std::string_view field) const;

private:
    void applyState();
    void onClaim();

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> receive_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, CONST_NUM> slots_;
    std::vector<std::shared_ptr<GameLogic::Item>> items_;
    opActivity::AwardState award_;
    std::int32_t income_ = 0;
    std::int32_t pos_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
