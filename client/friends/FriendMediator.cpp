/*
 * Builds the friends window, sends its opening requests and routes notifications, by name, to
 * calls on the view. onRegister makes the view before anything else touches it, then selects a
 * tab, which sends that tab's own list request. Replies come back as notifications, and
 * handleNotification unpacks each body by the type that goes with its name. The VIP row goes to
 * the proxy, where the view reads its limits. List and feedback replies end by hiding the spinner
 * that onRegister or the view raised.
 */
#include "client/friends/FriendMediator.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/friends/FriendProxy.h"
#include "client/friends/FriendView.h"
#include "client/friends/FriendsFeature.h"
#include "client/friends/net/FriendMessages.h"
#include "client/friends/view/FriendMenu.h"
#include "client/mail/MailProxy.h"
#include "client/ports/MailWriterPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/mvc/Notification.h"

namespace friends {

using NetManager::NetManagerMediator;
using shareDataModule::ShareDataProxy;
using utils::LoadingBar;
using utils::ModuleDefined;

namespace {

// bodyAs gives null when the body holds another type, so a missing or different body comes out as
// a null person.
std::shared_ptr<utils::PersonVO> personOf(platform::Notification& n) {
    const auto* p = n.bodyAs<std::shared_ptr<utils::PersonVO>>();
    return p ? *p : nullptr;
}

// A body that is no string gives a blank guid; the view then finds no row carrying it and does
// nothing.
std::string guidOf(platform::Notification& n) {
    const auto* g = n.bodyAs<std::string>();
    return g ? *g : std::string();
}

}  // namespace

// The body goes to the base class and is read back through viewComponents() when openMediator
// picks the tab.
FriendMediator::FriendMediator(platform::Services& run, std::shared_ptr<FriendProxy> proxy, com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)), run_(run), proxy_(std::move(proxy)) {}

// Defaulted here and not in the header, because destroying the unique_ptr to FriendMenu needs the
// complete type, which the header only forward-declares.
FriendMediator::~FriendMediator() = default;

// Null while no window is held, so the notification code tests the result before each call.
std::shared_ptr<FriendView> FriendMediator::friendView() const { return std::dynamic_pointer_cast<FriendView>(view); }

// Only 0 to TAB_COUNT - 1 passes: page 2 stays 2, while -1, a missing key or a null body gives 0.
int FriendMediator::pageOf(const com::RecordPtr& body) {
    if (!body || !body->has("page")) return 0;
    const int page = body->value<int>("page");
    return page >= 0 && page < FriendView::TAB_COUNT ? page : 0;
}

// This list and the branches of handleNotification must change together: a name left out here is
// not delivered, and a name without a branch is dropped there.
std::vector<std::string> FriendMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::EVENT_UPDATE_LIST),
            std::string(FriendProxy::PROTOCOL_GETVIGOURINFO),
            std::string(FriendProxy::PROTOCOL_ADDFRIEND_FEEDBACK),
            std::string(FriendProxy::PROTOCOL_IGNOREFRIENDAPPLY),
            std::string(FriendProxy::PROTOCOL_DELFRIEND_FEEDBACK),
            std::string(ShareDataProxy::PROTOCOL_APPLY_FRIEND),
            std::string(FriendProxy::PROTOCOL_VIGOURGIVED_FEEDBACK),
            std::string(FriendProxy::PROTOCOL_ACKSTAUTS_CHANGE),
            std::string(ShareDataProxy::PROTOCOL_FRIENDSHIPINFO),
            std::string(FriendProxy::PROTOCOL_OneKeyAddFriendInfo),
            std::string(ShareDataProxy::PROTOCOL_Apply_Count),
            std::string(FriendProxy::EVENT_SHOW_FRIENDMENU),
            std::string(ModuleDefined::PROTOCOL_CHECK_PERSON),
            std::string(mail::MailProxy::EVENT_SHOWWRITEMAIL),
            std::string(VIP_INFO_RESP)};
}

void FriendMediator::onRegister() {
    isRemoveCommand = false;  // the proxy keeps its listeners and VIP row
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("friend_ui") : nullptr;
    if (art)
        art->setName("friend_ui");
    else
        platform::logWarning("friends: the module art has no friend_ui symbol");
    // shared_from_this() needs a shared_ptr that already owns the mediator, so the window is built
    // here and cannot be built in the constructor.
    view = basic::BasicView::create<FriendView>(shared_from_this(), art, proxy_);
    // The view joins the layer before a tab is selected, because its scrolling can only be set up
    // once it has a stage.
    if (layer) layer->addChild(view);
    auto v = friendView();
    v->showPanel(0);
    v->setApplyNumber(ShareDataProxy::run().apply_count);
    // The VIP reply is bound to its notification name before the request is sent. Without the VIP
    // row the view writes no counter and keeps give-all disabled, so this request also goes ahead
    // of the friendship info.
    NetManagerMediator::addProtocolNotifiy<shareDataModule::VIPInfoRespProtocol>(feature(), std::string(VIP_INFO_RESP));
    shareDataModule::VIPInfoReqProtocol vip;
    NetManagerMediator::send(vip);
    // Moves from tab 0 to the tab the body names. If that is tab 2, the friend list asked for by
    // showPanel(0) may still arrive, and the view skips its rows because the page differs.
    openMediator();
    ReqFriendShipInfoCntPtl info;
    GameLogic::SocketConnection::sendBin(info);
    LoadingBar::show();
}

void FriendMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    // The tab comes from the body the window was built with.
    if (auto v = friendView()) v->showPanel(pageOf(viewComponents()));
}

// The menu and the view let go of their listeners and children before the base class does its own
// removal.
void FriendMediator::onRemove() {
    if (menu_) menu_->release();
    menu_.reset();
    if (auto v = friendView()) v->releaseView();
    basic::BasicMediator::onRemove();
}

// The body is tried as a record first; for names that carry a guid, a person or a bool this gives
// null, and their branches unpack the body themselves.
void FriendMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    auto v = friendView();
    const auto* record = n.bodyAs<com::RecordPtr>();
    const com::RecordPtr body = record ? *record : nullptr;
    // Returns without hiding the spinner, since this reply can arrive while the list it stands for
    // is still awaited. The badge branch below does the same.
    if (name == VIP_INFO_RESP) {
        const auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
        auto vip = message ? std::dynamic_pointer_cast<shareDataModule::VIPInfoRespProtocol>(*message) : nullptr;
        if (vip && proxy_) proxy_->vip = vip->vo;
        return;
    }
    if (name == ShareDataProxy::PROTOCOL_Apply_Count) {
        if (v) v->setApplyNumber(ShareDataProxy::run().apply_count);
        return;
    }
    if (name == ShareDataProxy::EVENT_UPDATE_LIST || name == FriendProxy::PROTOCOL_GETVIGOURINFO) {
        const auto* persons = body ? body->get<std::shared_ptr<Persons>>("persons") : nullptr;
        if (v && persons && *persons) {
            if (name == ShareDataProxy::EVENT_UPDATE_LIST) {
                v->updateFriendInfo(**persons, body->value<int>("page"));
            } else {
                // The vigour reply carries no page of its own, so its tab, 3, is set here.
                v->updateFriendInfo(**persons, 3);
                v->updateReciveTime(body->value<std::int32_t>("reciveTime"));
            }
        }
    } else if (name == FriendProxy::PROTOCOL_ADDFRIEND_FEEDBACK) {
        // The shared count goes up even when no window or person is at hand; only the removal of
        // the accepted person's row needs both.
        if (auto s = std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME)))
            ++s->friendCount;
        if (auto p = personOf(n); p && v) v->delPersonAt(p->guid);
    } else if (name == FriendProxy::PROTOCOL_IGNOREFRIENDAPPLY || name == FriendProxy::PROTOCOL_DELFRIEND_FEEDBACK) {
        if (v) v->delPersonAt(guidOf(n));
    } else if (name == ShareDataProxy::PROTOCOL_APPLY_FRIEND) {
        if (v) v->addChangeFriend(guidOf(n));
    } else if (name == FriendProxy::PROTOCOL_VIGOURGIVED_FEEDBACK) {
        if (v) v->getVigourGived(guidOf(n));
    } else if (name == FriendProxy::PROTOCOL_ACKSTAUTS_CHANGE) {
        if (auto p = personOf(n); p && v) v->changePerson(p);
    } else if (name == ShareDataProxy::PROTOCOL_FRIENDSHIPINFO) {
        const auto* info = n.bodyAs<std::shared_ptr<shareDataModule::ReturnFriendShipInfoSrvPtl>>();
        if (v && info && *info) v->updateBaseInfo(**info);
    } else if (name == FriendProxy::PROTOCOL_OneKeyAddFriendInfo) {
        // Tests the pointer and not the value: false is a real answer, meaning the friend list is
        // not full.
        const auto* full = n.bodyAs<bool>();
        if (v && full) v->updateAllAgree(*full);
    } else if (name == FriendProxy::EVENT_SHOW_FRIENDMENU) {
        auto person = personOf(n);
        // The menu is made at the first request and kept until onRemove. If the art lacks the
        // symbol, menu_ stays null and the next request tries again.
        if (!menu_) {
            auto skin = art().createSprite("friend_menu");
            if (skin) {
                skin->setName("friend_menu");
                menu_ = std::make_unique<FriendMenu>(skin);
            } else {
                platform::logWarning("friends: the module art has no friend_menu symbol; no menu is shown");
            }
        }
        // A menu already on screen keeps its parent and only changes its person.
        if (menu_ && layer && !menu_->showing()) menu_->setParent(*layer);
        if (menu_) menu_->setVo(person);
    } else if (name == ModuleDefined::PROTOCOL_CHECK_PERSON) {
        if (!v) return;
        if (menu_ && menu_->showing()) menu_->remove();
        const auto* reel =
            body ? body->get<std::shared_ptr<shareDataModule::ReturnCheckPersonPropertySrvPtl>>("reel") : nullptr;
        if (reel && *reel) v->popupPersonInfoTips(**reel);
    } else if (name == mail::MailProxy::EVENT_SHOWWRITEMAIL) {
        // The writer is looked up for each request; when none is registered, no mail window opens.
        // The name comes from a person body, else from the record's "name", else it is blank.
        auto* writer = run_.ensure<platform::Ports>().find<client::MailWriterPort>();
        if (writer) {
            const auto p = personOf(n);
            writer->openWriteMail(p ? p->name : (body ? body->text("name") : std::string()));
        }
    } else {
        return;
    }
    // Reached by the handled branches that do not return early, even if their body was unusable,
    // so a malformed reply does not leave the spinner up.
    LoadingBar::hide();
}

}  // namespace friends
