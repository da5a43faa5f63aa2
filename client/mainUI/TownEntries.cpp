/*
 * Collects the town controls that features declare and finds them again by control name. Entries
 * and feature names sit in two parallel lists, where the same index belongs to the same
 * declaration. All checks in declare run before either list grows, so a refused declaration throws
 * std::logic_error and leaves both unchanged.
 */
#include "client/mainUI/TownEntries.h"

#include <algorithm>
#include <stdexcept>

#include "client/runtime/moduleManager/ModuleCatalog.h"

namespace mainUI {

TownEntries::TownEntries(std::vector<std::string_view> own) : own_(std::move(own)) {}

void TownEntries::declare(std::string_view feature, client::TownEntry entry) {
    const std::string who = std::string(feature) + " declares the town control \"" + std::string(entry.control) + "\"";
    const auto refuse = [&](const std::string& why) { throw std::logic_error(who + ", " + why); };
    if (entry.control.empty()) refuse("an empty name");
    if (entry.module.empty()) refuse("opening no module");
    if (!runtime::ModuleCatalog::byModule(entry.module))
        refuse("opening " + std::string(entry.module) + ", which the module catalog lacks");
    // Feature 0 means no lock and needs no box, while feature 5 with box 0 is refused.
    if (entry.feature != 0 && entry.box == 0)
        refuse("locked by feature " + std::to_string(entry.feature) + " without its box");
    if (entry.place == client::TownPlace::opensItself &&
        (entry.feature != 0 || entry.spinner ||
         (entry.open != client::TownOpen::open && entry.open != client::TownOpen::toggle)))
        refuse("as a button that opens by itself, with a lock, a spinner or a closing of the town");
    if (std::find(own_.begin(), own_.end(), entry.control) != own_.end()) refuse("which the town routes itself");
    // An empty name means the control is still free; a repeat is refused even from the same
    // feature.
    if (std::string_view first = declaredBy(entry.control); !first.empty())
        refuse("which " + std::string(first) + " declares already");
    features_.push_back(feature);
    entries_.push_back(std::move(entry));
}

// Returns a pointer to the stored entry itself, or null for an undeclared control.
const client::TownEntry* TownEntries::entry(std::string_view control) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const client::TownEntry& e) { return e.control == control; });
    return it == entries_.end() ? nullptr : &*it;
}

std::string_view TownEntries::declaredBy(std::string_view control) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].control == control) return features_[i];
    return {};
}

}  // namespace mainUI
