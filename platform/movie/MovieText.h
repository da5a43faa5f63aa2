#pragma once
// Text fields of movies: the one place where the movie library meets the text
// fields. Internal to the movie library.
#include <memory>
#include <string>

namespace platform {

class DisplayObject;
struct TextSpec;

// A new text field as a movie describes it.
std::shared_ptr<DisplayObject> makeTextField(const TextSpec& desc);
// The caption of a placeholder box: 12-pixel text centred in width × height
// (nullptr when text fields are not available).
std::shared_ptr<DisplayObject> makePlaceholderLabel(const std::string& label, double width, double height);

}  // namespace platform
