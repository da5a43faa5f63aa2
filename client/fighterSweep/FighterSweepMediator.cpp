/*
 * Runs one sweep from opening to end marker. Registration builds the view, starts listening for
 * replies and then opens the popup, which reads the stage and options from the opening record and
 * sends the request. Each reply then goes through one handler: a fight becomes a row in the view,
 * while the end marker updates the shared chapter data and shows the closing row. Removal stops
 * the listening before the view is destroyed.
 */
#include "client/fighterSweep/FighterSweepMediator.h"
#include "client/fighterSweep/FighterSweepFeature.h"

#include "client/GameLogic/NormalRaid/RaidRecords.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/fighterSweep/FighterSweepView.h"
#include "client/fighterSweep/net/FighterSweepMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace fighterSweep {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

std::shared_ptr<ShareDataProxy> sharedData() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// The campaign's name for the end of a sweep: the stage's attempts changed.
constexpr std::string_view CONST_RESET_FIGHTTIMES = "CONST_RESET_FIGHTTIMES";

}  // namespace

FighterSweepMediator::FighterSweepMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)) {}

// The router is handed a raw pointer to this object, so the listener must be gone before the
// object is. After onRemove this call does nothing, because the flag is already off.
FighterSweepMediator::~FighterSweepMediator() { listen(false); }

std::shared_ptr<FighterSweepView> FighterSweepMediator::sweepView() const {
    return std::dynamic_pointer_cast<FighterSweepView>(view);
}

void FighterSweepMediator::listen(bool on) {
    // The flag keeps adds and removes paired: asking twice for the same state neither registers a
    // second handler nor removes one twice.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<ReturnFighterSweepInfoSrvPtl>(feature(),
                                                                       {this, &FighterSweepMediator::onSweepInfo});
    else
        SocketConnection::removeCmdListener(this, &FighterSweepMediator::onSweepInfo);
}

void FighterSweepMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("FighterSweep_ui") : nullptr;
    if (!art) platform::logWarning("sweep: the art has no FighterSweep_ui; the sweep shows an empty popup");
    view = basic::BasicView::create<FighterSweepView>(shared_from_this(), art);
    // Must come before openMediator, which sends the request: the handler has to be in place when
    // the first reply arrives.
    listen(true);
    if (layer) layer->addChild(view);
    utils::LoadingBar::show();
    openMediator(viewComponents());
}

void FighterSweepMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    // A call without a body falls back to the record the mediator was built with, so onRegister
    // can pass that record and a later bare call still finds its stage.
    if (!body) body = viewComponents();
    raidInfo_ = body ? body->value<std::shared_ptr<GameLogic::RaidSectionInfo>>("raidInfo", nullptr) : nullptr;
    const com::RecordPtr param = body ? body->value<com::RecordPtr>("param", nullptr) : nullptr;
    const int rounds = param ? param->value<int>("round", 0) : 0;
    const bool autoSell = param ? param->value<bool>("autoSell", false) : false;
    // The log is emptied before the request goes out, so rows of an earlier sweep never mix with
    // the new replies.
    if (auto v = sweepView()) v->showPanel(raidInfo_, rounds);
    if (raidInfo_) {
        ReqFighterSweepCntPtl request(raidInfo_->id, rounds, autoSell);
        SocketConnection::sendBin(request);
    } else {
        platform::logWarning("sweep: opened without a stage; nothing is swept");
    }
    utils::LoadingBar::hide();
}

void FighterSweepMediator::onRemove() {
    listen(false);
    if (auto v = sweepView()) v->destroy();
    basic::BasicMediator::onRemove();
}

void FighterSweepMediator::onSweepInfo(ReturnFighterSweepInfoSrvPtl& info) {
    const ReturnFighterSweepInfoSrvPtl* msg = &info;
    auto v = sweepView();
    if (!v) return;
    if (msg->nextFight == 0) {
        // The end marker: the attempts used today, written into the current chapter's record of the stage.
        std::shared_ptr<GameLogic::RaidSectionInfo> found;
        // The section is looked up by id in the chapter now loaded, since the opening record may
        // be a different object. If the chapter holds no such stage, nothing is written or
        // announced, but the end row still shows.
        auto s = sharedData();
        if (raidInfo_ && s && s->chapter && s->chapter->difficulty) {
            for (const auto& section : s->chapter->difficulty->sections)
                if (section && section->id == raidInfo_->id) {
                    found = section;
                    break;
                }
        }
        if (found) {
            found->fighttimes = msg->fighttime;
            // The reply carries no rsttimes, so the value comes from the record the popup was
            // opened with.
            found->rsttimes = raidInfo_->rsttimes;
            updated_ = found;
            sendNotification(std::string(CONST_RESET_FIGHTTIMES), found);
        }
        v->showOver();
        return;
    }
    // The reply counts fights from 0 and the log from 1: count 0 becomes row 1, at the top of the
    // log.
    v->addMessageCentent(msg->count + 1, msg->award, msg->randaward, msg->fightid);
}

}  // namespace fighterSweep
