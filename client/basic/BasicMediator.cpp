/*
 * Carries a module's mediator from the open record it is built with, through opening and closing,
 * to the cleanup on removal. Closing takes one of two paths: keep mode hides the view and leaves
 * everything registered, otherwise the mediator is removed through Module and onRemove lets go of
 * view, layer and picker. The run noted at construction supplies art, values and sound for the
 * mediator's whole life.
 */
#include "client/basic/BasicMediator.h"

#include <stdexcept>

#include "client/Const.h"

#include "client/basic/BasicProxy.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/ports/SoundPort.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"

namespace basic {

using utils::Module;

BasicMediator::BasicMediator(std::string name, com::RecordPtr record)
    : platform::Mediator(std::move(name), record ? record : com::makeRecord()),
      madeIn_(platform::Services::currentOrNull()) {
    // Tests the caller's record, not the empty one made for the base when it is null. A missing
    // key leaves the member's default, so entry stays "default".
    if (record) {
        if (auto* l = record->get<std::shared_ptr<platform::DisplayObjectContainer>>("layer")) layer = *l;
        if (auto* p = record->get<std::shared_ptr<com::LoadPicker>>("picker")) picker = *p;
        if (auto* e = record->get<std::string>("entry")) entry = *e;
    }
}

BasicMediator::~BasicMediator() = default;

platform::Services& BasicMediator::run() const {
    if (!madeIn_) throw std::logic_error("module mediator " + mediatorName() + ": made outside a run");
    return *madeIn_;
}

platform::SymbolTable& BasicMediator::art() const { return run().ensure<platform::SymbolTable>(); }

client::ConstValues& BasicMediator::values() const { return run().ensure<client::ConstValues>(); }

void BasicMediator::onRegister() { Module::LoggerAll("mediator registered: " + mediatorName()); }

void BasicMediator::onRemove() {
    if (!keepMode) {
        com::LoadCache::releaseCache(Module::GetModuleNameByMediatorName(mediatorName()));
        if (picker) picker->release();
    }
    if (view) view->release();
    view.reset();
    layer.reset();
    picker.reset();
    // Drops the open record too, as it can hold its own references to the layer and picker;
    // viewComponents() gives nullptr from here on.
    setViewComponent({});
}

void BasicMediator::openMediator(com::RecordPtr /*body*/) {
    auto self = shared_from_this();
    if (inModuleManager) Module::SendNotification(Module::Module_Opened, self);
    isHide = false;
    if (view) view->openView();
}

void BasicMediator::closeMediator() {
    // Keeps the mediator alive to the end of the method: RemoveMediator below may drop the last
    // other reference, while sound() and the closing notification still need the object. The
    // mediator must already be held by a shared_ptr, or this throws std::bad_weak_ptr.
    auto self = shared_from_this();
    if (view) view->closeView(keepMode);
    if (keepMode) {
        isHide = true;
    } else {
        if (isRemoveCommand) {
            Module::RemoveCommand(Module::GetCommandNameByMediatorName(mediatorName()));
            Module::RemoveProxy(Module::GetProxyNameByMediatorName(mediatorName()));
        }
        Module::RemoveMediator(mediatorName());
    }
    // Runs in both modes, so hiding a kept module also silences the run's sounds.
    if (auto* s = sound()) s->stopAllSound();
    if (inModuleManager) Module::SendNotification(Module::Module_Closed, self);
}

void BasicMediator::release() {
    isRemoveCommand = true;
    closeMediator();
}

std::shared_ptr<BasicProxy> BasicMediator::proxy() const {
    return Module::RetrieveProxy(Module::GetProxyNameByMediatorName(mediatorName()));
}

client::SoundPort* BasicMediator::sound() const { return madeIn_ ? client::soundOf(*madeIn_) : nullptr; }

std::any BasicMediator::mediatorShareData(const std::string& /*name*/) { return {}; }

// The pointer form of any_cast yields nullptr for an empty or differently typed component instead
// of throwing.
com::RecordPtr BasicMediator::viewComponents() const {
    auto* r = std::any_cast<com::RecordPtr>(&viewComponent());
    return r ? *r : nullptr;
}

void BasicMediator::updateStageSize(platform::Event* event) {
    if (view) view->updateStageSize(event);
}

}  // namespace basic
