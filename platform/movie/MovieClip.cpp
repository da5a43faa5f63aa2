#include "platform/movie/MovieClip.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieContent.h"

namespace platform {

namespace {
// A chain of scripts that keep moving the playhead is cut off here, so a
// timeline whose scripts jump back and forth cannot hang the client.
constexpr int kMaxScriptChain = 10000;

// Where timeline child `i` of `clip` goes: below the next timeline child that
// is present, else above the previous one, else at the bottom.
int placeOf(const MovieClip& clip, const std::vector<std::shared_ptr<DisplayObject>>& instances, std::size_t i) {
    for (std::size_t j = i + 1; j < instances.size(); ++j)
        if (instances[j] && instances[j]->parentObject() == &clip) return clip.getChildIndex(*instances[j]);
    for (std::size_t j = i; j-- > 0;)
        if (instances[j] && instances[j]->parentObject() == &clip) return clip.getChildIndex(*instances[j]) + 1;
    return 0;
}
}  // namespace

namespace {
std::size_t g_liveClips = 0;
}  // namespace

MovieClip::MovieClip() : scripts_(1) {
    ++g_liveClips;
    setAdvances(true);
}

MovieClip::~MovieClip() { --g_liveClips; }

std::size_t MovieClip::liveCount() { return g_liveClips; }

std::shared_ptr<MovieClip> MovieClip::create(std::shared_ptr<const MovieContent> movie, const ClipSpec* clip,
                                             std::string symbolName) {
    auto mc = std::make_shared<MovieClip>();
    mc->movie_ = std::move(movie);
    mc->clip_ = clip;
    mc->symbolName_ = std::move(symbolName);
    if (clip) {
        mc->total_ = std::max(1, clip->frameCount);
        mc->scripts_.assign(static_cast<std::size_t>(mc->total_), nullptr);
        mc->instances_.assign(clip->children.size(), nullptr);
        mc->buildFirstFrame();
    }
    return mc;
}

void MovieClip::buildFirstFrame() {
    for (std::size_t i = 0; i < clip_->children.size(); ++i) {
        const Placement& p = clip_->children[i];
        if (!p.onFrame(1)) continue;
        auto child = instantiatePlacement(movie_, p);
        if (!child) continue;
        if (!p.keys.empty()) applyPlacementProps(*child, p.propsAt(1));
        instances_[i] = child;
        addChild(child);
    }
}

// --- labels -------------------------------------------------------------------

std::string MovieClip::frameLabel(int frame) const {
    if (!clip_ || frame < 1 || frame > total_ || static_cast<std::size_t>(frame) > clip_->labels.size()) return {};
    return clip_->labels[static_cast<std::size_t>(frame - 1)];
}

std::string MovieClip::currentFrameLabel() const { return frameLabel(currentFrame()); }

std::string MovieClip::currentLabel() const {
    for (int f = currentFrame(); f >= 1; --f) {
        std::string label = frameLabel(f);
        if (!label.empty()) return label;
    }
    return {};
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
    std::vector<FrameLabel> out;
    if (!clip_) return out;
    for (std::size_t i = 0; i < clip_->labels.size(); ++i)
        if (!clip_->labels[i].empty()) out.push_back({clip_->labels[i], static_cast<int>(i) + 1});
    return out;
}

int MovieClip::frameOfLabel(std::string_view label) const {
    if (clip_) {
        for (std::size_t i = 0; i < clip_->labels.size(); ++i)
            if (clip_->labels[i] == label) return static_cast<int>(i) + 1;
    }
    throw RangeError("MovieClip '" + (symbolName_.empty() ? name() : symbolName_) + "': no frame labelled '" +
                     std::string(label) + "'");
}

// --- playhead -----------------------------------------------------------------

int MovieClip::currentFrame() const {
    if (!asleep_) return current_;
    return static_cast<int>((static_cast<std::uint64_t>(current_ - 1) + framesMissed()) %
                            static_cast<std::uint64_t>(total_)) +
           1;
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    updateAdvances();
    gotoFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) { gotoAndStop(frameOfLabel(label)); }

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    updateAdvances();
    gotoFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) { gotoAndPlay(frameOfLabel(label)); }

void MovieClip::stop() {
    // A clip that stands still no longer counts its missed frames by its own.
    catchUp();
    playing_ = false;
    updateAdvances();
}

void MovieClip::play() {
    playing_ = true;
    updateAdvances();
}

void MovieClip::updateAdvances() { setAdvances(!asleep_ && (scriptOwed_ || (playing_ && total_ > 1))); }

void MovieClip::nextFrame() {
    wake();
    gotoAndStop(std::min(current_ + 1, total_));
}

void MovieClip::prevFrame() {
    wake();
    gotoAndStop(std::max(current_ - 1, 1));
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > total_)
        throw RangeError("MovieClip::addFrameScript: frame " + std::to_string(frame) + " outside 1.." +
                         std::to_string(total_));
    wake();  // it plays its scripts on their frames from now on
    auto& slot = scripts_[static_cast<std::size_t>(frame - 1)];
    scriptCount_ += (script ? 1 : 0) - (slot ? 1 : 0);
    if (script)
        slot = std::make_shared<const std::function<void()>>(std::move(script));
    else
        slot.reset();
}

void MovieClip::keepFrameChildren(bool on) {
    keepChildren_ = on && clip_;
    if (keepChildren_)
        kept_.resize(instances_.size());
    else
        kept_.clear();
}

std::shared_ptr<DisplayObject> MovieClip::childFor(std::size_t i, int frame) {
    const Placement& p = clip_->children[i];
    if (i < kept_.size() && kept_[i]) {
        std::shared_ptr<DisplayObject> child = std::move(kept_[i]);
        // Only the keys' properties change from frame to frame; the placement's
        // own are set again in case code moved the child.
        applyPlacementProps(*child, p.keys.empty() ? p.props : p.propsAt(frame));
        return child;
    }
    auto child = instantiatePlacement(movie_, p);
    if (child && !p.keys.empty()) applyPlacementProps(*child, p.propsAt(frame));
    return child;
}

void MovieClip::gotoFrame(int frame) {
    wake();
    frame = std::clamp(frame, 1, total_);
    if (frame == current_) return;
    catchUp();
    moveTo(frame);
    runScripts();
}

void MovieClip::moveTo(int frame, bool build) {
    const int old = current_;
    current_ = frame;
    scriptPaid();
    scriptPending_ = true;
    if (!clip_) return;
    moving_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{moving_};
    for (std::size_t i = 0; i < clip_->children.size(); ++i) {
        const Placement& p = clip_->children[i];
        std::shared_ptr<DisplayObject>& slot = instances_[i];
        const bool on = p.onFrame(frame);
        if (slot && !on) {
            // Leaves the range: taken off, unless code has moved it elsewhere.
            if (slot->parentObject() == this) {
                removeChild(*slot);
                if (keepChildren_ && !slot->asContainer() && slot->displayChildren().empty()) kept_[i] = slot;
            }
            slot.reset();
        } else if (slot && on) {
            if (!p.keys.empty() && p.keyIndexAt(old) != p.keyIndexAt(frame))
                applyPlacementProps(*slot, p.propsAt(frame));
        } else if (!slot && on && !build) {
            setLagging(true);
        } else if (!slot && on) {
            auto child = childFor(i, frame);
            if (!child) continue;
            const int index = placeOf(*this, instances_, i);
            slot = child;
            addChildAt(child, index);
            if (auto nested = std::dynamic_pointer_cast<MovieClip>(child)) newClips_.push_back(std::move(nested));
        }
    }
}

void MovieClip::settleNewChildren() {
    // Nested clips the timeline made while on the stage run their first
    // frame's script now, as if they had been there all along.
    if (newClips_.empty()) return;
    std::vector<std::shared_ptr<MovieClip>> clips;
    clips.swap(newClips_);
    if (!stage()) return;
    for (auto& mc : clips) {
        if (mc->scriptOwed_ && mc->stage()) {
            mc->scriptPaid();
            mc->scriptPending_ = true;
            mc->runScripts();
        }
    }
}

void MovieClip::runScripts() {
    if (inScripts_ || !scriptPending_) return;  // the running loop picks the new frame up
    if (newClips_.empty() && !scripts_[static_cast<std::size_t>(current_ - 1)]) {
        scriptPending_ = false;  // a frame without a script: nothing to run
        return;
    }
    auto keep = weak_from_this().lock();  // a script may drop the last reference
    inScripts_ = true;
    int chain = 0;
    while (scriptPending_) {
        scriptPending_ = false;
        settleNewChildren();
        if (++chain > kMaxScriptChain) {
            logWarning("MovieClip '" + symbolName_ + "': frame scripts keep moving the playhead; stopped");
            playing_ = false;
            updateAdvances();
            break;
        }
        if (auto script = scripts_[static_cast<std::size_t>(current_ - 1)]) {
            try {
                catchUp();  // the script sees the frame's children
                (*script)();
            } catch (...) {
                inScripts_ = false;
                throw;
            }
        }
    }
    inScripts_ = false;
}

void MovieClip::scriptPaid() {
    scriptOwed_ = false;
    updateAdvances();
}

void MovieClip::advanceFrame() {
    if (!stage() || asleep_) return;
    visitedTick_ = tickUnderWay();
    inAdvance_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inAdvance_};
    if (scriptOwed_) {
        // First stage frame: the frame the clip was made on is shown and its
        // script runs; the playhead moves from the next stage frame on.
        scriptPaid();
        scriptPending_ = true;
        runScripts();
        return;
    }
    if (!playing_ || total_ <= 1) return;
    const bool unseen = outOfSight();
    if (unseen)
        setLagging(true);  // even with nothing to make: it then hears of every move that could bring it into sight
    else
        catchUp();
    movedTick_ = visitedTick_;
    moveTo(current_ == total_ ? 1 : current_ + 1, !unseen);
    runScripts();
    if (unseen && scriptCount_ == 0 && newClips_.empty() && playing_ && lagging() && stage() && stageTickUnderWay())
        fallAsleep();
}

void MovieClip::fallAsleep() {
    asleep_ = true;
    sleptAt_ = stage()->frameCount();
    updateAdvances();
}

std::uint64_t MovieClip::framesMissed() const {
    // While a stage tick's advance hooks run, the clip reads as not yet moved
    // in that tick (as if its turn came last).
    const Stage* s = stage();
    if (!asleep_ || !s) return 0;
    return s->framesAdvanced() > sleptAt_ ? s->framesAdvanced() - sleptAt_ : 0;
}

void MovieClip::wake() {
    if (!asleep_) return;
    std::uint64_t missed = framesMissed();
    const Stage* s = stage();
    // Woken while a stage tick's advance hooks run, before it had that tick's
    // advance: it has it after the tick's other hooks, with the children it
    // makes now (they join no tick of their own).
    const bool joins = s && s->framesAdvanced() < s->frameCount() && sleptAt_ < s->frameCount();
    asleep_ = false;
    updateAdvances();
    // Every frame of the timeline met once, then the rest: the children end
    // and keys fall as they would have, one loop or a thousand.
    const auto total = static_cast<std::uint64_t>(total_);
    if (missed > total) missed = total + missed % total;
    for (std::uint64_t f = 0; f < missed; ++f) moveTo(current_ == total_ ? 1 : current_ + 1, false);
    scriptPending_ = false;  // it holds no script: the moves owe none
    if (joins) {
        visitedTick_ = tickUnderWay();
        joinTick(self());
    }
}

bool MovieClip::knownUnseen() const { return reach_ && stillUnseen(reach_->rect); }

bool MovieClip::outOfSight() const {
    if (!clip_ || clip_->children.empty()) return false;
    if (!reach_) reach_ = &timelineReach(movie_, *clip_);
    // Found out of sight before, with nothing since that could change it.
    if (stillUnseen(reach_->rect)) return true;
    return whollyUnseen(reach_->rect, reach_->pad) && !willTrigger(Event::ADDED, Event::REMOVED);
}

void MovieClip::catchUp() {
    wake();
    if (!lagging() || moving_) return;
    setLagging(false);
    if (!clip_) return;
    auto keep = weak_from_this().lock();
    // The children the frames entered meanwhile would have made, in the order
    // they would have come (earlier entries first).
    std::vector<std::size_t> missed;
    for (std::size_t i = 0; i < clip_->children.size(); ++i)
        if (!instances_[i] && clip_->children[i].onFrame(current_)) missed.push_back(i);
    std::stable_sort(missed.begin(), missed.end(), [this](std::size_t a, std::size_t b) {
        return clip_->children[a].firstFrame < clip_->children[b].firstFrame;
    });
    // Where the tick under way stands: a child made now that the tick's
    // advance hooks have yet to reach gets this tick's advance after them; one
    // whose advance for the move just made is still to come has had one fewer.
    const std::uint64_t tick = tickUnderWay();
    const bool toCome = tick != 0 && (visitedTick_ != tick || inAdvance_);
    const bool justMoved = tick != 0 && inAdvance_ && movedTick_ == tick;
    for (std::size_t i : missed) {
        const Placement& p = clip_->children[i];
        auto child = childFor(i, current_);
        if (!child) continue;
        const int index = placeOf(*this, instances_, i);
        instances_[i] = child;
        addChildAt(child, index);
        if (auto nested = std::dynamic_pointer_cast<MovieClip>(child)) newClips_.push_back(std::move(nested));
        settleNewChildren();  // as on the move that made it
        // The stage frames it has been there since, its entry's included.
        int age = current_ - p.firstFrame;
        bool joins = toCome;
        if (justMoved) {
            if (age == 0)
                joins = false;  // made by the move just made, as on time
            else
                --age;
        }
        if (age > 0) playFrames(*child, age);
        if (joins) joinTick(child);
    }
}

}  // namespace platform
