#pragma once
// GoldFangMediator: builds the gem workshop screen over "goldF_ui", opens it on
// the tab of its open body ({item, type}), hands every result to the screen and
// its panels and opens the rule popups ("inlay_rule", "fumoRule"), one at a
// time. The set, removal and socket results arrive as "protocol_inlay_done",
// which the forge's socket result sends too: the screen acts only on its own
// shown equipment.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/TypedMediator.h"

namespace GameLogic {
class RulePanel;
}

namespace goldFang {

class GoldFangProxy;
class GoldFangView;

class GoldFangMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "GoldFangMediator";

    GoldFangMediator(com::RecordPtr body, std::shared_ptr<GoldFangProxy> proxy);
    ~GoldFangMediator() override;

    void onRegister() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    std::shared_ptr<GoldFangView> screen() const;
    GoldFangProxy& proxy() const { return *proxy_; }
    GameLogic::RulePanel* rulePanel() const { return rule_.get(); }

private:
    void addHandlers();
    void showRule(const char* symbol);
    void dropRule();

    std::shared_ptr<GoldFangProxy> proxy_;
    com::RecordPtr firstBody_;
    std::unique_ptr<GameLogic::RulePanel> rule_;
};

}  // namespace goldFang
