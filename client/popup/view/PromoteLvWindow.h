#pragma once
// PromoteLvWindow: congratulates the player on a higher realm, over the main
// movie's symbol mc_ArenaLevelUpWindow ("titleTf", "curTitleTf", "pro0".."pro2"
// each with "proTitle", "pro", "arrow", "addPro", "tips_mc", "eff",
// "CloseBtn"), behind the popup base's dimming mask.
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class SymbolTable;
}

namespace popup {

class PromoteLvWindow : public GameLogic::PopupView {
public:
    static constexpr int COUNT_PROP_NUM = 3;

    // Made from `art` (the run's symbol table).
    explicit PromoteLvWindow(platform::SymbolTable& art);
    ~PromoteLvWindow() override;

    // Fills the window from the player's realm.
    void updateData();
    void onClickClose(platform::Event& e) override;

    // The text of a realm attribute value: a value with a fraction as a
    // whole percentage ("5%" for 0.05), any other as its decimal text.
    static std::string valueText(double value);

    std::function<void()> onCloseFunc;
    bool glowTurning() const { return glowFrame_ != 0; }

private:
    platform::EventLoop* loop_ = nullptr;
    platform::FrameListenerId glowFrame_ = 0;
};

}  // namespace popup
