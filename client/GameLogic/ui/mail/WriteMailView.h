#pragma once
// WriteMailView: the mail writer that every screen offering mail builds for
// itself on "event_show_writemail" (the mail, chat and friends windows): the
// panel "writemail_ui" with the recipient ("nameTf") and the text
// ("contentTf"), its send, close and (only where asked) friend buttons, over
// a half-transparent mask. Sending checks the recipient (warning 38) and the
// text (warning 36), sends 6944 with an empty title under the spinner and
// hides at once; the acknowledgement 6945 closes the spinner. The mail sent
// is kept until it is acknowledged: a refusal (6945 false) or a send left
// unanswered (the connection dropped) shows the writer again with the
// recipient and the text as they were, so nothing typed is lost.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Notification;
class Sprite;
class SymbolTable;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {

// 6944: string recipient name; string title; string content.
class ReqSendMailCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6944;
    ReqSendMailCntPtl(std::string_view name, std::string_view title, std::string_view content)
        : BinRequest(COMMAND_ID) {
        writeStr(name);
        writeStr(title);
        writeStr(content);
    }
};

class WriteMailView {
public:
    static constexpr std::string_view SYMBOL = "writemail_ui";
    static constexpr std::string_view EVENT_SHOWSELFRIEND = "event_show_selfriend";
    static constexpr int WARNING_NO_NAME = 38;
    static constexpr int WARNING_NO_TEXT = 36;
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double HIDE_SECONDS = 0.3;

    // Made from `art`'s "writemail_ui"; without it the writer shows nothing.
    WriteMailView(platform::SymbolTable& art, bool showFriendBtn = true);
    ~WriteMailView();
    WriteMailView(const WriteMailView&) = delete;
    WriteMailView& operator=(const WriteMailView&) = delete;

    // The recipient a "event_show_writemail" body names: a record's "name" or a
    // person's name ("" for none).
    static std::string recipientOf(const platform::Notification& n);

    void show();
    void hide();
    // The acknowledgement 6945 of the last send: true forgets the kept mail,
    // false shows the writer again with it.
    void acknowledged(bool sent);
    // The connection dropped: a mail sent and not acknowledged yet shows the
    // writer again with it.
    void unanswered();
    // Whether a mail was sent and not acknowledged yet.
    bool awaiting() const { return pending_.has_value(); }
    void setName(std::string_view name);
    // Puts the mask into `parent` directly below the panel (adding the panel when it is not there).
    void addMask(platform::DisplayObjectContainer& parent);
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return panel_; }
    const std::shared_ptr<platform::TextField>& nameTf() const { return name_; }
    const std::shared_ptr<platform::TextField>& contentTf() const { return content_; }
    const std::shared_ptr<platform::Sprite>& mask() const { return mask_; }
    bool shown() const;

private:
    void send();

    std::shared_ptr<platform::DisplayObjectContainer> panel_;
    std::shared_ptr<platform::Sprite> mask_;
    std::shared_ptr<platform::TextField> name_, content_;
    std::shared_ptr<zek::TouchButton> close_, send_, friend_;
    // Shows the writer with the kept mail in its fields, and forgets it.
    void restorePending();

    struct Pending {
        std::string name, text;
    };
    std::optional<Pending> pending_;
    double hiddenY_ = 0;
    platform::ListenerId backId_ = 0;  // the back key on the panel
    platform::LifeGuard alive_;
};

}  // namespace GameLogic
