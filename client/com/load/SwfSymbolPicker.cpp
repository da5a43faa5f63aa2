/*
 * Resolves symbol names against the movie that symbolSource() supplies, asking for it anew on each
 * call, so an unloaded or replaced movie takes effect at once. Lookups by name pass through
 * hasClassDefinition before anything is built. The movie clip and button getters narrow what
 * getDisplayObject made, and getBitmap wraps what getBitmapData returned.
 */
#include "client/com/load/SwfSymbolPicker.h"

#include "client/com/load/SwfLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/movie/MovieClip.h"

namespace com {

std::shared_ptr<platform::DisplayObjectContainer> SwfSymbolPicker::swfRoot() const {
    SwfLoader* loader = symbolSource();
    if (!loader || loader->unloaded()) return nullptr;
    auto root = loader->root();
    if (!root || !root->asContainer()) return nullptr;
    // The aliasing constructor points at the container part but shares ownership with the root, so
    // holding the result keeps the whole root object alive.
    return std::shared_ptr<platform::DisplayObjectContainer>(root, root->asContainer());
}

std::shared_ptr<platform::DisplayObject> SwfSymbolPicker::swfRootChildByName(std::string_view name) const {
    auto root = swfRoot();
    return root ? root->getChildByName(name) : nullptr;
}

bool SwfSymbolPicker::hasClassDefinition(std::string_view name) const {
    const SwfLoader* loader = symbolSource();
    // The table can be shared between movies, so true means that the name can be resolved there,
    // not that this movie defines it.
    return loader && !loader->unloaded() && loader->hasSymbol(name);
}

std::shared_ptr<platform::DisplayObject> SwfSymbolPicker::getDisplayObject(std::string_view name) const {
    if (!hasClassDefinition(name)) return nullptr;
    try {
        // symbolSource() is not tested again, since hasClassDefinition has just found it non-null.
        return symbolSource()->createInstance(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<platform::MovieClip> SwfSymbolPicker::getMovieClip(std::string_view name) const {
    // The instance is built before its kind is known; one of another kind fails the cast and is
    // discarded, giving null.
    return std::dynamic_pointer_cast<platform::MovieClip>(getDisplayObject(name));
}

std::shared_ptr<platform::SimpleButton> SwfSymbolPicker::getSimpleButton(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::SimpleButton>(getDisplayObject(name));
}

std::shared_ptr<platform::BitmapData> SwfSymbolPicker::getBitmapData(std::string_view name) const {
    if (!hasClassDefinition(name)) return nullptr;
    try {
        return symbolSource()->bitmapData(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<platform::Bitmap> SwfSymbolPicker::getBitmap(std::string_view name) const {
    auto data = getBitmapData(name);
    return data ? std::make_shared<platform::Bitmap>(data) : nullptr;
}

std::shared_ptr<platform::ByteArray> SwfSymbolPicker::getSound(std::string_view name) const {
    // The loader asks whichever movie in its table defines the name, and gives null if that movie
    // has no sound under it.
    return hasClassDefinition(name) ? symbolSource()->soundBytes(name) : nullptr;
}

}  // namespace com
