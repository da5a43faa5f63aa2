#pragma once
// A timeline clip: a sprite whose children and their properties follow a
// timeline of numbered frames (from 1), each with an optional label.
//
// Instances come from the symbol table (SymbolTable::createInstance); a clip
// made directly is an empty clip of one frame.
//
// Playback and frame scripts (see docs/movie-format.md, "Frame playback"):
// - A new clip stands on frame 1 with the children of frame 1 built, playing.
// - While on the stage, a playing clip moves one frame per stage frame
//   (Stage::tick, before the frame's "enterFrame" events), wrapping from the
//   last frame to the first. Off the stage it does not move. A one-frame clip
//   never moves.
// - A frame script runs when the playhead enters its frame: during the tick, or
//   inside gotoAndStop / gotoAndPlay / nextFrame / prevFrame, after the frame's
//   children are built and before the call returns. The script of the frame a
//   clip stands on when it is made runs on the clip's first stage frame, which
//   shows that frame (the playhead moves from the next stage frame on); a
//   nested clip that the timeline creates on the stage runs it at once. A goto to the current frame runs nothing. When a script moves the
//   playhead, the new frame's script runs after the current script returns
//   (scripts never nest).
// - Frame numbers are clamped to 1..totalFrames; an unknown label throws
//   RangeError.
// - A child on a range of frames is one instance across that range; it is
//   created when the playhead enters the range and removed when it leaves.
//   Children added by code stay above the timeline's own.
// - A clip told to keep its frames' children (keepFrameChildren) puts a leaf
//   child (a shape, bitmap or text field, not a clip or sprite) that leaves
//   its range aside and shows that same object again when the playhead comes
//   back into the range, with the timeline's properties for the new frame,
//   instead of making a new one. It is for clips whose frames code only
//   switches, such as digit clips: whatever code changed on such a child
//   stays. A child code has moved elsewhere is not kept.
// - Out of sight (hidden or under a hidden holder, or wholly outside the stage
//   or outside a scroll window or a mask around it on every frame of its
//   timeline, the filters around it counted; no mask nor part of one; nobody
//   listening for "added" or "removed" on it or above it), a playing clip
//   makes the children of the frames it enters only when something needs
//   them: a frame script runs, the playhead is moved or stopped by code, the
//   children are looked up or a bound is asked (here or above), the clip comes
//   into sight or leaves the stage. They are then made as they would stand had
//   they been made on time (nested clips on the frame they would have
//   reached), so what code and the screen see is the same.
// - An out-of-sight playing clip without frame scripts costs nothing a frame:
//   it leaves the frame tick and counts the stage frames it misses. Its
//   playhead is where it would have been (currentFrame() and the labels read
//   it so); when it comes into sight, is asked for its children or bounds, is
//   moved, stopped or given a script, or leaves the stage, it catches up by
//   those frames at once (the children whose frames ended meanwhile taken
//   off, as on time) and plays on in the tick. A clip holding a frame script
//   (an end-of-animation callback is one, on its last frame) stays in the
//   tick out of sight: its scripts run on their frames, in order, as in
//   sight.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

struct ClipSpec;
struct MovieContent;
struct Reach;

struct FrameLabel {
    std::string name;
    int frame = 0;
    bool operator==(const FrameLabel&) const = default;
};

class MovieClip : public Sprite {
public:
    // An empty clip of one frame.
    MovieClip();
    ~MovieClip() override;
    // How many clips are alive in the process (what a screen's open-and-close
    // test counts; see platform/display/LiveObjects.h).
    static std::size_t liveCount();

    // A clip on the timeline `clip` of a loaded movie, standing on frame 1 with
    // its children built (used by the symbol table).
    static std::shared_ptr<MovieClip> create(std::shared_ptr<const MovieContent> movie, const ClipSpec* clip,
                                             std::string symbolName);

    // The symbol the clip was made from ("" for the root timeline and for
    // clips made by code); clips of one symbol share it.
    const std::string& symbolName() const { return symbolName_; }

    int currentFrame() const;
    int totalFrames() const { return total_; }
    // The label of the current frame, or else of the nearest labelled frame
    // before it; "" when there is none.
    std::string currentLabel() const;
    // The label standing on exactly the current frame, "" when none.
    std::string currentFrameLabel() const;
    // The label of one frame ("" when none or out of range).
    std::string frameLabel(int frame) const;
    // Every label of the timeline, in frame order.
    std::vector<FrameLabel> currentLabels() const;

    bool isPlaying() const { return playing_; }
    // A stopped clip leaves the stage's frame tick (it costs nothing a frame
    // until it plays again or its playhead is moved); a clip that owes the
    // script of the frame it was made on stays in it for that one frame.
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // One frame forward / back, then stopped; at the first or last frame the
    // playhead stays.
    void nextFrame();
    void prevFrame();

    // Attaches `script` to a frame (replacing an earlier one); an empty
    // function removes it. Frames outside the timeline throw RangeError.
    void addFrameScript(int frame, std::function<void()> script);

    // Keeps the leaf children of the frames left, to show them again (see the
    // header); off drops what was kept.
    void keepFrameChildren(bool on = true);
    bool keepsFrameChildren() const { return keepChildren_; }

protected:
    void advanceFrame() override;
    void catchUp() override;
    bool comesIntoSight() const override { return !outOfSight(); }
    bool knownUnseen() const override;

private:
    void buildFirstFrame();
    int frameOfLabel(std::string_view label) const;  // throws RangeError
    // Moves the playhead to `frame` (children and keys), then runs scripts.
    void gotoFrame(int frame);
    // Timeline child `i` as it stands on `frame`: the one kept aside, or new.
    std::shared_ptr<DisplayObject> childFor(std::size_t i, int frame);
    // `build` off: the children of the frames entered are left to catchUp().
    void moveTo(int frame, bool build = true);
    bool outOfSight() const;
    void runScripts();
    void settleNewChildren();
    // The script of the frame the clip was made on has run (or is passed by).
    void scriptPaid();
    // Takes part in the frame tick while it moves or owes a script (and is
    // not asleep).
    void updateAdvances();
    // Out of sight with no script to run: leaves the tick (see the header).
    void fallAsleep();
    // Back in the tick, the playhead moved by the stage frames missed.
    void wake();
    // The stage frames missed since falling asleep.
    std::uint64_t framesMissed() const;

    std::shared_ptr<const MovieContent> movie_;
    const ClipSpec* clip_ = nullptr;
    std::string symbolName_;
    int current_ = 1;
    int total_ = 1;
    bool playing_ = true;

    // One slot per timeline placement: its live instance, or null.
    std::vector<std::shared_ptr<DisplayObject>> instances_;
    // With keepChildren_: per placement, the leaf child its range last left.
    std::vector<std::shared_ptr<DisplayObject>> kept_;
    bool keepChildren_ = false;
    // Index frame-1. Shared so that running one needs no copy of the function
    // (and a script may replace itself while it runs).
    std::vector<std::shared_ptr<const std::function<void()>>> scripts_;
    std::vector<std::shared_ptr<MovieClip>> newClips_;  // nested clips made by the last move
    bool scriptOwed_ = true;                            // the script of the frame the clip was made on
    bool scriptPending_ = false;
    bool inScripts_ = false;
    // The frame ticks (DisplayObject::tickUnderWay) in which the clip's advance
    // hook last ran and last moved the playhead, and whether it runs now.
    std::uint64_t visitedTick_ = 0;
    std::uint64_t movedTick_ = 0;
    bool inAdvance_ = false;
    bool moving_ = false;
    mutable const Reach* reach_ = nullptr;  // what its timeline may cover, found once
    int scriptCount_ = 0;                   // frames holding a script
    bool asleep_ = false;
    std::uint64_t sleptAt_ = 0;  // the stage frame whose advance it had last
};

}  // namespace platform
