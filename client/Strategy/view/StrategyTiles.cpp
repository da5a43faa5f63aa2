/*
 * Fills the art of both viewer modes from the fight list or the recommendation table. Each page
 * finds its named children once and wraps the repeated ones in tiles, which the later updates only
 * show, hide or refill. Missing art is tolerated: a tile around a null sprite ignores its updates.
 * Data flows down from page to tile; the one path back is the replay button, which sends a
 * notification instead of calling the mediator. Every destroy() can run twice, since the
 * destructors call it again.
 */
#include "client/Strategy/view/StrategyTiles.h"

#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/Module.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace Strategy {

namespace {

// The notification of a replay request (the mediator's REQ_FIGHTVIDEO).
constexpr std::string_view REQ_FIGHTVIDEO = "req_fight_video";

void show(const std::shared_ptr<platform::DisplayObject>& o, bool on) {
    if (o) o->setVisible(on);
}

void setText(const std::shared_ptr<platform::TextField>& t, const std::string& text) {
    if (t) t->setText(text);
}

}  // namespace

// ------------------------------------------------------------------ CSBossTile

CSBossTile::CSBossTile(std::shared_ptr<platform::DisplayObjectContainer> row) : row_(std::move(row)) {
    // A null row still makes a tile; sprite() is then null and BossStrategyView skips it.
    if (!row_) return;
    check_ = row_->getChildByName("checkBtn");
    // The handler captures this, so the listener must be removed before the tile goes; destroy()
    // does that with the kept id.
    if (check_)
        clickId_ = check_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { replay(); });
}

CSBossTile::~CSBossTile() { destroy(); }

void CSBossTile::updateInfo(const StrategyRankVo& vo, int index) {
    // The tile keeps its own copy, because replay() needs the seqId at click time, after the
    // caller's list may be gone.
    vo_ = vo;
    if (!row_) return;
    setText(row_->getChild<platform::TextField>("nameTf"), vo.playerName);
    setText(row_->getChild<platform::TextField>("levelTf"), "Lv." + std::to_string(vo.lv));
    show(row_->getChildByName("first_icon"), index == 0);
    // With star = 2, star_0 and star_1 show and star_2 is hidden; hiding matters because a
    // refilled row may have had more stars.
    for (int j = 0; j < 3; ++j) show(row_->getChildByName("star_" + std::to_string(j)), j < vo.star);
}

void CSBossTile::replay() { utils::Module::SendNotification(REQ_FIGHTVIDEO, com::makeRecord({{"seqId", vo_.seqId}})); }

void CSBossTile::destroy() {
    // Must come before check_ is dropped, as the removal goes through the button itself.
    if (check_ && clickId_) check_->removeEventListener(clickId_);
    clickId_ = 0;
    check_.reset();
    row_.reset();
}

// ------------------------------------------------------------------ BossStrategyView

BossStrategyView::BossStrategyView(std::shared_ptr<platform::DisplayObjectContainer> art) {
    // Without art the row pointers stay null, which updateInfo and destroy() check for.
    if (!art) return;
    for (int i = 0; i < ROWS; ++i) {
        auto row = art->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        // Rows stay hidden until a list arrives, so the art's placeholder contents don't show
        // during the wait.
        if (row) row->setVisible(false);
        rows_[static_cast<std::size_t>(i)] = std::make_unique<CSBossTile>(row);
    }
    tips_ = art->getChildByName("tips_icon");
    // Mouse input is a feature of InteractiveObject, hence the cast; the icon then takes no clicks
    // of its own.
    if (auto io = std::dynamic_pointer_cast<platform::InteractiveObject>(tips_)) io->setMouseEnabled(false);
    show(tips_, false);
}

BossStrategyView::~BossStrategyView() { destroy(); }

void BossStrategyView::updateInfo(const std::vector<StrategyRankVo>& list) {
    for (int i = 0; i < ROWS; ++i) {
        auto& row = rows_[static_cast<std::size_t>(i)];
        if (!row || !row->sprite()) continue;
        // A list of 2 fills rows 0 and 1 and hides rows 2 and 3; a list of 6 shows its first 4
        // entries in the order received.
        const bool has = static_cast<std::size_t>(i) < list.size();
        if (has) row->updateInfo(list[static_cast<std::size_t>(i)], i);
        row->sprite()->setVisible(has);
    }
    show(tips_, list.empty());
}

void BossStrategyView::destroy() {
    // The tiles themselves remain but lose their sprites, so a later updateInfo passes over them.
    for (auto& row : rows_)
        if (row) row->destroy();
    tips_.reset();
}

// ------------------------------------------------------------------ CSStarTile

CSStarTile::CSStarTile(std::shared_ptr<platform::DisplayObjectContainer> bar) : bar_(std::move(bar)) {
    if (!bar_) return;
    type_ = bar_->getChild<platform::MovieClip>("type");
    // Stops the clip from playing through its frames before setType picks one.
    if (type_) type_->stop();
}

CSStarTile::~CSStarTile() { destroy(); }

void CSStarTile::setType(int type) {
    if (type_) type_->gotoAndStop(type);
}

void CSStarTile::setStar(int value) {
    if (!bar_) return;
    // A value of 3 shows star_0 to star_2; 5 or more shows all five, and 0 or less shows none.
    for (int j = 0; j < STARS; ++j) show(bar_->getChildByName("star_" + std::to_string(j)), j < value);
}

void CSStarTile::setVisible(bool on) { show(bar_, on); }

void CSStarTile::destroy() {
    type_.reset();
    bar_.reset();
}

// ------------------------------------------------------------------ CSSkillTile

CSSkillTile::CSSkillTile(std::shared_ptr<platform::DisplayObjectContainer> slot) : slot_(std::move(slot)) {
    if (!slot_) return;
    icon_ = slot_->getChild<platform::DisplayObjectContainer>("icon");
    nameTf_ = slot_->getChild<platform::TextField>("nameTf");
}

CSSkillTile::~CSSkillTile() { destroy(); }

void CSSkillTile::setVo(int skillId) {
    if (!slot_) return;
    // Ids of 0 or less skip the table, so callers can pass 0 to empty a slot.
    auto cfg = skillId > 0 ? utils::ConfigResManager::instance().getSkillCfgById(skillId) : nullptr;
    if (!cfg) {
        slot_->setVisible(false);
        // The picture and name are removed as well as hidden, so nothing of the previous skill is
        // left in the slot.
        if (icon_) GameLogic::IconServices::clear(*icon_);
        setText(nameTf_, "");
        return;
    }
    slot_->setVisible(true);
    if (icon_) {
        GameLogic::IconServices::skill(cfg->icon, *icon_);
        // Alpha 0 makes the child invisible but leaves it in the container.
        if (auto fit = icon_->getChildByName("fit")) fit->setAlpha(0);
    }
    setText(nameTf_, cfg->name);
}

void CSSkillTile::destroy() {
    // The picture is cleared while the container is still held; after the reset there would be
    // nothing to clear it through.
    if (icon_) GameLogic::IconServices::clear(*icon_);
    icon_.reset();
    nameTf_.reset();
    slot_.reset();
}

// ------------------------------------------------------------------ CardStrategyView

CardStrategyView::CardStrategyView(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {
    if (!art_) return;
    avatar_ = art_->getChild<platform::DisplayObjectContainer>("avatar");
    contentTf_ = art_->getChild<platform::TextField>("contentTf");
    nameTf_ = art_->getChild<platform::TextField>("nameTf");
    // Each bar and slot gets a tile even if its child is absent; such a tile holds null and does
    // nothing.
    for (int i = 0; i < BARS; ++i)
        bars_[static_cast<std::size_t>(i)] = std::make_unique<CSStarTile>(
            art_->getChild<platform::DisplayObjectContainer>("starbar_" + std::to_string(i)));
    for (int i = 0; i < SKILLS; ++i)
        skills_[static_cast<std::size_t>(i)] = std::make_unique<CSSkillTile>(
            art_->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i)));
}

CardStrategyView::~CardStrategyView() { destroy(); }

void CardStrategyView::updateInfo(int appr) {
    auto cfg = utils::ConfigResManager::instance().getRecommendCfgById(appr);
    if (!cfg) {
        // No recommendation for this fighter: an empty page.
        platform::logInfo("strategy: no recommendation for fighter " + std::to_string(appr));
        setText(contentTf_, "");
        setText(nameTf_, "");
        for (auto& b : bars_)
            if (b) b->setVisible(false);
        // Id 0 takes the hiding branch of setVo.
        for (auto& s : skills_)
            if (s) s->setVo(0);
        return;
    }
    setText(contentTf_, cfg->recommendAbl);
    setText(nameTf_, cfg->name + " " + cfg->type + utils::CommonUtils::GetUiTipsText(CLASS_SUFFIX_TEXT));
    if (avatar_) GameLogic::IconServices::creature(appr, AVATAR_KIND, *avatar_);
    for (int i = 0; i < BARS; ++i) {
        auto& bar = bars_[static_cast<std::size_t>(i)];
        if (!bar) continue;
        // The size test comes first, so a short table row never indexes past its end. With 2
        // abilities valued 4 and 0, bar 0 shows four stars and bars 1 to 3 are hidden.
        const bool has =
            static_cast<std::size_t>(i) < cfg->abilitys.size() && cfg->abilitys[static_cast<std::size_t>(i)].value > 0;
        bar->setVisible(has);
        if (!has) continue;
        // The ability's type is passed on unchanged as the frame of the clip.
        bar->setType(cfg->abilitys[static_cast<std::size_t>(i)].type);
        bar->setStar(cfg->abilitys[static_cast<std::size_t>(i)].value);
    }
    for (int i = 0; i < SKILLS; ++i) {
        auto& slot = skills_[static_cast<std::size_t>(i)];
        if (!slot) continue;
        int id = 0;
        if (static_cast<std::size_t>(i) < cfg->skills.size()) {
            // Skill ids are text in the table, and std::stoi throws on text without a leading
            // number or on an out-of-range one. Either case becomes 0 and hides only this slot,
            // while the others are still filled.
            try {
                id = std::stoi(cfg->skills[static_cast<std::size_t>(i)]);
            } catch (const std::exception&) {
                id = 0;
            }
        }
        slot->setVo(id);
    }
}

void CardStrategyView::destroy() {
    for (auto& b : bars_)
        if (b) b->destroy();
    for (auto& s : skills_)
        if (s) s->destroy();
    // As in the skill tile, the portrait is cleared before its container is let go.
    if (avatar_) GameLogic::IconServices::clear(*avatar_);
    avatar_.reset();
    contentTf_.reset();
    nameTf_.reset();
    art_.reset();
}

}  // namespace Strategy
