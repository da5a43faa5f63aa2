/*
 * Turns the bytes of a finished download into a picker holding the decoded content, and chooses
 * the item class from the path's extension. Images and movies are decoded in a task posted to the
 * event loop, while XML, text and ZIP data are handled inside the decode call. A decoder that
 * throws is turned into failDecoded, and success ends in finishDecoded. The posted decoders do
 * neither if the item was released or its transfer generation changed in the meantime.
 */
#include "client/com/load/LoadType.h"

#include <cctype>

#include "client/com/load/LoadPicker.h"
#include "client/com/load/SwfLoader.h"
#include "platform/codec/ZipArchive.h"
#include "platform/core/Ascii.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/image/Image.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieFormat.h"
#include "platform/xml/Xml.h"

namespace com {

void ImgLoadItem::decode(platform::ByteArray bytes) {
    // Remembered now and compared inside the task: if the number has moved on by then, these bytes
    // belong to an earlier transfer and are dropped.
    std::uint64_t generation = transferGeneration();
    // A weak pointer lets the item be destroyed while the task waits. The raw "this" is used only
    // after the lock succeeds, and "self" then keeps the item alive until the task ends.
    std::weak_ptr<LoadItem> weak = weak_from_this();
    platform::EventLoop::current().post([this, weak, generation, bytes = std::move(bytes)]() mutable {
        auto self = weak.lock();
        // The null test has to come first, because released() and transferGeneration() are called
        // through "this".
        if (!self || released() || generation != transferGeneration()) return;
        std::shared_ptr<platform::BitmapData> bitmap;
        try {
            platform::Image image = platform::decodeImage(std::span(bytes.data(), bytes.length()));
            bitmap = platform::BitmapData::fromImage(image);
        } catch (const std::exception& e) {
            failDecoded(e.what());
            return;
        }
        // The encoded image is dropped before listeners hear of the result, so they do not run
        // with both forms held.
        bytes.clear();
        finishDecoded(std::make_shared<LoadPicker>(LoadPicker::Data(std::move(bitmap))));
    });
}

void SwfLoadItem::decode(platform::ByteArray bytes) {
    std::uint64_t generation = transferGeneration();
    std::weak_ptr<LoadItem> weak = weak_from_this();
    platform::EventLoop::current().post([this, weak, generation, bytes = std::move(bytes)]() mutable {
        auto self = weak.lock();
        if (!self || released() || generation != transferGeneration()) return;
        std::shared_ptr<SwfLoader> movie;
        try {
            // A context set on the item wins; otherwise one is made from sameDomain() alone.
            LoadContext context = loadContext() ? *loadContext() : LoadContext{sameDomain()};
            movie = loadMovie(bytes, context, url());
        } catch (const std::exception& e) {
            failDecoded(e.what());
            return;
        }
        bytes.clear();
        finishDecoded(std::make_shared<LoadPicker>(LoadPicker::Data(std::move(movie))));
    });
}

void XmlLoadItem::decode(platform::ByteArray bytes) {
    std::shared_ptr<platform::XmlDocument> doc;
    try {
        // The parser reads the bytes in place through a view, which is valid because "bytes" lives
        // until this function returns.
        doc =
            platform::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()));
    } catch (const std::exception& e) {
        failDecoded(e.what());
        return;
    }
    finishDecoded(std::make_shared<LoadPicker>(LoadPicker::Data(std::move(doc))));
}

void TxtLoadItem::decode(platform::ByteArray bytes) {
    // The length is given explicitly, so zero bytes inside the text do not cut it short. Nothing
    // is validated here, hence no failure path.
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.length());
    finishDecoded(std::make_shared<LoadPicker>(std::move(text)));
}

void ZipLoadItem::decode(platform::ByteArray bytes) {
    std::shared_ptr<platform::ZipArchive> zip;
    try {
        // The buffer is moved into the archive, which needs it later because entries are inflated
        // on request.
        zip = std::make_shared<platform::ZipArchive>(std::move(bytes));
    } catch (const std::exception& e) {
        failDecoded(e.what());
        return;
    }
    finishDecoded(std::make_shared<LoadPicker>(LoadPicker::Data(std::move(zip))));
}

// The platform constant starts with a dot, which is cut off so that the result compares equal to
// the extension taken in createItem.
std::string LoadType::movieExtension() { return std::string(platform::kMovieExtension.substr(1)); }

std::shared_ptr<LoadItem> LoadType::createItem(const std::string& url, LoadOptions options) {
    std::string ext;
    auto dot = url.rfind('.');
    if (dot != std::string::npos) {
        // Taking only three characters drops a query that follows directly: "a/b.png?v=3" gives
        // "png". It also means "photo.jpeg" gives "jpe", which matches no kind and becomes a
        // raw-bytes item. Any extension added to the tests below must be three characters or
        // shorter.
        ext = platform::asciiLower(std::string_view(url).substr(dot + 1, 3));
    }
    if (ext == "png" || ext == "jpg" || ext == "gif") return std::make_shared<ImgLoadItem>(url, std::move(options));
    if (ext == movieExtension() || ext == "dll") return std::make_shared<SwfLoadItem>(url, std::move(options));
    if (ext == "xml") return std::make_shared<XmlLoadItem>(url, std::move(options));
    if (ext == "txt" || ext == "dat") return std::make_shared<TxtLoadItem>(url, std::move(options));
    if (ext == "zip") return std::make_shared<ZipLoadItem>(url, std::move(options));
    return std::make_shared<LoadItem>(url, std::move(options));
}

}  // namespace com
