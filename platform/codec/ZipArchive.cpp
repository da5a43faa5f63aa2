/*
 * Opens a ZIP archive held in memory through libzip and copies its directory into plain entry
 * records. The constructor refuses the whole archive if one entry is encrypted or uses a method
 * other than store or deflate, so later lookups work on the records alone. Position in that list
 * equals libzip's own index, and read relies on this to open the right entry; the by-name read
 * first turns the name into such a position.
 */
#include "platform/codec/ZipArchive.h"

#include <zip.h>

#include <string>
#include <utility>

#include "platform/core/Error.h"

namespace platform {
namespace {

std::string zipErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    return text;
}

struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

// Owns the buffer and the libzip handle together. The destructor body runs before the members go,
// so the handle is discarded while its bytes still exist. zip_discard fits because the archive is
// opened read-only and has nothing to write back.
struct ZipArchive::Impl {
    std::vector<std::uint8_t> bytes;  // libzip reads from this buffer in place
    zip_t* zip = nullptr;
    ~Impl() {
        if (zip != nullptr) zip_discard(zip);
    }
};

ZipArchive::ZipArchive(ByteArray bytes) : ZipArchive(bytes.release()) {}

ZipArchive::ZipArchive(std::vector<std::uint8_t> bytes) : impl_(std::make_unique<Impl>()) {
    // libzip takes a zero-length buffer for a new, empty archive; a file with
    // no bytes at all is not an archive.
    if (bytes.empty()) throw FormatError("zip: empty buffer is not an archive");
    impl_->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays with Impl.
    zip_source_t* source = zip_source_buffer_create(impl_->bytes.data(), impl_->bytes.size(), 0, &error);
    if (source == nullptr) {
        const std::string text = zipErrorText(&error);
        zip_error_fini(&error);
        throw FormatError("zip: " + text);
    }
    impl_->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (impl_->zip == nullptr) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it and zip_discard releases it.
        zip_source_free(source);
        const std::string text = zipErrorText(&error);
        zip_error_fini(&error);
        throw FormatError("zip: not a readable archive: " + text);
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(impl_->zip, 0);
    if (count < 0) throw FormatError("zip: cannot count entries");
    entries_.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(impl_->zip, index, ZIP_FL_ENC_RAW, &st) != 0)
            throw FormatError("zip: unreadable directory entry " + std::to_string(i));
        const zip_uint64_t need = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
        // libzip flags in valid the fields it has filled, so those used below without a test of
        // their own must be present.
        if ((st.valid & need) != need) throw FormatError("zip: incomplete directory entry " + std::to_string(i));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && st.encryption_method != ZIP_EM_NONE)
            throw FormatError(std::string("zip: encrypted entry ") + st.name);
        if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
            throw FormatError(std::string("zip: unsupported compression method in entry ") + st.name);
        ZipEntry e;
        e.name = st.name;
        e.size = st.size;
        e.compressedSize = st.comp_size;
        e.crc = (st.valid & ZIP_STAT_CRC) != 0 ? st.crc : 0;
        e.stored = st.comp_method == ZIP_CM_STORE;
        // Runs before the push, so size() is the position this entry will get. try_emplace keeps
        // an earlier mapping: for names a, b, a the name a stays at 0, and the third entry is
        // reachable by index only.
        byName_.try_emplace(e.name, entries_.size());
        entries_.push_back(std::move(e));
    }
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
ZipArchive::~ZipArchive() = default;
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;

const ZipEntry& ZipArchive::entry(std::size_t index) const {
    if (index >= entries_.size()) throw RangeError("zip: entry index " + std::to_string(index) + " out of range");
    return entries_[index];
}

std::optional<std::size_t> ZipArchive::find(std::string_view name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

ByteArray ZipArchive::read(std::size_t index, std::uint64_t maxSize) const {
    const ZipEntry& e = entry(index);
    // The cap is tested before the buffer of e.size bytes is allocated, so an oversized
    // declaration costs no memory.
    if (e.size > maxSize)
        throw RangeError("zip: entry " + e.name + " holds " + std::to_string(e.size) + " bytes, above the cap of " +
                         std::to_string(maxSize));
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(impl_->zip, index, 0));
    if (!file) throw FormatError("zip: cannot open entry " + e.name + ": " + zip_strerror(impl_->zip));

    // Read the declared size, then one byte more: libzip checks the CRC when
    // the end of the data is reached, and a stream longer than declared is
    // caught by the extra byte.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(e.size));
    std::size_t got = 0;
    while (got < out.size()) {
        // One call may return fewer bytes than asked, hence the loop. A 0 here means the data
        // ended before the declared size.
        const zip_int64_t n = zip_fread(file.get(), out.data() + got, out.size() - got);
        if (n < 0) throw FormatError("zip: corrupt entry " + e.name + ": " + zip_file_strerror(file.get()));
        if (n == 0) throw FormatError("zip: entry " + e.name + " is shorter than declared");
        got += static_cast<std::size_t>(n);
    }
    std::uint8_t extra;
    const zip_int64_t n = zip_fread(file.get(), &extra, 1);
    if (n < 0) throw FormatError("zip: corrupt entry " + e.name + ": " + zip_file_strerror(file.get()));
    if (n > 0) throw FormatError("zip: entry " + e.name + " is longer than declared");
    return ByteArray(std::move(out));
}

std::optional<ByteArray> ZipArchive::read(std::string_view name, std::uint64_t maxSize) const {
    const auto index = find(name);
    if (!index) return std::nullopt;
    return read(*index, maxSize);
}

}  // namespace platform
