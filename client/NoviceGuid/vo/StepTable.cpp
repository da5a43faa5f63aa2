#include "client/NoviceGuid/vo/StepTable.h"

#include <algorithm>
#include <string>

#include "platform/xml/Xml.h"

namespace NoviceGuid {

std::vector<guide::GuideStepPtr> readStepTable(const platform::XmlDocument* doc) {
    struct Row {
        double order;
        guide::GuideStepPtr step;
    };
    std::vector<Row> rows;
    if (!doc || doc->empty()) return {};
    auto read = [&rows](platform::XmlNode n) {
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
        rows.push_back({platform::xml::toReal(sequence), std::move(step)});
    };
    const auto root = doc->root();
    if (platform::xml::name(root) == "step") read(root);
    platform::xml::forEachDescendant(root, "step", read);
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
    std::vector<guide::GuideStepPtr> out;
    out.reserve(rows.size());
    for (auto& r : rows) out.push_back(std::move(r.step));
    return out;
}

}  // namespace NoviceGuid
