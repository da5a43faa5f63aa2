#pragma once
// The guides' side of the stand-in: it remembers, per account, the last
// finished tutorial step and the last finished step of each feature guide,
// as the client reports them (4437, 4452), and tells them in the guide
// information (4454) that follows the all-data pushes. The scenario's roles
// have finished the tutorial; a role created while the stand-in runs starts
// at the beginning (step -1, so the client shows row 0). The scenario's
// section "guides" gives feature guides a role has finished before the run,
//   "guides": {"finished": {"yuan05": {"36": 1}}}   // feature: last step
// (what a report or the state file says later wins).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

class GuideProgress {
public:
    // The tutorial step of a role that has finished it (past any step table).
    static constexpr int DONE = 9999;

    // The feature guides finished before the run, from the scenario's
    // "guides" section (none when it has none); FormatError on another shape.
    void startFrom(const platform::JsonValue& scenario);

    // A role was created for the account: its tutorial starts at the beginning.
    void roleCreated(const std::string& account);
    // The answer to a guide report (4437 -> 4453; 4452 -> nothing), or none
    // when cmd is not one. A short body throws FormatError.
    std::optional<std::vector<Bytes>> answer(const std::string& account, int cmd, const Bytes& body);
    // The guide information frame (4454) of the account.
    Bytes guideInfo(const std::string& account) const;

    // What a state file keeps of it (see StandInState.h); restore throws
    // FormatError on a value of another shape.
    platform::JsonValue save() const;
    void restore(const platform::JsonValue& saved);

private:
    std::map<std::string, int> tutorial_;
    std::map<std::string, std::map<int, int>> features_;
    std::map<std::string, std::map<int, int>> start_;  // the scenario's
};

}  // namespace devserver
