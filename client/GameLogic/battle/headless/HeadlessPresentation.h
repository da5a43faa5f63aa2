#pragma once
// A battle presentation without pictures: fighters whose actions, frame
// labels, approaches, returns and skill-name banners take a fixed number of
// frames on the loop's timers, clips that run their frames and labels, and a
// head-up display that keeps what it was told. Battles play on it exactly as on
// the real views, on the manual clock in tests, benchmarks and the replay tool.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "platform/loop/EventLoop.h"

namespace battle {

struct HeadlessTiming {
    int attackFrames = 14;                 // attack and skill body actions
    std::vector<int> attackLabels{6, 10};  // frames of "A(1" labels; empty: none
    int injureFrames = 8;
    int poseFrames = 10;    // knock-down, victory pose, prepare
    int runFrames = 6;      // approach move
    int returnFrames = 6;   // return home, push-back return
    int bannerFrames = 12;  // skill-name banner
    // Clips of the transitions; 0 frames: the art is missing.
    int roundFrames = 30;
    int comeoutFrames = 8;
    int fogFrames = 12;
    bool fogHasLabels = true;
    int koFrames = 20;
};

class HeadlessPresentation : public IBattlePresentation {
public:
    explicit HeadlessPresentation(HeadlessTiming timing = {}) : timing_(std::move(timing)) {}

    std::unique_ptr<IBattleFighter> createFighter(BattleScene& scene, const SceneFighterInfo& info,
                                                  bool isRed) override;
    std::unique_ptr<IBattleHud> createHud(BattleScene& scene, const proto::BattleStartInfo& start) override;
    std::unique_ptr<IBattleBackground> createBackground(BattleScene& scene, int bgId) override;
    std::unique_ptr<IBattleClip> createClip(BattleScene& scene, ClipKind kind, bool isRed) override;

    HeadlessTiming& timing() { return timing_; }
    // What the presentation was asked to show, one line per call, in order.
    std::vector<std::string>& log() { return log_; }
    void setLogging(bool on) { logging_ = on; }
    void note(const std::string& line) {
        if (logging_) log_.push_back(line);
    }
    // The hit points and energy the head-up display was last told, per side.
    struct Bars {
        int hp = 0, hpMax = 0, energy = 0, energyMax = 0;
    };
    Bars red, blue;
    int round = 0;
    int attackCount = -1;

private:
    HeadlessTiming timing_;
    std::vector<std::string> log_;
    bool logging_ = true;
};

}  // namespace battle
