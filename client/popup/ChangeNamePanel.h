#pragma once
// ChangeNamePanel: the rename panel that the rename item opens, on the art
// "change_Name": a name field (its first text is the prompt), a dice button
// that draws a random name from the name lists of "loginname.xml", and OK,
// which sends the new name (4105) and waits for the result (4104). A name
// longer than the panel's limit is refused before anything is sent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class TextField;
class XmlDocument;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace GameLogic {
class IClientBinProtocol;
}  // namespace GameLogic

namespace popup {

class ReciveChangeNamePtl;

class ChangeNamePanel : public GameLogic::PopupView {
public:
    using Send = std::function<void(GameLogic::IClientBinProtocol&)>;
    // The warnings of the panel: a name refused by the server as taken (12)
    // or as not allowed (803); a name over the limit gets 803 too.
    static constexpr int WARNING_TAKEN = 12;
    static constexpr int WARNING_REFUSED = 803;

    // `maxChars`: the longest name (in characters) the panel sends.
    struct NameLists {
        std::vector<std::string> surnames, girls, boys;
        // The lists of "loginname.xml": first/id_1@name, id_2@gril, id_3@boy,
        // comma-separated; an empty attribute gives no list.
        static NameLists fromXml(const platform::XmlDocument* doc);
    };

    // The name lists come from the configuration archive.
    ChangeNamePanel(std::shared_ptr<platform::DisplayObjectContainer> art, Send send, int maxChars);
    ChangeNamePanel(std::shared_ptr<platform::DisplayObjectContainer> art, Send send, int maxChars, NameLists names);
    ~ChangeNamePanel() override;

    void release() override;
    void onClickClose(platform::Event& e) override;
    // Called once when the panel closes (success, close button, release).
    std::function<void()> onClosed;

    void onRandom();
    void onSure();
    void onFieldTap();
    void onReply(ReciveChangeNamePtl& reply);

    bool isOpen() const { return open_; }
    const std::shared_ptr<platform::TextField>& field() const { return field_; }
    const std::string& prompt() const { return prompt_; }
    const std::shared_ptr<zek::TouchButton>& randomButton() const { return random_; }
    const std::shared_ptr<zek::TouchButton>& sureButton() const { return sure_; }

    const NameLists& names() const { return names_; }

private:
    std::shared_ptr<platform::TextField> field_;
    std::shared_ptr<zek::TouchButton> random_, sure_;
    std::string prompt_;
    NameLists names_;
    Send send_;
    int maxChars_;
    bool open_ = true;
};

}  // namespace popup
