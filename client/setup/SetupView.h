#pragma once
// SetupView: the settings screen over the art symbol "setup_ui". The music and
// sound switches are pairs of buttons of which one shows at a time; the
// choice is the state of the two sound players and lasts while the
// application runs. The log-out buttons log the player out of the game for
// every kind of login.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/BasicView.h"

namespace platform {
class TextField;
}

namespace zek {
class TouchButton;
}

namespace setup {

class SetupView : public basic::BasicView {
public:
    // Reconnect type of the game socket that ends on the login screen.
    static constexpr int RECONNECT_TO_LOGIN = 1;

    SetupView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~SetupView() override;

    void initialize() override;
    void showPanel();
    void destroy();

    // The button of that art name ("openMusicBtn", ...), or nullptr.
    std::shared_ptr<zek::TouchButton> button(std::string_view name) const;

private:
    void onMusic(bool on);
    void onSound(bool on);
    void onLogout();
    void showPair(std::string_view onName, std::string_view offName, bool muted);
    void wrap(std::string_view name, std::function<void()> handler);

    std::vector<std::pair<std::string, std::shared_ptr<zek::TouchButton>>> buttons_;
    std::shared_ptr<platform::TextField> serverNameTf_, version_, userNameTf_, useLvTf_;
};

}  // namespace setup
