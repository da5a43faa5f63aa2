#pragma once
// The item actions of the tips answered from the scenario's "tips" section:
// use (4407), sell (4408), head picture (5179), compose (5200), split (5201),
// soul sale (5331) and rename (4105). Each request is read and checked; its
// subject (the first guid, the appearance id, the new name) picks the answer:
//
//   "tips": {"4408": {"refuse": ["g-locked"], "ok": [frames], "refused": [frames]},
//            "4105": {"refuse": ["岳川"], "ok": [{"cmd": 4104, ...}], "refused": [...]}}
//
// Frames are written as in the "game" section; "${subject}" stands for the
// request's subject. A request without an entry gets no answer here. A sale
// of items that the kept bag holds (RoleBagAnswers.h), and that the scenario
// does not refuse, takes them out of it with an item-out push (4405) each and
// pays their price (price x stack in the price currency) to the role.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

// The subject of a tip request (throws FormatError for a body that does not
// hold its fields), or none for another command.
std::optional<std::string> tipRequestSubject(int cmd, const Bytes& body);

// The frames that answer a tip request, or none when the scenario has none.
std::optional<std::vector<Bytes>> answerTipRequest(const platform::JsonValue& scenario, int cmd, const Bytes& body,
                                                   const std::function<std::string(std::string_view)>& vars);

}  // namespace devserver
