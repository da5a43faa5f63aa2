/*
 * Runs the popup in which the player ticks qualities of souls to devour in one go. Tapping an
 * unticked box only sends a notification; the tick and the souls come back through isSelected and
 * selectedItems, which LifeSoulView calls for a quality present in the bag. onSure sends the
 * gathered souls, while cancel, the back key and the close handler all end in the owner's close
 * function.
 */
#include "client/lifeSoul/view/AKeyDevour.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"

namespace lifeSoul {

using GameLogic::mathext;
using utils::Module;

// The state is kept even without a clip. The child's name must match the spelling in the art.
void LifeSoulSelectedItem::setSelected(bool on) {
    selected = on;
    if (clip)
        if (auto tick = clip->getChildByName("seleted")) tick->setVisible(on);
}

void LifeSoulSelectedItem::destory() {
    if (clip && clip->parent()) clip->parent()->removeChild(*clip);
}

AKeyDevour::AKeyDevour(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void()> close)
    : basic::BasicView(std::move(mediator), std::move(ui)), close_(std::move(close)) {}

AKeyDevour::~AKeyDevour() { release(); }

void AKeyDevour::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    if (!art) return;
    // Returns null when the art lacks the button, which release allows for.
    auto button = [&](const char* name, std::function<void()> action) -> std::shared_ptr<zek::TouchButton> {
        auto skin = art->getChild<platform::DisplayObjectContainer>(name);
        if (!skin) return nullptr;
        auto b = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        b->addEventListener(platform::MouseEvent::CLICK, [action = std::move(action)](platform::Event&) { action(); });
        return b;
    };
    sureBtn_ = button("sureBtn", [this] { onSure(); });
    cancleBtn_ = button("cancleBtn", [this] { callBackFun(); });
    for (int i = 0; i < 4; ++i) {
        LifeSoulSelectedItem box;
        // Qualities count from 1, so "seleted_0" stands for quality 1 and "seleted_3" for quality
        // 4.
        box.quality = i + 1;
        box.clip = art->getChild<platform::DisplayObjectContainer>("seleted_" + std::to_string(i));
        box.setSelected(false);
        if (box.clip)
            box.clip->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { tapBox(i); });
        // The box is moved into the vector, so its click handler holds the index and not an
        // address.
        _selectedVec.push_back(std::move(box));
    }
}

bool AKeyDevour::onBackKey() {
    callBackFun();
    return true;
}

void AKeyDevour::onCloseViewHandler() { callBackFun(); }

void AKeyDevour::tapBox(int index) {
    if (index < 0 || index >= static_cast<int>(_selectedVec.size())) return;
    auto& box = _selectedVec[static_cast<std::size_t>(index)];
    if (box.selected) {
        box.setSelected(false);
        return;
    }
    // The box is not ticked here, because the bag may hold no soul of this quality.
    Module::SendNotification(LifeSoulProxy::QUAL_CHOOSED, com::makeRecord({{"quality", box.quality}}));
}

void AKeyDevour::isSelected(int quality) {
    for (auto& box : _selectedVec)
        if (box.quality == quality) box.setSelected(true);
}

void AKeyDevour::selectedItems(const GameLogic::ItemPtr& soul) {
    if (!soul) return;
    // Souls are compared by Guid, so choosing a quality again does not list a soul twice.
    for (const auto& s : _selectedItem)
        if (s && s->Guid() == soul->Guid()) return;
    _selectedItem.push_back(soul);
}

void AKeyDevour::onSure() {
    bool any = false;
    for (const auto& box : _selectedVec) any = any || box.selected;
    if (!any) {
        // The warning appears only until a first choice has been sent; after that, confirming with
        // no box ticked does nothing.
        if (!soulSelected_) mathext::openWarning(7636);
        return;
    }
    soulSelected_ = true;
    Module::SendNotification(LifeSoulProxy::SURE_CHOOSE_DEVOUR, com::makeRecord({{"selectedItems", _selectedItem}}));
}

void AKeyDevour::callBackFun() {
    // The copy is needed because release clears close_, which would destroy the function while it
    // is still running.
    if (close_) {
        auto close = close_;  // the close releases this popup
        close();
    }
}

void AKeyDevour::release() {
    if (released_) return;
    released_ = true;
    // Cleared first, so nothing during the teardown can call the owner again.
    close_ = nullptr;
    if (sureBtn_) sureBtn_->destroy();
    if (cancleBtn_) cancleBtn_->destroy();
    for (auto& box : _selectedVec) box.destory();
    _selectedVec.clear();
    _selectedItem.clear();
    basic::BasicView::release();
}

}  // namespace lifeSoul
