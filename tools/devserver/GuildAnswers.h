#pragma once
// What the stand-in's guild (GuildAnswers.cpp) tells the other answer sets.
#include <string>

namespace devserver {

class GuildMembership {
public:
    virtual ~GuildMembership() = default;
    // The guid of the role's guild; empty when it is in none.
    virtual std::string guildOfRole(const std::string& account) = 0;
    // Whether the guild is one of the scenario's own (not founded in play).
    virtual bool scenarioGuild(const std::string& guid) const = 0;
};

}  // namespace devserver
