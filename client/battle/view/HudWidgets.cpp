/*
 * Binds battle records to clips of the display art and undoes that binding on destroy. The icons
 * draw a creature picture through IconServices: PlayerIcon straight into its clip, FighterIcon
 * into a child it adds there. SkillPropMc slides its panel with a tween and refills texts and
 * skill slots from a record, asking BattleViewServices for the picture numbers. The clips are
 * shared with the display and can outlive these objects, so each destroy takes out pictures,
 * listeners and tweens before it lets go of the clip, and a second call does nothing.
 */
#include "client/battle/view/HudWidgets.h"

#include <algorithm>

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/battle/view/BattleViewServices.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Services.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace battle {

using GameLogic::IconServices;
using GameLogic::mathext;

namespace {

// Does nothing for a null clip or one that is not a Sprite, because the cast then yields null.
void markButton(const std::shared_ptr<platform::DisplayObjectContainer>& c, bool on) {
    if (auto* s = dynamic_cast<platform::Sprite*>(c.get())) {
        s->setButtonMode(on);
        s->setUseHandCursor(on);
    }
}

// `member` names a std::function field of the services. The result is empty when the services are
// not registered or that field is not set, so callers treat both like an unknown ID.
template <class T>
std::optional<int> lookUp(platform::Services& run, std::function<std::optional<int>(int)> BattleViewServices::*member,
                          T id) {
    auto* s = run.find<BattleViewServices>();
    return s && (s->*member) ? (s->*member)(id) : std::nullopt;
}

std::shared_ptr<platform::DisplayObjectContainer> childContainer(const platform::DisplayObjectContainer& c,
                                                                 const std::string& name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c.getChildByName(name));
}

}  // namespace

// ---------------------------------------------------------------- PlayerIcon

PlayerIcon::PlayerIcon(std::shared_ptr<platform::DisplayObjectContainer> icon, proto::FighterPtr record, NoPicture)
    : icon_(std::move(icon)), record_(std::move(record)) {
    // This constructor stops short of drawing so that FighterIcon can first create the child its
    // picture belongs in. A virtual loadIcon called from here would run PlayerIcon's version and
    // draw into the clip itself.
    if (!icon_) return;
    markButton(icon_, true);
    IconServices::clear(*icon_);
}

PlayerIcon::PlayerIcon(std::shared_ptr<platform::DisplayObjectContainer> icon, proto::FighterPtr record)
    : PlayerIcon(std::move(icon), std::move(record), NoPicture{}) {
    PlayerIcon::loadIcon();
}

PlayerIcon::~PlayerIcon() { PlayerIcon::destroy(); }

void PlayerIcon::loadIcon(bool isGray) {
    if (destroyed_ || !icon_ || !record_) return;
    IconServices::creature(record_->appr, PICTURE_KIND, *icon_, isGray);
}

// Afterwards icon() and fighterInfo() return null and loadIcon does nothing. When a FighterIcon
// dies, its own destroy has already run this, so the call from the base destructor returns at
// once.
void PlayerIcon::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (icon_) {
        IconServices::clear(*icon_);
        markButton(icon_, false);
    }
    icon_.reset();
    record_.reset();
}

// ---------------------------------------------------------------- FighterIcon

FighterIcon::FighterIcon(std::shared_ptr<platform::DisplayObjectContainer> icon, proto::FighterPtr record)
    : PlayerIcon(std::move(icon), std::move(record), NoPicture{}) {
    if (!icon_) return;
    // The picture's own child, at the marker, with a marker of the picture's
    // size so the icon service fits it there.
    picture_ = std::make_shared<platform::Sprite>();
    picture_->setName("picture");
    // The picture goes directly above the marker: with "fit" at index 0 it gets index 1, and
    // whatever lay higher in the clip stays on top of it. Without a marker it becomes the topmost
    // child.
    if (auto fit = icon_->getChildByName("fit")) {
        picture_->setPosition(fit->x(), fit->y());
        icon_->addChildAt(picture_, icon_->getChildIndex(*fit) + 1);
    } else {
        icon_->addChild(picture_);
    }
    auto frame = std::make_shared<platform::Shape>();
    frame->setName("fit");
    // Filled with alpha 0: nothing is seen, but the rectangle gives the marker its size.
    frame->graphics().beginFill(0, 0);
    frame->graphics().drawRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
    frame->graphics().endFill();
    picture_->addChild(frame);
    // A null record counts as standing: the cross is hidden and no picture loads, yet the holder
    // is still shown.
    const bool ko = record_ && record_->isKO;
    auto* holder = icon_->parent();
    if (holder)
        if (auto cross = holder->getChildByName("cha")) cross->setVisible(ko);
    loadIcon(ko);
    if (holder) holder->setVisible(true);
}

FighterIcon::~FighterIcon() { FighterIcon::destroy(); }

void FighterIcon::loadIcon(bool isGray) {
    if (destroyed_ || !picture_ || !record_) return;
    IconServices::creature(record_->appr, PICTURE_KIND, *picture_, isGray);
}

void FighterIcon::destroy() {
    if (destroyed_) return;
    // The child must be emptied and unhooked before the base call, which sets destroyed_ and
    // releases the clip. Otherwise the clip would keep a "picture" child after this icon is gone.
    if (picture_) {
        IconServices::clear(*picture_);
        if (auto* p = picture_->parent()) p->removeChild(*picture_);
        picture_.reset();
    }
    PlayerIcon::destroy();
}

// ---------------------------------------------------------------- SkillPropMc

SkillPropMc::SkillPropMc(std::shared_ptr<platform::DisplayObjectContainer> panel, bool isLeft, platform::Services& run)
    : panel_(std::move(panel)), isLeft_(isLeft), run_(run) {
    if (!panel_) return;
    // The listener captures `this`; the key ties it to this object so that destroy can remove it
    // through removeEventListenersOf.
    panel_->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this, 1),
                             [this](platform::Event& e) {
                                 // The press ends at the panel: the scene's close-on-press does not see it.
                                 e.stopPropagation();
                                 doClick();
                             });
}

SkillPropMc::~SkillPropMc() { destroy(); }

// The target is relative to the present x, so callers must make sure that no slide is running;
// only then do opening and closing cancel out. state_ flips when the tween completes, so during a
// slide state() still gives the side the panel came from.
void SkillPropMc::slide(double by) {
    moving_ = true;
    platform::Tween::to(panel_, SLIDE_SECONDS, platform::TweenVars().x(panel_->x() + by).onComplete([this] {
        moving_ = false;
        state_ = state_ == 0 ? 1 : 0;
    }));
}

void SkillPropMc::doClick() {
    if (destroyed_ || !panel_ || moving_) return;
    // State 0 is closed, 1 is open. A right-hand panel resting at x 1000 opens to 750, and the
    // next press brings it back to 1000.
    const double open = isLeft_ ? MOVEDISTANCE : -MOVEDISTANCE;
    slide(state_ == 0 ? open : -open);
}

void SkillPropMc::resetPs() {
    // Closes only a panel that rests open. A call during a slide is dropped, not queued, so a
    // panel just sliding open ends up open.
    if (destroyed_ || !panel_ || moving_ || state_ != 1) return;
    slide(isLeft_ ? -MOVEDISTANCE : MOVEDISTANCE);
}

// Needs a live panel_, which callers check. Gives null when the child is missing or is no
// container.
std::shared_ptr<platform::DisplayObjectContainer> SkillPropMc::slot(int n) const {
    return childContainer(*panel_, "skill" + std::to_string(n));
}

void SkillPropMc::setText(const char* name, const std::string& text, bool html) const {
    auto tf = std::dynamic_pointer_cast<platform::TextField>(panel_->getChildByName(name));
    if (!tf) return;
    if (html)
        tf->setHtmlText(text);
    else
        tf->setText(text);
}

void SkillPropMc::updateInfo(const proto::FighterPtr& record) {
    if (destroyed_ || !panel_ || !record) return;
    auto nameLine = [](const std::string& name, int level, const char* colour) {
        // Names come from battle records: the markup helpers escape them.
        return mathext::addBoldToName(name).html + " " +
               mathext::addBoldToName(mathext::addColorToName("Lv:" + std::to_string(level), colour)).html;
    };
    setText("rolename", nameLine(record->name, record->level, "#f9fc01"), true);
    // An empty pet name blanks the field, so the pet of the fighter shown before does not linger.
    setText("petname", record->petName.empty() ? std::string() : nameLine(record->petName, record->petLevel, "#ffffff"),
            true);
    setText("Attack", std::to_string(record->minAttack) + "-" + std::to_string(record->maxAttack));
    setText("sudu", std::to_string(record->speed));
    setText("mingzhong", std::to_string(record->mingzhong));
    setText("shanbi", std::to_string(record->duobi));
    setText("pofang", std::to_string(record->poji));
    setText("fangyu", std::to_string(record->minFangyu));
    setText("baoji", std::to_string(record->baoji));
    setText("renxing", std::to_string(record->rengxing));

    auto showSlot = [this](int n, bool on) {
        auto s = slot(n);
        if (s) s->setVisible(on);
        return s;
    };
    auto holder = [](const std::shared_ptr<platform::DisplayObjectContainer>& s) {
        return s ? childContainer(*s, "icon") : nullptr;
    };
    auto marker = [](const std::shared_ptr<platform::DisplayObjectContainer>& s, const char* name, bool on) {
        if (!s) return;
        if (auto m = s->getChildByName(name)) m->setVisible(on);
    };

    std::vector<int> exclusive;
    // Entry i belongs to slot i + 1 and gaps are not closed up. Given icons for all, the IDs 3,
    // 45, 7 show 3 in slot 1, hide slot 2, show 7 in slot 3 and put 45 in slot 10. Entries seven
    // to nine are read only for exclusive skills, because slots 7 to 9 belong to the pet; later
    // entries are ignored.
    for (std::size_t i = 0; i < 9; ++i) {
        const int n = static_cast<int>(i) + 1;
        if (i >= record->skillList.size()) {
            if (i < 6) showSlot(n, false);
            continue;
        }
        const auto& skill = record->skillList[i];
        const auto icon = lookUp(run_, &BattleViewServices::skillIconId, skill.ID);
        if (!icon) {
            if (i < 6) showSlot(n, false);
            continue;
        }
        // IDs above 40 are exclusive skills, collected for slots 10 to 12. One without a known
        // icon number has already been skipped above.
        if (skill.ID > 40) {
            exclusive.push_back(skill.ID);
            if (i < 6) showSlot(n, false);
            continue;
        }
        if (i >= 6) continue;
        auto s = showSlot(n, true);
        if (auto h = holder(s)) {
            // Hiding a slot does not empty it, so the holder may still carry an earlier fighter's
            // picture.
            IconServices::clear(*h);
            IconServices::skill(*icon, *h);
        }
        marker(s, "zhuangjing", skill.isZhuanjing);
        marker(s, "tianfu", skill.isTianfu);
    }

    // Keeps the listed pet skills in record order: 101, 300, 500 leaves 101 and 500, which take
    // slots 7 and 8 while 9 is hidden. Only the first three are shown.
    std::vector<int> petSkills;
    for (int id : record->petSkillList)
        if (std::find(PET_SKILL_LIMITS.begin(), PET_SKILL_LIMITS.end(), id) != PET_SKILL_LIMITS.end())
            petSkills.push_back(id);
    for (int k = 0; k < 3; ++k) {
        const int n = 7 + k;
        const bool has = static_cast<std::size_t>(k) < petSkills.size();
        auto s = showSlot(n, has);
        marker(s, "zhuangjing", false);
        marker(s, "tianfu", false);
        if (!has) continue;
        if (const auto icon = lookUp(run_, &BattleViewServices::petSkillIconId, petSkills[static_cast<std::size_t>(k)]))
            if (auto h = holder(s)) {
                IconServices::clear(*h);
                IconServices::icon(*icon, *h);
            }
    }

    if (auto label = panel_->getChildByName("zhuanshuTxt")) label->setVisible(!exclusive.empty());
    for (int k = 0; k < 3; ++k) {
        const int n = 10 + k;
        const bool has = static_cast<std::size_t>(k) < exclusive.size();
        auto s = showSlot(n, has);
        if (!has) continue;
        if (auto h = holder(s)) {
            IconServices::clear(*h);
            // The picture number is computed, not looked up: skill 45 uses 80045.
            IconServices::icon(exclusive[static_cast<std::size_t>(k)] + EXCLUSIVE_ICON_BASE, *h);
        }
    }
}

void SkillPropMc::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (!panel_) return;
    // Must run while panel_ is still set, since slot() dereferences it.
    for (int n = 1; n <= 12; ++n)
        if (auto s = slot(n))
            if (auto h = childContainer(*s, "icon")) IconServices::clear(*h);
    // The slide's completion callback captures `this`, so the tween must not outlive the object. A
    // panel caught in mid-slide stays where it is.
    platform::Tween::killTweensOf(panel_.get());
    panel_->removeEventListenersOf(this);
    panel_.reset();
}

}  // namespace battle
