/*
 * Shows four tabs over one shared list area: friends, strangers, applications and vigour to
 * collect. Selecting a tab clears the old data, shows that tab's controls and sends its request;
 * the reply reaches updateFriendInfo, which builds rows only if its page is still the selected
 * tab. Row tiles move between rows_ and pool_ and are reused across lists and tabs. Later replies
 * change single rows, found by guid, while limits come from the proxy's VIP row and counts from
 * ShareDataProxy. releaseView undoes the listeners and must run before the view's members go.
 */
#include "client/friends/FriendView.h"

#include <algorithm>
#include <exception>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/basic/Module.h"
#include "client/friends/FriendProxy.h"
#include "client/friends/view/FriendTile.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace friends {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::LoadingBar;
using utils::Module;

namespace {

using Container = platform::DisplayObjectContainer;

// Gives null when the art or the named child is missing. The show and enable helpers below accept
// null, so the window still works with art that lacks some buttons.
std::shared_ptr<zek::TouchButton> buttonOf(const std::shared_ptr<Container>& art, const char* name) {
    auto skin = art ? art->getChild<Container>(name) : nullptr;
    return skin ? zek::TouchButton::overArt(skin) : nullptr;
}

void show(const std::shared_ptr<zek::TouchButton>& b, bool on) {
    if (b && b->skin) b->skin->setVisible(on);
}
void show(const std::shared_ptr<platform::DisplayObject>& o, bool on) {
    if (o) o->setVisible(on);
}
void enable(const std::shared_ptr<zek::TouchButton>& b, bool on) {
    if (b) b->setEnabled(on);
}

// A count of 0 or less hides the badge and leaves its old text; 5 shows it with "5".
void setBadge(const std::shared_ptr<Container>& badge, int n, bool setNumber) {
    if (!badge) return;
    badge->setVisible(n > 0);
    if (!setNumber || n <= 0) return;
    if (auto tf = badge->getChild<platform::TextField>("tTf")) tf->setText(std::to_string(n));
}

// For requests with nothing to fill in; the type must be default-constructible.
template <class Request>
void sendEmpty() {
    Request request;
    SocketConnection::sendBin(request);
}

// Strips only space, tab and line-break characters at both ends: "  Bob \n" has b stop at 2 and e
// at 5, giving "Bob". Bytes of multi-byte characters never match, so names in other scripts stay
// whole.
std::string trimmed(const std::string& s) {
    const auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t b = 0, e = s.size();
    while (b < e && space(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && space(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// 6960 has no reply of its own (a new friend list or friendship info follows
// when the server sends one): no spinner, which would end in the reconnect box.
void enlargeFriendSlots(int) { sendEmpty<ReqEnlargeMaxFriendNumCntPtl>(); }

}  // namespace

FriendView::FriendView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui, std::shared_ptr<FriendProxy> proxy)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(std::move(proxy)) {}

// Repeats the mediator's release for a view that goes without onRemove; released_ turns a second
// call into nothing.
FriendView::~FriendView() { releaseView(); }

// Looked up at each use and possibly null, so callers test the result.
std::shared_ptr<ShareDataProxy> FriendView::store() const {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// Children are looked up by name and may be missing, so later code tests each one. Without any art
// the method stops early and the window stays empty.
void FriendView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    if (auto strip = art->getChild<Container>("tablist")) {
        tabs_ = std::make_unique<GameLogic::TabList>(strip);
        tabs_->init();
        // The listener captures this and is keyed by it, which is how releaseView can take it off
        // again.
        tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, platform::ListenerKey(this),
                                [this](platform::Event&) { selectTab(tabs_->currIndex()); });
    }
    area_ = art->getChild<Container>("friendArea");
    content_ = area_ ? area_->getChild<Container>("content") : nullptr;
    if (content_) {
        // tile_pos is a placeholder in the art: its position is where row 0 goes and its height is
        // the row height. It is read first and then removed, so it does not show among the rows.
        if (auto pos = content_->getChildByName("tile_pos")) {
            firstX_ = pos->x();
            firstY_ = pos->y();
            rowH_ = pos->height();
            content_->removeChild(*pos);
        }
    }
    okGiveBtn_ = buttonOf(art, "okGiveBtn");
    allAgreeBtn_ = buttonOf(art, "allAgreeBtn");
    okGetBtn_ = buttonOf(art, "okGetBtn");
    addBtn_ = buttonOf(art, "addBtn");
    searchBtn_ = buttonOf(art, "searchBtn");
    refreshBtn_ = buttonOf(art, "refreshBtn");
    const auto on = [this](const std::shared_ptr<zek::TouchButton>& b, std::function<void()> fn) {
        if (b)
            b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                [fn = std::move(fn)](platform::Event&) { fn(); });
    };
    // Give-all and take-all have no reply of their own: no spinner.
    on(okGiveBtn_, [] { sendEmpty<ReqOneKeyGiveVigourCntPtl>(); });
    on(okGetBtn_, [] { sendEmpty<ReqOneKeyGetVigourCntPtl>(); });
    on(allAgreeBtn_, [] {
        sendEmpty<ReqOneKeyConfirmAddFriendCntPtl>();
        LoadingBar::show();
    });
    on(addBtn_, [] { GameLogic::mathext::openMessageBox(BOX_MORE_SLOTS, std::nullopt, true, enlargeFriendSlots); });
    on(searchBtn_, [this] { onSearch(); });
    on(refreshBtn_, [this] { onRefresh(); });
    // Both stay disabled until data allows them: give-all needs a friend not yet given to, and
    // more slots needs a maximum still below the reachable one.
    enable(okGiveBtn_, false);
    enable(addBtn_, false);
    show(refreshBtn_, false);

    searchTf_ = art->getChild<platform::TextField>("searchTf");
    countTf_ = art->getChild<platform::TextField>("countTf");
    numTf_ = art->getChild<platform::TextField>("numTf");
    coinTf_ = art->getChild<platform::TextField>("coinTf");
    goldTf_ = art->getChild<platform::TextField>("goldTf");
    friendTf_ = art->getChild<platform::TextField>("friendTf");
    giveSp_ = art->getChildByName("give_sp");
    getSp_ = art->getChildByName("get_sp");
    searchLabel_ = art->getChildByName("search_tabel");
    for (const auto* o : {&giveSp_, &getSp_, &searchLabel_}) show(*o, false);
    notifyMc_ = art->getChild<Container>("notifyMc");
    getNotifyMc_ = art->getChild<Container>("getNotifyMc");
    for (const auto& badge : {notifyMc_, getNotifyMc_}) {
        // Badges ignore the mouse, so they do not take clicks meant for what lies under them.
        if (!badge) continue;
        badge->setMouseEnabled(false);
        badge->setMouseChildren(false);
    }
    if (getNotifyMc_) getNotifyMc_->setVisible(false);
    if (searchTf_) {
        // The text the art ships with serves as the prompt. It must be read before anything writes
        // to the field, as later code compares against it to tell whether a name was typed.
        prompt_ = searchTf_->text();
        searchTf_->setType(platform::TextFieldType::Input);
        searchTf_->setMaxChars(SEARCH_MAX_CHARS);
        searchTf_->addEventListener(platform::FocusEvent::FOCUS_IN, platform::ListenerKey(this),
                                    [this](platform::Event&) { onSearchFocus(true); });
        searchTf_->addEventListener(platform::FocusEvent::FOCUS_OUT, platform::ListenerKey(this),
                                    [this](platform::Event&) { onSearchFocus(false); });
    }
}

// Needs the stage, which the view lacks until it is on the display list, so it is called again at
// each tab change and list build and does nothing once scroll_ exists. If the constructor throws,
// scroll_ stays null, the list is shown without scrolling and the next call tries again.
void FriendView::ensureScroll() {
    if (scroll_ || !area_ || !stage()) return;
    try {
        scroll_ = std::make_unique<zek::ScrollView>(
            area_, std::dynamic_pointer_cast<platform::Sprite>(content_), stage(),
            zek::ScrollView::CONST_DIRCETION_VERTICAL, 0.8, false, 0, nullptr,
            zek::ScrollView::ScrollRectSource(area_->getChildByName("maskArea")), false);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("friends: the list does not scroll: ") + e.what());
    }
}

void FriendView::showPanel(int page) {
    if (page < 0 || page >= TAB_COUNT || page == tabIndex_) return;
    // The strip's change selects the tab (and shows it chosen, the first one too).
    if (tabs_) tabs_->setCurrIndex(page);
    // Covers art without a tab strip, and a strip that raised no change because it already stood
    // at this index. If the listener has run, tabIndex_ equals page and this is skipped.
    if (tabIndex_ != page) selectTab(page);
}

// Reached from the strip's listener and from showPanel; the test against tabIndex_ keeps one
// change from sending the request twice.
void FriendView::selectTab(int page) {
    if (page < 0 || page >= TAB_COUNT || page == tabIndex_) return;
    tabIndex_ = page;
    ensureScroll();
    if (scroll_) scroll_->resetPos();
    if (searchTf_) searchTf_->setText(prompt_);
    // Dropping the old data also keeps updateFriendInfo from comparing the lengths of two
    // different tabs' lists.
    data_.reset();
    returnRows();
    // Everything that belongs to a single tab is hidden first, so each case below only shows its
    // own controls.
    for (const auto* b : {&refreshBtn_, &okGiveBtn_, &allAgreeBtn_, &okGetBtn_, &searchBtn_}) show(*b, false);
    for (const auto* o : {&giveSp_, &getSp_, &searchLabel_}) show(*o, false);
    if (searchTf_) searchTf_->setVisible(false);
    if (numTf_) numTf_->setVisible(false);
    switch (page) {
    case 0: {
        show(okGiveBtn_, true);
        show(giveSp_, true);
        if (numTf_) numTf_->setVisible(true);
        shareDataModule::ReqFriendListCntPtl request;
        SocketConnection::sendBin(request);
        // Without a VIP row yet, the counter keeps its text until the friendship info arrives and
        // updateBaseInfo writes it.
        if (proxy_ && proxy_->vip)
            if (auto s = store()) setCounter(s->curGiveTime, proxy_->vip->giveVigourTime);
        break;
    }
    case 1: {
        show(refreshBtn_, true);
        show(searchBtn_, true);
        show(searchLabel_, true);
        if (searchTf_) searchTf_->setVisible(true);
        ReqStrangerCntPtl request("");
        SocketConnection::sendBin(request);
        break;
    }
    case 2:
        show(allAgreeBtn_, true);
        sendEmpty<ReqFriendApplyCntPtl>();
        break;
    default:
        show(okGetBtn_, true);
        show(getSp_, true);
        if (numTf_) numTf_->setVisible(true);
        sendEmpty<ReqGetVigourInfoCntPtl>();
        break;
    }
    // Each tab has just sent a request; the mediator hides the spinner when the list comes in.
    LoadingBar::show();
}

// Takes the tiles off the display list but keeps them for reuse. The moved-from pointers left in
// rows_ are null, so the clear must follow.
void FriendView::returnRows() {
    for (auto& row : rows_) {
        row->removeParent();
        pool_.push_back(std::move(row));
    }
    rows_.clear();
}

// Row 0 sits at firstY_; with rowH_ at 80, row 3 sits 3 * (80 + ROW_GAP) below it.
double FriendView::rowY(std::size_t i) const { return firstY_ + static_cast<double>(i) * (rowH_ + ROW_GAP); }

// A list for another tab leaves the rows alone but still refreshes the friend count, the
// more-slots button and the currency labels.
void FriendView::updateFriendInfo(const Persons& persons, int page) {
    if (page == tabIndex_) {
        // Must run before data_ is replaced. If 10 applications shrink to 4, the difference is 6,
        // which updateAllAgree adds to the friend count. The first list after a tab change leaves
        // the value as it was.
        if (data_ && !data_->empty()) removedDiff_ = static_cast<int>(data_->size()) - static_cast<int>(persons.size());
        data_ = persons;
        if (!rows_.empty()) {
            if (scroll_) scroll_->resetPos();
            returnRows();
        }
        buildRows();
    }
    if (auto s = store()) {
        if (countTf_) countTf_->setText(std::to_string(s->friendCount) + "/" + std::to_string(s->friendMaxNum));
        enable(addBtn_, s->friendMaxNum < s->maxFreidnNum);
    }
    updateBase();
}

// Expects rows_ to be empty, as it only appends; updateFriendInfo returns the old rows first.
void FriendView::buildRows() {
    if (!data_) return;
    ensureScroll();
    // Tiles keep this check, also while pooled, and it reads the current counts when called. It
    // captures the view, so tiles must not outlive it; releaseView clears them.
    const auto atGiveLimit = [this] {
        auto s = store();
        return proxy_ && proxy_->vip && s && s->curGiveTime >= proxy_->vip->giveVigourTime;
    };
    for (std::size_t i = 0; i < data_->size(); ++i) {
        std::unique_ptr<FriendTile> row;
        // Pooled tiles come first and a new one is made only when the pool is empty. A reused tile
        // still holds its former person and tab, so both are set again below.
        if (!pool_.empty()) {
            row = std::move(pool_.front());
            pool_.pop_front();
        } else {
            auto skin = art().createSprite("friend_tile");
            if (!skin) {
                platform::logWarning("friends: the module art has no friend_tile symbol; no rows are shown");
                break;
            }
            row = std::make_unique<FriendTile>(skin, atGiveLimit);
        }
        row->setVo((*data_)[i]);
        row->setType(tabIndex_);
        if (row->ui() && content_) {
            row->ui()->setName("friend_" + std::to_string(i));
            row->ui()->setPosition(firstX_, rowY(i));
            content_->addChild(row->ui());
        }
        rows_.push_back(std::move(row));
    }
    // True when no person is left to give to, which includes an empty list; that is why the button
    // also tests any.
    allGiven_ = std::none_of(data_->begin(), data_->end(), [](const auto& p) { return p && !p->vigourGived; });
    const bool any = !data_->empty();
    if (tabIndex_ == 0) {
        enable(okGiveBtn_, any && !allGiven_);
    } else if (tabIndex_ == 2) {
        enable(allAgreeBtn_, any);
    } else if (tabIndex_ == 3) {
        if (getNotifyMc_) getNotifyMc_->setVisible(any);
        enable(okGetBtn_, any);
        // Used as a flag and not a count: 1 if there is something to collect, otherwise 0. It is
        // set before the notification so that receivers read the new value.
        ShareDataProxy::run().tiLi_count = any ? 1 : 0;
        Module::SendNotification(ShareDataProxy::PROTOCOL_Apply_Count);
    }
    if (scroll_) scroll_->updateViewArea();
}

// Searches from the end, so if a guid occurs twice the later row is the one changed or removed.
FriendTile* FriendView::lastRowOf(const std::string& guid) const {
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
        if ((*it)->vo() && (*it)->vo()->guid == guid) return it->get();
    return nullptr;
}

void FriendView::delPersonAt(const std::string& guid) {
    FriendTile* row = lastRowOf(guid);
    if (!row) return;
    const auto person = row->vo();
    auto it = std::find_if(rows_.begin(), rows_.end(), [row](const auto& r) { return r.get() == row; });
    (*it)->removeParent();
    // The tile is moved to the pool before its slot is erased; erasing first would destroy it. The
    // person was copied out above because data_ is still searched for it.
    pool_.push_back(std::move(*it));
    rows_.erase(it);
    if (data_) {
        // Also searches from the end, to match lastRowOf. A reverse iterator's base() lies one
        // past its element, so next(p).base() is the element itself: for A, B, A it erases index
        // 2.
        auto p = std::find(data_->rbegin(), data_->rend(), person);
        if (p != data_->rend()) data_->erase(std::next(p).base());
    }
    sort();
}

// Closes the gap after a removal: with row 1 gone, the former row 2 is renamed friend_1 and slides
// to rowY(1).
void FriendView::sort() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& ui = rows_[i]->ui();
        if (!ui) continue;
        ui->setName("friend_" + std::to_string(i));
        platform::Tween::to(ui, SORT_SECONDS, platform::TweenVars().x(firstX_).y(rowY(i)));
    }
}

void FriendView::setCounter(int left, int limit) {
    if (numTf_) numTf_->setText(std::to_string(left) + "/" + std::to_string(limit));
}

// Tab 0 counts gifts given and the other tabs count what can be received, each against its own VIP
// limit. With 3 given and a limit of 10, the label reads "3/10".
void FriendView::updateBaseInfo(const shareDataModule::ReturnFriendShipInfoSrvPtl& info) {
    setBadge(getNotifyMc_, info.canReciveTime, true);
    const auto vip = proxy_ ? proxy_->vip : nullptr;
    if (vip) {
        if (tabIndex_ == 0)
            setCounter(info.giveTime, vip->giveVigourTime);
        else
            setCounter(info.canReciveTime, vip->reciveVigourTime);
    }
    // Give-all needs the VIP row, a count below its limit and someone left to give to. allGiven_
    // comes from the last list built, whichever tab that was for.
    enable(okGiveBtn_, vip && info.giveTime < vip->giveVigourTime && !allGiven_);
    // The reachable capacity arrives here, after the window's first friend
    // list: the more-slots button follows it now, not at the next list.
    if (auto s = store()) enable(addBtn_, s->friendMaxNum < info.maxNum);
    updateBase();
}

void FriendView::updateReciveTime(int reciveTime) {
    if (proxy_ && proxy_->vip) setCounter(reciveTime, proxy_->vip->reciveVigourTime);
}

void FriendView::updateAllAgree(bool isFull) {
    auto s = store();
    if (!s) return;
    if (isFull) {
        // Accepting the box calls enlargeFriendSlots. The count is then set to the maximum, since
        // the server reported the list full.
        GameLogic::mathext::openMessageBox(BOX_ACCEPT_ALL_FULL, std::nullopt, true, enlargeFriendSlots);
        s->friendCount = s->friendMaxNum;
    } else {
        // An estimate: the rows the shortened application list lost.
        s->friendCount += removedDiff_;
    }
}

void FriendView::setApplyNumber(int n) { setBadge(notifyMc_, n, true); }

// The person is shared between the row and data_, so changing it here updates both. Setting the
// same person again makes the tile take up the change, and setType follows as in buildRows.
void FriendView::addChangeFriend(const std::string& guid) {
    FriendTile* row = lastRowOf(guid);
    if (!row || !row->vo()) return;
    row->vo()->applyedType = 1;
    row->setVo(row->vo());
    row->setType(tabIndex_);
}

// Works like addChangeFriend, with vigourGived as the changed field.
void FriendView::getVigourGived(const std::string& guid) {
    FriendTile* row = lastRowOf(guid);
    if (!row || !row->vo()) return;
    row->vo()->vigourGived = true;
    row->setVo(row->vo());
    row->setType(tabIndex_);
}

void FriendView::changePerson(const std::shared_ptr<utils::PersonVO>& person) {
    if (!person) return;
    FriendTile* row = lastRowOf(person->guid);
    if (!row) return;
    // The replacement must come before setVo, while the row still holds the old pointer that is
    // searched for in data_. Later removals match by pointer and would miss the person otherwise.
    if (data_) std::replace(data_->begin(), data_->end(), row->vo(), person);
    row->setVo(person);  // the buttons stay as they were
}

// tips_ lives in the view and is passed along with a function that makes its skin from the module
// art. The viewer's level falls back to 0 without player data, and the popup goes on the view's
// parent, or on the view itself if it has none.
void FriendView::popupPersonInfoTips(const shareDataModule::ReturnCheckPersonPropertySrvPtl& reel) {
    auto player = utils::CommonUtils::GetPlayer();
    const int viewerLevel = player && player->baseInfo ? player->baseInfo->level : 0;
    auto* parent = this->parent();
    GameLogic::FriendTipsPopupWindow::showAnswer(
        tips_,
        [this] {
            auto skin = art().createSprite("Hire_FriendTips");
            if (skin) skin->setName("Hire_FriendTips");
            return skin;
        },
        reel, viewerLevel, parent ? *parent : static_cast<platform::DisplayObjectContainer&>(*this));
}

// Without player data the labels keep their text; each of them may also be missing from the art.
void FriendView::updateBase() {
    auto player = utils::CommonUtils::GetPlayer();
    if (!player || !player->baseInfo) return;
    if (coinTf_) coinTf_->setText(std::to_string(player->baseInfo->silver));
    if (goldTf_) goldTf_->setText(std::to_string(player->baseInfo->gold));
    if (friendTf_) friendTf_->setText(std::to_string(player->baseInfo->friendPt));
}

// The prompt gives way when the field gets focus, so it does not mix with the typed name. Leaving
// the field trims the text, and the prompt is not put back here but by a refresh or a tab change.
void FriendView::onSearchFocus(bool in) {
    if (!searchTf_) return;
    if (in) {
        if (searchTf_->text() == prompt_) searchTf_->setText("");
    } else {
        searchTf_->setText(trimmed(searchTf_->text()));
    }
}

// A blank field sends nothing. A field still holding the prompt asks without a name, so the prompt
// text is not searched for as if it were one.
void FriendView::onSearch() {
    if (!searchTf_) return;
    const std::string text = searchTf_->text();
    if (text.empty()) return;
    ReqStrangerCntPtl request(text == prompt_ ? std::string() : text);
    SocketConnection::sendBin(request);
    LoadingBar::show();
}

// Asks for strangers again and puts the prompt back, dropping any typed name.
void FriendView::onRefresh() {
    ReqStrangerCntPtl request("");
    SocketConnection::sendBin(request);
    if (searchTf_) searchTf_->setText(prompt_);
    LoadingBar::show();
}

// Looks the button up by its skin's name in the art, such as "addBtn". An unknown name, a missing
// button or a released view gives false.
bool FriendView::buttonEnabled(std::string_view name) const {
    for (const auto* b : {&okGiveBtn_, &allAgreeBtn_, &okGetBtn_, &addBtn_, &searchBtn_, &refreshBtn_})
        if (*b && (*b)->skin && (*b)->skin->name() == name) return (*b)->enabled();
    return false;
}

void FriendView::releaseView() {
    if (released_) return;
    // Set before the teardown, so a call that comes back in while it runs returns at once.
    released_ = true;
    if (tips_) tips_->destroy();
    tips_.reset();
    if (tabs_) {
        // Listeners come off before the strip is destroyed, because their lambdas capture this
        // view; the buttons below follow the same order.
        tabs_->removeEventListenersOf(this);
        tabs_->destroy();
        tabs_.reset();
    }
    for (auto* b : {&okGiveBtn_, &allAgreeBtn_, &okGetBtn_, &addBtn_, &searchBtn_, &refreshBtn_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    if (searchTf_) searchTf_->removeEventListenersOf(this);
    // The scroller works on area_ and content_, so it is destroyed before the rows inside them are
    // dropped.
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    rows_.clear();
    pool_.clear();
    data_.reset();
}

}  // namespace friends
