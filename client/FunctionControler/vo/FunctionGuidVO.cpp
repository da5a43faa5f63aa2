/*
 * Turns the guide table's XML into step lists keyed by guide name, with one pass over the root's
 * instances and a nested pass over each one's steps.
 */
#include "client/FunctionControler/vo/FunctionGuidVO.h"

#include "platform/xml/Xml.h"

namespace FunctionControler {

GuideScripts readSystemGuide(const platform::XmlDocument* doc) {
    GuideScripts out;
    // A null or empty document gives an empty map, not an error.
    if (!doc || doc->empty()) return out;
    namespace xml = platform::xml;
    xml::forEachChild(doc->root(), "instance", [&out](platform::XmlNode instance) {
        auto vo = std::make_shared<FunctionGuidVO>();
        xml::forEachChild(instance, "step", [&vo](platform::XmlNode s) {
            auto step = std::make_shared<guide::GuideStep>();
            step->sequence = xml::toInt(s.attribute("sequence").value());
            step->instanceName = s.attribute("instanceName").value();
            step->subSeq = s.attribute("subSeq").value();
            step->tips = s.attribute("tips").value();
            step->record = xml::toInt(s.attribute("record").value());
            vo->steps.push_back(std::move(step));
        });
        // An instance without steps still gets an entry, with an empty list.
        out[instance.attribute("name").value()] = std::move(vo);
    });
    return out;
}

}  // namespace FunctionControler
