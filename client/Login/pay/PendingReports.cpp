/*
 * Keeps purchase reports, each an order number with its receipt, until they are dropped, and
 * mirrors the list to a file so that it survives a restart. The constructor loads the file; keep()
 * and drop() change the list in memory and save it only when something changed. Without a storage
 * the list lives in memory alone. Storage errors are logged and do not reach the caller.
 */
#include "client/Login/pay/PendingReports.h"

#include <algorithm>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Login {

PendingReports::PendingReports(platform::Storage* storage) : storage_(storage) { load(); }

// Compares the whole text: "0000" settles a report, while "0" or an empty status does not.
bool PendingReports::settles(std::string_view status) {
    return status == "0000" || status == "1001" || status == "1002" || status == "1003";
}

void PendingReports::load() {
    if (!storage_) return;
    try {
        const auto bytes = storage_->tryRead(FILE, MAX_FILE);
        if (!bytes) return;
        const platform::JsonValue doc = platform::Json::parse(bytes->span());
        if (!doc.is_array()) throw platform::FormatError("not a list");
        // Filled aside and moved in only when the whole file is sound. With three entries and a
        // broken second one, none is taken over and entries_ stays empty.
        std::vector<Entry> read;
        for (const auto& e : doc) {
            if (!e.is_object() || !e.contains("orderNo") || !e["orderNo"].is_string() || !e.contains("receipt") ||
                !e["receipt"].is_string())
                throw platform::FormatError("an entry without its order number and receipt");
            read.push_back({e["orderNo"].get<std::string>(), e["receipt"].get<std::string>()});
        }
        entries_ = std::move(read);
        if (!entries_.empty())
            platform::logInfo("store purchase: " + std::to_string(entries_.size()) +
                              " report(s) of an earlier run wait for the account API");
    } catch (const std::exception& e) {
        // Kept aside, not overwritten: what it holds may still be read by hand.
        platform::logWarning(std::string("store purchase: the kept reports cannot be read (") + e.what() +
                             "); the file is set aside");
        // This runs inside the constructor, so a failed move is caught here too; otherwise it
        // would keep the object from being built.
        try {
            storage_->move(FILE, SET_ASIDE);
        } catch (const std::exception& moved) {
            platform::logWarning(std::string("store purchase: the kept reports were not set aside: ") + moved.what());
        }
    }
}

// Writes the whole list each time, an emptied one as an empty array. After a failure the entries
// stay in memory, and the next change tries to write them again.
void PendingReports::save() const {
    if (!storage_) return;
    platform::JsonValue doc = platform::JsonValue::array();
    for (const Entry& e : entries_) {
        platform::JsonValue o = platform::JsonValue::object();
        o["orderNo"] = e.orderNo;
        o["receipt"] = e.receipt;
        doc.push_back(std::move(o));
    }
    try {
        storage_->writeText(FILE, platform::Json::dump(doc), true);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("store purchase: the reports to send again were not kept: ") + e.what());
    }
}

void PendingReports::keep(const std::string& orderNo, const std::string& receipt) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.orderNo == orderNo; });
    if (it != entries_.end()) {
        // The same order with the same receipt costs no write. A different receipt replaces the
        // old one in its place, so keep() adds no second entry for an order.
        if (it->receipt == receipt) return;
        it->receipt = receipt;
    } else {
        entries_.push_back({orderNo, receipt});
    }
    save();
}

void PendingReports::drop(const std::string& orderNo) {
    const auto before = entries_.size();
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.orderNo == orderNo; }),
        entries_.end());
    // An unknown order number leaves the size as it was, and the file is not rewritten.
    if (entries_.size() != before) save();
}

}  // namespace Login
