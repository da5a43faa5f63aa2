/*
 * Builds the lost tower screen on a stage from its packed movie and returns a set of closures that
 * drive it step by step. The closures work on one shared state, which the returned scene owns.
 * Time in that state moves by one fixed frame per step on a manual clock, so a run does not depend
 * on real time. A climb has to be started before its frames are counted, and a quick report before
 * its lines are played.
 */
#include "bench/render/TowerScene.h"

#include "bench/render/SceneRun.h"

#include <cairo.h>

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/basic/Module.h"
#include "client/lostTower/net/LostTowerMessages.h"
#include "client/lostTower/view/ClimbTowerAni.h"
#include "client/lostTower/view/QuickClimbTowerPanel.h"
#include "client/lostTower/view/TowerInfoPanel.h"
#include "client/utils/records/CommonAward.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Facade.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace bench {

namespace {

constexpr double kFrameMs = 1000.0 / 30;
constexpr int kClimbFrames = 31;  // a climb's second and the frame that ends it

// Members are destroyed in reverse order, so the panels, map and art go before the loop and tweens
// in run, which stay alive until the end.
struct Held {
    SceneRun run;
    std::shared_ptr<platform::Movie> movie;
    std::shared_ptr<platform::DisplayObjectContainer> art;
    std::unique_ptr<lostTower::ClimbTowerAni> map;
    // One entry per label, at most eight: four labels in each of two sets. Single clips may be
    // null, so users test each one.
    std::vector<std::array<std::shared_ptr<platform::MovieClip>, 3>> labelDigits;
    // The screen's floor panel and the role bar's rank: they set their digit
    // clips and hold them still, as the screen does.
    std::unique_ptr<lostTower::TowerInfoPanel> info;
    std::unique_ptr<GameLogic::NumberBitmapRanger> rank;
    int framesLeft = 0;
    std::unique_ptr<lostTower::QuickClimbTowerPanel> quick;
    // Kept so that the report can be refilled later with the same number of floors.
    int quickFloors = 0;
};

// The quick report's lines of `floors` floors: each won but the last.
void fillQuickReport(Held& h) {
    h.quick->clearData();
    // With 3 floors the third argument runs 0, 0, 1 and the experience 71, 72, 73. With 0 floors
    // the report stays empty.
    for (int floor = 1; floor <= h.quickFloors; ++floor) {
        utils::CommonAward reward;
        reward.exp = 70 + floor;
        reward.silver = 250 + floor;
        h.quick->addReport(floor, floor == h.quickFloors ? 1 : 0, reward, "q-" + std::to_string(floor));
    }
}

// The climber's standing frame as the cache keeps it: a ready picture.
std::shared_ptr<platform::Bitmap> climberPicture() {
    auto bd = platform::BitmapData::create(90, 150, true, 0);
    cairo_t* cr = cairo_create(bd->surface());
    cairo_set_source_rgb(cr, 0.85, 0.55, 0.2);
    cairo_rectangle(cr, 25, 40, 40, 70);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.7);
    // The angle slightly exceeds two pi, which closes the circle. It spans y 7 to 43 and so
    // overlaps the body, which starts at 40.
    cairo_arc(cr, 45, 25, 18, 0, 6.2832);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo drew straight onto the surface, so the bitmap data has to be told that its pixels
    // changed.
    bd->changed();
    return std::make_shared<platform::Bitmap>(bd);
}

}  // namespace

TowerScene buildTowerScene(platform::Stage& stage, const std::string& resources) {
    // Created first because its SceneRun installs the loop that the objects made below run on.
    auto held = std::make_shared<Held>();
    Held& h = *held;
    h.movie = loadScreenMovie(stage, resources, "ui/dialog/lostTower", "lostTower");
    utils::Module::setFacade(platform::Facade::getInstance("bench tower"));
    auto& table = platform::SymbolTable::current();
    // Needs the movie loaded above. The cast gives null for a symbol that is not a container, so
    // that case throws too.
    h.art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(table.createInstance("lostTower_ui"));
    if (!h.art) throw std::runtime_error("the tower art lacks lostTower_ui");
    auto scroll = h.art->getChild<platform::DisplayObjectContainer>("scroll_map");
    if (!scroll) throw std::runtime_error("the tower art lacks scroll_map");
    // Added only after both required parts are found, so a failed lookup throws with the stage's
    // children unchanged.
    stage.addChild(h.art);
    // The labels' digit clips, found before the map gathers its layers.
    for (const char* set : {"floor", "floor2"})
        if (auto labels = scroll->getChild<platform::DisplayObjectContainer>(set))
            for (int i = 0; i < 4; ++i)
                h.labelDigits.push_back(lostTower::digitClipsOf(
                    labels->getChild<platform::DisplayObjectContainer>("floor_" + std::to_string(i)).get()));
    h.map = std::make_unique<lostTower::ClimbTowerAni>(scroll);
    h.map->setDirection(3);
    // The avatar, floor panel and rank are optional: a missing clip skips its block, leaving info
    // or rank null.
    if (auto avatar = scroll->getChild<platform::DisplayObjectContainer>("avatar_mc"))
        avatar->addChild(climberPicture());
    if (auto info = h.art->getChild<platform::DisplayObjectContainer>("tower_info")) {
        h.info = std::make_unique<lostTower::TowerInfoPanel>(info, lostTower::TowerInfoPanel::Actions{});
        h.info->updateTowerInfo(3, 12, lostTower::ClimbLevelInfo{});
    }
    if (auto bar = h.art->getChild<platform::DisplayObjectContainer>("roleUI"))
        if (auto vip = bar->getChild<platform::DisplayObjectContainer>("vipMc")) {
            h.rank = std::make_unique<GameLogic::NumberBitmapRanger>(vip);
            h.rank->setNumber(5);
        }

    TowerScene scene;
    scene.keep = held;
    // The closures capture raw pointers, which leaves ownership to keep. They must not be called
    // once keep is released or the stage is gone.
    Held* hp = held.get();
    platform::Stage* sp = &stage;
    scene.climb = [hp] {
        hp->map->playRun();
        hp->framesLeft = kClimbFrames;
    };
    scene.frame = [hp, sp] {
        // The loop advances before the stage ticks, so work due in this frame is done by then.
        hp->run.loop.advance(kFrameMs);
        sp->tick();
        // Decrements before testing: after a climb starts at 31, thirty calls return true and the
        // 31st returns false.
        return --hp->framesLeft > 0;
    };
    scene.writeLabels = [hp](int value) {
        for (const auto& digits : hp->labelDigits) {
            lostTower::writeFloorDigits(digits, value);
            // Laid out as when the label is first drawn (labels outside the
            // map's window or of the hidden set are not drawn here).
            for (const auto& clip : digits)
                if (clip)
                    for (int i = 0; i < clip->numChildren(); ++i)
                        if (auto field = std::dynamic_pointer_cast<platform::TextField>(clip->getChildAt(i)))
                            field->textWidth();
        }
    };
    scene.resetFloor = [hp] { hp->map->setDirection(3); };
    scene.startQuickReport = [hp](int floors) {
        platform::EventLoop::Scope in(hp->run.loop);
        // The panel is built on the first call and reused; later calls only show it and refill the
        // report.
        if (!hp->quick) {
            auto panel = hp->art->getChild<platform::DisplayObjectContainer>("quick_report");
            if (!panel) throw std::runtime_error("the tower art lacks quick_report");
            lostTower::QuickClimbTowerPanel::Actions actions;
            // The table current at this moment supplies the report's lines from then on, so it
            // must outlive the panel.
            auto* symbols = &platform::SymbolTable::current();
            actions.makeLine = [symbols] {
                return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                    symbols->createInstance("towerReport_tile"));
            };
            hp->quick = std::make_unique<lostTower::QuickClimbTowerPanel>(panel, std::move(actions));
        }
        hp->quick->setVisible(true);
        hp->quickFloors = floors;
        fillQuickReport(*hp);
    };
    scene.nextQuickLine = [hp, sp] {
        platform::EventLoop::Scope in(hp->run.loop);
        // Starts the report over once all its floors are shown, for instance at 5 shown lines of
        // 5, so calls can go on indefinitely. The panel is null until startQuickReport has run.
        if (hp->quick->shownLines() >= static_cast<std::size_t>(hp->quickFloors)) fillQuickReport(*hp);
        hp->quick->playReport();
        hp->run.loop.advance(kFrameMs);
        sp->tick();
    };
    // Holds the scroll container by shared pointer and looks the mask up on each call. The mask
    // must be on a stage, since its bounds are taken in stage coordinates.
    scene.mapArea = [scroll] {
        auto window = scroll->getChildByName("maskArea");
        if (!window || !window->stage()) throw std::runtime_error("the tower map lacks its maskArea");
        return window->getBounds(window->stage()).roundedOut();
    };
    return scene;
}

}  // namespace bench
