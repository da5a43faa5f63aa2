#pragma once
// The base of the trial land's panels (the places, the rules, the dragon
// hole): a module view over a symbol of the trial land's art with the dimming
// mask, put on top of the module's layer; its close button and Escape release
// it, and the owner hears of the release so that it forgets the panel.
#include <functional>
#include <memory>

#include "client/basic/BasicView.h"

namespace TrialLand {

class TrialPopup : public basic::BasicView {
public:
    TrialPopup(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
               std::shared_ptr<platform::DisplayObjectContainer> layer);
    ~TrialPopup() override;

    // Puts the panel on top of the layer and shows it.
    void show();
    void onCloseViewHandler() override { release(); }
    // Idempotent; runs onReleased once.
    void release();
    bool released() const { return released_; }
    std::function<void()> onReleased;

protected:
    virtual void releaseParts() {}

private:
    std::weak_ptr<platform::DisplayObjectContainer> layer_;
    bool released_ = false;
};

// RulePanel: the trial land's rules, one UiTips text a line in "contentTf".
class RulePanel : public TrialPopup {
public:
    using TrialPopup::TrialPopup;
    void setLines(const std::vector<std::string>& lines);
};

}  // namespace TrialLand
