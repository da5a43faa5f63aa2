#pragma once
// The battle module: the module in which the battle scene runs. The flow
// opens it when the record's art is in; closing it releases the scene, the
// record's entries and the battle bitmaps, and sets the frame rate back.
#include <memory>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/basic/BasicCommand.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/BasicProxy.h"
#include "client/basic/BasicView.h"

namespace platform {
class Services;
}

namespace battle {

class BattleProgress;

class BattleProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "BattleProxy";
    static constexpr std::string_view BATTLE_EXIT = "BattleProxy_BATTLE_EXIT";
    BattleProxy() : basic::BasicProxy(std::string(NAME)) {}
    // Releases the presentation's cached bitmaps (digits, skill names).
    void disposeBattlePng() {}
};

class BattleView : public basic::BasicView {
public:
    BattleView(std::shared_ptr<basic::BasicMediator> mediator, BattleProgress& flow);
    ~BattleView() override;
    // Effect tables, layers and the scene with the record's first entry.
    void setup(proto::EntryList entries);
    void releaseScene();
    BattleScene* scene() { return scene_.get(); }
    // The back key never leaves a battle by itself: the exit box asks, with
    // the playback paused behind it.
    bool onBackKey() override { return false; }
    std::function<void()> pauseBehindExitBox() override;

private:
    BattleProgress& flow_;
    std::unique_ptr<BattleScene> scene_;
};

class BattleMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "BattleMediator";
    // A mediator of the run whose services these are: it plays that run's
    // battle flow (found when asked: the flow is the start-up's, and a
    // mediator removed after the run's wiring has gone finds none).
    BattleMediator(com::RecordPtr body, platform::Services& run);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;
    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    BattleView* battleView() const;

private:
    BattleProgress* flow() const;

    platform::Services& run_;
};

class BattleCommand : public basic::BasicCommand {
public:
    static constexpr std::string_view DISPOSE_BATTLE_PNG = "BattleProxy_dispose_battle_png";
    // A command of the run whose services these are; its mediator is that
    // run's.
    explicit BattleCommand(platform::Services& run) : run_(run) {}
    void execute(platform::Notification& n) override;

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace battle
