#pragma once
// FankuiView: the feedback form over the art symbol "modulefankui": the input
// "inputText", the send button "fankuiBtn" (one accepted tap per 1000 ms), the
// history list on "list1" and the cursor hint "guangbiao" shown while the
// input is empty. A text is sent as SAVE_HISTORY {suggest}; it stays in the
// input until the server has saved it.
#include <memory>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/fankui/vo/SuggestData.h"

namespace platform {
class Event;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class CDControler;
}

namespace fankui {

class FankuiList;

class FankuiView : public basic::BasicView {
public:
    static constexpr int MAX_CHARACTERS = 200;
    static constexpr int SEND_LOCK_MS = 1000;
    static constexpr int WARNING_EMPTY = 36;
    static constexpr int WARNING_TOO_LONG = 14;

    FankuiView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~FankuiView() override;

    void initialize() override;
    void updateList(const std::vector<SuggestData>& list);
    // The server saved the text that was sent: the input is emptied.
    void onSaved();
    void destroy();
    // The send button's accepted tap.
    void onSend();

    const std::shared_ptr<platform::TextField>& inputText() const { return input_; }
    FankuiList* list() const { return list_.get(); }
    const std::shared_ptr<zek::TouchButton>& sendButton() const { return sendBtn_; }
    // The number of UTF-16 code units of a text (a Chinese character counts one).
    static int codeUnits(std::string_view text);

private:
    void showCursorHint();

    std::shared_ptr<platform::TextField> input_;
    std::shared_ptr<platform::DisplayObject> guangbiao_;
    std::shared_ptr<zek::TouchButton> sendBtn_;
    std::unique_ptr<FankuiList> list_;
    std::unique_ptr<GameLogic::CDControler> lock_;
};

}  // namespace fankui
