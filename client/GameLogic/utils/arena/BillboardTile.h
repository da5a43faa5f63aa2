#pragma once
// BillboardTile: one leaderboard row over a clip with "nameTf" and "rpTf" (the
// value) and, where present, "lvTf", "rankTf", the place digits "rankMc",
// the head holder "iconMc", the background "tile_bg", the value caption
// "typeMc" and the look-up button "checkBtn". An entry with appr 0 (or none)
// empties the row; board kind 6 swaps caption and value.
#include <functional>
#include <memory>
#include <optional>

#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}

namespace GameLogic {

class NumberBitmapRanger;

class BillboardTile {
public:
    static constexpr int SWAP_KIND = 6;
    // `lookUp` runs for a tap on the look-up button of a real player's row.
    explicit BillboardTile(std::shared_ptr<platform::DisplayObjectContainer> clip,
                           std::function<void(const arena::RankElem&)> lookUp = {});
    ~BillboardTile();
    BillboardTile(const BillboardTile&) = delete;
    BillboardTile& operator=(const BillboardTile&) = delete;

    void setVo(std::optional<arena::RankElem> vo);
    const std::optional<arena::RankElem>& vo() const { return vo_; }
    // The row's place: above 3 it is written into the digits and the text.
    void setGrid(int place);
    // The board kind: the caption's frame and the swap rule of kind 6.
    void setType(int kind);
    void clear();
    void destroy();

    std::shared_ptr<platform::DisplayObjectContainer> ui;
    std::shared_ptr<platform::TextField> nameTf, lvTf, contentTf, rankTf;
    std::shared_ptr<NumberBitmapRanger> rankMc;
    std::shared_ptr<platform::DisplayObjectContainer> iconMc, selBg;

private:
    std::shared_ptr<platform::MovieClip> typeMc_;
    platform::Point typeAt_, valueAt_;
    std::shared_ptr<zek::TouchButton> checkBtn_;
    std::shared_ptr<platform::DisplayObjectContainer> checkSkin_;
    std::optional<arena::RankElem> vo_;
};

}  // namespace GameLogic
