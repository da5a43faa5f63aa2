#pragma once
// A tutorial port for tests: plain fields a test sets, and every call it
// receives written to `calls` in order ("register 战斗结算", "next", "resume",
// "report 4 cancel", ...), or to `into` when a test sets it (to keep one order
// with another stand-in's calls); the handler of the last registered screen
// is kept in `step`, the next steps are counted in `steps`, every mask's
// window, pointer and the dialogues are kept in order, and `masked` says
// whether a mask is up. `provide()` offers it to the test's run and it
// withdraws itself when it goes.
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
    std::string nextStepScreen() const override { return nextScreen; }
    void reportStep(int s, bool cancel, bool prize) override {
        record("report " + std::to_string(s) + (cancel ? " cancel" : "") + (prize ? " prize" : ""));
    }
    void registerScreen(const std::string& name, client::TutorialStepHandler onStep) override {
        record("register " + name);
        step = std::move(onStep);
    }
    void unregisterScreen(const std::string& name) override { record("unregister " + name); }
    void nextStep() override {
        ++steps;
        record("next");
    }
    void resume() override { record("resume"); }
    void showMask(platform::DisplayObjectContainer*, const client::TutorialMask& m) override {
        mask = m.window;
        alpha = m.alpha;
        colour = m.colour;
        if (m.window) windows.push_back(*m.window);
        pointers.push_back(m.pointer);
        masked = true;
    }
    bool hasMask() const override { return masked; }
    void hideMask() override {
        ++hides;
        masked = false;
    }
    void showDialogue(const std::string& tips, std::function<void()> onClick = {}) override {
        dialogues.push_back(tips);
        dialogueClick = std::move(onClick);
    }
    void hideDialogue() override {
        ++dialogueHides;
        dialogueClick = {};
    }

    void record(std::string call) { (into ? *into : calls).push_back(std::move(call)); }

    bool running = false;
    int stepIndex = -1;
    int sequence = -1;
    std::string nextScreen;
    std::vector<std::string> calls;
    std::vector<std::string>* into = nullptr;
    client::TutorialStepHandler step;
    int steps = 0;
    std::optional<platform::Rectangle> mask;
    double alpha = 0;
    std::uint32_t colour = 0;
    std::vector<platform::Rectangle> windows;
    std::vector<int> pointers;
    std::vector<std::string> dialogues;
    std::function<void()> dialogueClick;  // the last dialogue's tap action
    bool masked = false;
    int hides = 0;
    int dialogueHides = 0;
};

}  // namespace ports_test
