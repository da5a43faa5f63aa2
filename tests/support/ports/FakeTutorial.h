#pragma once
// A tutorial port for tests: plain fields a test sets, and every call it
// receives written to `calls` in order ("register 战斗结算", "next", "resume",
// "report 4 cancel", ...), or to `into` when a test sets it (to keep one order
// with another stand-in's calls); the handler of the last registered screen
// is kept in `step`. `provide()` offers it to the test's run and it withdraws itself
// when it goes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/ports/TutorialPort.h"
#include "platform/display/Geometry.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeTutorial : public client::TutorialPort {
public:
    ~FakeTutorial() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::TutorialPort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::TutorialPort>(*this); }

    bool isSetUp() const override { return running; }
    int currentStep() const override { return stepIndex; }
    int currentSequence() const override { return sequence; }
    void reportStep(int s, bool cancel, bool prize) override {
        record("report " + std::to_string(s) + (cancel ? " cancel" : "") + (prize ? " prize" : ""));
    }
    void registerScreen(const std::string& name, std::function<void(const std::string&)> onStep) override {
        record("register " + name);
        step = std::move(onStep);
    }
    void unregisterScreen(const std::string& name) override { record("unregister " + name); }
    void nextStep() override { record("next"); }
    void resume() override { record("resume"); }
    void showMask(platform::DisplayObjectContainer&, const platform::Rectangle& window, double a,
                  std::uint32_t c) override {
        mask = window;
        alpha = a;
        colour = c;
    }

    void record(std::string call) { (into ? *into : calls).push_back(std::move(call)); }

    bool running = false;
    int stepIndex = -1;
    int sequence = -1;
    std::vector<std::string> calls;
    std::vector<std::string>* into = nullptr;
    std::function<void(const std::string&)> step;
    std::optional<platform::Rectangle> mask;
    double alpha = 0;
    std::uint32_t colour = 0;
};

}  // namespace ports_test
