#pragma once
// QzMain: the game root, the display object that the boot class creates at the
// bottom of its display list. It fixes the platform settings, starts the game
// (module framework, layers, first screen), forms the login token, receives
// the native social-network login and store purchase results, opens the exit
// box and shuts the game down.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"

namespace platform {
class Services;
}

namespace client {

class Game;

class QzMain : public platform::Sprite {
public:
    // Const::platform becomes "qv", Const::gameId "50000000", then setPlatformType.
    // The run (whose services it reaches) must outlive it.
    explicit QzMain(platform::Services& run);
    ~QzMain() override;

    void setPlatformType();
    // The start-up: the stage values for Module, the start-up callback of the
    // facade (module manager, core modules), the Game, the first screen.
    void start();
    void sdkInitCallBack();
    void loginSDKCallBack(const std::string& account, const std::string& id);
    // Nothing when the data is absent; otherwise the purchase goes to the
    // store purchase service (to the order it belongs to) and "pay_complete"
    // is announced on the event hub.
    void payCallBack(int code, const std::optional<std::string>& data);
    void onSuccessPay() {}
    std::string orderNum() const;
    // Forms the login token and asks the connection manager to connect.
    void initSocket();
    // Confirm box 501 with a cancel button; OK calls the callback with the box id.
    void openExitBox(std::function<void(int boxId)> callback, std::function<void()> onCancel = {});
    void destroy();

    void loginCallBack(const std::string& token);
    void loginOutCallBack();
    void loginOutShowServer();
    void returnLogin();
    void closeGuid();
    void openLoginFailed(const std::string& code);
    void debug(const std::string& text);
    std::string getGameInfo(const std::string& orderId) const;
    std::string getUcGameInfo(const std::string& roleName, int roleLevel) const;

    std::string channelLabel() const;
    void setChannelLabel(const std::string& label);
    std::string zoneId() const;
    std::string zoneName() const;
    std::string userId() const;
    std::string platformName() const;
    std::string currency() const;

    Game* game() const { return _game.get(); }

    // The login token of Const's current values: lower-case hex MD5 of
    // serverNameIdx & platform & time & authorizationCode, followed directly
    // by the salt (setting "login.tokenSalt").
    static std::string formToken();

private:
    platform::Services& run_;
    std::unique_ptr<Game> _game;
};

}  // namespace client
