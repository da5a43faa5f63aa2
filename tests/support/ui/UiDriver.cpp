#include "tests/support/ui/UiDriver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/display/InteractiveObject.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ui/StandInProcess.h"

namespace testing_support {

namespace {

// With VELMORA_TRACE_TAPS set, each tap, drag and typing prints its stage
// point (rounded) to stderr: the clicks a window tour step takes.
void trace(const std::string& what, const platform::Rectangle& r) {
    // Read once, at the first trace; changing the variable later has no effect.
    static const bool on = std::getenv("VELMORA_TRACE_TAPS") != nullptr;
    if (on)
        std::fprintf(stderr, "ui trace: %s at %d %d\n", what.c_str(), static_cast<int>(r.x + r.width / 2),
                     static_cast<int>(r.y + r.height / 2));
}

// The names from the stage down to `o` ("?" for unnamed objects).
std::string namePath(const platform::DisplayObject& o) {
    // The root has no parent and is left out: an unnamed box in "hud" holding "btn" gives
    // "hud/?/btn".
    std::string path;
    for (const platform::DisplayObject* p = &o; p && p->parent(); p = p->parent())
        path = (p->name().empty() ? std::string("?") : p->name()) + (path.empty() ? "" : "/" + path);
    return path;
}

// Empty parts are dropped, so "/a//b" gives "a" and "b". The parts are views into `path` and must
// not outlive its text.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Searches depth first in child order and returns the first match. Invisible children are skipped
// with all they contain, so a hidden namesake does not get in the way of a visible one.
std::shared_ptr<platform::DisplayObject> findBelow(const platform::DisplayObjectContainer& c, std::string_view name) {
    for (int i = 0; i < c.numChildren(); ++i) {
        const auto& child = c.getChildAt(i);
        if (!child || !child->visible()) continue;
        if (child->name() == name) return child;
        if (auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
            if (auto found = findBelow(*box, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The observers capture this driver, so they must go before it does. The weak pointers allow for a
// facade that has ended first.
UiDriver::~UiDriver() {
    for (auto& [facade, name] : watched_)
        if (auto f = facade.lock()) f->removeObserver(name, this);
}

// Tells only that the object is on a stage and that it and its ancestors are visible; it may still
// be covered or lie outside the screen.
bool UiDriver::shown(const platform::DisplayObject& o) {
    if (!o.stage()) return false;
    for (const platform::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

// Each part may lie at any depth below the one before, so "a/b" also finds a "b" nested deeper in
// "a". The first visible "a" is final: if it holds no "b", the search does not go on to another
// "a".
std::shared_ptr<platform::DisplayObject> UiDriver::find(std::string_view path) const {
    const auto parts = splitPath(path);
    if (parts.empty()) return nullptr;
    std::shared_ptr<platform::DisplayObject> at;
    const platform::DisplayObjectContainer* scope = &stage_;
    for (const auto part : parts) {
        if (!scope) return nullptr;
        at = findBelow(*scope, part);
        if (!at) return nullptr;
        // Null for an object that is no container, which ends the search if more parts follow.
        scope = dynamic_cast<const platform::DisplayObjectContainer*>(at.get());
    }
    return at && shown(*at) ? at : nullptr;
}

void UiDriver::lockstep(StandInProcess& server) {
    peer_ = server.lockstep() ? &server : nullptr;
    // A report left from an earlier peer must not make the first exchange look quiet.
    peerState_.clear();
    if (!peer_) ADD_FAILURE() << "the stand-in does not run in lockstep";
}

// Without a peer, the loop waits up to `ioWaitMs` of real time for traffic before its clock moves.
// In lockstep the clock moves first, and `ioWaitMs` plays no part.
void UiDriver::step(double ms, int ioWaitMs) {
    if (!peer_) {
        loop_.runOnce(ioWaitMs);
        loop_.advance(ms);
        return;
    }
    loop_.advance(ms);
    exchange(ms);
}

void UiDriver::exchange(double ms) {
    for (int i = 0; i < MAX_EXCHANGES && peer_; ++i) {
        const auto state = peer_->step(i == 0 ? ms : 0, LOCKSTEP_WAIT_MS);
        if (!state) {
            ADD_FAILURE() << "waited " << LOCKSTEP_WAIT_MS << " ms of real time for the stand-in to handle what the "
                          << "client sent by " << loop_.getTimer() << " ms of loop time; going on without lockstep";
            // One failure is reported, and later steps take the branch without a peer instead of
            // running into the same time limit again.
            peer_ = nullptr;
            return;
        }
        loop_.runOnce(0);  // the client reads the answers
        // Quiet means the same report twice in a row, ending in '0'. After "5 3 0", a report of "6
        // 4 0" calls for another round; if that gives "6 4 0" again, the exchange is over.
        const bool quiet = *state == peerState_ && !state->empty() && state->back() == '0';
        peerState_ = *state;
        if (quiet) return;
    }
}

// The condition is tested before the first step and once more after the last, so with a limit of 0
// it is still looked at once.
bool UiDriver::pump(const std::function<bool()>& done, double timeoutMs) {
    for (double t = 0; t < timeoutMs; t += STEP_MS) {
        if (done()) return true;
        step(STEP_MS, IO_WAIT_MS);
    }
    return done();
}

void UiDriver::idle(double ms) {
    // The last step is cut to what remains, so the pause is exactly `ms` long: if STEP_MS were 16,
    // a pause of 40 would run as 16, 16 and 8.
    for (double t = 0; t < ms; t += STEP_MS) step(std::min(STEP_MS, ms - t), 0);
}

::testing::AssertionResult UiDriver::waitUntil(const std::function<bool()>& done, std::string_view what,
                                               double timeoutMs) {
    if (pump(done, timeoutMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << timeoutMs << " ms of loop time for " << what;
}

::testing::AssertionResult UiDriver::waitFor(std::string_view path, double timeoutMs) {
    // The path is looked up afresh at each test, so an object that is replaced during the wait is
    // still found.
    return waitUntil([&] { return find(path) != nullptr; }, path, timeoutMs);
}

::testing::AssertionResult UiDriver::tap(std::string_view path) { return tap(find(path), path); }

::testing::AssertionResult UiDriver::tap(const std::shared_ptr<platform::DisplayObject>& o, std::string_view what) {
    if (!o || !shown(*o)) return ::testing::AssertionFailure() << "nothing shown to tap at " << what;
    // In stage coordinates: an object at (100, 200) measuring 80 x 40 is tapped at (140, 220).
    const platform::Rectangle r = o->getBounds(&stage_);
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    // A player's tap goes to what is on top: the object itself, a part of it,
    // or a container that takes its children's touches.
    const auto* hit = static_cast<const platform::DisplayObject*>(stage_.hitTarget(x, y));
    // True when `a` is `b` or lies somewhere below it. The check is made both ways round, so an
    // unrelated object on top, or no target at all, fails the tap.
    auto related = [&](const platform::DisplayObject* a, const platform::DisplayObject* b) {
        for (const platform::DisplayObject* p = a; p; p = p->parent())
            if (p == b) return true;
        return false;
    };
    if (!hit || !(related(hit, o.get()) || related(o.get(), hit)))
        return ::testing::AssertionFailure() << what << " is covered at its centre by "
                                             << (hit ? namePath(*hit) : std::string("nothing that takes touches"));
    trace("tap " + std::string(what), r);
    stage_.pointerMove(x, y);
    stage_.pointerDown(x, y);
    // Loop time passes while the pointer is down, so the client runs frames in the pressed state;
    // the pause after the release lets it react before the caller looks.
    idle(STEP_MS * 2);
    stage_.pointerUp(x, y);
    idle(STEP_MS * 5);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::tapWords(std::string_view path, std::string_view words) {
    auto tf = std::dynamic_pointer_cast<platform::TextField>(find(path));
    if (!tf || !shown(*tf)) return ::testing::AssertionFailure() << "no text shown at " << path;
    const std::string text = tf->text();
    const auto at = text.find(words);
    if (at == std::string::npos || words.empty())
        return ::testing::AssertionFailure() << path << " shows no \"" << words << "\" in \"" << text << "\"";
    // The character in the middle of the words (characters, not bytes).
    const auto chars = [](std::string_view s) {
        // Counts the bytes that do not continue a UTF-8 character: "点击" has 6 bytes and counts as
        // 2.
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    // For "继续" in "请点击继续", 3 characters come before and half of 2 is 1, so the target is index 4,
    // the last character.
    const int target = chars(std::string_view(text).substr(0, at)) + chars(words) / 2;
    // The box is in the field's own coordinates, which the scan below uses; only the point that is
    // found gets converted for the stage.
    const auto box = tf->getBounds(tf.get());
    for (double y = box.y + 1; y < box.y + box.height; y += 2)
        for (double x = box.x + 1; x < box.x + box.width; x += 2) {
            // Scans rows from the top in steps of 2, so the first point that falls on the target
            // character is used. If something else takes touches there, the tap fails without
            // trying another point.
            if (tf->getCharIndexAtPoint(x, y) != target) continue;
            const platform::Point p = tf->localToGlobal({x, y});
            if (stage_.hitTarget(p.x, p.y) != tf.get())
                return ::testing::AssertionFailure() << "\"" << words << "\" of " << path << " is covered";
            trace("tap \"" + std::string(words) + "\" of " + std::string(path), platform::Rectangle(p.x, p.y, 1, 1));
            stage_.pointerMove(p.x, p.y);
            stage_.pointerDown(p.x, p.y);
            idle(STEP_MS * 2);
            stage_.pointerUp(p.x, p.y);
            idle(STEP_MS * 5);
            return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure() << "\"" << words << "\" of " << path << " is not laid out where it shows";
}

::testing::AssertionResult UiDriver::drag(std::string_view from, std::string_view to) {
    auto a = find(from), b = find(to);
    if (!a || !shown(*a)) return ::testing::AssertionFailure() << "nothing shown to drag at " << from;
    if (!b || !shown(*b)) return ::testing::AssertionFailure() << "nothing shown to drag onto at " << to;
    // Both ends are measured before the press, so a target that moves during the drag is not
    // followed. Unlike tap(), a drag does not check what lies on top at either end.
    const platform::Rectangle ra = a->getBounds(&stage_), rb = b->getBounds(&stage_);
    trace("drag from " + std::string(from), ra);
    trace("drag to " + std::string(to), rb);
    stroke(ra.x + ra.width / 2, ra.y + ra.height / 2, rb.x + rb.width / 2, rb.y + rb.height / 2);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::drag(std::string_view from, double dx, double dy) {
    auto a = find(from);
    if (!a || !shown(*a)) return ::testing::AssertionFailure() << "nothing shown to drag at " << from;
    const platform::Rectangle ra = a->getBounds(&stage_);
    trace("drag " + std::string(from) + " by " + std::to_string(dx) + "," + std::to_string(dy), ra);
    const double x0 = ra.x + ra.width / 2, y0 = ra.y + ra.height / 2;
    // The end point is the start's centre moved by the offset and need not lie on any object.
    stroke(x0, y0, x0 + dx, y0 + dy);
    return ::testing::AssertionSuccess();
}

void UiDriver::stroke(double x0, double y0, double x1, double y1) {
    stage_.pointerMove(x0, y0);
    stage_.pointerDown(x0, y0);
    idle(STEP_MS * 2);
    constexpr int kSteps = 5;
    // Starts at 1 because the start point has already been sent: from 100 to 200 the moves go to
    // 120, 140, 160, 180 and 200. A loop step after each lets the client see the path and not just
    // its end.
    for (int i = 1; i <= kSteps; ++i) {
        stage_.pointerMove(x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * i / kSteps);
        idle(STEP_MS);
    }
    stage_.pointerUp(x1, y1);
    idle(STEP_MS * 5);
}

::testing::AssertionResult UiDriver::type(std::string_view path, std::string_view text) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(find(path));
    if (!field) return ::testing::AssertionFailure() << "no text field shown at " << path;
    trace("type into " + std::string(path), field->getBounds(&stage_));
    // textInput() names no field, so the focus must be set first. Clearing the field makes the
    // text replace what was there instead of adding to it.
    stage_.setFocus(field.get());
    field->setText("");
    stage_.textInput(text);
    idle(STEP_MS);
    return ::testing::AssertionSuccess();
}

void UiDriver::pressKey(std::uint32_t keyCode, std::uint32_t charCode) {
    stage_.keyDown(keyCode, charCode);
    stage_.keyUp(keyCode, charCode);
    idle(STEP_MS);
}

// Empty both for a missing field and for one without text; a caller that must tell them apart asks
// find() too, as pageSpeaks does.
std::string UiDriver::text(std::string_view path) const {
    auto field = std::dynamic_pointer_cast<platform::TextField>(find(path));
    return field ? field->text() : std::string();
}

void UiDriver::watch(platform::Facade& facade, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        // The name is copied into the observer, since the caller's list may be gone when the
        // notification comes. Registering under `this` lets the destructor remove it.
        facade.registerObserver(name, this, [this, name](platform::Notification&) { sent_.push_back(name); });
        watched_.emplace_back(facade.weak_from_this(), name);
    }
}

::testing::AssertionResult UiDriver::waitForNotification(const std::string& name, double timeoutMs) {
    // Sees only names passed to watch() beforehand. Entries in sent_ are not removed here, so a
    // notification that came before this call satisfies the wait at once.
    return waitUntil([&] { return std::find(sent_.begin(), sent_.end(), name) != sent_.end(); },
                     "the notification " + name, timeoutMs);
}

// Draws the stage as it stands, without moving the loop.
void UiDriver::screenshot(const std::filesystem::path& file) const {
    platform::StageRenderer renderer(stage_);
    renderer.render();
    writeScreenshot(renderer, file);
}

// Renders the whole stage for each call, so reading many pixels this way is slow.
std::uint32_t UiDriver::pixel(int x, int y) const {
    platform::StageRenderer renderer(stage_);
    renderer.render();
    return renderer.pixel(x, y);
}

// An object that is not shown gives an empty rectangle at the origin, which scrollTownTo reads as
// not yet in view.
platform::Rectangle UiDriver::bounds(std::string_view path) const {
    const auto o = find(path);
    return o ? o->getBounds(&stage_) : platform::Rectangle{};
}

}  // namespace testing_support
