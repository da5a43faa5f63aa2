#pragma once
// HelpView: one help page over its page sprite. On every opening the page goes
// to x 0, its background block "content_bg" is centred on the visible stage and
// its pointer block "content_1" is lined up with the control of the opening
// screen that it explains (pages 2, 6, 7, 8, 9 and 10). A tap anywhere on the
// page but on a text field closes the help.
#include "client/basic/BasicView.h"

namespace platform {
class MouseEvent;
}

namespace help {

class HelpView : public basic::BasicView {
public:
    HelpView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> page,
             int pageNumber);
    ~HelpView() override;

    void initialize() override;
    // Runs after the base view has centred the art.
    void resetView() override;
    void destroy();
    int page() const { return page_; }

    // Where a page's pointer block lines up: the opening module, its art child
    // and the offset added to that child's x (none for a page without anchor).
    struct Anchor {
        int page;
        std::string_view module;
        std::string_view child;
        double offset;
    };
    static const Anchor* anchorOf(int page);

private:
    void onTap(platform::MouseEvent& e);
    int page_;
};

}  // namespace help
