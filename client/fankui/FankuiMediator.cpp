/*
 * Links the feedback form with the server. Registering sets up the reply routes and the view and
 * then opens the screen, which asks for the history; the view's save notification becomes a save
 * request. Both replies arrive as notifications, update the list kept here and pass it to the view
 * for redrawing. Sending a request shows the loading bar, and a reply hides it.
 */
#include "client/fankui/FankuiMediator.h"
#include "client/fankui/FankuiFeature.h"

#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/fankui/FankuiView.h"
#include "client/fankui/net/FankuiProtocols.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace fankui {

using utils::Module;

namespace {
template <class T>
std::shared_ptr<T> messageOf(platform::Notification& n) {
    // Gives null both for a body that is no protocol message and for a message of another class,
    // so callers need only one check.
    if (auto* m = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>()) return std::dynamic_pointer_cast<T>(*m);
    return nullptr;
}
}  // namespace

FankuiMediator::FankuiMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<FankuiView> FankuiMediator::fankuiView() const { return std::dynamic_pointer_cast<FankuiView>(view); }

std::vector<std::string> FankuiMediator::listNotificationInterests() const {
    return {std::string(HISTORY_INFOS), std::string(SUGGEST_INFO), std::string(SAVE_HISTORY)};
}

void FankuiMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    // The routes and the view are in place before openMediator sends the first request, so its
    // reply has a name to arrive under and a view to fill.
    NetManager::NetManagerMediator::addProtocolNotifiy<SuggestHistorySrv>(feature(), std::string(HISTORY_INFOS));
    NetManager::NetManagerMediator::addProtocolNotifiy<SuggestInfo>(feature(), std::string(SUGGEST_INFO));
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("modulefankui") : nullptr;
    if (!art) platform::logWarning("feedback: the module art has no modulefankui symbol");
    view = basic::BasicView::create<FankuiView>(shared_from_this(), art);
    if (layer) layer->addChild(view);
    openMediator();
}

void FankuiMediator::onRemove() {
    if (auto v = fankuiView()) v->destroy();
    basic::BasicMediator::onRemove();
}

void FankuiMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    utils::LoadingBar::show();
    SuggestHistoryReq request;
    request.setData({});
    NetManager::NetManagerMediator::send(request);
}

void FankuiMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == SAVE_HISTORY) {
        auto* r = n.bodyAs<com::RecordPtr>();
        // An empty record is dropped before the bar is shown, since without a request no reply
        // would come to hide it.
        if (!r || !*r) return;
        utils::LoadingBar::show();
        SuggestSaveReq request;
        request.setData(*r);
        NetManager::NetManagerMediator::send(request);
    } else if (name == HISTORY_INFOS) {
        utils::LoadingBar::hide();
        auto message = messageOf<SuggestHistorySrv>(n);
        if (!message) return;
        historyS_ = message->list;
        if (auto v = fankuiView()) v->updateList(*historyS_);
    } else if (name == SUGGEST_INFO) {
        utils::LoadingBar::hide();
        auto message = messageOf<SuggestInfo>(n);
        if (!message) return;
        // A save can be answered before any history has come: the list then starts with this one
        // entry, and a later history reply replaces it whole.
        if (!historyS_) historyS_.emplace();
        historyS_->insert(historyS_->begin(), message->data);
        if (auto v = fankuiView()) {
            v->onSaved();
            v->updateList(*historyS_);
        }
    }
}

}  // namespace fankui
