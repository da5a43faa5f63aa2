#include "client/billboard/BillboardMediator.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "client/basic/Module.h"
#include "client/billboard/BillboardFeature.h"
#include "client/billboard/BillboardView.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace billboard {

using GameLogic::SocketConnection;

BillboardMediator::BillboardMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

BillboardMediator::~BillboardMediator() { listen(false); }

std::shared_ptr<BillboardView> BillboardMediator::screen() const {
    return std::dynamic_pointer_cast<BillboardView>(view);
}

int BillboardMediator::firstTab(const com::RecordPtr& body) {
    if (!body || !body->has("tab")) return 0;
    return body->value<std::string>("tab", "") == utils::ModuleDefined::ArenaModule ? 1 : 0;
}

void BillboardMediator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<arena::ReturnRankInfoSrvPtl>(feature(), {this, &BillboardMediator::onRank});
    else if (SocketConnection::hasSocket())
        SocketConnection::removeCmdListener(this, &BillboardMediator::onRank);
}

void BillboardMediator::onRank(arena::ReturnRankInfoSrvPtl& msg) {
    if (auto v = screen()) v->updateData(msg);
}

void BillboardMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("billboard_ui") : nullptr;
    if (!art) platform::logWarning("leaderboards: the art has no billboard_ui; an empty panel is shown");
    utils::LoadingBar::show();
    listen(true);
    view = basic::BasicView::create<BillboardView>(
        shared_from_this(), art,
        [](int kind) {
            arena::ReqRankInfoCntPtl request(kind);
            SocketConnection::sendBin(request);
        },
        [](const std::string& guid) {
            utils::LoadingBar::show();
            shareDataModule::ReqCheckPersonPropertyCntPtl request(guid);
            SocketConnection::sendBin(request);
        });
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
    if (auto v = screen()) v->selectTab(firstTab(viewComponents()));
}

void BillboardMediator::onRemove() {
    listen(false);
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> BillboardMediator::listNotificationInterests() const {
    return {std::string(utils::ModuleDefined::PROTOCOL_CHECK_PERSON)};
}

void BillboardMediator::handleNotification(platform::Notification& n) {
    if (n.name() == utils::ModuleDefined::PROTOCOL_CHECK_PERSON) utils::LoadingBar::hide();
}

}  // namespace billboard
