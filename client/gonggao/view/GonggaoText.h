#pragma once
// The notice text as the board shows it. A notice's content is the server's
// markup: only the text formatting of the text fields' HTML is honoured
// (fonts, bold, italic, underline, paragraphs, line breaks); link tags are
// dropped with their text kept, so a notice can open or fetch nothing.
#include <string>
#include <string_view>

namespace gonggao {

std::string textSubset(std::string_view html);

}  // namespace gonggao
