#include "client/com/file/Cookie.h"

#include "platform/core/Error.h"
#include "platform/storage/SampleStore.h"

namespace com {
namespace {
platform::Storage*& storageSlot() {
    static platform::Storage* storage = nullptr;
    return storage;
}
}  // namespace

void Cookie::setStorage(platform::Storage* storage) { storageSlot() = storage; }

std::optional<platform::JsonValue> Cookie::read(std::string_view fileName) const {
    if (!storageSlot()) return std::nullopt;
    platform::SampleStore store(*storageSlot());
    try {
        return store.read(fileName);
    } catch (const platform::FormatError&) {
        return std::nullopt;  // a file name that is not acceptable
    }
}

void Cookie::write(const platform::JsonValue& value, std::string_view fileName) {
    if (!storageSlot()) throw platform::IoError("Cookie: no private storage");
    platform::SampleStore store(*storageSlot());
    store.write(fileName, value);
}

}  // namespace com
