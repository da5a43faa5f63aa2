#pragma once
// FullStarView: the star-prize ladder over the art symbol "FullStar_ui": the
// player's star total in "progressTf" and one row per rung in "content_mc" of
// the list window "BoxArea", laid out from the marks "box_0" and "box_1". The
// first rung ready to claim is scrolled to the top.
#include <memory>
#include <vector>

#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/basic/BasicView.h"

namespace GameLogic {
class FadeEffect;
}

namespace platform {
class TextField;
}

namespace zek {
class ScrollView;
}

namespace fullStars {

class ProgressBoxTile;

class FullStarView : public basic::BasicView {
public:
    static constexpr double FRICTION = 0.8;

    FullStarView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~FullStarView() override;

    void initialize() override;
    void drawAllData(const std::vector<GameLogic::StarPrize>& prizes, int myStar);
    void showAni();
    // Releases the pop-in, every row and the scroll view.
    void destroy();

    const std::vector<std::unique_ptr<ProgressBoxTile>>& rows() const { return rows_; }
    zek::ScrollView* scroll() const { return scroll_.get(); }
    double rowStep() const { return step_; }

private:
    void attachScroll();

    std::vector<std::unique_ptr<ProgressBoxTile>> rows_;
    std::shared_ptr<platform::DisplayObjectContainer> area_;
    std::shared_ptr<platform::Sprite> content_;
    std::shared_ptr<platform::TextField> progressTf_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::unique_ptr<GameLogic::FadeEffect> fade_;
    double x0_ = 0, y0_ = 0, step_ = 0;
    bool destroyed_ = false;
};

}  // namespace fullStars
