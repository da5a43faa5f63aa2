#include "client/com/load/SwfLoader.h"

#include "client/com/load/LoadItem.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"

namespace com {
namespace {

// A movie in the symbol table of the run it was loaded in, or in a child
// domain of its own whose lookups ask that table first. It keeps that table,
// so it answers and unloads there whichever run is current later.
class MovieSwfLoader final : public SwfLoader {
public:
    MovieSwfLoader(const platform::ByteArray& bytes, const LoadContext& context, const std::string& url)
        : run_(platform::Services::current().share<platform::SymbolTable>()) {
        if (!context.applicationDomain) own_ = std::make_unique<platform::SymbolTable>(run_.get());
        if (context.deferDecode && !own_) {
            // Decoded by the table when first needed; no root until then.
            table().loadDeferred(bytes, url);
            deferred_ = true;
            return;
        }
        movie_ = table().load(bytes, url);
    }
    ~MovieSwfLoader() override = default;

    std::shared_ptr<platform::DisplayObject> root() override { return movie_ ? movie_->root() : nullptr; }
    bool hasSymbol(std::string_view name) const override { return serving() && table().hasSymbol(name); }
    std::shared_ptr<platform::DisplayObject> createInstance(std::string_view name) const override {
        return serving() ? table().createInstance(name) : nullptr;
    }
    std::shared_ptr<platform::BitmapData> bitmapData(std::string_view name) const override {
        return serving() ? table().bitmapData(name) : nullptr;
    }
    std::shared_ptr<platform::ByteArray> soundBytes(std::string_view name) const override {
        if (!serving()) return nullptr;
        auto serving = table().definingMovie(name);
        if (!serving) return nullptr;
        auto bytes = serving->soundBytes(name);
        return bytes ? std::make_shared<platform::ByteArray>(std::move(*bytes)) : nullptr;
    }
    void unload() override {
        // A deferred movie stays with the table (it has no handle of its own).
        deferred_ = false;
        if (!movie_) return;
        table().unload(*movie_);
        movie_.reset();
    }
    bool unloaded() const override { return movie_ == nullptr && !deferred_; }

private:
    bool serving() const { return movie_ || deferred_; }

    platform::SymbolTable& table() const { return own_ ? *own_ : *run_; }

    std::shared_ptr<platform::SymbolTable> run_;
    std::unique_ptr<platform::SymbolTable> own_;
    std::shared_ptr<platform::Movie> movie_;
    bool deferred_ = false;
};

}  // namespace

std::shared_ptr<SwfLoader> loadMovie(const platform::ByteArray& bytes, const LoadContext& context,
                                     const std::string& url) {
    return std::make_shared<MovieSwfLoader>(bytes, context, url);
}

}  // namespace com
