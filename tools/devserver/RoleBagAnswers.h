#pragma once
// The bag's answer set (RoleBagAnswers.cpp) keeps each role's one bag; the
// other sets that change what the bag holds (the card workshop) reach it
// through this interface, so that the bag shows what they changed.
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

class RoleBagRecords {
public:
    virtual ~RoleBagRecords() = default;
    // The role's bag items, each record with its "pos", changed in place
    // (started from the scenario's "roleBag" section on first use).
    virtual std::vector<platform::JsonValue>& bagItems(const std::string& account) = 0;
    // Whether the role's bag has room for `items` (item records).
    virtual bool roomFor(const std::string& account, const std::vector<platform::JsonValue>& items) = 0;
    // Puts the items into the role's bag, as a server does: an item that
    // stacks onto one of the bag (same id, below its maxStack) grows that
    // stack (4404, where 0), any other takes the first free place (4403,
    // packet type 0) with a guid the bag does not hold yet. What finds no
    // room is left out and named in the log; the number put in is returned.
    virtual int give(Connection& connection, const std::string& account,
                     const std::vector<platform::JsonValue>& items) = 0;
    // The item record worn by one of the role's team slots under that guid
    // (changed in place), or null.
    virtual platform::JsonValue* worn(const std::string& account, const std::string& guid) = 0;
    // The total stack of the item id over the role's bag.
    virtual int count(const std::string& account, int id) = 0;
    // Takes `n` of the item id from the bag's stacks, first places first
    // (4404 for a stack left smaller, 4405 for one used up), when the bag
    // holds that many; false, changing nothing, when it does not.
    virtual bool take(Connection& connection, const std::string& account, int id, int n) = 0;
};

class DevServer;

// Gives a role items into its bag through the bag's answers (RoleBagRecords::
// give); a scenario without a bag gets the items pushed (4403) at the places
// they name. The number given.
int giveToBag(DevServer& server, Connection& connection, const std::string& account,
              const std::vector<platform::JsonValue>& items);

// Gives a role an award list ([{"id", "amount", "item"}], as
// recordbuilder::writeAwards writes it): the currencies to its values (the
// caller pushes them), the items (their "item" record, else a material of
// that id) to its bag.
void giveAwards(DevServer& server, Connection& connection, const std::string& account,
                const platform::JsonValue& awards);

}  // namespace devserver
