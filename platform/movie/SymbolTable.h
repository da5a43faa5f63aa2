#pragma once
// Loaded movies and the run's symbol table.
//
// A movie file (docs/movie-format.md) is loaded from its bytes into a symbol
// table. A symbol name resolves to the first loaded movie that defines it;
// unloading a movie withdraws its symbols (the next movie defining a name then
// serves it), and a movie loaded again is appended as a new movie, so its
// symbols are available again (behind any other definition loaded meanwhile).
// Every instantiation makes a new, independent object; instances keep working
// after their movie is unloaded.
//
// A table may have a parent (a child domain): its lookups ask the parent first
// and fall back to its own movies.
//
// A movie may also be kept undecoded until it is needed (loadDeferred): it
// keeps its place in the load order, and the first look-up that it could
// answer (a name no movie loaded before it defines) decodes it at once, so
// a caller that needs one of its symbols gets it synchronously, exactly as if
// it had been decoded when it was loaded. decodeDeferred() decodes it earlier,
// when the run has time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFormat.h"

namespace platform {

class BitmapData;
class DisplayObject;
class SimpleButton;
class Sprite;
struct MovieContent;

// One loaded movie file.
class Movie {
public:
    // Decodes a movie file: the archive, its description and its pictures.
    // Throws FormatError for anything malformed (never a partial movie).
    static std::shared_ptr<Movie> decode(const ByteArray& bytes, std::string url = {});
    ~Movie();

    const std::string& url() const { return url_; }
    // False once the movie has been unloaded from its table.
    bool loaded() const { return loaded_; }

    const MovieDescription& description() const;
    bool defines(std::string_view name) const;
    std::optional<SymbolKind> kindOf(std::string_view name) const;
    // The movie's root timeline: one object for the movie's lifetime.
    const std::shared_ptr<MovieClip>& root() const { return root_; }
    // The direct child of the root with that instance name, or nullptr.
    std::shared_ptr<DisplayObject> rootChildByName(std::string_view name) const;

    // Instantiation within this movie's own library (see SymbolTable).
    std::shared_ptr<DisplayObject> createInstance(std::string_view name) const;
    std::shared_ptr<BitmapData> bitmapData(std::string_view name) const;
    std::optional<ByteArray> soundBytes(std::string_view name) const;

private:
    friend class SymbolTable;
    Movie() = default;

    std::shared_ptr<const MovieContent> content_;
    std::shared_ptr<MovieClip> root_;
    std::string url_;
    bool loaded_ = true;
    std::uint64_t order_ = 0;  // its place in its table's load order
};

class SymbolTable {
public:
    SymbolTable() = default;
    explicit SymbolTable(const SymbolTable* parent) : parent_(parent) {}
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

    static constexpr std::string_view SERVICE_NAME = "symbol table";

    // The current run's table, into which movies load by default: kept by the
    // run's services, made on first use and gone with the run's loop, so a
    // second run starts without the first run's symbols. std::logic_error
    // when no loop is installed; currentOrNull gives nullptr then, or when
    // the run has no table yet.
    static SymbolTable& current();
    static SymbolTable* currentOrNull();

    // Decodes a movie and appends it to the table. FormatError for a
    // malformed movie (the table is unchanged).
    std::shared_ptr<Movie> load(const ByteArray& bytes, std::string url = {});
    // Keeps a movie's bytes to decode when it is first needed (see above),
    // in its place in the load order. A movie that does not decode then is
    // dropped with one warning naming its url.
    void loadDeferred(ByteArray bytes, std::string url = {});
    // Decodes the movies kept for later now; returns how many decoded.
    std::size_t decodeDeferred() const;
    std::size_t deferredCount() const { return deferred_.size(); }
    // Withdraws the movie's symbols and stops its root timeline (taking it off
    // its parent). Unknown or already unloaded movies are ignored.
    void unload(Movie& movie);
    // Unloads everything.
    void clear();
    const std::vector<std::shared_ptr<Movie>>& movies() const { return movies_; }

    // The movie that serves a name (parent first), or nullptr.
    std::shared_ptr<Movie> definingMovie(std::string_view name) const;
    bool hasSymbol(std::string_view name) const { return definingMovie(name) != nullptr; }
    std::optional<SymbolKind> symbolKind(std::string_view name) const;

    // A new instance of a symbol: MovieClip, Sprite, SimpleButton, Bitmap
    // (over a copy of the pixels), Shape or text field by kind. nullptr for an
    // unknown name and for sounds.
    std::shared_ptr<DisplayObject> createInstance(std::string_view name) const;
    // Typed forms: nullptr unless the symbol is of that kind (a clip is also a
    // sprite).
    std::shared_ptr<MovieClip> createMovieClip(std::string_view name) const;
    std::shared_ptr<Sprite> createSprite(std::string_view name) const;
    std::shared_ptr<SimpleButton> createButton(std::string_view name) const;
    // A new copy of a bitmap symbol's pixels, nullptr when not a bitmap.
    std::shared_ptr<BitmapData> bitmapData(std::string_view name) const;
    // The bytes of a sound symbol's file (at position 0), nothing when not a sound.
    std::optional<ByteArray> soundBytes(std::string_view name) const;

private:
    void rebuildIndex() const;

    struct Deferred {
        ByteArray bytes;
        std::string url;
        std::uint64_t order = 0;
    };

    const SymbolTable* parent_ = nullptr;
    // Mutable: a look-up (const) may decode a deferred movie into the table.
    mutable std::vector<std::shared_ptr<Movie>> movies_;  // load order
    mutable std::vector<Deferred> deferred_;              // load order
    std::uint64_t nextOrder_ = 1;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // name -> first loaded movie defining it
    mutable std::unordered_map<std::string, std::shared_ptr<Movie>, NameHash, std::equal_to<>> index_;
};

}  // namespace platform
