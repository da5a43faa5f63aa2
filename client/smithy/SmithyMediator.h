#pragma once
// SmithyMediator: builds the forge screen over "smithy_ui", opens it on the
// tab of its open body ({item, type}), turns the panels' and the batch
// popup's notifications into the forge's requests, hands every result to the
// screen and its panels, opens the batch-refine popup and the inlay rule
// popup, and clears the lock record when the forge closes.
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

namespace smithy {

class BaptizeBatchPanel;
class ComposeRuleView;
class SmithyProxy;
class SmithyView;

class SmithyMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "SmithyMediator";

    SmithyMediator(com::RecordPtr body, std::shared_ptr<SmithyProxy> proxy, client::TutorialPort* tutorial = nullptr);
    ~SmithyMediator() override;

    void onRegister() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    std::shared_ptr<SmithyView> screen() const;
    SmithyProxy& proxy() const { return *proxy_; }
    BaptizeBatchPanel* batchPanel() const { return batch_.get(); }
    GameLogic::RulePanel* rulePanel() const { return rule_.get(); }
    ComposeRuleView* composeRule() const { return composeRule_.get(); }

private:
    void addHandlers();
    void showBatchPanel();
    void showInlayRule();
    void showComposeRule();
    void dropPopups();

    std::shared_ptr<SmithyProxy> proxy_;
    client::TutorialPort* tutorial_;
    com::RecordPtr firstBody_;
    std::unique_ptr<BaptizeBatchPanel> batch_;
    std::unique_ptr<GameLogic::RulePanel> rule_;
    std::unique_ptr<ComposeRuleView> composeRule_;
};

}  // namespace smithy
