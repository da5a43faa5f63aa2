#pragma once
// Typed load items and the factory that picks one from a path's extension.
#include <memory>
#include <string>

#include "client/com/load/LoadItem.h"

namespace com {

// Images ("png", "jpg", "gif"): decoded on a later turn; the picker holds the bitmap.
class ImgLoadItem : public LoadItem {
public:
    using LoadItem::LoadItem;

protected:
    void decode(platform::ByteArray bytes) override;
};

// Movies (the movie extension, "dll"): loaded into the item's decoding context
// on a later turn; the picker holds the movie loader.
class SwfLoadItem : public LoadItem {
public:
    using LoadItem::LoadItem;

protected:
    void decode(platform::ByteArray bytes) override;
};

// XML documents: parsed at once; the picker holds the document.
class XmlLoadItem : public LoadItem {
public:
    using LoadItem::LoadItem;

protected:
    void decode(platform::ByteArray bytes) override;
};

// Texts ("txt", "dat"): UTF-8 text at once.
class TxtLoadItem : public LoadItem {
public:
    using LoadItem::LoadItem;

protected:
    void decode(platform::ByteArray bytes) override;
};

// ZIP archives: the central directory is read at once; entries are inflated on request.
class ZipLoadItem : public LoadItem {
public:
    using LoadItem::LoadItem;

protected:
    void decode(platform::ByteArray bytes) override;
};

class LoadType {
public:
    // The movie file extension without the dot ("vmv").
    static std::string movieExtension();
    // A new item of the kind named by the three characters after the path's
    // last "." (lower case); anything else gives the raw-bytes base item.
    static std::shared_ptr<LoadItem> createItem(const std::string& url, LoadOptions options = {});
};

}  // namespace com
