#pragma once
// StrategyMediator: the strategy viewer. Mode "boss" (body {type, chapter,
// raidId}) asks for the stage's recorded fights (5064) and lists the answer
// (5065); a row's replay (REQ_FIGHTVIDEO {seqId}) plays the record as battle
// kind 17 and closes the viewer, after setting the chapter the campaign
// reopens on. Mode "card" (body {type, appr}) shows a fighter's
// recommendation at once. The viewer stays outside the module manager's
// records and keeps its command when it closes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicMediator.h"

namespace Strategy {

struct ReturnBossStrategySrvPtl;

class StrategyView;

class StrategyMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "StrategyMediator";
    static constexpr std::string_view REQ_FIGHTVIDEO = "req_fight_video";
    // The battle kind of a recorded campaign fight.
    static constexpr int BATTLE_IN_FUBENCHECK = 17;

    explicit StrategyMediator(com::RecordPtr body);
    ~StrategyMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<StrategyView> strategyView() const;
    const std::string& type() const { return type_; }

private:
    void onList(ReturnBossStrategySrvPtl& msg);
    // A list dropped unread still ends the wait for it.
    void onDropped();
    void listen(bool on);

    std::string type_;
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    bool listening_ = false;
    bool filled_ = false;
};

}  // namespace Strategy
