/*
 * Fills a popup with the sources of an item, one row each, whose button opens the matching game
 * screen. updateData looks the item up, makes the rows and gives each an onClick that removes the
 * popup. A row's updata parses its targets into ids_ and chooses between button and not-open text;
 * go later walks the same ids backwards when the button is released. Progress and open features
 * come from the shared player-data proxy, cleared stages from the campaign store in Services, so a
 * row shows the state of the moment it was filled.
 */
#include "client/GameLogic/utils/skill/CardGetNaviPanel.h"

#include <sstream>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {

using utils::Module;
using D = utils::ModuleDefined;
using Share = shareDataModule::ShareDataProxy;

// Looked up on each call and not kept; null when no proxy of this type is registered under the
// name.
std::shared_ptr<Share> store() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

// A snapshot of the player's campaign position; without the proxy the fields keep their defaults.
GameLogic::RaidProgress progress() {
    GameLogic::RaidProgress p;
    if (auto s = store()) {
        p.chapterId = s->chapterId;
        p.sectionId = s->sectionId;
        p.eliteChapterId = s->eliteChapterId;
        p.eliteSectionId = s->eliteSectionId;
    }
    return p;
}

GameLogic::NormalRaidManager* campaignOf(platform::Services& run) { return run.lookup<GameLogic::NormalRaidManager>(); }

bool stageCleared(platform::Services& run, int id) {
    const auto* campaign = campaignOf(run);
    if (!campaign) return false;
    // Ids above 10000 are elite stages and ask with raid type 1: 10305 is elite, 305 is not.
    return campaign->isDupPassedByDupId(id, progress(), id > 10000 ? 1 : 0);
}

bool featureOpen(int id) {
    auto s = store();
    return s && s->hasFunction(id);
}

std::shared_ptr<platform::TextField> fieldOf(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                             const std::string& name) {
    return c ? std::dynamic_pointer_cast<platform::TextField>(c->getChildByName(name)) : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ rows

CardGetNavigateItem::CardGetNavigateItem(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Services& run)
    : art_(std::move(art)), run_(&run) {
    if (!art_) return;
    if (auto btn = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("btnMc"))) {
        button_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
        // The listener is keyed by this row, which lets release() take it off again; the lambda
        // holds a raw this and must not outlive the row.
        button_->addEventListener(zek::TouchButton::RELEASE, platform::ListenerKey(this),
                                  [this](platform::Event&) { go(); });
    }
}

CardGetNavigateItem::~CardGetNavigateItem() { release(); }

// Can be called again on the same row: ids and availability are rebuilt from scratch.
void CardGetNavigateItem::updata(const std::string& text, const std::string& targets, int itemKind) {
    fighterCard_ = itemKind == FIGHTER_CARD;
    if (auto label = fieldOf(art_, "labelTf")) label->setHtmlText(text);
    ids_.clear();
    std::stringstream in(targets);
    for (std::string part; std::getline(in, part, '|');) {
        try {
            // stoi throws for text without a leading number and for a value too large for int, and
            // both land in the handler below. "205x" still reads as 205.
            ids_.push_back(std::stoi(part));
        } catch (const std::exception&) {
            ids_.push_back(-1);  // an unreadable target leads nowhere
        }
    }
    available_ = false;
    // Ids above 99 are stages and 1 to 99 are features; one usable id is enough. A -1 or -2 ends
    // the search, so ids after it cannot make the row available.
    for (int id : ids_) {
        if (id == -1 || id == -2) break;
        if ((id > 99 && stageCleared(*run_, id)) || (id > 0 && id <= 99 && featureOpen(id))) {
            available_ = true;
            break;
        }
    }
    // A target string of "0" hides both the button and the not-open text. Otherwise availability
    // decides which of the two shows.
    const bool none = targets == "0";
    if (button_ && button_->skin) button_->skin->setVisible(!none && available_);
    if (auto closed = art_ ? art_->getChildByName("opentf") : nullptr) closed->setVisible(!none && !available_);
}

void CardGetNavigateItem::go() {
    bool stop = false;
    for (auto it = ids_.rbegin(); it != ids_.rend() && !stop; ++it) {
        const int id = *it;
        if (id > 99) {
            const bool elite = id > 10000;
            // The chapter is what remains without the elite offset and the last two digits: 10305
            // gives (10305 - 10000) / 100 = 3, and 305 also gives 3.
            const int chapter = elite ? (id - 10000) / 100 : id / 100;
            int stage = id;
            // A fighter card goes to the exact stage of the id. Other kinds ask the campaign store
            // for a stage of that chapter, and without a store there is none.
            if (!fighterCard_) {
                stage = -1;
                if (auto* campaign = campaignOf(*run_)) {
                    stage = campaign->getChapterLastDupID(chapter, id, elite ? 1 : 0, progress());
                    // A current chapter whose first stage is still open has no
                    // cleared stage.
                    const int own = elite ? stage - 10000 : stage;
                    // The answer must lie in the chapter and carry a stage number: for chapter 3,
                    // 304 passes, while 207 and 300 are turned into -1.
                    if (own / 100 != chapter || own % 100 == 0) stage = -1;
                }
            }
            if (stage < 0) {
                platform::logInfo("material source: stage " + std::to_string(id) + " of chapter " +
                                  std::to_string(chapter) + " is not reached yet; nothing opens for it");
                continue;
            }
            // sectionId carries the full stage id, elite offset included, while chapterId is the
            // bare chapter number.
            Module::OpenModule(
                D::NormalRaidModule,
                com::makeRecord(
                    {{"chapterId", chapter}, {"sectionId", stage}, {"isSweep", 1}, {"raidType", elite ? 1 : 0}}));
            Module::CloseModule(D::MainUIModule);
            Module::CloseModule(D::SkillModule);
            stop = true;
        } else if (id == D::RoleBagModuleID) {
            // This page and the next two leave stop unset, so the walk goes on and an earlier id
            // may open another screen.
            Module::OpenModule(D::RoleBagModule);
        } else if (id == D::ClawCardModuleID) {
            Module::OpenModule(D::ClawCardModule);
        } else if (id == D::ArenaModuleID) {
            Module::OpenModule(D::ArenaModule);
        } else if (id <= 0 || id - 1 <= 0 || !featureOpen(id)) {
            // -1, -2 and 0 lead nowhere; a shop page opens only for an open
            // feature and a page above 0.
            platform::logInfo("material source: target " + std::to_string(id) + " opens nothing");
        } else {
            // The page is the id less one. Id 1 would mean page 0 and never gets here, because the
            // branch above takes it.
            Module::OpenModule(D::MallModule, com::makeRecord({{"page", id - 1}}));
            stop = true;
        }
    }
    if (onClick) {
        // Moved out and cleared before the call: closing the popup may release this row, and
        // release() resets onClick, which must not destroy a function that is still running.
        auto close = std::move(onClick);
        onClick = nullptr;
        close();
    }
    // Uses no member, since the row may be gone after the close above.
    Module::CloseModule(D::CardUpgradeModule);
}

// The button goes first, so that no touch can reach go() once art and ids are dropped. The art
// leaves its parent here, or it would stay on the popup after the row. A second call finds nothing
// left to do.
void CardGetNavigateItem::release() {
    if (button_) {
        button_->removeEventListenersOf(this);
        button_->destroy();
        button_.reset();
    }
    if (art_ && art_->parent()) art_->parent()->removeChild(*art_);
    art_.reset();
    ids_.clear();
    onClick = nullptr;
}

// ------------------------------------------------------------------ popup

CardGetNaviPanel::CardGetNaviPanel(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Services& run)
    : GameLogic::PopupView(std::move(art), true), run_(&run) {
    if (!panel_) return;
    content_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel_->getChildByName("contentMc"));
    if (auto cls = std::dynamic_pointer_cast<platform::MovieClip>(panel_->getChildByName("classMc"))) {
        // Stopped so that it does not play through its frames; updateData picks one frame by star
        // level.
        cls->stop();
        cls->setVisible(false);
    }
    if (auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel_->getChildByName("itemMc")))
        slot_ = std::make_unique<GameLogic::ItemLabel>(slot, 1);
}

CardGetNaviPanel::~CardGetNaviPanel() { release(); }

void CardGetNaviPanel::releaseRows() {
    for (auto& r : rows_) r->release();
    rows_.clear();
}

void CardGetNaviPanel::updateData(const utils::CardMatLinkCfg& row) {
    if (released_ || !panel_) return;
    // Old rows go before the item is looked up, so an unknown item leaves the popup without rows
    // while picture and texts stay as they were.
    releaseRows();
    auto item = GameLogic::ItemFactory::CreateItemById(row.matId);
    auto cfg = GameLogic::ItemFactory::GetItemById(row.matId);
    if (!item || !cfg) return;
    if (content_) content_->removeChildren();
    for (std::size_t i = 0; i < row.linkUis.size(); ++i) {
        auto art = run_->ensure<platform::SymbolTable>().createSprite("mc_CardReqLinkItem");
        // The following rows need the same symbol, so the loop ends here; the item, its name and
        // its description are still filled in below.
        if (!art) {
            platform::logWarning("material source: the row art (mc_CardReqLinkItem) is not loaded; no rows show");
            break;
        }
        art->setName("link_" + std::to_string(i));
        auto entry = std::make_unique<CardGetNavigateItem>(art, *run_);
        // linkTips may be shorter than linkUis; a source beyond its end gets no text.
        entry->updata(i < row.linkTips.size() ? row.linkTips[i] : std::string(), row.linkUis[i], item->Type());
        // Rows stack at a fixed distance: 0, 81, 162 and so on.
        art->setY(ROW_GAP * static_cast<double>(i));
        entry->onClick = [this] { remove(); };
        if (content_) content_->addChild(art);
        rows_.push_back(std::move(entry));
    }
    if (slot_) slot_->setItemVo(item, {}, false);
    if (auto name = fieldOf(panel_, "nameTf")) name->setText(item->Name());
    auto cls = std::dynamic_pointer_cast<platform::MovieClip>(panel_->getChildByName("classMc"));
    auto lv = fieldOf(panel_, "lvTf");
    auto desc = fieldOf(panel_, "descTf");
    // Both branches set the class mark, level and description, because the popup is refilled from
    // item to item and would otherwise keep those of the last one. A card takes its description
    // from the link row as plain text, another item from its own config as HTML.
    if (auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get())) {
        // Without a fighter the star falls back to 1, as movie frames count from 1.
        const int star = card->fighter ? card->fighter->starlv : 1;
        const int level = card->fighter ? card->fighter->level : 0;
        if (cls) {
            cls->setVisible(true);
            cls->gotoAndStop(star);
        }
        if (lv) lv->setText("Lv:" + std::to_string(level));
        if (desc) desc->setText(row.tips);
    } else {
        if (cls) cls->setVisible(false);
        if (lv) lv->setText("");
        if (desc) desc->setHtmlText(cfg->tips);
    }
}

void CardGetNaviPanel::release() {
    // The destructor calls this again after an explicit release, and the flag makes the second run
    // end here.
    if (released_) return;
    released_ = true;
    releaseRows();
    if (slot_) slot_->relase();
    slot_.reset();
    if (content_) content_->removeChildren();
    content_.reset();
    if (panel_)
        if (auto cls = std::dynamic_pointer_cast<platform::MovieClip>(panel_->getChildByName("classMc")))
            cls->removeChildren();
    // The base release comes last because the lines above still need panel_.
    GameLogic::PopupView::release();
}

}  // namespace GameLogic
