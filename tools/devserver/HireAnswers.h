#pragma once
// The formation's answer set (HireAnswers.cpp): each role's team slots, which
// the bag's answers also change (an item worn or taken off) and send.
#include <map>
#include <optional>
#include <string>

#include "tools/devserver/AnswerSet.h"

namespace devserver {

class HireAnswerSet : public AnswerSet {
public:
    explicit HireAnswerSet(DevServer& server);
    std::string name() const override { return "formation"; }
    std::vector<int> requests() const override { return {4368, 4370}; }
    bool answer(Request& r) override;
    std::optional<Bytes> rewrite(const std::string& account, int cmd, const Bytes& body) override;
    // Each role's team slots as they stand: {account: the fields of its 4364}.
    platform::JsonValue save() const override;
    void restore(const platform::JsonValue& saved) override;
    void roleCreated(const std::string& account) override { slots_.erase(account); }

    // The "teamSlot" description of the role's slot at that position, or null.
    platform::JsonValue* teamSlot(const std::string& account, int pos);
    // The role's slot at that index (0 for the first), as the bag names it, or null.
    platform::JsonValue* teamSlotAt(const std::string& account, int index);
    // The role's fighting power: the sum of its team slots' power ("zhanli"),
    // which the client adds up the same way; none without team slots.
    std::optional<std::int64_t> totalPower(const std::string& account);
    // The body of the role's team slots (4364).
    Bytes roleInfo(const std::string& account) { return body(slotsOf(account)); }
    // Sends the role's team slots (4364) on the request's connection.
    void sendRoleInfo(Request& r);

private:
    platform::JsonValue& slotsOf(const std::string& account);
    static Bytes body(const platform::JsonValue& fields);

    platform::JsonValue start_;
    std::map<std::string, platform::JsonValue> slots_;
};

}  // namespace devserver
