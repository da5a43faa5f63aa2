/*
 * Draws a trial place's stage slots and its difficulty choice, and carries a touch from a stage to
 * a battle request. PlacePanel fills its StageItems from the proxy's data; a touch on an open
 * stage goes out through notify, and updateDifficultyPanel takes a chosen stage into the
 * SelectDifficultyPanel. There a touch on a difficulty passes the vigour and attempts tests before
 * enterWar, with a confirm box in between for the forest. The panels hold TrialActions and
 * TrialProxy by reference, so both must outlive them. Callbacks that may run late carry a watch on
 * alive_, which is revoked first on release.
 */
#include "client/TrialLand/view/StagePanels.h"

#include <algorithm>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/TrialLand/TrialProxy.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/xml/Xml.h"

namespace TrialLand {

namespace {

constexpr int WARNING_NO_CARD_FIRST = 6005;  // 6005, 6006, 6007 by stage type
constexpr int TIP_TYPE_1 = 86100, TIP_TYPE_2 = 86102, TIP_TYPE_3 = 86103;
constexpr int CREATURE_CARD_KIND = 99006;
constexpr std::size_t kDifficulties = 6;

// A clip the art lacks is skipped, so callers name parts without testing for them first.
void frame(const platform::DisplayObjectContainer* in, std::string_view name, int f) {
    if (auto c = art::clip(in, name)) c->gotoAndStop(f);
}

std::string slotName(std::string_view stem, std::size_t i) { return std::string(stem) + std::to_string(i); }

}  // namespace

std::shared_ptr<platform::Bitmap> greyOver(const std::shared_ptr<platform::DisplayObjectContainer>& what) {
    auto* parent = what ? what->parent() : nullptr;
    if (!parent) return nullptr;
    // The bounds are taken in the picture's own coordinates, where the art may start left of or
    // above the origin.
    const auto r = what->getBounds(what.get());
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    // The size is cut to whole pixels first, so a width of 0.9 counts as 0 and gives no picture; a
    // side above 4096 gives none either.
    if (w < 1 || h < 1 || w > 4096 || h > 4096) return nullptr;
    auto colour = platform::BitmapData::create(w, h, true, 0);
    platform::Matrix m;
    // Moves the art's top left corner to pixel 0,0 before drawing. With bounds starting at -10,-5
    // the shift is 10,5; without it that strip would fall outside the bitmap.
    m.translate(-r.x, -r.y);
    colour->draw(*what, m);
    auto grey = std::make_shared<platform::Bitmap>(GameLogic::mathext::changeGray(colour.get()));
    grey->setName("picGrey");
    // Adds the bounds' offset back, so that the grey copy lies exactly where the drawn art begins.
    grey->setPosition(what->x() + r.x, what->y() + r.y);
    // One index above the original covers it but stays below the siblings that were already in
    // front of it.
    parent->addChildAt(grey, parent->getChildIndex(*what) + 1);
    return grey;
}

Team stageCards(const Team& team, std::int32_t stageType) {
    // A fighter's type is text while the stage's is a number, so stage type 2 is compared as "2".
    // Empty team slots are dropped here, which lets later code read the cards' types without a
    // null test.
    const std::string want = std::to_string(stageType);
    Team out;
    for (const auto& f : team)
        if (f && f->type == want) out.push_back(f);
    return out;
}

// ------------------------------------------------------------------ difficulty slot

DifficultyItem::DifficultyItem(Container ui, std::function<void()> touched) : ui_(std::move(ui)) {
    if (ui_) {
        // The listener owns the callback and does not refer to this item. The callback is called
        // untested, so it must not be empty.
        touchId_ = ui_->addEventListener(platform::MouseEvent::CLICK,
                                         [touched = std::move(touched)](platform::Event&) { touched(); });
    }
}

DifficultyItem::~DifficultyItem() {
    if (ui_ && touchId_) ui_->removeEventListener(touchId_);
}

// A null info empties the slot. The info is copied, so the caller's stage data need not outlive
// the call.
void DifficultyItem::setInfo(const WoodPices* info, int playerLevel) {
    if (info)
        info_ = *info;
    else
        info_.reset();
    level_ = playerLevel;
    draw();
}

void DifficultyItem::setSelected(bool on) {
    selected_ = on;
    draw();
}

// Redraws the whole slot from info_, level_ and selected_, and also settles locked_, which touch()
// in the panel reads. Each setter ends here, so look and lock stay in step.
void DifficultyItem::draw() {
    const auto* a = ui_.get();
    if (!a) return;
    if (!info_) {
        // No difficulty: the empty look, without touches.
        locked_ = true;
        frame(a, "frame", 3);
        frame(a, "difficulty", 2);
        frame(a, "level", 2);
        art::show(art::box(a, "lockMc"), false);
        ui_->setMouseEnabled(false);
        ui_->setMouseChildren(false);
        return;
    }
    // The opening level itself is enough: with open 30, level 29 is locked and level 30 is not.
    locked_ = info_->open > level_;
    auto lock = art::box(a, "lockMc");
    if (locked_) {
        // A locked slot takes the same frames as an empty one whatever selected_ says; only the
        // lock with its level tells the two apart.
        frame(a, "frame", 3);
        frame(a, "difficulty", 2);
        frame(a, "level", 2);
        art::show(lock, true);
        art::setText(art::field(lock.get(), "textTF"), std::to_string(info_->open));
    } else {
        frame(a, "difficulty", 1);
        frame(a, "level", 1);
        frame(a, "frame", selected_ ? 1 : 2);
        art::show(lock, false);
    }
    ui_->setMouseEnabled(!locked_);
    ui_->setMouseChildren(!locked_);
}

// ------------------------------------------------------------------ difficulty choice

SelectDifficultyPanel::SelectDifficultyPanel(Container ui, TrialActions& actions, std::function<void()> goBack)
    : ui_(std::move(ui)), actions_(actions), goBack_(std::move(goBack)) {
    const auto* a = ui_.get();
    buttons_.add(a, "gobackBtn", [this, alive = alive_.watch()] {
        if (!alive.expired() && goBack_) goBack_();
    });
    for (std::size_t i = 0; i < kDifficulties; ++i) {
        // Each slot hands its own index to touch(). A slot missing from the art still gets an
        // item, so that the indices keep matching the difficulties.
        items_.push_back(std::make_unique<DifficultyItem>(art::box(a, slotName("difficulty_", i)),
                                                          [this, i, alive = alive_.watch()] {
                                                              if (!alive.expired()) touch(i);
                                                          }));
    }
}

SelectDifficultyPanel::~SelectDifficultyPanel() { destory(); }

void SelectDifficultyPanel::destory() {
    // Revoked before anything is torn down, so that a confirm box answered later finds the watch
    // expired and does not touch this panel. A second call finds the lists empty.
    alive_.revoke();
    buttons_.clear();
    items_.clear();
}

void SelectDifficultyPanel::setInfo(const TrialWoodInfo& stage) {
    stage_ = stage;
    // Without a level source the level is 0, which locks each difficulty that opens above 0.
    const int level = actions_.level ? actions_.level() : 0;
    // Refers to the copy in stage_, not to the argument; touch() reads the same copy later.
    const auto& pieces = stage_->TrialWoodPicesVec;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // A slot past the stage's difficulties is emptied: it must not fight
        // this stage at another stage's difficulty.
        items_[i]->setInfo(i < pieces.size() ? &pieces[i] : nullptr, level);
        // The first difficulty starts as the selected one. If it is locked the mark stays hidden,
        // as draw() tests the lock first.
        items_[i]->setSelected(i == 0 && i < pieces.size());
    }
    leftTimes_ = stage_->leftTimes;
    art::setText(art::field(ui_.get(), "leftTimes"), std::to_string(leftTimes_));
}

void SelectDifficultyPanel::setVisible(bool on) { art::show(ui_, on); }

bool SelectDifficultyPanel::visible() const { return ui_ && ui_->visible(); }

void SelectDifficultyPanel::touch(std::size_t i) {
    // Refuses touches that come before setInfo, on an emptied slot or on a locked one, in addition
    // to the mouse being switched off on the slot.
    if (!stage_ || i >= items_.size() || !items_[i]->info() || items_[i]->locked()) return;
    // The mark moves before the tests below, so a touch refused for vigour or attempts still shows
    // its difficulty as selected.
    for (std::size_t k = 0; k < items_.size(); ++k)
        if (items_[k]->info()) items_[k]->setSelected(k == i);
    const WoodPices piece = *items_[i]->info();
    const int vigour = actions_.vigour ? actions_.vigour() : 0;
    const auto warn = [this](int id) {
        if (actions_.warning) actions_.warning(id);
    };
    // One warning at a time, vigour first: 4 vigour and no attempts left gives only the vigour
    // warning, while exactly 5 vigour goes on to the attempts test.
    if (vigour < STAGE_VIGOUR) return warn(WARNING_NO_VIGOUR);
    if (leftTimes_ <= 0) return warn(WARNING_NO_ATTEMPTS);
    const std::int32_t stageType = stage_->type;
    if (trialType == 1) {
        // The mountain's battle counts the attacks of the side the stage's
        // type names; set first, as entering the battle closes this panel.
        if (actions_.countedSide) actions_.countedSide(stageType);
        if (actions_.enterWar) actions_.enterWar(BATTLE_IN_TRIALBONEMOUNTAIN, {trialType, stageType, piece.id});
        return;
    }
    // From here on it is the forest's fight, which needs the card list that updateDifficultyPanel
    // sets; with none the touch ends without a message.
    if (typeVec.empty()) return;
    // stageCards keeps a single type, so the first card stands for the whole list.
    const std::string& kind = typeVec.front()->type;
    const int tip = kind == "1" ? TIP_TYPE_1 : kind == "2" ? TIP_TYPE_2 : kind == "3" ? TIP_TYPE_3 : 0;
    const std::string name = tip && actions_.uiTip ? actions_.uiTip(tip) : std::string();
    // Counts the cards of the three known types. Three cards of type "2" give the box the
    // parameters 3 and the text of tip 86102.
    const auto count = static_cast<std::int32_t>(std::count_if(typeVec.begin(), typeVec.end(), [](const auto& f) {
        return f->type == "1" || f->type == "2" || f->type == "3";
    }));
    // Kept in the panel because the fight starts only on the box's OK, after this call has
    // returned.
    chosenId_ = piece.id;
    if (!actions_.box) return;
    // The stage type is captured now, but trialType and chosenId_ are read from the panel at the
    // OK, hence the watch is tested before either.
    actions_.box(BOX_FOREST_CARDS, {count, name}, [this, alive = alive_.watch(), stageType] {
        if (alive.expired() || !actions_.enterWar) return;
        actions_.enterWar(BATTLE_IN_TRIALBONEWET, {trialType, stageType, chosenId_});
    });
}

// ------------------------------------------------------------------ stage slot

StageItem::StageItem(Container ui, TrialActions& actions, bool forest,
                     const std::vector<std::string>* (*award)(const TrialProxy&, std::int32_t), const TrialProxy& proxy)
    : ui_(std::move(ui)), actions_(actions), forest_(forest), award_(award), proxy_(proxy) {
    // The forest's slot is touched through its "clickMc" part, the mountain's through the whole
    // slot. The rest of the class works on touchArea_ and need not know which.
    touchArea_ = forest_ ? std::static_pointer_cast<platform::DisplayObject>(art::box(ui_.get(), "clickMc"))
                         : std::static_pointer_cast<platform::DisplayObject>(ui_);
    if (auto area = std::dynamic_pointer_cast<platform::InteractiveObject>(touchArea_)) {
        touchId_ = area->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { touch(); });
        // Stays off until setInfo finds the stage open, so a slot that never receives a stage
        // takes no clicks.
        area->setMouseEnabled(false);
    }
}

StageItem::~StageItem() { destory(); }

// May run more than once: the listener id, the grey picture and the icon list are emptied as they
// are given back, and the destructor calls it again.
void StageItem::destory() {
    if (auto area = std::dynamic_pointer_cast<platform::InteractiveObject>(touchArea_); area && touchId_)
        area->removeEventListener(touchId_);
    touchId_ = 0;
    if (grey_ && grey_->parent()) grey_->parent()->removeChild(*grey_);
    grey_.reset();
    if (actions_.clearIcon) {
        for (const auto& c : icons_) actions_.clearIcon(c);
        if (forest_) actions_.clearIcon(art::box(ui_.get(), "cardMc"));
    }
    icons_.clear();
}

void StageItem::setInfo(const TrialWoodInfo& info) {
    info_ = info;
    const auto* a = ui_.get();
    if (!a) return;
    const int today = actions_.weekDay ? actions_.weekDay() : 0;
    // The forest's art has three day marks and the mountain's four; days past that number are
    // neither drawn nor counted towards open_.
    const std::size_t marks = forest_ ? 3 : 4;
    const std::string lit = forest_ ? "curday_" : "normalday_";
    open_ = false;
    for (std::size_t i = 0; i < info.opendayVec.size() && i < marks; ++i) {
        const int day = info.opendayVec[i];
        auto grey = art::clip(a, slotName("day_", i));
        auto on = art::clip(a, slotName(lit, i));
        // Weekdays count from 0 and movie frames from 1, so Sunday (0) is frame 1 and Saturday (6)
        // is frame 7. Both marks get the day, and only one of them is shown.
        if (grey) grey->gotoAndStop(day + 1);
        if (on) on->gotoAndStop(day + 1);
        const bool isToday = day == today;
        // One matching day is enough, and a later day that does not match must not close the stage
        // again.
        open_ = open_ || isToday;
        art::show(on, isToday);
        art::show(grey, !isToday);
    }
    if (forest_) {
        frame(a, "gongsufang", info.type);
        frame(a, "TfMc", info.type);
        if (actions_.creatureIcon) actions_.creatureIcon(art::box(a, "cardMc"), info.monster, CREATURE_CARD_KIND);
        art::show(a->getChildByName("lock"), !open_);
        art::show(a->getChildByName("maskBg"), !open_);
    } else {
        // The old grey copy goes first. Otherwise a stage that has opened would stay grey, and a
        // closed one would gather a second copy.
        if (grey_ && grey_->parent()) grey_->parent()->removeChild(*grey_);
        grey_.reset();
        if (!open_) grey_ = greyOver(art::box(a, "picMc"));
    }
    if (auto area = std::dynamic_pointer_cast<platform::InteractiveObject>(touchArea_)) area->setMouseEnabled(open_);
    // The mountain's whole slot is the button, so its inner parts are kept from taking the mouse
    // themselves.
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(touchArea_.get()); c && !forest_)
        c->setMouseChildren(false);
    // Rewards: the stage's item ids from the table, in slot order.
    const auto* ids = award_(proxy_, info.type);
    for (std::size_t i = 0; ids && i < ids->size(); ++i) {
        auto slot = art::box(a, slotName("award_", i));
        // Reward slots are numbered without gaps, so the first missing one ends the row and
        // further ids are not shown.
        if (!slot) break;
        const int id = platform::xml::leadingInt((*ids)[i]);
        if (actions_.itemIcon) actions_.itemIcon(slot, art::clip(slot.get(), "di_mc"), id);
        // Remembered so that destory() can clear the same icons.
        icons_.push_back(slot);
    }
}

// The two places send different bodies: the mountain the stage alone, the forest a pair of the
// stage and its cards. The receiver must cast the std::any to exactly that type.
void StageItem::touch() {
    if (!info_ || !open_) return;
    if (!forest_) {
        if (actions_.notify) actions_.notify(TrialProxy::OPEN_DIFFICULTY_PANEL, *info_);
        return;
    }
    Team cards = stageCards(actions_.team ? actions_.team() : Team{}, info_->type);
    if (cards.empty()) {
        // Type 1 gives 6005 and type 3 gives 6007; another type has no text in this range and ends
        // silently.
        if (info_->type >= 1 && info_->type <= 3 && actions_.warning)
            actions_.warning(WARNING_NO_CARD_FIRST + info_->type - 1);
        return;
    }
    if (actions_.notify) actions_.notify(TrialProxy::OPEN_DIFFICULTY_PANEL_1, std::make_pair(*info_, std::move(cards)));
}

// ------------------------------------------------------------------ place panels

PlacePanel::PlacePanel(std::shared_ptr<basic::BasicMediator> mediator, Container ui, Container layer,
                       TrialActions& actions, const TrialProxy& proxy, std::int32_t trialType)
    : TrialPopup(std::move(mediator), std::move(ui), std::move(layer)),
      actions_(actions),
      proxy_(proxy),
      trialType_(trialType) {}

// Needed besides the call in release(): the base destructor does not call releaseParts(), and by
// then this class's parts would be gone.
PlacePanel::~PlacePanel() { releaseParts(); }

const TrialWood& PlacePanel::place() const { return trialType_ == 1 ? proxy_.boneMountainInfo : proxy_.boneLinInfo; }

void PlacePanel::initialize() {
    TrialPopup::initialize();
    const auto* a = ui().get();
    if (!a) return;
    auto home = art::box(a, "homePage");
    const bool forest = trialType_ == 2;
    // The plus turns each lambda into a plain function pointer, so both branches have the one type
    // that StageItem takes.
    const auto award = forest ? +[](const TrialProxy& p, std::int32_t t) { return p.getBoneAward(t); }
                              : +[](const TrialProxy& p, std::int32_t t) { return p.getMontainerAward(t); };
    // The order of the names ties each art slot to the stage at the same index in woodVec.
    const std::vector<std::string> names = forest ? std::vector<std::string>{"wetBone_0", "wetBone_1", "wetBone_2"}
                                                  : std::vector<std::string>{"spear", "shied"};
    const auto& stages = place().woodVec;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto slot = std::make_unique<StageItem>(art::box(home.get(), names[i]), actions_, forest, award, proxy_);
        // With fewer stages than slots, the remaining slots are still built but keep no info and
        // cannot be touched.
        if (i < stages.size()) slot->setInfo(stages[i]);
        stages_.push_back(std::move(slot));
    }
    if (!forest) {
        buttons_.add(home.get(), "ruleBtn", [this, alive = alive_.watch()] {
            if (alive.expired() || !actions_.openRules) return;
            // The previous rules popup is released first, so at most one opened from here stays
            // up.
            if (rules_) rules_->release();
            rules_ = std::dynamic_pointer_cast<RulePanel>(actions_.openRules({86006, 86007}));
        });
    }
    choice_ = std::make_unique<SelectDifficultyPanel>(art::box(a, "difficulty_selected"), actions_,
                                                      [this, alive = alive_.watch()] {
                                                          if (!alive.expired()) goBack();
                                                      });
    // The panel opens on the stage page; the choice appears only through updateDifficultyPanel.
    choice_->setVisible(false);
    // The forest's figure is written once here, the mountain's on each opening of the choice.
    if (forest)
        art::setText(art::field(art::box(a, "difficulty_selected").get(), "physicalPower"),
                     std::to_string(proxy_.boneLinInfo.tili));
}

void PlacePanel::updateDifficultyPanel(const TrialWoodInfo& stage, std::int32_t trialType, Team cards) {
    if (!choice_) return;
    const auto* a = ui().get();
    choice_->setVisible(true);
    art::show(art::box(a, "homePage"), false);
    // While the choice is up, the way out is its own back button, which leads to the stage page;
    // goBack() shows the close button again.
    art::show(closeBtn(), false);
    // The place and the cards are set directly on the choice and setInfo does not touch them, so
    // they must be replaced together with the stage.
    choice_->trialType = trialType;
    choice_->typeVec = std::move(cards);
    choice_->setInfo(stage);
    if (trialType_ == 1)
        art::setText(art::field(art::box(a, "difficulty_selected").get(), "physicalPower"),
                     std::to_string(proxy_.boneMountainInfo.tili));
}

void PlacePanel::goBack() {
    if (!choice_ || !choice_->visible()) return;
    choice_->setVisible(false);
    art::show(art::box(ui().get(), "homePage"), true);
    art::show(closeBtn(), true);
}

// The key steps back one page at a time: from the choice to the stages, and only from there to the
// base's handling.
bool PlacePanel::onBackKey() {
    if (choice_ && choice_->visible()) {
        goBack();
        return true;
    }
    return TrialPopup::onBackKey();
}

// Runs from release() and again from the destructor, so each step must bear finding its part
// already gone.
void PlacePanel::releaseParts() {
    alive_.revoke();
    stages_.clear();
    if (choice_) choice_->destory();
    choice_.reset();
    buttons_.clear();
    if (rules_) rules_->release();
    rules_.reset();
}

}  // namespace TrialLand
