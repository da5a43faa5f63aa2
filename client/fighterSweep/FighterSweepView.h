#pragma once
// FighterSweepView: the sweep log over the art symbol "FighterSweep_ui": the
// close button "CloseBtn" and the log area "inputArea" with its scroll window
// "maskArea". One row (an instance of "roundSp") is added per fight reported,
// at the height of its fight number, so a fight without rewards leaves a gap;
// the end row "over_sp" goes under the last fight. Once the log is taller
// than its area every new row scrolls it to its end.
#include <memory>
#include <vector>

#include "client/basic/BasicView.h"

namespace GameLogic {
class FadeEffect;
struct RaidSectionInfo;
}  // namespace GameLogic

namespace utils {
class CommonAward;
}

namespace zek {
class ScrollView;
}

namespace fighterSweep {

class FighterSweepTile;

class FighterSweepView : public basic::BasicView {
public:
    FighterSweepView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~FighterSweepView() override;

    void initialize() override;
    // The player's close: the framework closes the module, then the server is
    // told to stop and the level-up popups that waited may show.
    void onCloseViewHandler() override;

    void showPanel(const std::shared_ptr<GameLogic::RaidSectionInfo>& stage, int rounds);
    void addMessageCentent(int round, const std::shared_ptr<utils::CommonAward>& award,
                           const std::shared_ptr<utils::CommonAward>& randaward, int fightId);
    void showOver();
    void setIsCanSweep(bool on);
    // Releases the pop-in, every row, the log and its scroll view.
    void destroy();

    double logHeight() const { return height_; }
    double rowHeight() const { return rowHeight_; }
    double areaHeight() const { return areaHeight_; }
    const std::vector<std::unique_ptr<FighterSweepTile>>& rows() const { return rows_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& overRow() const { return over_; }
    const std::shared_ptr<platform::Sprite>& logContainer() const { return container_; }
    zek::ScrollView* scroll() const { return scroll_.get(); }

private:
    void scrollToEnd();
    void attachScroll();

    std::vector<std::unique_ptr<FighterSweepTile>> rows_;
    std::shared_ptr<platform::DisplayObjectContainer> area_;
    std::shared_ptr<platform::DisplayObject> mask_;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::DisplayObjectContainer> over_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::unique_ptr<GameLogic::FadeEffect> fade_;
    double height_ = 0;
    double rowHeight_ = 0;
    double rowX_ = 0;
    double overHeight_ = 0;
    double areaHeight_ = 0;
    bool destroyed_ = false;
};

}  // namespace fighterSweep
