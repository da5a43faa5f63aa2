#pragma once
// LifeSoulMediator: builds the life-soul screen over "lifeSoul_ui", asks for
// the soul bag (5312), opens on the tab of its open body ({item, type}),
// hands every stored reply and every panel notification to the screen, shows
// the three rule popups (one at a time), and on close ends the feature guide,
// takes the tips' record out of the shared data and shows the queued
// level-up popups. The command and the proxy stay registered.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/TypedMediator.h"

namespace GameLogic {
class RulePanel;
}

namespace client {
class TutorialPort;
}

namespace lifeSoul {

class LifeSoulProxy;
class LifeSoulView;

class LifeSoulMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "LifeSoulMediator";

    LifeSoulMediator(com::RecordPtr body, std::shared_ptr<LifeSoulProxy> proxy,
                     client::TutorialPort* tutorial = nullptr);
    ~LifeSoulMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<LifeSoulView> screen() const;
    LifeSoulProxy& souls() const { return *proxy_; }
    GameLogic::RulePanel* rulePanel() const { return rule_.get(); }

private:
    void addHandlers();
    void showRule(const char* symbol);
    void dropRule();

    std::shared_ptr<LifeSoulProxy> proxy_;
    client::TutorialPort* tutorial_;
    com::RecordPtr firstBody_;
    std::unique_ptr<GameLogic::RulePanel> rule_;
};

}  // namespace lifeSoul
