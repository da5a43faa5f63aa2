#include "tests/support/ui/PlayerRoads.h"

namespace testing_support {

namespace {

// The screen's centre, where a tap turns a comic page.
void tapScreen(platform::Stage& stage) {
    stage.pointerDown(568, 320);
    stage.pointerUp(568, 320);
}

#define ROAD_STEP(expr)                                   \
    do {                                                  \
        if (auto result = (expr); !result) return result; \
    } while (false)

}  // namespace

::testing::AssertionResult newPlayerRoad(ClientRig& rig, const std::string& account, const std::string& role,
                                         const Screenshot& screenshot) {
    auto& ui = *rig.ui;
    auto& server = *rig.server;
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
    if (ui.text("loginBox/user_name/txtTf") != account)
        return ::testing::AssertionFailure() << "the login form shows \"" << ui.text("loginBox/user_name/txtTf")
                                             << "\", not the registered " << account;
    if (!server.logged("account API CreateMember registered " + account))
        return ::testing::AssertionFailure() << "the stand-in registered no " << account;
    ROAD_STEP(ui.tap("loginBtn"));

    ROAD_STEP(ui.waitUntil([&] { return ui.text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server"));
    ROAD_STEP(ui.tap("enterMc/enterBtn"));
    ROAD_STEP(ui.waitUntil([&] { return server.logged(account + " has no role yet"); }, "the role check", 30000));

    // The opening comic: a tap turns each page, then the dark screen and the role screen.
    ROAD_STEP(ui.waitFor("PlayComicPanel", 30000));
    ui.idle(2600);
    for (int page = 1; page <= 3; ++page) {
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
    ROAD_STEP(ui.waitUntil([&] { return !ui.find("createBtn"); }, "the role screen to fly out"));
    tapScreen(*rig.stage);
    return ::testing::AssertionSuccess();
}

#undef ROAD_STEP

}  // namespace testing_support
