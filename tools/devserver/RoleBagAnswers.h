#pragma once
// The bag's answer set (RoleBagAnswers.cpp) keeps each role's one bag; the
// other sets that change what the bag holds (the card workshop) reach it
// through this interface, so that the bag shows what they changed.
#include <string>
#include <vector>

#include "platform/codec/Json.h"

namespace devserver {

class RoleBagRecords {
public:
    virtual ~RoleBagRecords() = default;
    // The role's bag items, each record with its "pos", changed in place
    // (started from the scenario's "roleBag" section on first use).
    virtual std::vector<platform::JsonValue>& bagItems(const std::string& account) = 0;
};

}  // namespace devserver
