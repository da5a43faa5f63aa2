#pragma once
// The tutorial's step table "xinshouyindao.xml": every element named `step`,
// at any depth, is one row; each attribute becomes a text field under its
// name. Rows are sorted by `sequence` as numbers (rows with equal values keep
// their document order); a row's index after sorting is its step number.
#include <vector>

#include "client/NoviceGuid/guide/GuideStep.h"

namespace platform {
class XmlDocument;
}

namespace NoviceGuid {

// The rows of the table; none for a missing document. A missing or
// non-numeric `sequence` reads as 0; `record` is 1 only for the text "1".
std::vector<guide::GuideStepPtr> readStepTable(const platform::XmlDocument* doc);

}  // namespace NoviceGuid
