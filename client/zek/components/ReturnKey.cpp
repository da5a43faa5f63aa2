/*
 * Makes a text field run a callback on Enter, through a key listener registered under the caller's
 * owner key.
 */
#include "client/zek/components/ReturnKey.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/text/TextField.h"

namespace zek {

void submitOnReturn(platform::TextField& field, const platform::ListenerKey& owner, std::function<void()> submit) {
    field.addEventListener(platform::KeyboardEvent::KEY_DOWN, owner,
                           [&field, submit = std::move(submit)](platform::Event& e) {
                               auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
                               if (!key || key->keyCode != platform::Keyboard::ENTER || key->altKey) return;
                               // A single-line field submits on Enter without Ctrl, a multiline
                               // one only with it, which leaves plain Enter free for line breaks.
                               if (field.multiline() != key->ctrlKey) return;
                               if (field.type() != platform::TextFieldType::Input) return;
                               if (submit) submit();
                           });
}

}  // namespace zek
