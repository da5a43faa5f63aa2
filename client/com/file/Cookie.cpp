/*
 * Opens a SampleStore over the storage afresh for each call, so nothing is kept between calls; a
 * FormatError becomes an empty result in read() but would leave write().
 */
#include "client/com/file/Cookie.h"

#include "platform/core/Error.h"
#include "platform/storage/SampleStore.h"

namespace com {

std::optional<platform::JsonValue> Cookie::read(std::string_view fileName) const {
    platform::SampleStore store(storage_);
    try {
        return store.read(fileName);
    } catch (const platform::FormatError&) {
        return std::nullopt;  // a file name that is not acceptable
    }
}

void Cookie::write(const platform::JsonValue& value, std::string_view fileName) {
    platform::SampleStore store(storage_);
    store.write(fileName, value);
}

}  // namespace com
