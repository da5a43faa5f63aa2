/*
 * Runs the skill popup: an info panel for the current level, plus an upgrade panel and a
 * recommendation panel that slide out beside it. The constructor finds the parts and wires the
 * buttons; popupSkillTooltip then stores the skill and its data, and fill writes the panels from
 * that state. updateSkillLevelUp refills them with new data for the same skill. An upgrade is only
 * requested here, so the shown level changes when new data is passed in. destroy ends the popup
 * and makes later fills return early.
 */
#include "client/tip/view/SkillTips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/skill/SkillMessages.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/TipMediator.h"
#include "client/tip/TipSend.h"
#include "client/tip/TipText.h"
#include "client/tip/TipTextUtiliters.h"
#include "client/tip/view/SkillIconTip.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/TouchButton.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace tip {

namespace {

constexpr std::string_view kGreen = "#0cff0c";
constexpr std::string_view kPlainNext = "#3d1f0c";

template <class T>
std::shared_ptr<T> skillTipChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(std::string(name))) : nullptr;
}

// A free function, because its result goes to the base constructor before any member of the popup
// exists. It may return null.
std::shared_ptr<platform::DisplayObjectContainer> makeArt(platform::SymbolTable& symbols) {
    auto art = symbols.createSprite("skillTooltip");
    if (!art) platform::logWarning("item tip: the skill tooltip art (skillTooltip) is not loaded; no popup shows");
    return art;
}

// Rounds to two decimals and drops trailing zeros: 17.5 is printed as "17.50" and shortened to
// "17.5", while 2.999 rounds to 3 and leaves as "3" without a decimal point.
std::string valueText(double v) {
    const double r = std::round(v * 100) / 100;
    if (r == std::trunc(r)) return std::to_string(static_cast<long long>(r));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// Wires a named child to a member function. The result is null when the child is missing, so users
// of the button members test them first. Keying the listener to this popup lets destroy remove it.
std::shared_ptr<zek::TouchButton> SkillTips::button(const std::shared_ptr<platform::DisplayObjectContainer>& panel,
                                                    const char* name, void (SkillTips::*handler)()) {
    auto art = skillTipChild<platform::DisplayObjectContainer>(panel, name);
    if (!art) return nullptr;
    auto b = std::make_shared<zek::TouchButton>(art, nullptr, false);
    b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                        [this, handler](platform::Event&) { (this->*handler)(); });
    return b;
}

SkillTips::SkillTips(TipRun tips) : GameLogic::PopupView(makeArt(tips.art()), true), tips_(tips) {
    // Without the panel the part members stay null, and popupSkillTooltip returns before it stores
    // a skill.
    if (!panel_) return;
    // The shared art also holds the simple icon tooltip's parts: the popup
    // shows only its three panels.
    for (const auto& c : panel_->children())
        if (c->name() != "skillinfo_mc" && c->name() != "upgrade_mc" && c->name() != "tuijian_mc") c->setVisible(false);
    info_ = skillTipChild<platform::DisplayObjectContainer>(panel_, "skillinfo_mc");
    upgrade_ = skillTipChild<platform::DisplayObjectContainer>(panel_, "upgrade_mc");
    tuijian_ = skillTipChild<platform::DisplayObjectContainer>(panel_, "tuijian_mc");
    // Both side panels start hidden; slideOut reads their visibility to tell which one is out.
    if (upgrade_) upgrade_->setVisible(false);
    if (tuijian_) tuijian_->setVisible(false);
    upEffBtn_ = button(info_, "upEffBtn", &SkillTips::onUpEff);
    upBtn_ = button(info_, "upBtn", &SkillTips::onUp);
    selBtn_ = button(info_, "selBtn", &SkillTips::onSel);
    auto up = skillTipChild<platform::DisplayObjectContainer>(upgrade_, "upContainer");
    upgradeBtn_ = button(up, "upgradeBtn", &SkillTips::onUpgrade);
    for (int i = 0; i < 2; ++i)
        if (auto slot = skillTipChild<platform::DisplayObjectContainer>(up, "costslot_" + std::to_string(i))) {
            costs_[i] = std::make_unique<GameLogic::ItemLabel>(slot, 1);
            // The number in the key tells the two slot listeners apart, and the index is captured
            // by value because the loop variable is gone when a click comes.
            slot->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 10 + i),
                                   [this, i](platform::Event&) { pressCostSlot(i); });
        }
    // A click on the mask only sends the close notification; the popup does not destroy itself
    // here.
    if (mask_)
        mask_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [](platform::Event&) {
            utils::Module::SendNotification(TipMediator::SKILL_CLOSE_TOLLTIP);
        });
}

SkillTips::~SkillTips() { destroy(); }

// Fills the markers |param1| to |param8| with base + upValue x level: base 10 and upValue 2.5 at
// level 3 put 17.5 in place of the marker. A skill without an upgrade row gets its text back
// unchanged, and a parameter without a row leaves its marker standing. A non-empty colour applies
// to the inserted value only, not to the text around it.
std::string SkillTips::substitute(int skillId, const std::string& text, int level, const std::string& color) {
    const auto& rows = utils::ConfigResManager::instance().skillUpgradeMap();
    auto row = rows.find(skillId);
    if (row == rows.end()) return text;
    std::string out = text;
    for (int n = 1; n <= 8; ++n) {
        auto prop = row->second.props.find(n);
        if (prop == row->second.props.end()) continue;
        const std::string marker = "|param" + std::to_string(n) + "|";
        const auto at = out.find(marker);
        if (at == std::string::npos) continue;
        std::string value = valueText(prop->second.base + prop->second.upValue * level);
        if (!color.empty()) value = colorText(value, color);
        out.replace(at, marker.size(), value);
    }
    return out;
}

// The data may be null, which shows level 0 and disables the up button; the skill may not. The two
// flags are stored because updateSkillLevelUp refills without receiving them again.
void SkillTips::popupSkillTooltip(const std::shared_ptr<utils::SkillCfg>& skill,
                                  const std::shared_ptr<utils::SkillInfo>& data, bool isTianfu, bool isZhuanjing) {
    if (destroyed_ || !panel_ || !skill) return;
    skill_ = skill;
    data_ = data;
    tianfu_ = isTianfu;
    zhuanjing_ = isZhuanjing;
    fill();
}

void SkillTips::updateSkillLevelUp(const std::shared_ptr<utils::SkillInfo>& data) {
    if (destroyed_ || !skill_) return;
    data_ = data;
    fill();
}

void SkillTips::fillHeader(const std::shared_ptr<platform::DisplayObjectContainer>& panel, int level) {
    if (!panel) return;
    if (auto t = skillTipChild<platform::TextField>(panel, "titleTf")) t->setText(skill_->name);
    if (auto t = skillTipChild<platform::TextField>(panel, "levelTf")) t->setText(std::to_string(level));
    if (auto icon = skillTipChild<platform::DisplayObjectContainer>(panel, "icon")) {
        // The id decides which manager loads the icon. Since either may have been used, destroy
        // clears the icon through both.
        if (skill_->id <= GRID_SKILL_MAX)
            GameLogic::SkillIconManager::loadSkillIcon(skill_->icon, icon);
        else
            GameLogic::IconResManager::loadIcon(skill_->icon, icon);
    }
}

// Rebuilds the property lines of one panel and returns the keys of the lines made, in order. With
// next set, the text is that of the coming level, with changed values in green and an arrow on the
// rows that carry parameters.
std::vector<std::string> SkillTips::fillLines(const std::shared_ptr<platform::DisplayObjectContainer>& panel, int level,
                                              bool next) {
    std::vector<std::string> keys;
    auto lines = skillTipChild<platform::DisplayObjectContainer>(
        skillTipChild<platform::DisplayObjectContainer>(panel, "scroller"), "lines");
    if (!lines) return keys;
    lines->removeChildren();
    // The touch area of the previous fill must go as well, or it would count in the bounds
    // measured at the end.
    if (auto* sp = dynamic_cast<platform::Sprite*>(lines.get())) sp->graphics().clear();
    const auto& s = *skill_;
    // Only type 2 holds a fraction to show as a percentage, such as 0.35 as 35%; other types show
    // their text as written.
    const std::string chance = s.gaiLvType == 2 ? SkillIconTip::chanceText(s.fadonggailv) : s.fadonggailv;
    struct Row {
        const char* key;
        std::string text;
        bool present;
    };
    // The order is fixed by more than layout: the test on i < 5 below takes the first five rows as
    // those compared with the next level, so a row inserted among them shifts that border.
    const Row rows[] = {{"shanghai", s.shanghai, true},
                        {"xiaoguo", s.xiaoguo, true},
                        {"chixu", s.chixu, true},
                        {"fadongshiji", s.fadongshiji, true},
                        {"fadonggailv", chance, true},
                        {"xiaohao", s.xiaohao, true},
                        {"limit", s.limit.value_or(""), s.limit.has_value()},
                        {"tianfu", s.tianfu, true}};
    double y = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        if (!row.present || row.text.empty()) continue;
        auto line = tips_.art().createSprite("Skilltolltips_line");
        if (!line) break;
        std::string label = SkillUtiliters::pressSkillPropertyName(row.key);
        std::string desc;
        std::string labelColor, descColor;
        bool arrow = false;
        if (next && i < 5) {
            // A text that mentions a parameter can change with the level, so its label and values
            // turn green and the arrow shows. A text without one gets the plain colour for both
            // label and description.
            if (row.text.find("param") != std::string::npos) {
                arrow = true;
                labelColor = kGreen;
                desc = substitute(s.id, row.text, level, std::string(kGreen));
            } else {
                labelColor = descColor = kPlainNext;
                desc = substitute(s.id, row.text, level);
            }
        } else {
            desc = substitute(s.id, row.text, level, next ? std::string(kGreen) : std::string());
            if (std::string_view(row.key) == "limit") labelColor = descColor = "#ff0000";
            // The talent row has one colour when the skill is flagged as a talent and another when
            // it is not.
            if (std::string_view(row.key) == "tianfu") labelColor = descColor = tianfu_ ? "#64bf0c" : "#645b48";
        }
        if (auto t = skillTipChild<platform::TextField>(line, "title"))
            t->setHtmlText(labelColor.empty() ? escaped(label) : colorText(label, labelColor));
        if (auto d = skillTipChild<platform::TextField>(line, "desc"))
            TipTextUtiliters::setTextFeildText(*d, desc, 20, "left", descColor);
        if (auto a = line->getChildByName("arrow_mc")) a->setVisible(arrow);
        line->setY(y);
        lines->addChild(line);
        double bottom = line->y() + line->height();
        if (auto dash = tips_.art().createSprite("skilltips_dashline")) {
            dash->setY(bottom + 9);
            lines->addChild(dash);
            bottom = dash->y() + dash->height();
        }
        y = bottom + 1;
        keys.emplace_back(row.key);
    }
    // The whole list takes touches.
    if (auto* sp = dynamic_cast<platform::Sprite*>(lines.get())) {
        // Measured in the list's own coordinates and only after the lines are in place, so the
        // rectangle covers them. Alpha 0 keeps it invisible while it fills the gaps between lines.
        const auto b = lines->getBounds(lines.get());
        sp->graphics().beginFill(0x000000, 0);
        sp->graphics().drawRect(b.x, b.y, b.width, b.height);
        sp->graphics().endFill();
    }
    return keys;
}

// Writes the panels from the stored skill, data and flags. The level is set first because the
// header, the lines and the button tests read it. Callers make sure skill_ is set, as it is used
// here without a test.
void SkillTips::fill() {
    level_ = data_ ? data_->level : 0;
    fillHeader(info_, level_);
    if (auto b = skillTipChild<platform::DisplayObject>(info_, "tianfu")) b->setVisible(tianfu_);
    if (auto b = skillTipChild<platform::DisplayObject>(info_, "zhuanjing")) b->setVisible(zhuanjing_);
    infoKeys_ = fillLines(info_, level_, false);
    const bool grid = skill_->id <= GRID_SKILL_MAX;
    // The longer of the two upgrade lists sets the limit: with sizes 5 and 3, the effect button
    // shows up to level 4 and is gone at 5. Skills within the grid range never show it.
    const int top = static_cast<int>(std::max(skill_->zhudongUp.size(), skill_->beidongUp.size()));
    if (upBtn_) {
        upBtn_->skin->setVisible(grid);
        upBtn_->setEnabled(data_ != nullptr);
    }
    if (selBtn_) selBtn_->skin->setVisible(grid);
    if (upEffBtn_) upEffBtn_->skin->setVisible(!grid && level_ < top);
    if (grid) fillRecommendations();
    // The upgrade panel describes the next level, so it is filled only when there is data to count
    // from.
    if (data_ && upgrade_) {
        fillHeader(upgrade_, level_ + 1);
        upgradeKeys_ = fillLines(upgrade_, level_ + 1, true);
        if (auto c = skillTipChild<platform::DisplayObject>(upgrade_, "upContainer")) c->setVisible(grid);
        if (grid) fillCosts(level_ + 1);
    }
}

// Shows what reaching the given level costs and enables the upgrade button only when a row exists
// for it and the player can pay each part.
void SkillTips::fillCosts(int level) {
    const auto& rows = utils::ConfigResManager::instance().skillCostMap();
    auto row = rows.find(level);
    const bool has = row != rows.end();
    if (auto marker = skillTipChild<platform::DisplayObject>(upgrade_, "up_mc")) marker->setVisible(has);
    // Past the last level the costs of the level before stay on show: with rows up to 10, level 11
    // displays row 10. The has flag remains false, so the button stays disabled.
    if (!has) row = rows.find(level - 1);
    bool able = has;
    auto share = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    auto player = utils::CommonUtils::GetPlayer();
    const int silver = player && player->baseInfo ? player->baseInfo->silver : 0;
    for (int i = 0; i < 2; ++i) {
        // Both slots are emptied before the row is checked, so a cost from an earlier fill does
        // not linger or answer a click.
        costItems_[i].reset();
        if (costs_[i]) costs_[i]->clearIcon();
        if (row == rows.end() || i >= static_cast<int>(row->second.items.size())) continue;
        const auto& cost = row->second.items[static_cast<std::size_t>(i)];
        costItems_[i] = GameLogic::ItemFactory::CreateItemById(cost.upCost, cost.costNum);
        if (costs_[i] && costItems_[i]) {
            costs_[i]->setItemVo(costItems_[i]);
            costs_[i]->setUseNumber(cost.costNum);
        }
        // A positive upCost is an item id counted in the role bag, and -2 is paid from the
        // player's silver. Without the shared data proxy an item cost counts as not affordable,
        // and without player data the silver counts as 0.
        if (cost.upCost > 0 && (!share || share->getRolBagItemNumAt(cost.upCost) < cost.costNum)) able = false;
        if (cost.upCost == -2 && silver < cost.costNum) able = false;
    }
    if (upgradeBtn_) upgradeBtn_->setEnabled(has && able);
}

// Fills three groups of up to three skills. Groups are numbered from 1 in the configuration but
// from 0 in the art names; a missing group hides its title and slots and empties its text.
void SkillTips::fillRecommendations() {
    if (!tuijian_) return;
    auto row = utils::ConfigResManager::instance().getTuijianSkillById(skill_->id);
    for (int k = 1; k <= 3; ++k) {
        const auto r = std::to_string(k - 1);
        const utils::TuijianSkillCfg::Group* group = nullptr;
        if (row)
            if (auto it = row->tuijianDict.find(k); it != row->tuijianDict.end()) group = &it->second;
        if (auto title = skillTipChild<platform::DisplayObjectContainer>(tuijian_, "name_mc_" + r)) {
            title->setVisible(group != nullptr);
            if (auto t = skillTipChild<platform::TextField>(title, "nameTf")) t->setText(group ? group->name : "");
        }
        if (auto t = skillTipChild<platform::TextField>(tuijian_, "contentTf" + r))
            t->setHtmlText(group ? group->content : "");
        for (std::size_t j = 0; j < 3; ++j) {
            // The first group's slots have no number in their prefix: group 1 uses "slot_0", group
            // 2 "slot1_0" and group 3 "slot2_0".
            const std::string name = (k == 1 ? std::string("slot_") : "slot" + r + "_") + std::to_string(j);
            auto slot = skillTipChild<platform::DisplayObjectContainer>(tuijian_, name);
            if (!slot) continue;
            // The old icon is cleared before the visibility test, so a slot that is now hidden
            // does not keep one from the previous skill.
            GameLogic::SkillIconManager::clearSkillIcon(slot);
            const bool shown = group && j < group->skills.size();
            slot->setVisible(shown);
            if (!shown) continue;
            if (auto other = utils::ConfigResManager::instance().getSkillCfgById(group->skills[j]))
                GameLogic::SkillIconManager::loadSkillIcon(other->icon, slot, false, true);
        }
    }
}

// Brings out one side panel and does nothing if it is already visible. At most one of the two
// shows at a time.
void SkillTips::slideOut(const std::shared_ptr<platform::DisplayObjectContainer>& side) {
    auto other = side == upgrade_ ? tuijian_ : upgrade_;
    if (!side || side->visible()) return;
    if (other && other->visible()) {
        // The other side panel is out: this one takes its place.
        side->setX(other->x());
        side->setY(other->y());
        side->setVisible(true);
        other->setVisible(false);
        return;
    }
    side->setVisible(true);
    // The slide moves panels relative to where they stand, so it may run only once; a second run
    // would push them further apart.
    if (slid_) return;
    slid_ = true;
    // Each panel moves half a width in opposite directions: at width 300 the info panel goes 150
    // left and the side panel 150 right. The recommendation panel's width serves for both sides
    // when it exists.
    const double w = tuijian_ ? tuijian_->width() : side->width();
    if (info_)
        slides_.push_back(platform::Tween::to(info_, SLIDE_SECONDS, platform::TweenVars().x(info_->x() - w / 2)));
    slides_.push_back(platform::Tween::to(side, SLIDE_SECONDS, platform::TweenVars().x(side->x() + w / 2)));
}

void SkillTips::onUp() {
    // Without data the upgrade panel has not been filled for this skill, so it stays in.
    if (data_) slideOut(upgrade_);
}

void SkillTips::onSel() { slideOut(tuijian_); }

void SkillTips::onUpgrade() {
    if (!skill_ || !upgradeBtn_ || !upgradeBtn_->enabled()) return;
    utils::LoadingBar::show();
    // Slot 0 is sent when there are no screens or none of them reports a team slot.
    int slot = 0;
    if (const auto* s = tips_.screens())
        if (auto shown = s->skillTeamSlot()) slot = *shown;
    GameLogic::skill::ReqLevelUpSkillCntPtl request(slot, skill_->id);
    tips_.send(request);
}

void SkillTips::pressCostSlot(int slot) {
    const auto& item = costItems_[slot];
    if (!item) return;
    // The item is null for a slot without a cost, and an item without a link row opens nothing.
    auto row = utils::ConfigResManager::instance().getMatLinkById(item->ItemID());
    if (!row) return;
    utils::Module::SendNotification(OPEN_TIPS, com::makeRecord({{"cfg", row}}));
}

void SkillTips::onUpEff() {
    if (data_) slideOut(upgrade_);
}

// Takes the popup apart once, whether called directly or from the destructor. Listeners and icons
// go while the panels can still be reached; the references are dropped after that and the base
// class's release comes last.
void SkillTips::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The tweens stop first, since they act on panels that are about to be released.
    for (auto& t : slides_)
        if (t) t->kill();
    slides_.clear();
    // The list holds addresses of the members, so the reset empties the member itself and not a
    // copy.
    for (auto* b : {&upEffBtn_, &upBtn_, &selBtn_, &upgradeBtn_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    for (auto& c : costs_) {
        if (!c) continue;
        // The slot is reached through the label, so its listener must be removed before the label
        // is released.
        if (const auto& slot = c->labelContainer()) slot->removeEventListenersOf(this);
        c->relase();
        c.reset();
    }
    if (tuijian_)
        for (const auto& child : tuijian_->children())
            if (auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
                GameLogic::SkillIconManager::clearSkillIcon(slot);
    if (mask_) mask_->removeEventListenersOf(this);
    for (const auto& panel : {info_, upgrade_})
        if (auto icon = skillTipChild<platform::DisplayObjectContainer>(panel, "icon")) {
            GameLogic::SkillIconManager::clearSkillIcon(icon);
            GameLogic::IconResManager::clearIcon(icon);
        }
    info_.reset();
    upgrade_.reset();
    tuijian_.reset();
    skill_.reset();
    data_.reset();
    release();
}

}  // namespace tip
