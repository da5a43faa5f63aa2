/*
 * Fills a grid of labels from the species and skill tables and shows the details of the chosen
 * one. initialize loads the tables once; after that showTab drops the old labels, lays out new
 * ones and opens the first entry. A tapped label dispatches a PetEvent carrying its record, which
 * the view's listener hands to showPet or showSkill. Both mark the label and fill slots through
 * fillSlot, which picks its page by tab_, so tab_ must be set before any detail is drawn.
 * Listeners hold plain pointers to labels owned by labels_.
 */
#include "client/pet/view/PetHandbookView.h"

#include <algorithm>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/digit/DigitPanel.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetMediator.h"
#include "client/pet/view/PetEvent.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace pet {

namespace {

constexpr std::uint32_t HANDBOOK_CREATURE_PICTURE = 99006;
// Text ids indexed by petskillType, and not in ascending order: type 0 reads 83512 and type 1
// reads 83511.
constexpr int TYPE_TEXT[4] = {83512, 83511, 83514, 83513};

void showHandbookChild(const std::shared_ptr<platform::DisplayObjectContainer>& p, const char* name, bool on) {
    if (!p) return;
    if (auto o = p->getChild<platform::DisplayObject>(name)) o->setVisible(on);
}

void setHandbookText(const std::shared_ptr<platform::DisplayObjectContainer>& p, const char* name,
                     const std::string& text) {
    if (!p) return;
    if (auto t = p->getChild<platform::TextField>(name)) t->setText(text);
}

}  // namespace

// ---------------------------------------------------------------- HandBookLabel

HandBookLabel::HandBookLabel(std::shared_ptr<platform::DisplayObjectContainer> clip, const platform::SymbolTable& art)
    : clip_(std::move(clip)), art_(art) {
    // Without a clip the label is inert: the setters still store their values, but nothing is
    // drawn and no tap arrives.
    if (!clip_) return;
    showHandbookChild(clip_, "selected", false);
    showHandbookChild(clip_, "di_mc", false);
    setHandbookText(clip_, "nametf", "");
    clip_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                            [this](platform::Event&) { onTap(); });
}

HandBookLabel::~HandBookLabel() { destory(); }

// Turns a blank label into a species entry. The record is stored even when there is no clip to
// draw on, and a null species leaves the art as it was.
void HandBookLabel::setPetVo(std::shared_ptr<utils::Petvo> species) {
    pet_ = std::move(species);
    if (!clip_ || !pet_) return;
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(pet_->petSeq);
    if (auto di = clip_->getChild<platform::MovieClip>("di_mc")) {
        di->setVisible(true);
        // iconDiType counts from 0 and frames from 1, so type 0 stops on frame 1 and type 3 on
        // frame 4. A missing config gives frame 1, and max keeps a negative type from going below
        // it.
        di->gotoAndStop(std::max(1, (cfg ? cfg->iconDiType : 0) + 1));
    }
    // A species without an item config falls back to its petSeq as the icon id.
    if (auto icon = clip_->getChild<platform::DisplayObjectContainer>("icon"))
        GameLogic::IconResManager::loadIcon(cfg ? cfg->icon : pet_->petSeq, icon);
    setHandbookText(clip_, "nametf", pet_->petName);
    showHandbookChild(clip_, "noOpen", false);
}

// Turns a blank label into a skill entry, with no backing and with the digit panel over the icon.
void HandBookLabel::setSkillVo(std::shared_ptr<utils::PetSkillItem> skill) {
    skill_ = std::move(skill);
    if (!clip_ || !skill_) return;
    auto icon = clip_->getChild<platform::DisplayObjectContainer>("icon");
    if (icon) GameLogic::IconResManager::loadIcon(skill_->petskillIcon, icon);
    showHandbookChild(clip_, "di_mc", false);
    setHandbookText(clip_, "nametf", skill_->petskillName);
    showHandbookChild(clip_, "noOpen", false);
    // The old panel is taken down before a new one is built on the same icon, so two sets of
    // digits do not overlap.
    if (digits_) digits_->destory();
    if (icon) {
        digits_ = std::make_unique<GameLogic::DigitPanel>(skill_->petskillId, icon, art_);
        digits_->setDigit(35, 2);
    }
}

void HandBookLabel::setSelect(bool on) {
    select_ = on;
    showHandbookChild(clip_, "selected", on);
}

// A label holding neither record, as on the placeholder page, dispatches nothing. If both were
// set, the species would win.
void HandBookLabel::onTap() {
    if (pet_) {
        PetEvent e(PetEvent::HANDBOOK_CLICK, pet_);
        dispatchEvent(e);
    } else if (skill_) {
        PetEvent e(PetEvent::HANDBOOK_CLICK_SKILL, skill_);
        dispatchEvent(e);
    }
}

// Called by clearGrid and again by the destructor, so it must stand a second run. The click
// listener captures this while the clip is shared and may live on, which is why it is removed
// here.
void HandBookLabel::destory() {
    if (digits_) digits_->destory();
    digits_.reset();
    if (!clip_) return;
    clip_->removeEventListenersOf(this);
    if (auto icon = clip_->getChild<platform::DisplayObjectContainer>("icon"))
        GameLogic::IconResManager::clearIcon(icon);
}

// ---------------------------------------------------------------- PetHandbookView

PetHandbookView::PetHandbookView(std::shared_ptr<PetMediator> mediator,
                                 std::shared_ptr<platform::DisplayObjectContainer> ui)
    : PetPopup(std::move(mediator), std::move(ui)) {}

// The base destructor can no longer reach this class's releaseParts, so a view destroyed without
// release clears its parts here.
PetHandbookView::~PetHandbookView() { releaseParts(); }

void PetHandbookView::initialize() {
    PetPopup::initialize();
    auto art = ui();
    if (!art) return;
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tableList"));
    // The first tab is selected before the listener is added, so a change event from this call
    // cannot reach showTab while the tables are still empty. The first page is drawn explicitly at
    // the end of initialize.
    tabs_->setCurrIndex(0);
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, platform::ListenerKey(this), [this](platform::Event&) {
        if (tabs_) showTab(tabs_->currIndex());
    });
    auto content = art->getChild<platform::DisplayObjectContainer>("content");
    list_ = content ? content->getChild<platform::DisplayObjectContainer>("list") : nullptr;
    if (list_) {
        auto p0 = list_->getChild<platform::DisplayObject>("prize0");
        auto p1 = list_->getChild<platform::DisplayObject>("prize1");
        auto p2 = list_->getChild<platform::DisplayObject>("prize2");
        // The three prize clips serve only as a ruler: the first gives the origin, the second the
        // column step, the third the row step. They must be measured before they are removed from
        // the list, and a missing one leaves the header's default of 120 for its step.
        if (p0) x0_ = p0->x(), y0_ = p0->y();
        if (p0 && p1) dx_ = p1->x() - p0->x();
        if (p0 && p2) dy_ = p2->y() - p0->y();
        for (auto& p : {p0, p1, p2})
            if (p) list_->removeChild(*p);
        if (content->getChildByName("maskArea")) {
            // Scrolling is optional: if the scroll view cannot be built, a warning is logged,
            // scroll_ stays null and the grid still works.
            try {
                scroll_ = std::make_unique<zek::ScrollView>(content, list_, GameLogic::LayerManager::stage(),
                                                            zek::ScrollView::CONST_DIRCETION_VERTICAL);
            } catch (const std::exception& e) {
                platform::logWarning(std::string("pet handbook: the grid does not scroll: ") + e.what());
            }
        }
    }
    species_ = utils::ConfigResManager::instance().getAllPet();
    // Splits the skills by id: 499 goes to the exclusive list, 500 to the normal one.
    for (auto& s : utils::ConfigResManager::instance().getPetallSkill())
        (s->petskillId < SKILL_SPLIT ? exclusive_ : normal_).push_back(s);
    auto byId = [](const auto& a, const auto& b) { return a->petskillId < b->petskillId; };
    std::stable_sort(normal_.begin(), normal_.end(), byId);
    std::stable_sort(exclusive_.begin(), exclusive_.end(), byId);
    showTab(0);
}

// Detaches the view's listeners and takes the clips off the list before the labels are freed,
// since those listeners hold plain label pointers. Any HandBookLabel pointer kept from labels() is
// dangling afterwards.
void PetHandbookView::clearGrid() {
    for (auto& l : labels_) {
        l->removeEventListenersOf(this);
        l->destory();
        if (l->clip() && list_) list_->removeChild(*l->clip());
    }
    labels_.clear();
}

// Rebuilds the grid and the detail page for a tab: 0 species, 1 placeholders, 2 normal skills, any
// higher index exclusive skills. It does nothing without the view's art.
void PetHandbookView::showTab(int index) {
    auto art = ui();
    if (!art) return;
    // Set before showPet or showSkill runs below, because fillSlot looks for its slot on the page
    // that tab_ names.
    tab_ = index;
    clearGrid();
    showHandbookChild(art, "pet", index == 0);
    showHandbookChild(art, "weishou", index == 1);
    showHandbookChild(art, "skilllabel", index >= 2);
    for (int t = 0; t < 4; ++t) showHandbookChild(art, ("title_" + std::to_string(t)).c_str(), t == index);
    // Adds one label at the given position and returns a pointer that labels_ owns, or null when
    // the art or the list is missing; callers skip that entry.
    auto make = [&](int i, int columns, double x, double y) -> HandBookLabel* {
        auto clip = mediator_.picker ? mediator_.picker->getSprite("itemLabel_handbook") : nullptr;
        if (!clip || !list_) return nullptr;
        clip->setName("label_" + std::to_string(i));
        clip->setX(x);
        clip->setY(y);
        (void)columns;
        list_->addChild(clip);
        // Each label sits in its own unique_ptr, so its address stays the same while the vector
        // grows, and the click listeners can keep the pointer.
        labels_.push_back(std::make_unique<HandBookLabel>(clip, mediator_.art()));
        return labels_.back().get();
    };
    if (index <= 1) {
        const std::size_t n = index == 0 ? species_.size() : PLACEHOLDERS;
        // Three columns, filled row by row. With steps of 120, entry 4 is in column 1 of row 1, at
        // x = 35 + 133 = 168 and y = 35 + 120 = 155.
        for (std::size_t i = 0; i < n; ++i) {
            auto* label = make(static_cast<int>(i), 3, 35 + static_cast<double>(i % 3) * (dx_ + 13),
                               35 + static_cast<double>(i / 3) * dy_);
            // On the placeholder tab the label stays blank and gets no listener.
            if (!label || index != 0) continue;
            label->setPetVo(species_[i]);
            label->addEventListener(PetEvent::HANDBOOK_CLICK, platform::ListenerKey(this),
                                    [this, label](platform::Event& e) {
                                        auto& d = static_cast<PetEvent&>(e).data();
                                        // The pointer form of any_cast yields null on another
                                        // payload type, so such an event is ignored instead of
                                        // throwing.
                                        if (auto* s = std::any_cast<std::shared_ptr<utils::Petvo>>(&d))
                                            showPet(*s, label);
                                    });
        }
        // The first species opens at once. Its details are shown even if no label could be made;
        // select then gets null and marks nothing.
        if (index == 0 && !species_.empty())
            showPet(species_.front(), labels_.empty() ? nullptr : labels_.front().get());
    } else {
        const auto& skills = index == 2 ? normal_ : exclusive_;
        // Skills stand in four columns from the measured origin, each step 2 narrower than
        // measured. Entry 5 is in column 1 of row 1, so with a step of 120 it lies 118 right of
        // and 120 below the origin.
        for (std::size_t i = 0; i < skills.size(); ++i) {
            auto* label = make(static_cast<int>(i), 4, x0_ + static_cast<double>(i % 4) * (dx_ - 2),
                               y0_ + static_cast<double>(i / 4) * dy_);
            if (!label) continue;
            label->setSkillVo(skills[i]);
            label->addEventListener(PetEvent::HANDBOOK_CLICK_SKILL, platform::ListenerKey(this),
                                    [this, label](platform::Event& e) {
                                        auto& d = static_cast<PetEvent&>(e).data();
                                        if (auto* s = std::any_cast<std::shared_ptr<utils::PetSkillItem>>(&d))
                                            showSkill(*s, label);
                                    });
        }
        if (!skills.empty()) showSkill(skills.front(), labels_.empty() ? nullptr : labels_.front().get());
    }
    // The list's children were just replaced, so the view area is updated and the position reset
    // only now, once the new grid is in place.
    if (scroll_) {
        scroll_->suddenStop();
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
}

// Compares addresses, so at most one label ends up marked and a null argument clears every mark.
void PetHandbookView::select(HandBookLabel* label) {
    for (auto& l : labels_) l->setSelect(l.get() == label);
}

// Draws a skill into a named slot of the current page. The digits reference is the caller's member
// for that slot, so its previous panel can be taken down before the new one replaces it. A missing
// slot or skill changes nothing.
void PetHandbookView::fillSlot(const char* slotName, const std::shared_ptr<utils::PetSkillItem>& skill,
                               std::unique_ptr<GameLogic::DigitPanel>& digits) {
    auto art = ui();
    auto page = art ? art->getChild<platform::DisplayObjectContainer>(tab_ == 0 ? "pet" : "skilllabel") : nullptr;
    auto slot = page ? page->getChild<platform::DisplayObjectContainer>(slotName) : nullptr;
    if (!slot || !skill) return;
    for (const char* name : {"noOpen", "selected", "di_mc"}) showHandbookChild(slot, name, false);
    setHandbookText(slot, "nametf", skill->petskillName);
    auto icon = slot->getChild<platform::DisplayObjectContainer>("icon");
    if (!icon) return;
    GameLogic::IconResManager::loadIcon(skill->petskillIcon, icon);
    if (digits) digits->destory();
    digits = std::make_unique<GameLogic::DigitPanel>(skill->petskillId, icon, mediator_.art());
    digits->setDigit(35, 2);
}

void PetHandbookView::showPet(const std::shared_ptr<utils::Petvo>& species, HandBookLabel* label) {
    if (!species) return;
    select(label);
    // The first skill of each library fills its slot.
    bool active = false, passive = false;
    // One pass serves both slots, and table order decides which skill counts as first. The two
    // tests are independent, so a skill whose petskillk equals both library ids fills both slots.
    for (const auto& s : utils::ConfigResManager::instance().getPetallSkill()) {
        if (!active && s->petskillk == species->actskillLibrary) {
            fillSlot("activeskill", s, activeDigits_);
            active = true;
        }
        if (!passive && s->petskillk == species->passskillLibrary) {
            fillSlot("passiveskill", s, passiveDigits_);
            passive = true;
        }
    }
    auto art = ui();
    auto page = art ? art->getChild<platform::DisplayObjectContainer>("pet") : nullptr;
    setHandbookText(page, "descTf", "   " + species->desc);
    if (auto holder = page ? page->getChild<platform::DisplayObjectContainer>("petIcon") : nullptr)
        GameLogic::IconResManager::loadCreatureIcon(species->petappr, HANDBOOK_CREATURE_PICTURE, holder);
}

void PetHandbookView::showSkill(const std::shared_ptr<utils::PetSkillItem>& skill, HandBookLabel* label) {
    if (!skill) return;
    select(label);
    fillSlot("name_skill", skill, skillDigits_);
    auto art = ui();
    auto page = art ? art->getChild<platform::DisplayObjectContainer>("skilllabel") : nullptr;
    setHandbookText(page, "desc", "   " + skill->petTips);
    // The range check guards the table lookup: types 0 to 3 have a text, and any other value shows
    // an empty one.
    const int type = skill->petskillType;
    setHandbookText(page, "typeTf",
                    type >= 0 && type < 4 ? utils::CommonUtils::GetUiTipsText(TYPE_TEXT[type]) : std::string());
    setHandbookText(page, "timeTf", skill->activitytime.empty() ? std::string("   ") : skill->activitytime);
}

// Reached from release and again from the destructor, so each part is tested and reset. The tabs
// go first, so that no tab change can rebuild the grid while it is being cleared.
void PetHandbookView::releaseParts() {
    if (tabs_) {
        tabs_->removeEventListenersOf(this);
        tabs_->destroy();
        tabs_.reset();
    }
    clearGrid();
    for (auto* d : {&activeDigits_, &passiveDigits_, &skillDigits_})
        if (*d) {
            (*d)->destory();
            d->reset();
        }
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace pet
