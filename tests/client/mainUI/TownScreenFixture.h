#pragma once
// The town with one feature's screen made by its descriptor's command: opened
// from the town's control as a player does, the notifications it sends
// recorded by name (with their record bodies), the frames it sent, and the
// sample item and fighter tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "client/basic/FeatureModule.h"
#include "client/com/load/LoadPackage.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/screens/ScreenParts.h"

namespace towntest {

class TownScreenFixture : public TownFixture {
protected:
    testing_tables::Tables tables;
    std::map<std::string, std::vector<com::RecordPtr>> notices;  // by name
    int key = 0;

    // The module of `feature` replaces the town's stand-in of it.
    void openWith(const basic::FeatureModule& feature, std::vector<std::string> watch) {
        for (const char* file : {"item.xml", "fightconfig.xml"}) {
            std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config" / file);
            tables.setRaw(file, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        watched_ = std::move(watch);
        for (const auto& name : watched_)
            facade->registerObserver(name, &key, [this, name](platform::Notification& n) {
                const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                notices[name].push_back(r ? *r : nullptr);
            });
        pushNow(4352, player("溪边客", 2, 1250, 86400, 40, 120, 30, "10", "100"));
        loop.advance(0);
        for (const auto& c : feature.commands) {
            runtime::ModuleCommandTable::setFactory(c.command,
                                                    [make = c.make, &run = loop.services()] { return make(run); });
            commands_.push_back(std::string(c.command));
        }
        openTown();
        frames(server);
        received.clear();
    }
    void TearDown() override {
        for (const auto& name : watched_) facade->removeObserver(name, &key);
        for (const auto& m : std::vector(runtime::ModuleManagerMediator::openMediators()))
            if (m->mediatorName() != "MainUIMediator") m->closeMediator();
        for (const auto& c : commands_) {
            Module::RemoveCommand(c);
            runtime::ModuleCommandTable::setFactory(c, {});
        }
        TownFixture::TearDown();
    }
    void settle() {
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    // A town control's press, as the town routes it.
    void pressTown(const std::string& control) {
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, control);
        settle();
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    void tapPart(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
        auto p = screens::part(root, path);
        ASSERT_TRUE(p) << path;
        tapOn(*p);
    }
    // The bodies of the frames sent with `cmd` since the last call.
    std::vector<nettest::Bytes> sentFrames(int cmd) {
        loop.advance(0);
        std::vector<nettest::Bytes> out;
        for (const auto& f : frames(server))
            if (f.cmd == cmd) out.push_back(f.body);
        received.clear();
        return out;
    }

private:
    std::vector<std::string> watched_, commands_;
};

}  // namespace towntest
