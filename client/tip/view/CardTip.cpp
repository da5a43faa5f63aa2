/*
 * Shows the tip of a fighter card: the shared tip frame filled with the card's attributes,
 * talents, exclusive skills and bonds, with either a picture panel or a recommendation panel
 * beside it. The constructor settles the two mode flags, and initialize() then works in a fixed
 * order: base frame, text groups, buttons, layout, and last the outer container that holds art and
 * panel together and is centred as one. The fighter behind the item drives all content; without
 * one, the frame is still laid out and centred, but with no card text or buttons. release() takes
 * the added parts off the display before the base releases its own.
 */
#include "client/tip/view/CardTip.h"

#include <cmath>

#include "client/Const.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/skill/CardGetNaviPanel.h"
#include "client/tip/TipSend.h"
#include "client/tip/TipText.h"
#include "client/tip/net/TipRequests.h"
#include "client/tip/view/CardTuijianTip.h"
#include "client/tip/view/TipGroupContainer.h"
#include "client/tip/view/TipsSingleCardPanel.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace tip {

using GameLogic::ItemConst;
using utils::CommonUtils;
using utils::ConfigResManager;

namespace {

// Gives null both for a null item and for an item that is not a fighter card, since dynamic_cast
// yields null in either case. Callers test the result.
std::shared_ptr<GameLogic::Fighter> fighterOf(const GameLogic::Item* item) {
    auto* card = dynamic_cast<const GameLogic::FighterCard*>(item);
    return card ? card->fighter : nullptr;
}

// The compared card's fighter: the team slot of the bag, pet or skill screen
// that is open, else slot 0.
std::shared_ptr<GameLogic::Fighter> comparedFighter(const TipRun& tips) {
    int slot = 0;
    if (const auto* s = tips.screens()) {
        // The first screen that reports a slot wins, in the order bag, pet, skill; a later one is
        // asked only while no value has been found.
        std::optional<int> shown = s->bagTeamSlot();
        if (!shown) shown = s->petTeamSlot();
        if (!shown) shown = s->skillTeamSlot();
        if (shown) slot = *shown;
    }
    auto player = CommonUtils::GetPlayer();
    // A slot outside the list, negative ones included, gives null, and the attribute rows are then
    // shown without differences. An empty slot ends the same way below.
    if (!player || !player->reelInfoVec || slot < 0 || slot >= static_cast<int>(player->reelInfoVec->size()))
        return nullptr;
    const auto& reel = (*player->reelInfoVec)[static_cast<std::size_t>(slot)];
    return reel && reel->cardItem ? reel->cardItem->fighter : nullptr;
}

// Maps an attribute code to the fighter's value. Each code in the pairs table of initialize()
// needs a case here, or its row would show 0.
double attrOf(const GameLogic::Fighter& f, int code) {
    switch (code) {
    case 30: return f.hp;
    case 32: return f.charkra;
    case 34: return f.attack();
    case 36: return f.defense;
    case 38: return f.speed;
    case 40: return f.hit;
    case 42: return f.crush;
    case 48: return f.critical;
    case 44: return f.rxClass;
    case 46: return f.miss;
    default: return 0;
    }
}

// Keeps one entry per text, turning unreadable ones into 0 instead of dropping them, so an index
// into the result still matches the index in the configuration.
std::vector<int> thresholds(const std::vector<std::string>& texts) {
    std::vector<int> out;
    for (const auto& t : texts) {
        try {
            out.push_back(std::stoi(t));
        } catch (const std::exception&) {
            out.push_back(0);
        }
    }
    return out;
}

}  // namespace

CardTip::CardTip(TipRun tips, std::shared_ptr<GameLogic::Item> card, int fromType, int fromPos, bool compare,
                 bool recommend)
    : BaseTip(tips, std::move(card), fromType, fromPos), compare_(compare), recommend_(recommend) {
    // The origin overrides the caller's flags: an equipped card is never compared and always takes
    // the recommendation layout, which also means it gets no picture panel.
    if (fromType == ItemConst::FROM_TYPE_EQUIP) {
        recommend_ = true;
        compare_ = false;
    }
    if (fromType == ItemConst::FROM_TYPE_LIBAO) compare_ = false;
    // Each place is the base tip's own moved by 30 across and 70 down, for example -295, 485
    // becomes -265, 555.
    fourPositions_ = {{-265, 555}, {-113, 555}, {28, 555}, {163, 555}};
}

CardTip::~CardTip() = default;

void CardTip::addLine(const std::string& group) { BaseTip::addLine(group); }
void CardTip::addLabelDesc(const std::string& title, const std::string& desc, const std::string& group) {
    // Uses the group's card form of the row instead of the base tip's, then lays out again because
    // the group has gained content.
    getGroup(group).addCardLabelDesc(title, desc);
    updateLayout();
}
void CardTip::addDesc(const std::string& desc, std::uint32_t color, const std::string& group) {
    getGroup(group).addCardDesc(desc, color);
    updateLayout();
}

double CardTip::levelBarWidth() const {
    auto bar = _cardGroup ? _cardGroup->getChildByName("pbMc") : nullptr;
    // A scale of 0.5 gives 110; a missing or hidden bar gives 0.
    return bar && bar->visible() ? bar->scaleX() * 220 : 0;
}

void CardTip::initSlider() { BaseTip::initSlider(); }

void CardTip::initialize() {
    // Has to come first: the frame parts adjusted below belong to the base. Each is still tested,
    // as it may be absent.
    BaseTip::initialize();
    auto fighter = fighterOf(_baseItem.get());
    auto& config = ConfigResManager::instance();
    if (auto bg = dragSp()) {
        bg->setWidth(400);
        bg->setX(0);
    }
    if (_maskArea) {
        _maskArea->setWidth(520);
        _maskArea->setHeight(428);
        _maskArea->setX(0);
        _maskArea->setY(0);
    }
    if (_containerCC) _containerCC->setX(7);
    // The navigation popup of the card's sources.
    if (auto links = tips_.art().createSprite("tipsLinkmc"))
        navi_ = std::make_unique<GameLogic::CardGetNaviPanel>(links, tips_.run());

    if (fighter) {
        auto row = config.getFighterInfoById(fighter->id);
        // 3. Picture panel and level.
        if (!recommend_) {
            panel_ = std::make_unique<TipsSingleCardPanel>(tips_.art());
            if (panel_->mc()) {
                const double starW = panel_->starClip() ? panel_->starClip()->width() : 0;
                // The offset follows the star clip: a width of 100 puts the panel at -20, and no
                // star clip at 30.
                panel_->mc()->setX(-starW / 2 + 30);
                panel_->mc()->setY(-18);
                panel_->setFighter(fighter);
                // The callback holds a bare this. The panel is owned by this tip and dropped in
                // release().
                panel_->clickBntFun = [this] { openGetPanel(); };
            }
            if (_equipGroup) _equipGroup->setVisible(false);
            if (_cardGroup) {
                _cardGroup->setVisible(true);
                if (auto lv = _cardGroup->getChild<platform::TextField>("lvTf"))
                    lv->setText("Lv." + std::to_string(fighter->level));
                if (auto bar = _cardGroup->getChildByName("pbMc")) {
                    // The cost is looked up for the level after the current one. With 30 points of
                    // 120 the bar scales to 0.25; a cost of 0 or less leaves it empty and avoids
                    // the division.
                    const int need = config.getCardExpByStarlvAndLv(fighter->starlv, fighter->level + 1);
                    double ratio = 0;
                    if (fighter->upgradeExp != 0 && need > 0) ratio = static_cast<double>(fighter->upgradeExp) / need;
                    bar->setScaleX(ratio);
                }
            }
            if (_containerCC) _containerCC->setY(78);
        }
        // 4. Attributes.
        auto other = compare_ ? comparedFighter(tips_) : nullptr;
        addDesc(" ");
        static const int pairs[5][2] = {{30, 32}, {34, 36}, {38, 40}, {42, 48}, {44, 46}};
        auto cell = [&](int code) {
            std::string name = CommonUtils::GetAttributesText(code);
            // Only the first plus sign is replaced, so a name ending in "+" reads as a label with
            // a colon before the value.
            if (auto at = name.find('+'); at != std::string::npos) name.replace(at, 1, ":");
            const double value = attrOf(*fighter, code);
            std::string text = colorText(name, "#FFF3DC") + numberText(std::trunc(value));
            if (other) {
                // Both values are truncated before subtracting, so the difference agrees with the
                // whole numbers on display: 12.2 against 9.9 shows +3, while 10.9 against 10.1
                // shows nothing.
                const double d = std::trunc(value) - std::trunc(attrOf(*other, code));
                if (d < 0) text += " " + colorText("-" + numberText(-d), "#ff2d11");
                if (d > 0) text += " " + colorText("+" + numberText(d), "#36FF00");
            }
            return text;
        };
        for (const auto& p : pairs) drawCardPropety(cell(p[0]), cell(p[1]));
        addDesc(" ");
        // 5. Talents.
        drawTitleDesc(CommonUtils::GetUiTipsText(630), 0xFFEC9D, 24, "talentS");
        if (row) {
            for (std::size_t i = 0; i < 5; ++i) {
                const int open = row->openS[i];
                // An opening quality of 0 marks an unused talent slot.
                if (open == 0) continue;
                const int talent = row->talentS[i];
                const bool has = fighter->quality >= open;
                // The text number is the talent added to one of two bases: talent 3 reads 83003
                // once the quality is reached and 83013, in grey, before that.
                std::string text = CommonUtils::fillMarkers(CommonUtils::GetUiTipsText((has ? 83000 : 83010) + talent),
                                                            {colorText(std::to_string(open), "#ff0000")});
                addDesc(colored(text, has ? "#ffffff" : "#999999"), 0, "talentS");
            }
        }
        addDesc(" ");
        // 6. Exclusive skills.
        if (row && row->zhuanshuBdId > 0) {
            // Runs twice, the passive skill first and then the active one, each with its own id,
            // opening quality and thresholds.
            for (int passive = 1; passive >= 0; --passive) {
                const int skillId = passive ? row->zhuanshuBdId : row->zhuanshuZdId;
                const int openAt = passive ? row->zhuanshuBdOpen : row->zhuanshuZdOpen;
                auto skill = config.getSkillCfgById(skillId);
                const auto ups = skill ? thresholds(passive ? skill->beidongUp : skill->zhudongUp) : std::vector<int>{};
                const bool opened = openAt <= fighter->quality;
                // A skill that has not opened counts as level 0, so its line names the first
                // threshold.
                int level = opened ? GameLogic::mathext::getZhuanshuLv(fighter->quality, ups) : 0;
                const std::string name = colorText(skill ? skill->name : std::string(), "#ff0000");
                std::string text;
                // A level equal to the number of thresholds means that the last is reached, so the
                // text has no next step. The test for an empty list matters because level 0 would
                // otherwise match a size of 0.
                if (!ups.empty() && level == static_cast<int>(ups.size())) {
                    text = CommonUtils::fillMarkers(CommonUtils::GetUiTipsText(passive ? 83024 : 83023), {name});
                } else {
                    // The level doubles as the index of the next threshold: with thresholds 5, 8
                    // and 12 at level 1, the line names 8 and level 2.
                    const int next = level < static_cast<int>(ups.size()) ? ups[static_cast<std::size_t>(level)] : 0;
                    text = CommonUtils::fillMarkers(CommonUtils::GetUiTipsText(passive ? 83022 : 83021),
                                                    {colorText(std::to_string(next), "#ff0000"), name,
                                                     colorText(std::to_string(level + 1), "#ff0000")});
                }
                addDesc(colored(text, opened ? "#ffffff" : "#999999"), 0, "zhuanshu");
                addSkillDelBtn("zhuanshu", passive == 1);
            }
            addDesc(" ");
        }
        // 7. Bonds.
        drawTitleDesc(CommonUtils::GetUiTipsText(631), 0xFFEC9D, 24, "fetterS");
        if (auto fetters = config.getFetterAt(fighter->id)) {
            std::string text;
            for (const auto& b : fetters->fetters) {
                if (b.type <= 0) continue;
                const std::string grade = b.quality > 0 ? "+" + numberText(b.quality) : std::string();
                // The card's own name leads the list and already carries its separator, so the
                // first partner adds none. With grade +2 and partners B and C, card A gives
                // "A+2、B+2、C+2".
                std::string names = escaped((row ? row->fightname : std::string()) + grade) + "、";
                bool first = true;
                for (const auto& idText : b.useFight) {
                    int id = 0;
                    try {
                        id = std::stoi(idText);
                    } catch (const std::exception&) {
                        // An unreadable id becomes 0 and is skipped by the test below, like any id
                        // that is not positive.
                        id = 0;
                    }
                    if (id <= 0) continue;
                    auto partner = config.getFighterInfoById(id);
                    if (!first) names += "、";
                    names += escaped((partner ? partner->fightname : std::string()) + grade);
                    first = false;
                }
                const std::string bonus =
                    escaped(CommonUtils::GetAttributesText(b.attrType)) + convertToPercent(b.attrType, b.attrNum);
                text += "[" + escaped(b.name) + "]\t" +
                        CommonUtils::fillMarkers(CommonUtils::GetUiTipsText(85001), {names, bonus}) + "<br>";
            }
            // The bonds are gathered into one text and added once. Without any, only the group's
            // title remains.
            if (!text.empty()) addDesc(colored(text, "#999999"), 0, "fetterS");
        }
        // 8. Sell line and buttons.
        canSell();
        if (_fromType == ItemConst::FROM_TYPE_ROLEBAG) {
            addBtnEquip();
            addBtnDecomp();
            // A positive price offers selling and exactly -1 offers dropping; any other value, 0
            // included, gives neither button.
            if (_baseItem->SoldMoney() > 0)
                addBtnSell();
            else if (_baseItem->SoldMoney() == -1)
                addBtnDrop();
            addBtnShow();
            addUseAsHead();
        } else if (_fromType == ItemConst::FROM_TYPE_SOLDRENKA || _fromType == ItemConst::FROM_TYPE_EXCHANGERENKA) {
            hidCloseBtn();
        }
    }
    updateStageSize();
    // The outer container: picture panel, the tip's art and a transparent
    // backdrop under both that closes the tip like its background.
    outer_ = std::make_shared<platform::Sprite>();
    outer_->setName("cardTipOuter");
    auto art = ui();
    if (art) {
        // The art is taken from its present parent because it is about to move into the outer
        // container.
        if (art->parent()) art->parent()->removeChild(*art);
        art->setX(0);
        art->setY(0);
        if (panel_ && panel_->mc()) {
            outer_->addChild(panel_->mc());
            // The art is shifted right by half the panel's width less 30, so a panel 300 wide puts
            // it at 120. Being added after the panel, it is drawn over it.
            art->setX(panel_->mc()->width() / 2 - 30);
        }
        outer_->addChild(art);
        art->setY(art->y() - 20);
        // Measured once panel and art are in place and before the backdrop exists, so the backdrop
        // covers just those two. The origin can be negative, hence b.x and b.y in the rectangle.
        const auto b = outer_->getBounds(outer_.get());
        auto backdrop = std::make_shared<platform::Sprite>();
        backdrop->setName("DragSp");
        backdrop->graphics().beginFill(0x000000, 0.0);
        backdrop->graphics().drawRect(b.x, b.y, b.width, b.height);
        backdrop->graphics().endFill();
        // Index 0 keeps the backdrop beneath panel and art, so it does not cover their buttons.
        outer_->addChildAt(backdrop, 0);
        addChild(outer_);
        centreOuter();
    }
    // The recommendation panel beside the card of a team slot.
    if (!compare_ && recommend_ && fighter && art) {
        auto& panel = CardTuijianTip::instance(tips_.run());
        panel.show(fighter->id, fighter->appr);
        if (const auto& m = panel.mc()) {
            // The clip comes from an instance obtained through the run, not made by this tip, so
            // it may still hang on another parent.
            if (m->parent()) m->parent()->removeChild(*m);
            m->setX(-m->width());
            m->setY(-10);
            art->addChildAt(m, 0);
            // Moves the art left by most of the clip's width less 50: a width of 200 gives 110.
            // This follows the centring, which is not repeated.
            art->setX(art->x() - (0.8 * m->width() - 50));
            if (client::Const::CUR_VERSION_TYPE == GameLogic::DeviceType::DEVICE_IOS_IPAD)
                art->setY((640 - art->height()) / 2);
            m->setVisible(true);
            // Kept so that release() can take the clip off again.
            recommendation_ = m;
        }
    }
    // With fewer than four buttons the places from updateStageSize() stand; a fifth or later
    // button is not moved here.
    if (buttons_.size() >= 4)
        for (std::size_t i = 0; i < 4; ++i) {
            buttons_[i].art->setX(fourPositions_[i].first);
            buttons_[i].art->setY(fourPositions_[i].second);
        }
}

void CardTip::centreOuter() {
    if (!outer_) return;
    const auto b = outer_->getBounds(outer_.get());
    // Subtracting b.x allows for content that does not start at 0. With a visible width of 640, a
    // content width of 400 and b.x of -100, x becomes 220 and the left edge lands at 120.
    outer_->setX((visibleWidth() - b.width) / 2 - b.x);
    outer_->setY((visibleHeight() - b.height) / 2 - b.y);
}

void CardTip::openGetPanel() {
    // Reached from the picture panel's button. Nothing opens without the popup's art, an item or a
    // source row for its id.
    if (!navi_ || !_baseItem) return;
    auto row = ConfigResManager::instance().getMatLinkById(_baseItem->ItemID());
    if (!row) return;
    navi_->updateData(*row);
    if (auto layer = GameLogic::LayerManager::uiLayer()) navi_->setParent(*layer);
}

void CardTip::onBtnUseAsHead() {
    auto fighter = fighterOf(_baseItem.get());
    if (!fighter) return;
    ReqChangeApprCntPtl request(fighter->appr);
    tips_.send(request);
}

void CardTip::release() {
    // Makes a second call harmless to the members reset below.
    if (released()) return;
    if (panel_) {
        panel_->release();
        // The clip is reached through panel_, so it has to be detached before the reset.
        if (panel_->mc() && panel_->mc()->parent()) panel_->mc()->parent()->removeChild(*panel_->mc());
    }
    panel_.reset();
    if (navi_) navi_->release();
    navi_.reset();
    // The recommendation clip is only detached and let go; its panel is not released here, since
    // this tip does not own it.
    if (recommendation_ && recommendation_->parent()) recommendation_->parent()->removeChild(*recommendation_);
    recommendation_.reset();
    if (outer_) {
        // Frees the art from the outer container before the base release runs.
        outer_->removeChildren();
        if (outer_->parent()) outer_->parent()->removeChild(*outer_);
    }
    BaseTip::release();
}

}  // namespace tip
