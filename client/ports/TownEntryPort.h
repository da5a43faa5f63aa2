#pragma once
// The town's entries as the features see them: a feature that the town opens
// declares its own entry when it is wired, the control of the town that opens
// it (a building of the map or a button of the bars), the feature id that
// unlocks it with the confirm box shown while it is locked, how it opens and
// with which body. The town implements the port (client/mainUI/TownEntries),
// provides it before any feature is wired, routes each tap of a declared
// control (MAINUI_CLICK with the control's name as type) by its entry and
// makes a button for every declared building. A control nobody declared does
// nothing.
//
// In a feature's wiring:
//     client::declareTownEntry(run, {.control = "tiejiangpuMc",
//                                    .module = D::SmithyModule,
//                                    .feature = D::SmithyModuleID, .box = 57,
//                                    .place = client::TownPlace::building});
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/loop/Ports.h"

namespace com {
class Record;
}  // namespace com

namespace client {

// Where the control is: a building clip of the map's near layer (which gets
// its press area from the town), a button of one of the town's bars (an
// instance of the town's art), a button of the role bar's function menu
// (which the menu's button shows), a button of a bar that opens its module by
// itself on every screen that shows the bar (the centre bar's shop and event
// buttons, the role bar's formation button: no MAINUI_CLICK, so neither a
// lock nor the guide mask applies), or a name only: one a bar's code sends
// for a part of its art named otherwise, or one no control of this client
// sends.
enum class TownPlace { building, bar, menu, opensItself, named };

// How a tap opens the module: open (`Module.OpenModule`), toggle
// (`Module.OpenOrClose`), and the same around closing the town.
enum class TownOpen { open, toggle, toggleThenCloseTown, closeTownThenOpen, closeTownThenToggle };

struct TownEntry {
    // The control's instance name in the town's art (the MAINUI_CLICK type).
    std::string_view control = {};
    // The module the tap opens.
    std::string_view module = {};
    // The feature id that unlocks it (0: never locked) and the confirm box
    // shown instead while the player's feature list lacks it.
    int feature = 0;
    int box = 0;
    TownPlace place = TownPlace::bar;
    TownOpen open = TownOpen::open;
    // The body the module opens with, made at the tap (none: no body).
    std::function<std::shared_ptr<com::Record>()> body = {};
    // Shows the loading spinner (with its time-out) before the module opens.
    bool spinner = false;
    // A name only: the control of the town's bars a player taps to send it,
    // as the instance names from the town's screen down ("topUI/qRaidBtn"),
    // "" when no control of the town sends it.
    std::string_view sentBy = {};
};

class TownEntryPort {
public:
    static constexpr std::string_view PORT_NAME = "town entries";
    virtual ~TownEntryPort() = default;
    // Adds the entry `feature` declares (std::logic_error naming the feature
    // and the control when it cannot be routed: no control or module, a
    // module the catalog lacks, a lock without its box, a button opening by
    // itself with a lock, a spinner or a closing of the town, which only the
    // town's routing gives, a control another feature or the town itself
    // declares already).
    virtual void declare(std::string_view feature, TownEntry entry) = 0;
    // The entry of a control, or nullptr.
    virtual const TownEntry* entry(std::string_view control) const = 0;
    // Every declared entry, in the order they were declared.
    virtual std::span<const TownEntry> entries() const = 0;
    // The feature that declared the control ("" when none did).
    virtual std::string_view declaredBy(std::string_view control) const = 0;
};

// Declares a feature's entry of the town from its wiring (`run` is the
// feature's basic::FeatureWiring); nothing when the build has no town.
template <class Wiring>
void declareTownEntry(Wiring& run, TownEntry entry) {
    auto& ports = run.ports();
    if (ports.template has<TownEntryPort>())
        ports.template find<TownEntryPort>()->declare(run.feature(), std::move(entry));
}

}  // namespace client
