#pragma once
// The store purchases whose report (GoToPay) has not been settled by the
// account web API: each order number with its store receipt, kept in the
// private storage (one file, replaced atomically at every change) from the
// moment the report leaves until the API answers it with "0000" or one of
// "1001" to "1003". A report that got no answer (a failed transfer, a reply
// that is not JSON) stays, and is sent again at the next start and after a
// reconnect, so a purchase the store took is never lost.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Storage;
}

namespace Login {

class PendingReports {
public:
    static constexpr std::string_view FILE = "pay/pending-reports.json";
    static constexpr std::string_view SET_ASIDE = "pay/pending-reports.unreadable";
    static constexpr std::size_t MAX_FILE = 1 << 20;

    struct Entry {
        std::string orderNo;
        std::string receipt;
    };

    // Reads what an earlier run kept; without storage nothing is kept.
    explicit PendingReports(platform::Storage* storage);

    // Whether the API's status settles a report (it is then no longer kept).
    static bool settles(std::string_view status);

    void keep(const std::string& orderNo, const std::string& receipt);
    void drop(const std::string& orderNo);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void load();
    void save() const;
    platform::Storage* storage_;
    std::vector<Entry> entries_;
};

}  // namespace Login
