/*
 * Builds the "cardModel" art into a two-page panel and fills it from the config tables for a given
 * appearance. show() is the way in: it makes sure the art exists, refills both pages when the
 * appearance differs from the remembered one, draws the aptitude triangle and returns to the first
 * page. The fill methods look children up by name and pass over missing ones, so partial art still
 * works. build() must have found the pages and the triangle's anchors before a filling can use
 * them.
 */
#include "client/tip/view/CardTuijianTip.h"

#include <string>

#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace tip {

namespace {

using Box = std::shared_ptr<platform::DisplayObjectContainer>;

// Gives null for a missing parent, a missing child or a child of another kind, so lookups can be
// chained and checked once at the end.
Box boxOf(const Box& c, const std::string& name) {
    return c ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c->getChildByName(name)) : nullptr;
}
std::shared_ptr<platform::TextField> fieldOf(const Box& c, const std::string& name) {
    return c ? std::dynamic_pointer_cast<platform::TextField>(c->getChildByName(name)) : nullptr;
}

// A skill slot: shown with the skill's icon when the id has a row, shown
// empty for an id without one, hidden for no skill (0 or less).
void showSkill(const Box& slot, int skillId) {
    if (!slot) return;
    // The old icon goes first, on every path: a hidden slot, or one whose id has no row, must not
    // keep the icon of the previous filling.
    GameLogic::SkillIconManager::clearSkillIcon(slot);
    slot->setVisible(skillId > 0);
    if (skillId <= 0) return;
    if (auto skill = utils::ConfigResManager::instance().getSkillCfgById(skillId))
        GameLogic::SkillIconManager::loadSkillIcon(skill->icon, slot, false, true);
}

// Reads leading digits and turns a failed parse into 0: "12" and "12a" give 12, while an empty
// text, "abc" or a number too large for int gives 0.
int toInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// The services keep the shared pointer, so the returned reference stays good for as long as they
// hold the panel.
CardTuijianTip& CardTuijianTip::instance(platform::Services& run) {
    if (auto* panel = run.lookup<CardTuijianTip>()) return *panel;
    auto panel = std::make_shared<CardTuijianTip>(run.ensure<platform::SymbolTable>());
    run.provide(panel);
    return *panel;
}

CardTuijianTip::CardTuijianTip(platform::SymbolTable& art) : art_(art) { build(); }

CardTuijianTip::~CardTuijianTip() {
    // The tab listener captures this, so it is taken off the strip before the panel goes.
    if (tabs_) tabs_->removeEventListenersOf(this);
}

void CardTuijianTip::build() {
    mc_ = art_.createSprite("cardModel");
    // Leaving before anything is wired lets mc() call build() again later without registering a
    // second tab listener.
    if (!mc_) return;
    mc_->setName("cardModel");
    tuijian_ = boxOf(mc_, "tuijianMc");
    jingjie_ = boxOf(mc_, "jingjieMc");
    // The triangle's anchors, read once and hidden.
    if (auto tri = boxOf(tuijian_, "gongsuti")) {
        // Copies the child's position into the point and hides the child; a missing child leaves
        // the point unchanged.
        auto anchor = [&](const char* name, platform::Point& p) {
            if (auto a = tri->getChildByName(name)) {
                p = {a->x(), a->y()};
                a->setVisible(false);
            }
        };
        anchor("gong", gong_);
        anchor("ti", ti_);
        anchor("su", su_);
        anchor("middle", middle_);
    }
    if (auto strip = boxOf(mc_, "tabMc")) {
        tabs_ = std::make_unique<GameLogic::TabList>(strip);
        tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, platform::ListenerKey(this),
                                [this](platform::Event&) { selectTab(tabs_->currIndex()); });
    }
}

const std::shared_ptr<platform::DisplayObjectContainer>& CardTuijianTip::mc() {
    // Retries on each call until the art can be created, so a panel made before its art was loaded
    // recovers by itself.
    if (!mc_) build();
    return mc_;
}

void CardTuijianTip::show(int fighterId, int appr) {
    if (!mc()) {
        platform::logWarning("item tip: the recommendation panel art (cardModel) is not loaded");
        return;
    }
    auto fighter = utils::ConfigResManager::instance().getFighterInfoById(fighterId);
    // The fighter's own row decides the recommendation page; the passed appearance stands in when
    // the fighter has no row. The skill sets and the remembered value use the passed one.
    const int shownAppr = fighter ? fighter->appr : appr;
    if (appr != appr_) {
        fillRecommendation(shownAppr);
        fillSkillSets(appr);
        appr_ = appr;
        ++fillings_;
        // The aptitude triangle of the fighter.
        if (fighter) {
            // Moves from the middle towards the anchor by v / max: with the middle at x 100, the
            // anchor at x 200 and a value of 30 out of 60, the corner lies at x 150. A maximum of
            // 0 leaves the corner on the middle instead of dividing by zero.
            auto corner = [&](const platform::Point& to, double v, int max) {
                const double f = max > 0 ? v / max : 0;
                return platform::Point{middle_.x + (to.x - middle_.x) * f, middle_.y + (to.y - middle_.y) * f};
            };
            corners_[0] = corner(gong_, fighter->gong, fighter->gongMax);
            corners_[1] = corner(ti_, fighter->ti, fighter->tiMax);
            corners_[2] = corner(su_, fighter->su, fighter->suMax);
            auto tri = boxOf(tuijian_, "gongsuti");
            auto surface = tri && tri->numChildren() > 0
                               ? std::dynamic_pointer_cast<platform::Sprite>(tri->getChildAt(0))
                               : nullptr;
            if (surface) {
                auto& g = surface->graphics();
                // Without the clear, the triangle of the last fighter would stay under the new
                // one. The last lineTo returns to the first corner so that the third side gets its
                // outline too.
                g.clear();
                g.lineStyle(2, 0x6B82A2);
                g.beginFill(0x37497C, 0.5);
                g.moveTo(corners_[0].x, corners_[0].y);
                g.lineTo(corners_[1].x, corners_[1].y);
                g.lineTo(corners_[2].x, corners_[2].y);
                g.lineTo(corners_[0].x, corners_[0].y);
                g.endFill();
            }
        }
    }
    if (tabs_) tabs_->setCurrIndex(0);
    // Called directly as well, so the right page shows even when the art has no tab strip.
    selectTab(0);
}

void CardTuijianTip::fillRecommendation(int appr) {
    auto row = utils::ConfigResManager::instance().getRecommendCfgById(appr);
    if (!row || !tuijian_) return;  // the page stays as it was last filled
    if (auto t = fieldOf(tuijian_, "pianxiang")) t->setHtmlText(utils::CommonUtils::GetUiTipsText(87018));
    for (std::size_t i = 0; i < 4; ++i) {
        auto pro = std::dynamic_pointer_cast<platform::MovieClip>(tuijian_->getChildByName("pro" + std::to_string(i)));
        auto tip = fieldOf(tuijian_, "tip" + std::to_string(i));
        // Entries past the end of the list are hidden, so a shorter list leaves nothing over from
        // a longer one. The type picks both the frame and the text: type 3 stops on frame 3 and
        // reads text 82002.
        const bool has = i < row->abilitys.size();
        if (pro) {
            pro->setVisible(has);
            if (has) pro->gotoAndStop(row->abilitys[i].type);
        }
        if (tip) {
            tip->setVisible(has);
            if (has) tip->setHtmlText(utils::CommonUtils::GetUiTipsText(81999 + row->abilitys[i].type));
        }
    }
    for (std::size_t i = 0; i < 6; ++i) {
        auto slot = boxOf(tuijian_, "skillitem" + std::to_string(i));
        if (!slot) continue;
        if (i < row->skills.size()) {
            showSkill(slot, toInt(row->skills[i]));
            // Overrides showSkill(), which hides the slot for an id of 0: a listed skill whose
            // text is no number still shows as an empty slot here.
            slot->setVisible(true);
        } else {
            GameLogic::SkillIconManager::clearSkillIcon(slot);
            slot->setVisible(false);
        }
    }
}

void CardTuijianTip::fillSkillSets(int appr) {
    auto row = utils::ConfigResManager::instance().getSkillTuijianInfoById(appr);
    if (!row || !jingjie_) return;
    if (auto t = fieldOf(jingjie_, "tips")) t->setText(row->commonTips);
    // A slot beyond the list gets id 0, which makes showSkill() clear and hide it.
    for (std::size_t i = 0; i < 4; ++i)
        showSkill(boxOf(jingjie_, "skillitem" + std::to_string(i)),
                  i < row->commonList.size() ? row->commonList[i] : 0);
    // The order ties each list and its text to the art: skill0 takes the attack set, skill1 the
    // fangyu set and skill2 the sudu set. The pointers lead into row, which has to stay alive
    // through the loop.
    const std::pair<const std::vector<int>*, const std::string*> sets[] = {
        {&row->attackList, &row->attackTips}, {&row->fangyuList, &row->fangyuTips}, {&row->suduList, &row->suduTips}};
    for (std::size_t k = 0; k < 3; ++k) {
        auto set = boxOf(jingjie_, "skill" + std::to_string(k));
        if (!set) continue;
        if (auto t = fieldOf(set, "tips")) t->setText(*sets[k].second);
        const auto& ids = *sets[k].first;
        for (std::size_t i = 0; i < 3; ++i)
            showSkill(boxOf(set, "skillitem" + std::to_string(i)), i < ids.size() ? ids[i] : 0);
    }
}

void CardTuijianTip::selectTab(int tab) {
    // A value other than 0 or 1 is stored too, and hides both pages.
    tab_ = tab;
    if (tuijian_) tuijian_->setVisible(tab == 0);
    if (jingjie_) jingjie_->setVisible(tab == 1);
}

}  // namespace tip
