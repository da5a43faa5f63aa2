#pragma once
// The town's entries of a run: what the features declare when they are wired
// (client/ports/TownEntryPort.h), checked as they come, beside the controls
// the town routes itself (its announcements, its bottom bar's fold, ...).
#include <string>
#include <string_view>
#include <vector>

#include "client/ports/TownEntryPort.h"

namespace mainUI {

class TownEntries : public client::TownEntryPort {
public:
    // `own`: the controls the town routes itself, which no feature declares.
    explicit TownEntries(std::vector<std::string_view> own = {});

    void declare(std::string_view feature, client::TownEntry entry) override;
    const client::TownEntry* entry(std::string_view control) const override;
    std::span<const client::TownEntry> entries() const override { return entries_; }
    std::string_view declaredBy(std::string_view control) const override;

private:
    std::vector<std::string_view> own_;
    std::vector<client::TownEntry> entries_;
    std::vector<std::string_view> features_;  // the declaring feature of each entry
};

}  // namespace mainUI
