#pragma once
// The tutorial's step table "xinshouyindao.xml": every element named `step`,
// at any depth, is one row; each attribute becomes a text field under its
// name. Rows are sorted by `sequence` as numbers (rows with equal values keep
// their document order); a row's index after sorting is its step number.
// Steps inside a `screen` element (its `name` a screen's guide name) are that
// screen's own guide steps, not steps of the first tutorial.
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/guide/GuideStep.h"

namespace platform {
class XmlDocument;
}

namespace NoviceGuid {

// The rows of the table; none for a missing document. A missing or
// non-numeric `sequence` reads as 0; `record` is 1 only for the text "1".
inline constexpr std::string_view SCREEN_SECTION = "screen";

std::vector<guide::GuideStepPtr> readStepTable(const platform::XmlDocument* doc);
// The guide steps of the screen of that guide name, sorted the same way; none
// for a missing document or a screen without a section.
std::vector<guide::GuideStepPtr> readScreenSteps(const platform::XmlDocument* doc, std::string_view instanceName);
// The guide names of the screens that have a section, in document order, each once.
std::vector<std::string> readScreenNames(const platform::XmlDocument* doc);

}  // namespace NoviceGuid
