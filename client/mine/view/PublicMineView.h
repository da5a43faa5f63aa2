#pragma once
// PublicMineView: the public rooms over "public_mine": ten tiles
// ("mine_tile_0".."mine_tile_9") showing the slots of one room, one room a
// page of the page control "flipPage", the page label text 87011.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/mine/view/MineTile.h"

namespace platform {
class DisplayObjectContainer;
}

namespace GameLogic {
class FlipPage;
}

namespace mine {

class PublicMineView {
public:
    static constexpr int MAX_TILES = 10;
    static constexpr int TEXT_PAGE = 87011;

    PublicMineView(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<MineViewer()> viewer,
                   std::function<void(const MineVoPtr&)> pressed);
    ~PublicMineView();
    PublicMineView(const PublicMineView&) = delete;
    PublicMineView& operator=(const PublicMineView&) = delete;

    void updateMinesInfo(const std::vector<MineRoomVoPtr>& rooms);
    void updateTime(int slotIndex, int roomIndex, double seconds);
    void release();

    int currentPage() const { return page_; }
    GameLogic::FlipPage* flipPage() const { return flip_.get(); }
    MineTile* tile(int i) const { return tiles_.at(static_cast<std::size_t>(i)).get(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }

private:
    void onPageChanged();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::vector<MineRoomVoPtr> rooms_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::array<std::unique_ptr<MineTile>, MAX_TILES> tiles_;
    int page_ = 1;
};

}  // namespace mine
