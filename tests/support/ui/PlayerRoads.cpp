#include "tests/support/ui/PlayerRoads.h"

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "tests/support/ui/UiDriver.h"

namespace testing_support {

namespace {

// The screen's centre, where a tap turns a comic page.
void tapScreen(platform::Stage& stage) {
    // Half of the desktop layout's 1136 x 640 stage. No loop time passes between press and
    // release, so the caller steps the loop afterwards.
    stage.pointerDown(568, 320);
    stage.pointerUp(568, 320);
}

// Returns the failed result from the enclosing function, so it fits only where an AssertionResult
// is returned. The do/while makes it one statement that takes a semicolon.
#define ROAD_STEP(expr)                                   \
    do {                                                  \
        if (auto result = (expr); !result) return result; \
    } while (false)

// The comic page on screen says what happens and that a tap goes on: its
// caption and its "点击继续" mark lie on the stage.
::testing::AssertionResult pageSpeaks(UiDriver& ui, platform::Stage& stage, int page) {
    // For page 2 the two paths are "PlayComicPanel/page2Text" and "PlayComicPanel/page2Tap".
    const std::string name = "PlayComicPanel/page" + std::to_string(page);
    const platform::Rectangle screen{0, 0, static_cast<double>(stage.stageWidth()),
                                     static_cast<double>(stage.stageHeight())};
    for (const std::string part : {"Text", "Tap"}) {
        auto field = ui.find(name + part);
        if (!field || ui.text(name + part).empty())
            return ::testing::AssertionFailure() << "comic page " << page << " shows no " << part;
        // Both rectangles are in stage coordinates; a field that sticks out only partly fails too.
        if (!screen.containsRect(field->getBounds(&stage)))
            return ::testing::AssertionFailure() << "the " << part << " of comic page " << page << " is off the stage";
    }
    if (ui.text(name + "Tap") != "点击继续")
        return ::testing::AssertionFailure() << "comic page " << page << " says " << ui.text(name + "Tap");
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult newPlayerRoad(ClientRig& rig, const std::string& account, const std::string& role,
                                         const Screenshot& screenshot) {
    // Bound to the current run's driver: restartClient replaces rig.ui, so the rig must not be
    // restarted while a road runs.
    auto& ui = *rig.ui;
    auto& server = *rig.server;
    // Calling an empty std::function throws, and the header's default is an empty one.
    auto shot = [&](const std::string& name) {
        if (screenshot) screenshot(name);
    };
    ROAD_STEP(ui.waitFor("loginBtn"));
    ROAD_STEP(ui.tap("registBtn"));
    ROAD_STEP(ui.waitFor("registBox/user_name/txtTf"));
    shot("10_register.png");
    ROAD_STEP(ui.type("registBox/user_name/txtTf", account));
    ROAD_STEP(ui.type("registBox/pass_word/txtTf", "135790"));
    ROAD_STEP(ui.type("registBox/confirm_pass_word/txtTf", "135790"));
    ROAD_STEP(ui.tap("registBox/confirm_btn"));
    ROAD_STEP(ui.waitFor("loginBox/user_name/txtTf"));
    // Nothing has been typed into this form yet, so the name in it must have come from the
    // registration.
    if (ui.text("loginBox/user_name/txtTf") != account)
        return ::testing::AssertionFailure() << "the login form shows \"" << ui.text("loginBox/user_name/txtTf")
                                             << "\", not the registered " << account;
    if (!server.logged("account API CreateMember registered " + account))
        return ::testing::AssertionFailure() << "the stand-in registered no " << account;
    ROAD_STEP(ui.tap("loginBtn"));

    // text() is empty while the field is missing, so this also waits for the server screen itself.
    ROAD_STEP(ui.waitUntil([&] { return ui.text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server"));
    ROAD_STEP(ui.tap("enterMc/enterBtn"));
    ROAD_STEP(ui.waitUntil([&] { return server.logged(account + " has no role yet"); }, "the role check", 30000));

    // The opening comic: a tap turns each page, then the dark screen and the role screen.
    ROAD_STEP(ui.waitFor("PlayComicPanel", 30000));
    // pageSpeaks looks once and does not wait, so page 1 has to be up when this pause ends. The
    // pause after each tap does the same for the page that follows.
    ui.idle(2600);
    for (int page = 1; page <= 3; ++page) {
        ROAD_STEP(pageSpeaks(ui, *rig.stage, page));
        tapScreen(*rig.stage);
        ui.idle(1100);
    }
    ROAD_STEP(ui.waitFor("createBtn", 8000));
    ui.idle(1300);
    if (ui.text("nameMc/nameTf").empty()) return ::testing::AssertionFailure() << "no random name is offered";
    shot("11_role_creation.png");
    ROAD_STEP(ui.type("nameMc/nameTf", role));
    ROAD_STEP(ui.tap("createBtn"));
    ROAD_STEP(ui.waitUntil([&] { return server.logged("role created for " + account); }, "the creation"));
    // find() returns null for a hidden object as well as for a removed one.
    ROAD_STEP(ui.waitUntil([&] { return !ui.find("createBtn"); }, "the role screen to fly out"));
    ROAD_STEP(ui.waitUntil([&] { return pageSpeaks(ui, *rig.stage, 4); }, "the fourth comic page"));
    ROAD_STEP(pageSpeaks(ui, *rig.stage, 4));
    // The tap is only handed to the stage here; the caller's next steps give the client time to
    // act on it.
    tapScreen(*rig.stage);
    return ::testing::AssertionSuccess();
}

namespace {

::testing::AssertionResult offersTheRecommendedServer(UiDriver& ui) {
    return ui.waitUntil([&] { return ui.text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server");
}

}  // namespace

::testing::AssertionResult logInAndEnter(ClientRig& rig, const std::string& account, const std::string& password) {
    auto& ui = *rig.ui;
    ROAD_STEP(ui.waitFor("loginBtn"));
    ROAD_STEP(ui.type("user_name/txtTf", account));
    ROAD_STEP(ui.type("pass_word/txtTf", password));
    ROAD_STEP(ui.tap("loginBtn"));
    ROAD_STEP(offersTheRecommendedServer(ui));
    return ui.tap("enterMc/enterBtn");
}

::testing::AssertionResult logInRemembered(ClientRig& rig, const std::string& account, const std::string& password) {
    auto& ui = *rig.ui;
    ROAD_STEP(ui.waitFor("loginBtn"));
    ROAD_STEP(ui.type("user_name/txtTf", account));
    ROAD_STEP(ui.type("pass_word/txtTf", password));
    ROAD_STEP(ui.tap("selectedItem"));
    // The tick is found only while it is visible, so this tells whether the tap switched the
    // option on.
    if (!ui.find("selectedItem/seleted")) return ::testing::AssertionFailure() << "remember is not ticked";
    ROAD_STEP(ui.tap("loginBtn"));
    return offersTheRecommendedServer(ui);
}

::testing::AssertionResult enterTownAndCloseTheBoard(ClientRig& rig, const std::string& role, bool board) {
    auto& ui = *rig.ui;
    ROAD_STEP(ui.waitFor("roleUI/nameTf", 30000));
    // The field can be shown before it holds the name, hence a second wait on its text.
    ROAD_STEP(ui.waitUntil([&] { return ui.text("roleUI/nameTf") == role; }, "the player's name"));
    if (board) {
        // Written out instead of ROAD_STEP so that the failure can say which panel was missing.
        if (auto shown = ui.waitFor("scroll_content", 10000); !shown) return shown << " (the announcement board)";
        ui.idle(500);
        ROAD_STEP(ui.tap("CloseBtn"));
        ROAD_STEP(ui.waitUntil([&] { return !ui.find("scroll_content"); }, "the board to close"));
    }
    ui.idle(1500);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult returningPlayerRoad(ClientRig& rig, const std::string& account, const std::string& password,
                                               const std::string& role, bool board) {
    ROAD_STEP(logInAndEnter(rig, account, password));
    return enterTownAndCloseTheBoard(rig, role, board);
}

::testing::AssertionResult scrollTownTo(ClientRig& rig, const std::string& building) {
    auto& ui = *rig.ui;
    ROAD_STEP(ui.waitFor(building, 20000));
    // The wheel moves the map as a drag would, until the building is in view.
    for (int notch = 0; notch < 80; ++notch) {
        const auto at = ui.bounds(building);
        // In view means 100 units clear of both edges of a 1136 wide stage. A building at x = 900
        // with width 200 ends at 1100, past 1036, so the map is scrolled further.
        if (at.x >= 100 && at.x + at.width <= 1036) {
            ui.idle(500);
            return ::testing::AssertionSuccess();
        }
        // A building that starts right of 500 gets notches of -1, any other gets 1. At 80 notches
        // of 100 ms each, the search gives up after 8 s of loop time.
        rig.stage->pointerWheel(568, 300, at.x > 500 ? -1 : 1);
        ui.idle(100);
    }
    return ::testing::AssertionFailure() << "the town's " << building << " never came into view";
}

::testing::AssertionResult tapTownBuilding(ClientRig& rig, const std::string& building) {
    // A tap aims at the building's centre, which must lie on the stage to be hit.
    ROAD_STEP(scrollTownTo(rig, building));
    return rig.ui->tap(building);
}

#undef ROAD_STEP

}  // namespace testing_support
