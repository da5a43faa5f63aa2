#pragma once
// The texts of the message-box service: the row of a message id in one of the
// sections of the text table, and the filling of its "|paramN|" markers.
//
// Parameters reach a text as follows: markup the client built (HtmlText) as
// it is; any other text (player names, server texts) HTML-escaped; numbers in
// decimal. Markers are filled in one pass (CommonUtils::fillMarkers).
#include <any>
#include <optional>
#include <string>

#include "client/com/utils/Record.h"
#include "client/utils/MessageBoxCfg.h"

namespace messageBox {

class MessageBoxText {
public:
    enum class Section { Confirm, Warning, Announcement };

    // The row of `id`, or nullopt when the table or the row is missing.
    static std::optional<utils::MessageBoxCfg> find(Section section, int id);
    // The row of `id`, or the stand-by row: index 0 and "无法获取信息=>id:" with
    // the id; for id 0 the text "|param1|", so the first value is the text.
    static utils::MessageBoxCfg rowOrStandBy(Section section, int id);
    // `notice` with its markers filled from `params` (a BoxParams or empty).
    static std::string fill(const std::string& notice, const std::any& params);
    // Copies the row's index, title, notice, noagain, toui and icon into a body.
    static void copyRow(com::Record& body, const utils::MessageBoxCfg& row);
};

// A body field as it is stored (empty when missing).
std::any rawField(const com::RecordPtr& body, std::string_view name);

}  // namespace messageBox
