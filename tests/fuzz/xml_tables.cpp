// The configuration tables: XML documents of the configuration archive, read
// by the table reader. The input stands for every table at once.
#include <exception>
#include <functional>
#include <memory>

#include "client/utils/ConfigResManager.h"
#include "platform/xml/Xml.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Recursive depth-first visit that reads the text of each node it reaches. The root is depth 0, so
// nodes at depth 64 are still read and those at 65 return at once, which bounds the stack used on
// deeply nested input.
void walk(platform::XmlNode node, int depth) {
    if (depth > 64) return;
    (void)platform::xml::innerText(node);
    for (platform::XmlNode c = node.first_child(); c; c = c.next_sibling()) walk(c, depth + 1);
}

// Gives each table read its own try block, so a std::exception from one does not keep the later
// ones from running. An exception of another type still escapes to the fuzzer.
template <class F>
void guarded(F&& read) {
    try {
        read();
    } catch (const std::exception&) {}
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<platform::XmlDocument> doc;
    try {
        doc = platform::XmlDocument::parse(fuzz::text(data, size));
    } catch (const std::exception&) {
        // Without a parsed document there is nothing for the tables to read.
        return 0;
    }
    walk(doc->root(), 0);
    utils::ConfigResManager tables;
    // The requested name is ignored and the same document is returned for any of them. The lambda
    // holds its own shared_ptr, so the document lives as long as the source does.
    tables.setXmlSource([doc](const std::string&) { return doc; });
    guarded([&] { (void)tables.confirm(); });
    guarded([&] { (void)tables.warning(); });
    guarded([&] { (void)tables.getUiTips(1); });
    guarded([&] { (void)tables.getAttributes(1); });
    guarded([&] { (void)tables.getItemCfgById(1); });
    guarded([&] { (void)tables.parserFightersXml(); });
    guarded([&] { (void)tables.getFetterAt(1); });
    guarded([&] { (void)tables.getExpValueAt(1, 1); });
    guarded([&] { (void)tables.skillCfgMap(); });
    guarded([&] { (void)tables.skillCostMap(); });
    guarded([&] { (void)tables.skillUpgradeMap(); });
    guarded([&] { (void)tables.cardMap(); });
    guarded([&] { (void)tables.jingjieDict(); });
    guarded([&] { (void)tables.getCardExpByStarlvAndLv(1, 1); });
    guarded([&] { (void)tables.getCardLevelsByStar(1); });
    guarded([&] { (void)tables.getMatLinkById(1); });
    guarded([&] { (void)tables.getRecommendCfgById(1); });
    guarded([&] { (void)tables.getBenefitConfig(); });
    guarded([&] { (void)tables.getSevendayConfig(1); });
    return 0;
}
