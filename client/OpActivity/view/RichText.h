#pragma once
// Event texts from the server are rich text: the font markup that sets a
// colour or a size (<font color="#ff0000" size="20">, </font>) and line breaks
// (<br>) pass; every other tag and character of markup is escaped, so a
// server text cannot bring links, images or scripts into a text field.
#include <string>
#include <string_view>

namespace OpActivity {

std::string safeRichText(std::string_view text);

}  // namespace OpActivity
