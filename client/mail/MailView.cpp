/*
 * Fills and drives the mail window: the tabs, the list of rows, the open mail's text and prizes,
 * and the buttons. show or a tab change leads to updateMailList, which clears the window and
 * requests a list. The reply reaches updateMails, which announces the first mail as clicked; the
 * mediator then calls selectMail and requests the detail that ends in updateMailDetailInfo. Rows
 * move between rows_ and pool_ so that their art is reused. current_ points at a row without
 * owning it, so it must be cleared whenever that row leaves rows_.
 */
#include "client/mail/MailView.h"

#include <algorithm>
#include <exception>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/mail/MailProxy.h"
#include "client/mail/view/MailTile.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace mail {

using GameLogic::SocketConnection;
using utils::LoadingBar;
using utils::Module;

namespace {

// Null when the container is null, the child is missing or it has another type, so callers can
// pass absent art through and test only the result.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}
using Container = platform::DisplayObjectContainer;

std::shared_ptr<zek::TouchButton> buttonOf(const std::shared_ptr<Container>& art, const char* name) {
    auto skin = childOf<Container>(art, name);
    return skin ? zek::TouchButton::overArt(skin) : nullptr;
}

void showButton(const std::shared_ptr<zek::TouchButton>& b, bool on) {
    if (b && b->skin) b->skin->setVisible(on);
}

constexpr double kIconSize = 72;

}  // namespace

MailView::MailView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

// The mediator may have released the view already; the flag in releaseView then makes this call do
// nothing.
MailView::~MailView() { releaseView(); }

void MailView::sortMails(MailList& mails) {
    // The stable sort keeps mails with equal send times in the order they arrived.
    std::stable_sort(mails.begin(), mails.end(), [](const MailTitleVO& a, const MailTitleVO& b) {
        return std::to_string(a.sendTime) > std::to_string(b.sendTime);
    });
}

void MailView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    if (auto strip = childOf<Container>(art, "tablist")) {
        tabs_ = std::make_unique<GameLogic::TabList>(strip);
        tabs_->init();
        tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, platform::ListenerKey(this),
                                [this](platform::Event&) { onTab(); });
    }
    area_ = childOf<Container>(art, "mailsArea");
    if (area_) {
        // The two sample tiles in the art give the first row's place and the distance between
        // rows, and are then removed. With tiles at y 10 and 60 the pitch is 50, so the row at
        // index 3 lands at 160.
        auto first = area_->getChildByName("tile_0");
        auto second = area_->getChildByName("tile_1");
        if (first) {
            firstX_ = first->x();
            firstY_ = first->y();
        }
        if (first && second) pitch_ = second->y() - first->y();
        if (first) area_->removeChild(*first);
        if (second) area_->removeChild(*second);
        // Rows get a sprite of their own, which show hands to the scroll view as the content,
        // apart from the "maskArea" child.
        auto holder = std::make_shared<platform::Sprite>();
        holder->setName("contents");
        contents_ = holder;
        area_->addChild(holder);
    }
    writeBtn_ = buttonOf(art, "writeBtn");
    replyBtn_ = buttonOf(art, "replyBtn");
    collectBtn_ = buttonOf(art, "collectBtn");
    delBtn_ = buttonOf(art, "delBtn");
    // Skips buttons the art lacks. The listener key is this view, so releaseView can take the
    // listeners off by owner.
    const auto on = [this](const std::shared_ptr<zek::TouchButton>& b, std::function<void()> fn) {
        if (b)
            b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                [fn = std::move(fn)](platform::Event&) { fn(); });
    };
    on(writeBtn_, [] { Module::SendNotification(MailProxy::EVENT_SHOWWRITEMAIL); });
    on(replyBtn_, [this] {
        // The recipient is the name on the selected row; with no mail open the click does nothing.
        if (current_)
            Module::SendNotification(MailProxy::EVENT_SHOWWRITEMAIL, com::makeRecord({{"name", current_->vo().name}}));
    });
    on(collectBtn_, [this] { onCollect(); });
    on(delBtn_, [this] { onDelete(); });
    // Kept as a plain display object and not a TouchButton, so releaseView takes its listener off
    // but does not destroy it.
    clearBtn_ = art->getChildByName("clearBtn");
    if (clearBtn_)
        clearBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [](platform::Event&) {
            ReqClearAllReadCntPtl request;
            SocketConnection::sendBin(request);
            LoadingBar::show();
        });
    nameTf_ = childOf<platform::TextField>(art, "nameTf");
    contentTf_ = childOf<platform::TextField>(art, "contentTf");
    labelTf_ = childOf<platform::TextField>(art, "titleLabelTf");
    coinTf_ = childOf<platform::TextField>(art, "coinTf");
    goldTf_ = childOf<platform::TextField>(art, "goldTf");
    if (labelTf_) labelTf_->setText(utils::CommonUtils::GetUiTipsText(SENT_LABEL));
    // A slot missing from the art is stored as null, which keeps the index equal to the slot's
    // number; users of slots_ must therefore test each entry.
    for (int i = 0; i < SLOT_COUNT; ++i) slots_.push_back(childOf<Container>(art, "slot_" + std::to_string(i)));
}

void MailView::show() {
    // Built here and not in initialize because the scroll view takes the stage, which the view has
    // only once it is on display. A later show keeps the one already built.
    if (scroll_ == nullptr && area_ && stage()) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(
                area_, std::dynamic_pointer_cast<platform::Sprite>(contents_), stage(),
                zek::ScrollView::CONST_DIRCETION_VERTICAL, 0.8, false, 0, nullptr,
                zek::ScrollView::ScrollRectSource(area_->getChildByName("maskArea")), false);
        } catch (const std::exception& e) {
            // The other methods test scroll_ before use, so the window goes on without it.
            platform::logWarning(std::string("mail: the list does not scroll: ") + e.what());
        }
    }
    // If the remembered tab is already the current one, no change of tab would request the list,
    // so the call below does it. Doing both would send the request twice.
    if (tabs_ && static_cast<std::size_t>(tabIndex_) < tabs_->tabArray.size() &&
        tabs_->currTab() != tabs_->tabArray[static_cast<std::size_t>(tabIndex_)]) {
        tabs_->setCurrIndex(tabIndex_);  // selecting asks for the list
        return;
    }
    updateMailList();
}

void MailView::onTab() {
    // Remembered so that a later show returns to the same tab.
    if (tabs_) tabIndex_ = tabs_->currIndex();
    updateMailList();
}

// Leaves no mail open: while current_ is null, the reply, take and delete handlers do nothing. The
// prize slots are not touched here; showSlots empties them.
void MailView::clearContent() {
    if (nameTf_) nameTf_->setText("");
    if (contentTf_) contentTf_->setText("");
    showButton(delBtn_, false);
    showButton(collectBtn_, false);
    showButton(replyBtn_, false);
    current_ = nullptr;
}

void MailView::showSlots(bool visible) {
    for (const auto& slot : slots_) {
        if (!slot) continue;
        slot->setVisible(visible);
        // Only the icon's children go; the holder stays, so the next mail's picture can load into
        // it.
        if (auto icon = childOf<Container>(slot, "icon")) icon->removeChildren();
        if (auto di = slot->getChildByName("di_mc")) di->setVisible(false);
        if (auto num = slot->getChildByName("numSp")) num->setVisible(false);
    }
}

void MailView::updateMailList() {
    clearContent();
    // updateMails appends to rows_, so the old rows must move to the pool before a new list
    // arrives.
    for (auto& row : rows_) {
        row->removeParent();
        pool_.push_back(std::move(row));
    }
    // The entries are null after the move and must go before anything walks rows_ again.
    rows_.clear();
    if (inBox()) {
        ReqInboxCntPtl request;
        SocketConnection::sendBin(request);
        showSlots(true);
        if (labelTf_) labelTf_->setText(utils::CommonUtils::GetUiTipsText(RECEIVED_LABEL));
    } else {
        ReqShowSendMailCntPtl request;
        SocketConnection::sendBin(request);
        showSlots(false);
        if (labelTf_) labelTf_->setText(utils::CommonUtils::GetUiTipsText(SENT_LABEL));
    }
    updateBase();
    LoadingBar::show();
}

void MailView::updateMails(const MailList& sorted) {
    // The position is reset before the rows change, and the view area is updated only after they
    // are placed.
    if (scroll_) scroll_->resetPos();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        std::unique_ptr<MailTile> row;
        // A tile is built only when the pool is empty: with 10 pooled rows, a list of 12 builds 2.
        if (!pool_.empty()) {
            row = std::move(pool_.front());
            pool_.erase(pool_.begin());
        } else {
            auto skin = art().createSprite("mail_tile");
            if (!skin) {
                platform::logWarning("mail: the module art has no mail_tile symbol");
                // Further rows would fail the same way; those already made are still placed below.
                break;
            }
            row = std::make_unique<MailTile>(skin);
        }
        row->setVo(sorted[i]);
        // A pooled row may still carry the highlight of its last use.
        row->setSelected(false);
        if (contents_ && row->ui()) {
            row->ui()->setName("mail_" + std::to_string(i));
            contents_->addChild(row->ui());
        }
        rows_.push_back(std::move(row));
    }
    placeRows(false);
    if (scroll_) scroll_->updateViewArea();
    // The mediator answers this with selectMail, which searches rows_, so the rows must be in
    // place by now. An empty list opens nothing and leaves the text cleared.
    if (!sorted.empty())
        Module::SendNotification(MailProxy::EVENT_CLICKMAIL, com::makeRecord({{"mail", sorted.front()}}));
}

// A fresh list is set in place at once, while sort lets the rows glide. After row 1 of four is
// deleted, the old rows 2 and 3 take indexes 1 and 2 and move up by one pitch.
void MailView::placeRows(bool glide) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& ui = rows_[i]->ui();
        if (!ui) continue;
        const double y = firstY_ + static_cast<double>(i) * pitch_;
        if (glide)
            platform::Tween::to(ui, SORT_SECONDS, platform::TweenVars().x(firstX_).y(y));
        else
            ui->setPosition(firstX_, y);
    }
}

bool MailView::selectMail(const MailTitleVO& vo) {
    // After clearContent current_ is null, so the same mail can be opened again once the list is
    // reloaded.
    if (current_ && current_->vo().id == vo.id) return false;
    // An id that no row has leaves current_ null, yet the method returns true and the detail is
    // still requested.
    current_ = nullptr;
    for (auto& row : rows_) {
        const bool on = row->vo().id == vo.id;
        row->setSelected(on);
        if (on) current_ = row.get();
    }
    return true;
}

MailTile* MailView::getMailById(std::int32_t id) const {
    // Searched from the end, so of two rows with the same id the later one is returned.
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
        if ((*it)->vo().id == id) return it->get();
    return nullptr;
}

void MailView::updateMailDetailInfo(const std::shared_ptr<MailDetail>& p) {
    if (!p) return;
    detail_ = p;
    if (nameTf_) nameTf_->setText(p->name);
    if (contentTf_)
        contentTf_->setText(p->content + "\n\n\n" + GameLogic::TimeUtils::transDate2(static_cast<double>(p->sendTime)));
    // The detail may differ from what the list said, so the row's type, state and award flag are
    // brought up to date. The row is looked up by id because it may have left the list since the
    // request.
    if (MailTile* row = getMailById(p->id)) {
        MailTitleVO vo = row->vo();
        vo.type = p->type;
        vo.state = p->state;
        vo.hasAward = p->hasAward;
        row->setVo(vo);
        row->setSelected(row->selected());
    }
    // Empties the slots first, or a mail with fewer prizes would keep icons and counts of the one
    // before.
    showSlots(true);
    const auto items = p->award ? p->award->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
    // Keeps slots_[i] in range: items are drawn only when there is a slot for each of them.
    if (items.size() <= slots_.size()) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& slot = slots_[i];
            const auto& item = items[i];
            if (!slot || !item) continue;
            auto icon = childOf<Container>(slot, "icon");
            if (!icon) {
                auto made = std::make_shared<platform::Sprite>();
                made->setName("icon");
                // Index 1 puts the icon directly above the slot's lowest child and below the
                // others.
                slot->addChildAt(made, 1);
                icon = made;
            }
            // A card with a fighter shows the creature's icon; a card without one falls back to
            // the item icon like other items.
            const auto* card = dynamic_cast<const GameLogic::FighterCard*>(item.get());
            if (card && card->fighter)
                GameLogic::IconResManager::loadCreatureIcon(card->fighter->appr, 99000, icon);
            else
                GameLogic::IconResManager::loadIcon(item->Icon(), icon, {}, true, false, 0, 0,
                                                    static_cast<std::uint32_t>(kIconSize),
                                                    static_cast<std::uint32_t>(kIconSize));
            if (auto di = std::dynamic_pointer_cast<platform::MovieClip>(slot->getChildByName("di_mc")))
                utils::CommonUtils::setIconDi(di.get(), item.get());
            auto num = childOf<Container>(slot, "numSp");
            // The number stays hidden, as showSlots left it, for a stack of 0 and for items of the
            // kind NO_STACK_KIND.
            if (num && item->Stack() != 0 && item->Type() != NO_STACK_KIND) {
                num->setVisible(true);
                if (auto tf = childOf<platform::TextField>(num, "numTf")) tf->setText(std::to_string(item->Stack()));
            }
        }
    }
    const bool any = !items.empty();
    if (collectBtn_) collectBtn_->setEnabled(any);
    showButton(delBtn_, true);
    // On the sent tab reply and take stay hidden as clearContent left them. In the inbox, reply
    // appears only for mails of type 0 and take only when there are prizes.
    if (inBox()) {
        showButton(replyBtn_, p->type == 0);
        showButton(collectBtn_, any);
    }
}

void MailView::onCollect() {
    if (!current_) return;
    // No reply of its own answers the take request: no spinner, which would
    // end in the reconnect box.
    ReqTakeMailItemCntPtl request(current_->vo().id);
    SocketConnection::sendBin(request);
}

void MailView::onDelete() {
    if (!current_) return;
    // Nothing is sent while the last detail received still lists prizes; the player gets a warning
    // box instead.
    if (detail_ && detail_->award && !detail_->award->itemList().empty()) {
        GameLogic::mathext::openWarning(WARNING_DELETE_WITH_AWARD);
        return;
    }
    // The box goes along with the id; the reply names its box too, and the mediator compares that
    // with the open tab.
    ReqDelMailCntPtl request(current_->vo().id, inBox());
    SocketConnection::sendBin(request);
    LoadingBar::show();
}

void MailView::delMailAt(std::int32_t id) {
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
        if ((*it)->vo().id != id) continue;
        // current_ must not go on pointing at a row that now belongs to the pool.
        if (current_ == it->get()) current_ = nullptr;
        (*it)->removeParent();
        pool_.push_back(std::move(*it));
        // Erasing invalidates the iterator, so the method returns at once. An id that no row has
        // changes nothing.
        rows_.erase(it);
        return;
    }
}

// Keeps the order of rows_ and only moves the rows to their places, closing the gap a deletion
// left.
void MailView::sort() { placeRows(true); }

void MailView::updateBase() {
    auto player = utils::CommonUtils::GetPlayer();
    // Without a player or base info the two amounts keep their last text.
    if (!player || !player->baseInfo) return;
    if (coinTf_) coinTf_->setText(std::to_string(player->baseInfo->silver));
    if (goldTf_) goldTf_->setText(std::to_string(player->baseInfo->gold));
}

void MailView::releaseView() {
    if (released_) return;
    released_ = true;
    if (tabs_) {
        tabs_->removeEventListenersOf(this);
        tabs_->destroy();
        tabs_.reset();
    }
    // Walks the addresses of the members, so that reset clears the members themselves and not
    // copies of the pointers.
    for (auto* b : {&writeBtn_, &replyBtn_, &collectBtn_, &delBtn_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    if (clearBtn_) clearBtn_->removeEventListenersOf(this);
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    // Cleared before rows_ frees the row it may point at.
    current_ = nullptr;
    rows_.clear();
    pool_.clear();
}

}  // namespace mail
