#include "client/tip/view/SkillTips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/tip/TipMediator.h"
#include "client/tip/TipText.h"
#include "client/tip/TipTextUtiliters.h"
#include "client/tip/view/SkillIconTip.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/Module.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/TouchButton.h"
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
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(std::string(name))) : nullptr;
}

std::shared_ptr<platform::DisplayObjectContainer> makeArt() {
    auto art = platform::SymbolTable::shared().createSprite("skillTooltip");
    if (!art) platform::logWarning("item tip: the skill tooltip art (skillTooltip) is not loaded; no popup shows");
    return art;
}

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

SkillTips::SkillTips() : GameLogic::PopupView(makeArt(), true) {
    if (!panel_) return;
    // The shared art also holds the simple icon tooltip's parts: the popup
    // shows only its three panels.
    for (const auto& c : panel_->children())
        if (c->name() != "skillinfo_mc" && c->name() != "upgrade_mc" && c->name() != "tuijian_mc") c->setVisible(false);
    info_ = childOf<platform::DisplayObjectContainer>(panel_, "skillinfo_mc");
    upgrade_ = childOf<platform::DisplayObjectContainer>(panel_, "upgrade_mc");
    tuijian_ = childOf<platform::DisplayObjectContainer>(panel_, "tuijian_mc");
    if (upgrade_) upgrade_->setVisible(false);
    if (tuijian_) tuijian_->setVisible(false);
    if (auto btn = childOf<platform::DisplayObjectContainer>(info_, "upEffBtn")) {
        upEffBtn_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
        upEffBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                    [this](platform::Event&) { onUpEff(); });
    }
    if (mask_)
        mask_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [](platform::Event&) {
            utils::Module::SendNotification(TipMediator::SKILL_CLOSE_TOLLTIP);
        });
}

SkillTips::~SkillTips() { destroy(); }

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
    if (auto t = childOf<platform::TextField>(panel, "titleTf")) t->setText(skill_->name);
    if (auto t = childOf<platform::TextField>(panel, "levelTf")) t->setText(std::to_string(level));
    if (auto icon = childOf<platform::DisplayObjectContainer>(panel, "icon")) {
        if (skill_->id <= GRID_SKILL_MAX)
            GameLogic::SkillIconManager::loadSkillIcon(skill_->icon, icon);
        else
            GameLogic::IconResManager::loadIcon(skill_->icon, icon);
    }
}

std::vector<std::string> SkillTips::fillLines(const std::shared_ptr<platform::DisplayObjectContainer>& panel, int level,
                                              bool next) {
    std::vector<std::string> keys;
    auto lines = childOf<platform::DisplayObjectContainer>(childOf<platform::DisplayObjectContainer>(panel, "scroller"),
                                                           "lines");
    if (!lines) return keys;
    lines->removeChildren();
    if (auto* sp = dynamic_cast<platform::Sprite*>(lines.get())) sp->graphics().clear();
    const auto& s = *skill_;
    const std::string chance = s.gaiLvType == 2 ? SkillIconTip::chanceText(s.fadonggailv) : s.fadonggailv;
    struct Row {
        const char* key;
        std::string text;
        bool present;
    };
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
        auto line = platform::SymbolTable::shared().createSprite("Skilltolltips_line");
        if (!line) break;
        std::string label = SkillUtiliters::pressSkillPropertyName(row.key);
        std::string desc;
        std::string labelColor, descColor;
        bool arrow = false;
        if (next && i < 5) {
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
            if (std::string_view(row.key) == "tianfu") labelColor = descColor = tianfu_ ? "#64bf0c" : "#645b48";
        }
        if (auto t = childOf<platform::TextField>(line, "title"))
            t->setHtmlText(labelColor.empty() ? escaped(label) : colorText(label, labelColor));
        if (auto d = childOf<platform::TextField>(line, "desc"))
            TipTextUtiliters::setTextFeildText(*d, desc, 20, "left", descColor);
        if (auto a = line->getChildByName("arrow_mc")) a->setVisible(arrow);
        line->setY(y);
        lines->addChild(line);
        double bottom = line->y() + line->height();
        if (auto dash = platform::SymbolTable::shared().createSprite("skilltips_dashline")) {
            dash->setY(bottom + 9);
            lines->addChild(dash);
            bottom = dash->y() + dash->height();
        }
        y = bottom + 1;
        keys.emplace_back(row.key);
    }
    // The whole list takes touches.
    if (auto* sp = dynamic_cast<platform::Sprite*>(lines.get())) {
        const auto b = lines->getBounds(lines.get());
        sp->graphics().beginFill(0x000000, 0);
        sp->graphics().drawRect(b.x, b.y, b.width, b.height);
        sp->graphics().endFill();
    }
    return keys;
}

void SkillTips::fill() {
    level_ = data_ ? data_->level : 0;
    fillHeader(info_, level_);
    if (auto b = childOf<platform::DisplayObject>(info_, "tianfu")) b->setVisible(tianfu_);
    if (auto b = childOf<platform::DisplayObject>(info_, "zhuanjing")) b->setVisible(zhuanjing_);
    infoKeys_ = fillLines(info_, level_, false);
    // The level-up and recommendation buttons belong to the skill screen's
    // grid skills; the popup offers only the next-level preview.
    if (auto b = childOf<platform::DisplayObject>(info_, "upBtn")) b->setVisible(false);
    if (auto b = childOf<platform::DisplayObject>(info_, "selBtn")) b->setVisible(false);
    const int top = static_cast<int>(std::max(skill_->zhudongUp.size(), skill_->beidongUp.size()));
    const bool preview = skill_->id > GRID_SKILL_MAX && level_ < top;
    if (auto b = childOf<platform::DisplayObject>(info_, "upEffBtn")) b->setVisible(preview);
    if (data_ && upgrade_) {
        fillHeader(upgrade_, level_ + 1);
        upgradeKeys_ = fillLines(upgrade_, level_ + 1, true);
        if (auto c = childOf<platform::DisplayObject>(upgrade_, "upContainer")) c->setVisible(false);
    }
}

void SkillTips::onUpEff() {
    if (!upgrade_ || upgrade_->visible() || !data_) return;
    upgrade_->setVisible(true);
    if (slid_) return;
    slid_ = true;
    const double w = tuijian_ ? tuijian_->width() : upgrade_->width();
    if (info_)
        slides_.push_back(platform::Tween::to(info_, SLIDE_SECONDS, platform::TweenVars().x(info_->x() - w / 2)));
    slides_.push_back(platform::Tween::to(upgrade_, SLIDE_SECONDS, platform::TweenVars().x(upgrade_->x() + w / 2)));
}

void SkillTips::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (auto& t : slides_)
        if (t) t->kill();
    slides_.clear();
    if (upEffBtn_) {
        upEffBtn_->removeEventListenersOf(this);
        upEffBtn_->destroy();
        upEffBtn_.reset();
    }
    if (mask_) mask_->removeEventListenersOf(this);
    for (const auto& panel : {info_, upgrade_})
        if (auto icon = childOf<platform::DisplayObjectContainer>(panel, "icon")) {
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
