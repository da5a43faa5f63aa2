/*
 * Turns an XML table into sorted guide steps. Each `step` element is read into a row with a
 * numeric sort key, and after sorting only the steps are handed out. The enclosing `screen`
 * element separates the two readers: readStepTable takes the steps outside one, readScreenSteps
 * those inside a section of the asked name.
 */
#include "client/NoviceGuid/vo/StepTable.h"

#include <algorithm>
#include <string>

#include "platform/xml/Xml.h"

namespace NoviceGuid {

namespace {

struct Row {
    // The key is a real number, so a row numbered 2.5 sorts between 2 and 3, although the step
    // itself stores its sequence as an integer.
    double order;
    guide::GuideStepPtr step;
};

Row readRow(platform::XmlNode n) {
    auto step = std::make_shared<guide::GuideStep>();
    for (auto a = n.first_attribute(); a; a = a.next_attribute()) step->fields[a.name()] = a.value();
    auto field = [&step](const char* name) -> std::string {
        const auto it = step->fields.find(name);
        return it == step->fields.end() ? std::string() : it->second;
    };
    const std::string sequence = field("sequence");
    step->sequence = platform::xml::toInt(sequence);
    step->instanceName = field("instanceName");
    step->subSeq = field("subSeq");
    step->tips = field("tips");
    step->record = field("record") == "1" ? 1 : 0;
    return {platform::xml::toReal(sequence), std::move(step)};
}

// The `screen` element holding the node, or an empty node.
platform::XmlNode screenOf(platform::XmlNode n) {
    // Walks up from the parent, so a step in nested sections belongs to the innermost one.
    for (auto p = n.parent(); p; p = p.parent())
        if (platform::xml::name(p) == SCREEN_SECTION) return p;
    return {};
}

std::vector<guide::GuideStepPtr> sorted(std::vector<Row> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
    std::vector<guide::GuideStepPtr> out;
    out.reserve(rows.size());
    for (auto& r : rows) out.push_back(std::move(r.step));
    return out;
}

}  // namespace

std::vector<guide::GuideStepPtr> readStepTable(const platform::XmlDocument* doc) {
    std::vector<Row> rows;
    if (!doc || doc->empty()) return {};
    const auto root = doc->root();
    // The root is tested on its own because the walk below covers its descendants.
    if (platform::xml::name(root) == "step") rows.push_back(readRow(root));
    platform::xml::forEachDescendant(root, "step", [&rows](platform::XmlNode n) {
        if (!screenOf(n)) rows.push_back(readRow(n));
    });
    return sorted(std::move(rows));
}

std::vector<guide::GuideStepPtr> readScreenSteps(const platform::XmlDocument* doc, std::string_view instanceName) {
    std::vector<Row> rows;
    if (!doc || doc->empty()) return {};
    platform::xml::forEachDescendant(doc->root(), "step", [&rows, instanceName](platform::XmlNode n) {
        const auto screen = screenOf(n);
        // Several sections with the same name give one merged list, sorted together.
        if (screen && instanceName == screen.attribute("name").value()) rows.push_back(readRow(n));
    });
    return sorted(std::move(rows));
}

std::vector<std::string> readScreenNames(const platform::XmlDocument* doc) {
    std::vector<std::string> names;
    if (!doc || doc->empty()) return names;
    platform::xml::forEachDescendant(doc->root(), SCREEN_SECTION, [&names](platform::XmlNode n) {
        const std::string name = n.attribute("name").value();
        // The linear search drops repeats while keeping document order, which a set would lose.
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    });
    return names;
}

}  // namespace NoviceGuid
