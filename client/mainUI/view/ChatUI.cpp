#include "client/mainUI/view/ChatUI.h"

#include "client/Const.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/mainUI/MainUIProxy.h"
#include "client/mainUI/TownModules.h"
#include "client/mainUI/view/ArtKit.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/MessageBoxCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace mainUI {

using GameLogic::mathext;
using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

std::shared_ptr<ShareDataProxy> chatStore() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

constexpr int kEquipKind = 1;

}  // namespace

ChatUI::ChatUI(platform::SymbolTable& symbols, std::shared_ptr<platform::DisplayObjectContainer> art)
    : symbols_(symbols), art_(std::move(art)) {}

ChatUI::~ChatUI() = default;

void ChatUI::init() {
    if (!art_)
        art_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(symbols_.createInstance("mainui_chatUI"));
    if (!art_) return;
    art_->setPosition(0, 0);
    addChild(art_);
    bg_ = art::clip(art_, "bg");
    if (bg_) bg_->gotoAndStop(2);
    lastTf_ = art::text(art_, "lastTf");
    if (bg_ && !button_) {
        button_ = std::make_shared<zek::TouchButton>(bg_, nullptr, false);
        button_->addEventListener(platform::MouseEvent::CLICK, this, &ChatUI::openChat);
    }
    art::noTouch(lastTf_);
    lastBg_ = art::child(art_, "lastBg");
    if (lastBg_) lastBg_->addEventListener(platform::MouseEvent::CLICK, this, &ChatUI::openChat);
    auto s = chatStore();
    if (s && s->lastChat) updateMsg(*s->lastChat);
}

std::optional<std::string> ChatUI::lineOf(const utils::ChatData& record) {
    if (!record.item) {
        if (record.type == utils::ChatConst::CHAT_IN_ZUDUI) return std::nullopt;
        std::string sender;
        if (!record.from.empty()) {
            auto s = chatStore();
            bool own = s && s->player && s->player->baseInfo && s->player->baseInfo->name == record.from;
            sender = mathext::addColorToName(record.from + "：", own ? OWN_NAME_COLOR : NAME_COLOR).html;
        }
        return sender + mathext::escapeHtml(record.message);
    }
    const auto& item = *record.item;
    std::size_t index = 0;
    if (item.Type() == kEquipKind) {
        if (auto* equip = dynamic_cast<const GameLogic::EquipItem*>(&item)) index = equip->randCount();
    } else {
        index = static_cast<std::size_t>(std::max(0, item.Color() + 1));
    }
    // A quality beyond the table shows in the last colour.
    if (index >= client::Const::ColorCodeHtml.size()) index = client::Const::ColorCodeHtml.size() - 1;
    std::string name = mathext::addColorToName(record.from, NAME_COLOR).html;
    std::string itemName =
        mathext::addLinkToName(mathext::addColorToName(item.Name(), client::Const::ColorCodeHtml[index]),
                               SHOW_ITEM_LINK)
            .html;
    // Without its text-table row the line shows "name：item".
    if (!utils::CommonUtils::GetUiTips(SHOW_ITEM_TEXT)) return name + "：" + itemName;
    return utils::CommonUtils::GetUiTipsText(SHOW_ITEM_TEXT, name, itemName);
}

void ChatUI::updateMsg(const utils::ChatData& record) {
    if (auto line = lineOf(record); line && lastTf_) lastTf_->setHtmlText(*line);
    if (!Module::IsOpenModule(utils::ModuleDefined::ChatModule)) newMessage(true);
}

bool ChatUI::lit() const { return effect_ && effect_->visible(); }

void ChatUI::makeEffect() {
    if (effect_ || !art_) return;
    effect_ = symbols_.createMovieClip("liaotianvfx");
    if (!effect_) return;
    art::noTouch(effect_);
    effect_->setVisible(false);
    effect_->gotoAndStop(1);
    art_->addChild(effect_);
}

void ChatUI::newMessage(bool on) {
    makeEffect();
    if (on) {
        if (effect_ && !effect_->visible()) {
            effect_->setVisible(true);
            effect_->gotoAndPlay(1);
        }
        if (bg_) bg_->gotoAndStop(1);
        return;
    }
    if (effect_ && effect_->visible()) {
        effect_->setVisible(false);
        effect_->gotoAndStop(1);
    }
    if (bg_) bg_->gotoAndStop(2);
    if (auto s = chatStore()) s->lastChat.reset();
}

void ChatUI::openChat(platform::Event&) {
    openFeature(utils::ModuleDefined::ChatModule);
    Module::SendNotification(MainUIProxy::ZHANKAI_BOTTOMUI);
    newMessage(false);
}

void ChatUI::show() { art::show(art_, true); }

void ChatUI::hide() {
    art::show(art_, false);
    newMessage(false);
}

std::optional<platform::Rectangle> ChatUI::getBoundRect() const {
    if (!art_) return std::nullopt;
    double w = basic::BasicView::visibleWidth();
    double h = art::barsHeight(basic::BasicView::visibleHeight());
    return platform::Rectangle{static_cast<double>(static_cast<int>((1136 - w) / 2)),
                               static_cast<double>(static_cast<int>((640 - h) / 2)), w, h};
}

void ChatUI::update() {
    auto rect = getBoundRect();
    if (!rect) return;
    // The bar stands on the visible area's lower edge. The rectangle is centred
    // on the design area, but in the phone layout the town stands at the
    // origin, so on a screen taller than the design its bottom edge would be
    // above the screen's: the bar anchors where the bottom bar does.
    setPosition(rect->x, art::barsHeight(basic::BasicView::visibleHeight()));
}

void ChatUI::setEnable(bool able) {
    if (button_) button_->setEnabled(able);
}

void ChatUI::updateMessage(const std::string& html) {
    if (lastTf_) lastTf_->setHtmlText(html);
}

void ChatUI::release() {
    if (button_) {
        button_->removeEventListener(platform::MouseEvent::CLICK, this, &ChatUI::openChat);
        button_->destroy();
        button_.reset();
    }
    if (lastBg_) lastBg_->removeEventListener(platform::MouseEvent::CLICK, this, &ChatUI::openChat);
    if (art_) {
        platform::Tween::killTweensOf(art_.get());
        basic::BasicView::removeFromParent(art_.get());
        art_.reset();
    }
    bg_.reset();
    lastTf_.reset();
    lastBg_.reset();
    effect_.reset();
    basic::BasicView::removeFromParent(this);
}

}  // namespace mainUI
