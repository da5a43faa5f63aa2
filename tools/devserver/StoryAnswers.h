#pragma once
// The stories' side of the stand-in: it remembers, per account, the dramas
// the client reports as ended (4451) and tells them in the list of completed
// dramas (4452) that goes with the all-data pushes (the answer to 4111). The
// scenario's roles start with the dramas it names, a role created in the run
// with none.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/AnswerSet.h"
#include "tools/devserver/Wire.h"

namespace devserver {

class StoryProgress {
public:
    // The dramas every role that the scenario scripts has seen: its
    // "stories": {"completed": [ids]} (none when absent).
    void useScenario(const platform::JsonValue& scenario);
    // A role was created for the account: it has seen no drama yet.
    void roleCreated(const std::string& account);
    // Records an ended drama (4451, no answer); none when cmd is not 4451. A
    // short body throws FormatError.
    std::optional<std::vector<Bytes>> answer(const std::string& account, int cmd, const Bytes& body);
    // The completed-drama list frame (4452) of the account.
    Bytes completedList(const std::string& account) const;
    // Whether the account has seen the drama.
    bool completed(const std::string& account, int drama) const;

    // What a state file keeps of it (see StandInState.h); restore throws
    // FormatError on a value of another shape.
    platform::JsonValue save() const;
    void restore(const platform::JsonValue& saved);

private:
    std::set<int>& of(const std::string& account);

    std::map<std::string, std::set<int>> completed_;
    std::set<int> scenarioSeen_;
};

// The stories' answer set: the ended dramas (4451), and the completed list
// after the all-data pushes; its section of the state file is "stories".
class StoryAnswerSet : public AnswerSet {
public:
    explicit StoryAnswerSet(const platform::JsonValue& scenario) { progress_.useScenario(scenario); }
    const StoryProgress& progress() const { return progress_; }

    std::string name() const override { return "stories"; }
    std::vector<int> requests() const override { return {4451}; }
    bool answer(Request& r) override { return progress_.answer(r.account, r.cmd, r.body).has_value(); }
    std::vector<Bytes> allData(const std::string& account) override { return {progress_.completedList(account)}; }
    void roleCreated(const std::string& account) override { progress_.roleCreated(account); }
    platform::JsonValue save() const override { return progress_.save(); }
    void restore(const platform::JsonValue& saved) override { progress_.restore(saved); }

private:
    StoryProgress progress_;
};

}  // namespace devserver
