#pragma once
// The stand-in's accounts: the account web API under /Vd_Api/VdApi/ (Login,
// CreateMember, PayLogin, CreateOrder, GoToPay) and the game server's role
// handling (the login of an account without a role asks for one; 4109
// creates it, a taken name is refused).
//
// Account API answers ("StatusCode"):
//   0000 success
//   1001 malformed request: parameters missing or out of order, "Data" that
//        does not decrypt, a wrong "Key"
//   1002 unknown game id, or (GoToPay) an unknown order
//   1003 Login: wrong password; CreateMember: already registered;
//        PayLogin, CreateOrder: unknown account; GoToPay: order already paid
//   1004 Login: unknown account; CreateMember: account or password invalid
// Every refused request logs one line naming the call and the reason (never
// the password or the "Data" value).
//
// Scenario section "accounts": [{"account": "...", "password": "...",
// "role": "name" (absent: no role yet), "platform": "1"}].
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

struct AccountApiKeys {
    std::string keySeed;
    std::string ivSeed;
    std::string apkId;
};

struct HttpReply {
    int status = 200;
    std::string type = "application/json";
    std::string body;
};

class AccountScenario {
public:
    AccountScenario(AccountApiKeys keys, const platform::JsonValue& scenario);

    // The answer to an HTTP request below /Vd_Api/VdApi/, or nothing for
    // other paths. `target` is the request target with its query.
    std::optional<HttpReply> http(const std::string& method, const std::string& target, const std::string& body);

    // Game requests of the role road: given the login's authorization code
    // (the account), whether the account has a role; records the account of
    // the connection.
    bool hasRole(const std::string& account) const;
    // The name of the account's role: the scripted or created one, "" for an
    // account without a role or one the scenario does not list.
    std::string roleOf(const std::string& account) const;
    // Whether a role of that name exists (scripted or created).
    bool roleNamed(const std::string& name) const { return roleNames_.contains(name); }
    // The figure the role was created with (1 the male, 2 the female, which
    // is also its head's appearance id), 0 for a scripted role.
    int figureOf(const std::string& account) const;
    // Request 4109 (sex, fighter, name) from the account logged in on the
    // connection: the frames to send back.
    std::vector<Bytes> createRole(const std::string& account, const Bytes& body);

    // The orders reported with GoToPay, in order (for tests: order number
    // and the purchase text).
    std::vector<std::pair<std::string, std::string>> paid() const;
    // The account an order was created for ("" for an unknown order).
    std::string accountOfOrder(const std::string& order) const {
        auto it = orders_.find(order);
        return it == orders_.end() ? std::string() : it->second.account;
    }
    // The store product an order was created for ("" for an unknown order).
    std::string productOfOrder(const std::string& order) const {
        auto it = orders_.find(order);
        return it == orders_.end() ? std::string() : it->second.product;
    }
    // The paid orders of `account` whose gold it has not been given yet, in
    // the order they were paid; credited marks one as given.
    std::vector<std::string> uncredited(const std::string& account) const;
    void credited(const std::string& order);

    // What a state file keeps (see StandInState.h): every account with its
    // platform, role and a salted hash of its password, never the password.
    // restore puts the saved accounts over the scenario's; it throws
    // FormatError on a value of another shape and then changes nothing.
    platform::JsonValue save() const;
    void restore(const platform::JsonValue& saved);
    // The orders, in their own section of the state file, so that a purchase
    // ordered, paid or credited before a restart is known after it:
    //   {"next": n, "list": [{"order", "account", "product", "paid": k (0: not
    //    yet, else its place among the reports), "contents", "credited"}]}
    // A file without the section has no orders. restoreOrders throws
    // FormatError on a value of another shape and then changes nothing.
    platform::JsonValue saveOrders() const;
    void restoreOrders(const platform::JsonValue& saved);

private:
    struct Account {
        // The password as registered; empty for an account read back from a
        // state file, which has only the salt and hash.
        std::string password;
        std::string salt;
        std::string hash;  // sha256 of salt + password, hex
        std::string platform = "1";
        std::string role;
        int figure = 0;  // 0: scripted
    };
    static Account withPassword(const std::string& password, const std::string& platform);
    static bool passwordIs(const Account& a, const std::string& password);
    std::string decryptData(const std::string& data) const;
    std::string status(const std::string& code, const platform::JsonValue& extra = {}) const;
    std::string refuse(const std::string& call, const std::string& code, const std::string& why) const;

    AccountApiKeys keys_;
    std::map<std::string, Account> accounts_;
    std::set<std::string> roleNames_;
    struct Order {
        std::string account;
        std::string product;
        int paid = 0;  // its place among the GoToPay reports (1, 2, ...), 0 while unpaid
        std::string contents;
        bool credited = false;
    };
    std::map<std::string, Order> orders_;  // by order number
    int paidCount_ = 0;
    int nextOrder_ = 1;
};

}  // namespace devserver
