#pragma once
// ComposeRuleView: the forge's rule popup for composing over "compose_rule":
// the rule popup with its two pages "centent1" and "centent2" taken out of
// "ruleArea" and the tab strip "tablist" hidden, so the page shown is always
// "centent2". The forge's mediator shows it on "event_show_composerule".
#include <memory>

#include "client/GameLogic/ui/smithy/RulePanel.h"

namespace GameLogic {
class TabList;
}

namespace smithy {

class ComposeRuleView : public GameLogic::RulePanel {
public:
    explicit ComposeRuleView(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~ComposeRuleView() override;

    void show() override;
    void destroy() override;

    GameLogic::TabList* tabList() const { return tabs_.get(); }
    const std::shared_ptr<platform::DisplayObject>& page(int i) const { return i == 1 ? centent1_ : centent2_; }

private:
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::shared_ptr<platform::DisplayObject> centent1_, centent2_;
};

}  // namespace smithy
