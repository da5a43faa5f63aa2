#pragma once
// The quick climb's pieces: the report list over "quick_report" (one line per
// floor the server fought, shown one by one as the climber walks), its lines
// from "towerReport_tile", and the waiting animation shown until the run's
// results are in. A line is made when it is shown, and the lines the list
// has moved above its window go back to a pool for the next ones, so showing
// a line costs the same on a long run as on a short one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/lostTower/view/TowerArt.h"
#include "client/utils/records/CommonAward.h"

namespace platform {
class Shape;
class Timer;
}  // namespace platform

namespace com {
class BmdClip;
}

namespace GameLogic {
class ItemLabel;
}

namespace lostTower {

class TowerReportTile {
public:
    TowerReportTile(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void(std::string)> replay);
    ~TowerReportTile();
    void updateData(std::int32_t floor, std::int32_t result, const utils::CommonAward& reward, std::string seqId);
    std::int32_t reportType() const { return reportType_; }
    const std::string& fightSeqId() const { return seqId_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    art::Buttons buttons_;
    std::unique_ptr<GameLogic::ItemLabel> slot_;
    std::int32_t reportType_ = 0;
    std::string seqId_;
};

class QuickClimbTowerPanel {
public:
    struct Actions {
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> makeLine;  // "towerReport_tile"
        std::function<void(std::string seqId)> replay;
        std::function<void()> ok;
        // Every line has been shown.
        std::function<void()> ended;
        // A line was shown (its result), unless the proxy says the playback stopped.
        std::function<void(std::int32_t result)> shown;
    };
    QuickClimbTowerPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions);
    ~QuickClimbTowerPanel();

    void addReport(std::int32_t floor, std::int32_t result, const utils::CommonAward& reward, std::string seqId);
    void playReport();
    void clearData();
    bool visible() const;
    void setVisible(bool v);
    const std::shared_ptr<zek::TouchButton>& comfirmBtn() const { return ok_; }
    // The lines in the window, oldest first (the newest is the last shown).
    const std::vector<std::unique_ptr<TowerReportTile>>& tiles() const { return tiles_; }
    std::size_t shownLines() const { return next_; }
    double contentY() const;
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    double visibleHeight_ = 0;
    Actions actions_;
    art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> ok_;
    // A floor's report as the server sent it, kept until its line is shown.
    struct Report {
        std::int32_t floor = 0, result = 0;
        utils::CommonAward reward;
        std::string seqId;
    };
    std::vector<Report> reports_;
    std::vector<std::unique_ptr<TowerReportTile>> tiles_, pool_;
    std::vector<double> bottoms_;  // the bottom of each line in the window, in the content
    std::size_t next_ = 0;
    double y_ = 0;
};

// The black veil and the fight effect over the whole stage while the server
// computes a quick climb.
class WaitQuickTowerAni {
public:
    explicit WaitQuickTowerAni(std::shared_ptr<com::BmdClip> effect);
    ~WaitQuickTowerAni();
    void show();
    void hide();
    bool shown() const;
    void destroy();

private:
    std::shared_ptr<platform::Shape> veil_;
    std::shared_ptr<com::BmdClip> effect_;
};

}  // namespace lostTower
