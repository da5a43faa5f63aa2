#pragma once
// Plays a headless client the way a person does: finds display objects on the
// stage by a name path, taps them through the stage's pointer input (the path a
// window's mouse takes), types into text fields, presses keys, and waits in
// loop time for an object or a notification. A wait that runs out fails with
// what it waited for.
//
// Against a stand-in in lockstep (lockstep()), every step of loop time is
// followed by a step of the stand-in: it handles what the client sent during
// the step and moves its own clock as far, and the client reads its answers,
// before loop time moves on. An answer that is merely late (a busy machine)
// therefore never finds the client further on in its time than it would on an
// idle one, and every run sees the same answers at the same steps.
//
// A name path is names separated by '/': each name is looked for among all the
// shown descendants of the previous match (depth first, in child order), so
// "LoginModule/loginBtn" and "loginBtn" both find the login button while
// unnamed layers in between need not be written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"

namespace testing_support {

class StandInProcess;

class UiDriver {
public:
    // Loop time a pump step advances; real time it waits for socket traffic.
    static constexpr double STEP_MS = 20;
    static constexpr int IO_WAIT_MS = 2;
    // Real time a lockstep stand-in may take to answer one step.
    static constexpr int LOCKSTEP_WAIT_MS = 30000;
    // Exchanges within one step at most (a client that keeps asking at once).
    static constexpr int MAX_EXCHANGES = 100;

    UiDriver(platform::EventLoop& loop, platform::Stage& stage) : loop_(loop), stage_(stage) {}
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    // The first shown object on the path, or nullptr.
    std::shared_ptr<platform::DisplayObject> find(std::string_view path) const;
    // Whether an object is on the stage with itself and every parent visible.
    static bool shown(const platform::DisplayObject& o);

    // Plays in lockstep with `server` from now on (it must run in lockstep).
    // A stand-in that does not answer a step in time fails the test with what
    // it waited for, and the driver goes on without it.
    void lockstep(StandInProcess& server);

    // Runs the loop in steps until `done` holds, at most `timeoutMs` of loop time.
    bool pump(const std::function<bool()>& done, double timeoutMs);
    // Runs the loop for `ms` of loop time, socket traffic included.
    void idle(double ms);

    ::testing::AssertionResult waitFor(std::string_view path, double timeoutMs = 20000);
    ::testing::AssertionResult waitUntil(const std::function<bool()>& done, std::string_view what,
                                         double timeoutMs = 20000);

    // Pointer down and up at the centre of the object on the path.
    ::testing::AssertionResult tap(std::string_view path);
    ::testing::AssertionResult tap(const std::shared_ptr<platform::DisplayObject>& o, std::string_view what);
    // Pointer down and up on the words `words` of the text field on the path,
    // where they are shown (a link inside a line of text).
    ::testing::AssertionResult tapWords(std::string_view path, std::string_view words);
    // Presses the centre of the object on `from`, moves in a few steps to the
    // centre of the object on `to` and lets go there (a player's drag).
    ::testing::AssertionResult drag(std::string_view from, std::string_view to);
    // Presses the centre of the object on `from` and drags by (dx, dy) stage points.
    ::testing::AssertionResult drag(std::string_view from, double dx, double dy);
    // Focuses the text field on the path, clears it and types `text`.
    ::testing::AssertionResult type(std::string_view path, std::string_view text);
    void pressKey(std::uint32_t keyCode, std::uint32_t charCode = 0);
    // The text of the text field on the path ("" when there is none).
    std::string text(std::string_view path) const;

    // Notes every notification of these names that the facade sends from now on.
    void watch(platform::Facade& facade, const std::vector<std::string>& names);
    const std::vector<std::string>& notifications() const { return sent_; }
    ::testing::AssertionResult waitForNotification(const std::string& name, double timeoutMs = 20000);

    // Draws the stage into a PNG file (folders are made as needed).
    void screenshot(const std::filesystem::path& file) const;
    // Draws the stage and gives its pixel at (x, y) as 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    // The bounds of the object on the path in stage coordinates (empty when there is none).
    platform::Rectangle bounds(std::string_view path) const;

private:
    // One step of `ms` loop time, and of the stand-in in lockstep.
    void step(double ms, int ioWaitMs);
    // Lets the stand-in and the client exchange what they have until the
    // wire is quiet, the stand-in's clock moved on by `ms` first.
    void exchange(double ms);
    // Press at (x0, y0), move in a few steps to (x1, y1), let go there.
    void stroke(double x0, double y0, double x1, double y1);

    platform::EventLoop& loop_;
    StandInProcess* peer_ = nullptr;
    std::string peerState_;
    platform::Stage& stage_;
    std::vector<std::string> sent_;
    std::vector<std::pair<std::weak_ptr<platform::Facade>, std::string>> watched_;
};

}  // namespace testing_support
