/*
 * Shows a skill's tooltip over a dark mask for as long as the object lives or until close runs.
 * The constructor does the whole build: it places the art, stacks one line per filled property,
 * then sets up scrolling, the icon and the close button. Most child parts are optional, so a
 * missing one only leaves out its own piece. The close button and the destructor both end in
 * close, which undoes the build once.
 */
#include "client/tip/view/SkillIconTip.h"

#include <cmath>
#include <cstdlib>

#include "client/Const.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/basic/Module.h"
#include "client/tip/TipTextUtiliters.h"
#include "client/utils/CardSkillCfg.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace tip {

namespace {

// A null container, a missing child and a child of another class all give null, so lookups can be
// chained without a test between them.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(std::string(name))) : nullptr;
}

}  // namespace

std::string SkillIconTip::chanceText(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // The number must take up the whole text: "0.35" becomes "35%", while "35%" stops at the
    // percent sign and is returned unchanged, as is an empty text.
    if (text.empty() || end == begin || *end != '\0') return text;
    // v x 100 lands just below a whole number for most decimals (0.29 x 100 is
    // 28.999...): a nudge far below one hundredth keeps those whole and still
    // truncates 0.155 to 15.
    return std::to_string(static_cast<long long>(std::trunc(v * 100 + 1e-6))) + "%";
}

SkillIconTip::SkillIconTip(platform::SymbolTable& symbols, const utils::SkillCfg& skill,
                           platform::DisplayObjectContainer& layer) {
    art_ = symbols.createSprite("skillTooltip");
    if (!art_) {
        platform::logWarning("item tip: the skill tooltip art (skillTooltip) is not loaded; no tooltip shows");
        return;
    }
    // The shared art also holds the skill tooltip popup's panels.
    for (const char* name : {"skillinfo_mc", "upgrade_mc", "tuijian_mc"})
        if (auto c = art_->getChildByName(name)) c->setVisible(false);
    // The layer works in design units, so the stage size is divided by the scale: a stage 1600
    // wide at scale 2 gives 800. A scale that is not positive counts as 1, which avoids dividing
    // by zero.
    const double scale = client::Const::SCALExy > 0 ? client::Const::SCALExy.get() : 1;
    const double w = utils::Module::stageWidth() / scale, h = utils::Module::stageHeight() / scale;
    art_->setX((w - art_->width()) / 2);
    art_->setY((h - art_->height()) / 2);
    mask_ = std::make_shared<platform::Sprite>();
    mask_->setName("skillTipMask");
    mask_->graphics().beginFill(0x000000, MASK_ALPHA);
    mask_->graphics().drawRect(0, 0, w, h);
    mask_->graphics().endFill();
    // The mask goes on first so that the art lies above it.
    layer.addChild(mask_);
    layer.addChild(art_);

    if (auto title = childOf<platform::TextField>(art_, "title")) title->setText(skill.name);
    auto scroller = childOf<platform::DisplayObjectContainer>(art_, "scroller");
    lines_ = childOf<platform::DisplayObjectContainer>(scroller, "lines");
    if (lines_) {
        // The table order is the order on screen. The entries point into the skill's own strings,
        // so they serve only during this constructor; an absent limit is a null pointer and is
        // skipped like an empty text.
        const std::pair<const char*, const std::string*> rows[] = {{"shanghai", &skill.shanghai},
                                                                   {"xiaoguo", &skill.xiaoguo},
                                                                   {"chixu", &skill.chixu},
                                                                   {"fadongshiji", &skill.fadongshiji},
                                                                   {"fadonggailv", &skill.fadonggailv},
                                                                   {"xiaohao", &skill.xiaohao},
                                                                   {"zhuanjing", &skill.zhuanjing},
                                                                   {"tianfu", &skill.tianfu},
                                                                   {"limit", skill.limit ? &*skill.limit : nullptr}};
        double y = 0;
        for (const auto& [key, value] : rows) {
            if (!value || value->empty()) continue;
            auto line = symbols.createSprite("Skilltolltips_line");
            if (!line) break;
            if (auto title = childOf<platform::TextField>(line, "title"))
                title->setText(SkillUtiliters::pressSkillPropertyName(key));
            if (auto desc = childOf<platform::TextField>(line, "desc")) {
                const std::string text = std::string(key) == "fadonggailv" ? chanceText(*value) : *value;
                TipTextUtiliters::setTextFeildText(*desc, text, 20);
            }
            line->setY(y);
            lines_->addChild(line);
            y = line->y() + line->height() + LINE_GAP;
            keys_.emplace_back(key);
        }
        // Scrolling needs the "maskArea" child. If the setup throws, the lines stay visible and
        // only scrolling is lost.
        if (scroller && scroller->getChildByName("maskArea")) {
            try {
                scroll_ = std::make_unique<zek::ScrollView>(scroller, lines_, GameLogic::LayerManager::stage(),
                                                            zek::ScrollView::CONST_DIRCETION_VERTICAL);
                scroll_->setPosition(scroll_->max());
            } catch (const std::exception& e) {
                platform::logWarning(std::string("item tip: the skill tooltip does not scroll: ") + e.what());
            }
        }
    }
    // The container is kept as a member because close must clear the icon from the same one.
    icon_ = childOf<platform::DisplayObjectContainer>(art_, "icon");
    if (icon_) GameLogic::SkillIconManager::loadSkillIcon(skill.icon, icon_);
    if (auto btn = childOf<platform::DisplayObjectContainer>(art_, "closeBtn")) {
        close_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
        close_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                 [this](platform::Event&) { close(); });
    }
}

SkillIconTip::~SkillIconTip() { close(); }

void SkillIconTip::close() {
    // The flag is set before the teardown, so a later call, such as the destructor's after a click
    // on the close button, returns at once.
    if (closed_) return;
    closed_ = true;
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (icon_) GameLogic::SkillIconManager::clearSkillIcon(icon_);
    icon_.reset();
    if (close_) {
        close_->removeEventListenersOf(this);
        close_->destroy();
        close_.reset();
    }
    // Either pointer may be null when the art was not loaded, and either object may already be off
    // its parent. Both members stay set afterwards, so mask() and art() still return the detached
    // objects.
    for (auto* o :
         {static_cast<platform::DisplayObject*>(mask_.get()), static_cast<platform::DisplayObject*>(art_.get())})
        if (o && o->parent()) o->parent()->removeChild(*o);
}

}  // namespace tip
