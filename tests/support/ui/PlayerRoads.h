#pragma once
// The roads a new player takes through a client rig, for the journeys. Each
// step fails with what it waited for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/ui/ClientRig.h"

namespace testing_support {

// Draws the stage into a picture of the given file name (or does nothing).
using Screenshot = std::function<void(const std::string& name)>;

// Registers `account` (password "135790"), logs in on the recommended server,
// reads the opening comic, takes the role name `role` instead of the random
// one offered, creates the role and taps past the comic's last page, which
// asks for the first battle. Draws "10_register.png" and
// "11_role_creation.png".
::testing::AssertionResult newPlayerRoad(ClientRig& rig, const std::string& account, const std::string& role,
                                         const Screenshot& screenshot = {});

// Logs in at the login screen as `account` and takes the recommended server
// (沙岭): the road of a returning player up to the game login.
::testing::AssertionResult logInAndEnter(ClientRig& rig, const std::string& account, const std::string& password);

// Logs in with "remember" ticked, up to the server screen offering the
// recommended server (not entered yet).
::testing::AssertionResult logInRemembered(ClientRig& rig, const std::string& account, const std::string& password);

// The town of a returning player: its name `role` shown, then (with `board`)
// the announcement board that opens over it after the first login of a run,
// read and closed.
::testing::AssertionResult enterTownAndCloseTheBoard(ClientRig& rig, const std::string& role, bool board = true);

// A returning player's road into the town in one step: logInAndEnter, then
// enterTownAndCloseTheBoard.
::testing::AssertionResult returningPlayerRoad(ClientRig& rig, const std::string& account, const std::string& password,
                                               const std::string& role, bool board = true);

// In the town: scrolls the map (by the wheel) until `building` is in view.
::testing::AssertionResult scrollTownTo(ClientRig& rig, const std::string& building);

// In the town: scrolls the map until `building` is in view and taps it, as a
// player reaching a building beyond the first view does.
::testing::AssertionResult tapTownBuilding(ClientRig& rig, const std::string& building);

}  // namespace testing_support
