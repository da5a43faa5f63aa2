/*
 * Plays guide steps in a test without the real screens or a server. SetUp loads the movie art into
 * the shared symbol table, provides the runner as a service and hooks its two finish callbacks, so
 * a test has only to register screens and call nextStep. The outcome can be read back in three
 * places: `log` for what the screens were told, `finished` for completed steps and `ends` for
 * completed runs. Time stands still until a test advances the loop's manual clock.
 */
#pragma once
// The guide kit on a manual-clock loop: a stage with the main movie's art
// loaded, the run's guide manager as a service, and screens that record the
// steps they are handed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace guidetest {

// Does not throw on a missing file: a stream that fails to open yields no characters, and the
// result is an empty array.
inline platform::ByteArray readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

// A screen hosting guide steps: records "name:subSeq" for each step shown and
// "name:clear" for each guideClear.
class Screen : public guide::IGuideComponent {
public:
    Screen(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void guideProcess(const guide::GuideStep& data) override {
        log_.push_back(name_ + ":" + data.subSeq);
        // The log entry is written before the hook runs, so a hook that moves the runner on leaves
        // its entries after this one.
        if (onStep) onStep(data);
    }
    void guideClear() override { log_.push_back(name_ + ":clear"); }
    const std::string& instanceName() const override { return name_; }
    void setInstanceName(std::string name) override { name_ = std::move(name); }
    std::function<void(const guide::GuideStep&)> onStep;

private:
    std::string name_;
    // Borrowed from the fixture, so a screen must not outlive it; screens sharing one log give a
    // single order of events.
    std::vector<std::string>& log_;
};

inline guide::GuideStepPtr row(std::string instance, std::string subSeq, int record = 1, std::string tips = {},
                               int sequence = 0) {
    auto s = std::make_shared<guide::GuideStep>();
    s->instanceName = std::move(instance);
    s->subSeq = std::move(subSeq);
    s->record = record;
    s->tips = std::move(tips);
    s->sequence = sequence;
    return s;
}

class GuideFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1000.0 / 30;
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::shared_ptr<platform::Sprite> screenLayer = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> guideLayer = std::make_shared<platform::Sprite>();
    std::shared_ptr<guide::GuideManager> runner =
        std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    std::vector<std::string> log;       // what the screens were asked to do
    std::vector<std::string> finished;  // onStepFinish: "index:subSeq"
    int ends = 0;                       // onGuideFinish calls

    void SetUp() override {
        platform::SymbolTable::current().load(readFile(std::filesystem::path(VELMORA_RESOURCE_DIR) / "QzMain.vmv"),
                                              "resource/QzMain");
        stage->addChild(screenLayer);
        stage->addChild(guideLayer);
        loop.addFrameListener([this] { stage->tick(); });
        loop.services().provide(runner);
        // The runner's `stage` is read through lock(), so it does not keep the layer alive; the
        // fixture's `guideLayer` does.
        runner->stage = guideLayer;
        runner->onStepFinish = [this](const guide::GuideStep& r, int k) {
            finished.push_back(std::to_string(k) + ":" + r.subSeq);
        };
        runner->onGuideFinish = [this] { ++ends; };
    }
    void TearDown() override {
        loop.services().withdraw<guide::GuideManager>();
        runner.reset();
    }
    std::shared_ptr<Screen> screen(const std::string& name) { return std::make_shared<Screen>(name, log); }
    // Advances the clock by n thirtieths of a second: frames(3) is 100 ms.
    void frames(int n) { loop.advance(kFrame * n); }
};

}  // namespace guidetest
