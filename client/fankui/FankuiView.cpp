/*
 * Takes the player's text from the input to a notification and shows the history that comes back.
 * The button and the Return key both end in onSend, which applies the time lock and the checks and
 * then notifies the mediator; the mediator answers through onSaved and updateList. Parts absent
 * from the art stay null, and the methods test for that.
 */
#include "client/fankui/FankuiView.h"

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/fankui/FankuiMediator.h"
#include "client/fankui/view/FankuiList.h"
#include "client/zek/components/ReturnKey.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace fankui {

FankuiView::FankuiView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

// The mediator's onRemove may already have called destroy; the null tests and resets there let it
// run a second time.
FankuiView::~FankuiView() { destroy(); }

// Counts after conversion to UTF-16, so a character outside the basic plane, such as a
// smiling-face emoji, counts 2, although its UTF-8 form takes 4 bytes.
int FankuiView::codeUnits(std::string_view text) { return static_cast<int>(platform::utf8::toUtf16(text).size()); }

void FankuiView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    // Without art nothing is built: lock_ and list_ stay null, which makes onSend and updateList
    // return at once.
    if (!art) return;
    input_ = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("inputText"));
    if (input_) {
        input_->setType(platform::TextFieldType::Input);
        input_->setText("");
        input_->addEventListener(platform::TextEvent::CHANGE, platform::ListenerKey(this),
                                 [this](platform::Event&) { showCursorHint(); });
        // Return in the field is the send button.
        zek::submitOnReturn(*input_, platform::ListenerKey(this), [this] { onSend(); });
    }
    guangbiao_ = art->getChildByName("guangbiao");
    if (auto skin = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByName("fankuiBtn"))) {
        sendBtn_ = zek::TouchButton::overArt(skin);
        sendBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                   [this](platform::Event&) { onSend(); });
    }
    list_ = std::make_unique<FankuiList>(
        this->art(), std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByName("list1")));
    lock_ = std::make_unique<GameLogic::CDControler>(SEND_LOCK_MS);
    // The hint follows the input on every frame (typed or set text alike).
    addEventListener(platform::Event::ENTER_FRAME, platform::ListenerKey(this, 1),
                     [this](platform::Event&) { showCursorHint(); });
    showCursorHint();
}

void FankuiView::showCursorHint() {
    if (guangbiao_) guangbiao_->setVisible(!input_ || input_->text().empty());
}

void FankuiView::onSend() {
    if (!lock_ || lock_->State() != 0) return;
    // The lock starts before the text is checked, so a refused text also holds back further taps
    // and Return presses for SEND_LOCK_MS.
    lock_->OnEnter();
    const std::string text = input_ ? input_->text() : std::string();
    if (text.empty()) {
        GameLogic::mathext::openWarning(WARNING_EMPTY);
        return;
    }
    // Exactly 200 units still pass and 201 are refused; the limit also goes to the warning as its
    // parameter.
    if (codeUnits(text) > MAX_CHARACTERS) {
        GameLogic::mathext::openWarning(WARNING_TOO_LONG, GameLogic::mathext::BoxParams{MAX_CHARACTERS});
        return;
    }
    utils::Module::SendNotification(FankuiMediator::SAVE_HISTORY, com::makeRecord({{"suggest", text}}));
}

void FankuiView::onSaved() {
    if (input_) input_->setText("");
    showCursorHint();
}

void FankuiView::updateList(const std::vector<SuggestData>& list) {
    if (!list_) return;
    // The mediator creates the view before adding it to the layer, so the stage is taken at each
    // update and not in initialize.
    list_->attach(stage());
    list_->update(list);
    showCursorHint();
}

void FankuiView::destroy() {
    removeEventListener(platform::Event::ENTER_FRAME, platform::ListenerKey(this, 1));
    if (input_) input_->removeEventListenersOf(this);
    if (sendBtn_) {
        sendBtn_->removeEventListenersOf(this);
        sendBtn_->destroy();
        sendBtn_.reset();
    }
    if (list_) list_->destroy();
    list_.reset();
    if (lock_) lock_->destory();
    lock_.reset();
}

}  // namespace fankui
