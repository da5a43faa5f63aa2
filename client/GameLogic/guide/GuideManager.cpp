/*
 * Runs a list of guide steps across screens that come and go, and draws the mask and pointers they
 * use. setUp() installs the rows, and registerComponent() links a screen to each row bearing its
 * name. nextStep() finishes the current row and hands the next one to its screen, or waits until
 * that screen registers. `next_` is the row wanted and `current_` the last one shown, so they
 * differ while a step waits. A running lesson takes over nextStep() without moving either index,
 * and passing the last row uninstalls the guide.
 */
#include "client/GameLogic/guide/GuideManager.h"

#include "client/GameLogic/guide/GuideArtKit.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace guide {

namespace {
// Cuts off the fraction towards zero (10.9 becomes 10) for the pointers that take whole
// coordinates.
std::int32_t whole(double v) { return static_cast<std::int32_t>(v); }
}  // namespace

GuideManager::GuideManager(platform::SymbolTable& art) : art_(art), drama_(*this) {}

GuideManager::~GuideManager() {
    // The masks are shared with the parents they were added to, so dropping the map alone need not
    // take them off the screen.
    for (auto& [name, m] : masks_) detach(m);
    if (kuang_) kuang_->destroy();
    if (map_) map_->destory();
    if (move_) move_->destroy();
}

void GuideManager::setUp(std::vector<GuideStepPtr> rows) {
    if (setUp_) return;
    setUp_ = true;
    // Stays true after uninstall(), unlike setUp_; captionFor() depends on it.
    everLoaded_ = true;
    rows_.clear();
    names_.clear();
    lessonsRun_.clear();
    lesson_.reset();
    for (auto& row : rows) {
        // A null row becomes an empty step instead of being dropped, because rows_, names_ and
        // queue_ share one index and the callers' step numbers must keep their meaning.
        if (!row) row = std::make_shared<const GuideStep>();
        names_.push_back(row->instanceName);
        rows_.push_back(std::move(row));
    }
    queue_.emplace(rows_.size());
    // Screens that registered before the installation are linked here. Nothing is shown yet; that
    // is left to start().
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const auto it = members_.find(names_[i]);
        if (it != members_.end()) (*queue_)[i] = it->second;
    }
}

void GuideManager::setScreenSteps(const std::string& instanceName, std::vector<GuideStepPtr> rows) {
    // Nulls can go here, as lesson rows have no outside numbering. Since an empty list is erased,
    // a stored lesson has at least one row, which startLesson() needs for rows.front().
    std::erase(rows, nullptr);
    if (rows.empty())
        lessons_.erase(instanceName);
    else
        lessons_[instanceName] = std::move(rows);
}

std::optional<std::string> GuideManager::lessonScreen() const {
    if (!lesson_) return std::nullopt;
    return lesson_->name;
}

void GuideManager::registerComponent(const std::shared_ptr<IGuideComponent>& component) {
    if (!component) return;
    const std::string name = component->instanceName();
    const auto it = members_.find(name);
    // A name whose screen has died without unregistering may be taken over; a living holder keeps
    // it.
    if (it != members_.end() && !it->second.expired()) return;
    members_[name] = component;
    if (!setUp_) return;
    bool pending = false;  // the tutorial's next step is this screen's
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!queue_) break;  // a step this registration started ended the guide
        if (names_[i] != name) continue;
        (*queue_)[i] = component;
        // The tutorial was waiting for this screen, or its step was on show when the screen went
        // away.
        if (static_cast<int>(i) == next_) {
            pending = true;
            nextStep(static_cast<int>(i));
        }
    }
    if (lesson_ && lesson_->detached && lesson_->name == name) {
        // The lesson's screen is back: the lesson goes on where it was.
        lesson_->screen = component;
        lesson_->detached = false;
        component->guideProcess(*lesson_->rows[lesson_->current]);
        return;
    }
    // The tutorial's own step goes first. A lesson passed over for it is not marked as run, so a
    // later registration of the screen can still start it.
    if (setUp_ && !pending && !lesson_ && lessons_.contains(name) && !lessonsRun_.contains(name))
        startLesson(name, component);
}

void GuideManager::startLesson(const std::string& name, const std::shared_ptr<IGuideComponent>& screen) {
    lessonsRun_.insert(name);
    // The tutorial's own step waits, its mask taken away meanwhile.
    if (auto shown = slot(current_)) shown->guideClear();
    hideScreenMask();
    drama_.hide();
    // The rows are copied, so setScreenSteps() cannot change a running lesson. lesson_ is set
    // before guideProcess() because a mask drawn in that call takes its caption from the lesson's
    // current row.
    lesson_ = Lesson{name, lessons_.at(name), 0, screen, false};
    screen->guideProcess(*lesson_->rows.front());
}

void GuideManager::stepLesson() {
    if (lesson_->detached || lesson_->screen.expired()) {
        endLesson();
        return;
    }
    auto screen = lesson_->screen.lock();
    screen->guideClear();
    hideScreenMask();
    if (++lesson_->current < lesson_->rows.size()) {
        // Holds its own reference, since the screen may end the lesson from within guideProcess().
        const GuideStepPtr row = lesson_->rows[lesson_->current];
        screen->guideProcess(*row);
        return;
    }
    endLesson();
}

void GuideManager::endLesson() {
    if (!lesson_) return;
    // After the last row stepLesson() has already cleared the screen, so guideClear() must bear
    // being called twice in a row.
    if (auto screen = lesson_->screen.lock(); screen && !lesson_->detached) screen->guideClear();
    // Reset before the tutorial's step is shown again, or currentStepData() and captionFor() would
    // still answer from the lesson.
    lesson_.reset();
    hideScreenMask();
    // The tutorial's step shows again on its screen.
    if (auto shown = slot(current_); shown && current_ >= 0)
        shown->guideProcess(*rows_[static_cast<std::size_t>(current_)]);
}

void GuideManager::unregister(const IGuideComponent& component) {
    const auto it = members_.find(component.instanceName());
    if (it != members_.end()) {
        auto held = it->second.lock();
        // Compared by identity: a screen that was refused because its name was taken must not
        // remove the holder when it unregisters.
        if (!held || held.get() == &component) members_.erase(it);
    }
    if (lesson_ && !lesson_->detached)
        if (auto held = lesson_->screen.lock(); !held || held.get() == &component) {
            // Its lesson ends with the next step asked for (the close that
            // took the screen away usually asks for it).
            lesson_->detached = true;
            lesson_->screen.reset();
            hideScreenMask();
        }
    if (!queue_) return;
    // Only the links are cut. The indexes stay, so the same step can be found again when the
    // screen returns.
    for (auto& s : *queue_)
        if (auto held = s.lock(); held && held.get() == &component) s.reset();
}

void GuideManager::start(int first) { nextStep(first); }

// Null both for an index out of range, -1 included, and for a row whose screen is absent; callers
// treat the two alike.
std::shared_ptr<IGuideComponent> GuideManager::slot(int i) const {
    if (!queue_ || i < 0 || static_cast<std::size_t>(i) >= queue_->size()) return nullptr;
    return (*queue_)[static_cast<std::size_t>(i)].lock();
}

void GuideManager::nextStep(int index) {
    if (!queue_) return;
    if (lesson_) {
        if (index < 0) {
            stepLesson();
            return;
        }
        // A start at a step of the tutorial drops the lesson.
        lesson_.reset();
        hideScreenMask();
    }
    next_ = index >= 0 ? index : current_ + 1;
    // On a jump back, current_ is pulled to just before the target: at step 5, nextStep(3) makes
    // it 2. On a jump forward from 1 to 4, only row 1 is finished; rows 2 and 3 are not reported.
    if (current_ >= next_) current_ = next_ - 1;
    if (next_ > 0 && current_ >= 0) finish(current_);
    // onStepFinish may have called nextStep() itself and ended the guide.
    if (!queue_) return;
    const int n = next_;
    const int rows = static_cast<int>(rows_.size());
    if (n < rows) {
        if (auto component = slot(n)) {
            const GuideStepPtr row = rows_[static_cast<std::size_t>(n)];
            component->guideProcess(*row);
            current_ = n;
            return;
        }
    } else if (n == rows) {
        // Called before uninstall(), so the listener still sees isSetUp() as true.
        if (onGuideFinish) onGuideFinish();
        uninstall();
        return;
    }
    // The row has no screen yet. Staying one behind next_ means that another nextStep() asks for
    // the same row instead of skipping it: waiting for row 3, current_ is 2.
    current_ = n - 1;
}

void GuideManager::finish(int k) {
    if (!queue_ || k < 0 || static_cast<std::size_t>(k) >= queue_->size()) return;
    const GuideStepPtr row = rows_[static_cast<std::size_t>(k)];
    // The screen and mask are cleared first, so a listener that puts up its own mask does not lose
    // it at once.
    clearStep(k);
    if (onStepFinish) onStepFinish(*row, k);
}

void GuideManager::clearStep(int k) {
    if (auto component = slot(k)) component->guideClear();
    hideScreenMask();
}

void GuideManager::uninstall() {
    if (!setUp_) return;
    setUp_ = false;
    lesson_.reset();
    // Needs queue_ to find the screen, so it runs before the reset. members_ is kept, letting the
    // next setUp() link screens that are still registered.
    if (current_ >= 0) clearStep(current_);
    queue_.reset();
    current_ = -1;
    if (kuang_) kuang_->destroy();
    if (map_) map_->destory();
    if (move_) move_->destroy();
    kuang_.reset();
    map_.reset();
    move_.reset();
}

// The pointer is borrowed from the row list: do not keep it past the end of the lesson or the next
// setUp().
const GuideStep* GuideManager::currentStepData() const {
    if (lesson_ && !lesson_->detached) return lesson_->rows[lesson_->current].get();
    if (current_ < 0 || static_cast<std::size_t>(current_) >= rows_.size()) return nullptr;
    return rows_[static_cast<std::size_t>(current_)].get();
}

std::optional<std::string> GuideManager::nextStepInstance() const {
    if (next_ < 0 || static_cast<std::size_t>(next_) >= names_.size()) return std::nullopt;
    return names_[static_cast<std::size_t>(next_)];
}

// Reads next_ and not current_, because nextStep() updates current_ only after guideProcess()
// returns, while the screen draws its mask during that call. The caller's text is used only if no
// tutorial was ever installed; past the last row the caption is empty.
std::string GuideManager::captionFor(const std::string& given) const {
    if (!everLoaded_) return given;
    if (lesson_ && !lesson_->detached) return lesson_->rows[lesson_->current]->tips;
    if (next_ < 0 || static_cast<std::size_t>(next_) >= rows_.size()) return {};
    return rows_[static_cast<std::size_t>(next_)]->tips;
}

void GuideManager::showScreenMask(std::optional<platform::Rectangle> window, double alpha, std::uint32_t colour,
                                  platform::DisplayObjectContainer* parent, std::string_view name,
                                  std::optional<platform::Rectangle> second, int kind, const std::string& caption) {
    // Keeps the stage alive for the whole call, as `parent` may be a raw pointer into it.
    std::shared_ptr<platform::DisplayObjectContainer> held = stage.lock();
    if (!parent) parent = held.get();
    if (!parent) return;
    auto it = masks_.find(name);
    if (it == masks_.end()) {
        auto made = std::make_shared<platform::Sprite>();
        made->setName("guideMask_" + std::string(name));
        it = masks_.emplace(std::string(name), std::move(made)).first;
    }
    const auto& mask = it->second;
    auto& g = mask->graphics();
    g.clear();
    g.beginFill(colour, alpha);
    g.drawRect(0, 0, MASK_WIDTH, MASK_HEIGHT);
    // The windows belong to the same fill as the large rectangle, which is what cuts them out as
    // holes; a fill of their own would paint over it.
    if (window) g.drawRect(window->x, window->y, window->width, window->height);
    if (second) g.drawRect(second->x, second->y, second->width, second->height);
    g.endFill();
    // The mask is added before the pointers are shown, so that they land above it.
    if (mask->parent() != parent) parent->addChild(mask);

    if (kind == 0 && window) {
        if (!kuang_) kuang_ = std::make_unique<GuideKuangEff>(art_);
        kuang_->show(*parent, whole(window->x), whole(window->y), whole(window->width), whole(window->height),
                     captionFor(caption));
    } else if (kind == 1 && window) {
        if (!map_) map_ = std::make_unique<GuideMapEff>(art_);
        map_->show(*parent, whole(window->x), whole(window->y), whole(window->width), whole(window->height));
    } else if (kind == 2 && window && second) {
        if (!move_) move_ = std::make_unique<GuideMoveItemEff>(art_);
        move_->show(*parent, *window, *second, captionFor(caption));
    }
}

void GuideManager::hideScreenMask(std::string_view name) {
    const auto it = masks_.find(name);
    if (it != masks_.end()) detach(it->second);
    // The pointers are shared by all masks, so hiding one name also removes a pointer drawn for
    // another. The sprite itself stays in masks_ for reuse.
    if (kuang_) kuang_->hide();
    if (map_) map_->hide();
    if (move_) move_->hide();
}

// A hidden mask is still in the map, so having a parent is what counts; mask() returns it either
// way.
bool GuideManager::hasScreenMask(std::string_view name) const {
    const auto it = masks_.find(name);
    return it != masks_.end() && it->second->parent() != nullptr;
}

std::shared_ptr<platform::Sprite> GuideManager::mask(std::string_view name) const {
    const auto it = masks_.find(name);
    return it == masks_.end() ? nullptr : it->second;
}

}  // namespace guide
