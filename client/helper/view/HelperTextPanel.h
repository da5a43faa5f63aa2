#pragma once
// HelperTextPanel: the question-and-answer popup on "mc_helperFAQPanel" over a
// half-transparent mask, centred, hidden by its "CloseBtn"; its clip "txtMc"
// holds one text page per frame (pages 1 to 15).
#include <memory>

#include "client/GameLogic/ui/compent/PopupView.h"

namespace platform {
class MovieClip;
}

namespace helper {

class HelperTextPanel : public GameLogic::PopupView {
public:
    explicit HelperTextPanel(std::shared_ptr<platform::DisplayObjectContainer> panel);
    // Puts the panel on the interface layer and shows the page.
    void show(int page);
    int page() const;

private:
    std::shared_ptr<platform::MovieClip> txtMc_;
};

}  // namespace helper
