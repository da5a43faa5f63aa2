// The HTML subset of text fields (server texts, chat, mail and table texts
// reach it), with and without a style sheet, and its plain-text form.
#include "platform/text/StyleSheet.h"
#include "platform/text/StyledText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html = fuzz::text(data, size);
    const platform::ResolvedTextFormat base;
    const platform::StyledText parsed = platform::parseHtmlText(html, base);
    (void)parsed.toHtml();
    (void)platform::htmlToPlainText(html);
    static const platform::StyleSheet sheet = [] {
        platform::StyleSheet s;
        s.parseCss("a { color: #ff0000; textDecoration: underline } .gold { fontSize: 20px; fontWeight: bold }");
        return s;
    }();
    (void)platform::parseHtmlText(html, base, &sheet);
    return 0;
}
