/*
 * Writes and reads the text form of the signed update statement. Reading is strict: the first
 * deviation throws, so a caller gets either a complete statement or none. parse() collects the
 * fields and hands out the exact signed bytes, and open() verifies the signature over those bytes
 * before returning the fields. Neither consults the clock, so whether the statement is still
 * current is left to the caller.
 */
#include "client/com/version/UpdateStatement.h"

#include <charconv>
#include <set>

#include "client/com/version/UpdateSigning.h"
#include "platform/codec/Crypto.h"
#include "platform/core/Error.h"

namespace com {
namespace {

[[noreturn]] void refuse(const std::string& why) { throw platform::FormatError("update statement: " + why); }

bool isHexDigest(std::string_view s) {
    // Upper case is refused so that a digest has one spelling and equal digests are equal strings.
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A whole decimal number without sign, leading "+" or leading zeros.
template <class T>
T number(std::string_view text, std::string_view field) {
    T value{};
    // Each number has one accepted spelling: "0" passes, while "007", "-1" and "12x" are refused.
    // from_chars reports overflow through ec, so "2147483648" fails for a 32-bit field instead of
    // wrapping.
    const bool leadingZero = text.size() > 1 && text.front() == '0';
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || leadingZero || text.front() == '-' || ec != std::errc() || end != text.data() + text.size())
        refuse("field " + std::string(field) + " is not a number");
    return value;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // The "<=" keeps an empty last word, so an empty line still yields one word and w[0] in
    // parse() exists. Doubled or trailing spaces yield empty words too: "version  5" splits into
    // three and fails the word count there.
    while (start <= line.size()) {
        std::size_t space = line.find(' ', start);
        if (space == std::string_view::npos) space = line.size();
        out.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return out;
}

}  // namespace

// The pointer refers into `archives` and is invalid once that vector changes or the statement is
// gone.
const UpdateStatement::Archive* UpdateStatement::archive(std::int32_t v) const {
    for (const auto& a : archives)
        if (a.version == v) return &a;
    return nullptr;
}

std::string UpdateStatement::body() const {
    std::string out(FIRST_LINE);
    out += "\nversion-file-sha256 " + versionFileSha256 + "\n";
    out += "version " + std::to_string(version) + "\n";
    out += "issued " + std::to_string(issued) + "\n";
    out += "not-after " + std::to_string(notAfter) + "\n";
    for (const auto& a : archives)
        out += "archive " + std::to_string(a.version) + " " + std::to_string(a.size) + " " + a.sha256 + "\n";
    return out;
}

std::string UpdateStatement::encode(
    const std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)>& sign) const {
    // The text is built once, so the bytes signed are the bytes written; parse() cuts the signed
    // part at the same place, just after the body's last newline.
    const std::string text = body();
    const auto signature = sign(platform::Crypto::bytesOf(text));
    return text + "signature " + platform::Crypto::base64Encode(signature) + "\n";
}

UpdateStatement UpdateStatement::parse(std::span<const std::uint8_t> file, std::string* signedPart,
                                       std::vector<std::uint8_t>* signature) {
    if (file.size() > MAX_BYTES) refuse("larger than " + std::to_string(MAX_BYTES) + " bytes");
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (!text.starts_with(std::string(FIRST_LINE) + "\n")) {
        if (file.size() == UpdateSigning::SIGNATURE_SIZE)
            refuse("this is an old detached signature without a statement");
        refuse("not an update statement");
    }
    UpdateStatement s;
    std::set<std::string> seen;
    std::set<std::int32_t> archiveVersions;
    bool signatureSeen = false;
    std::size_t at = FIRST_LINE.size() + 1;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) refuse("the last line has no end");
        const std::string_view line = text.substr(at, end - at);
        const std::size_t lineStart = at;
        at = end + 1;
        // Checked before the line is split, so even an empty line after the signature is refused.
        // Such bytes would lie outside what the signature covers.
        if (signatureSeen) refuse("something follows the signature");
        const auto w = words(line);
        const std::string key(w[0]);
        if (key == "archive") {
            if (w.size() != 4) refuse("an archive line needs a version, a size and a digest");
            Archive a;
            a.version = number<std::int32_t>(w[1], "archive version");
            a.size = number<std::uint64_t>(w[2], "archive size");
            if (!isHexDigest(w[3])) refuse("an archive digest is not 64 lower-case hex digits");
            a.sha256 = std::string(w[3]);
            if (!archiveVersions.insert(a.version).second) refuse("archive " + std::to_string(a.version) + " twice");
            // The test runs before the entry is added: the 512th archive is accepted and the 513th
            // refused.
            if (s.archives.size() >= MAX_ARCHIVES) refuse("more than " + std::to_string(MAX_ARCHIVES) + " archives");
            s.archives.push_back(std::move(a));
            continue;
        }
        if (w.size() != 2) refuse("malformed line \"" + key + "\"");
        if (!seen.insert(key).second) refuse("field " + key + " twice");
        if (key == "version-file-sha256") {
            if (!isHexDigest(w[1])) refuse("the version file digest is not 64 lower-case hex digits");
            s.versionFileSha256 = std::string(w[1]);
        } else if (key == "version") {
            s.version = number<std::int32_t>(w[1], key);
        } else if (key == "issued") {
            s.issued = number<std::int64_t>(w[1], key);
        } else if (key == "not-after") {
            s.notAfter = number<std::int64_t>(w[1], key);
        } else if (key == "signature") {
            signatureSeen = true;
            // The signed part is copied from the file, not rebuilt with body(), because fields may
            // come in another order than body() writes them. It ends with the newline before this
            // line.
            if (signedPart) *signedPart = std::string(text.substr(0, lineStart));
            std::vector<std::uint8_t> bytes;
            try {
                bytes = platform::Crypto::base64Decode(w[1]);
            } catch (const std::exception&) {
                refuse("the signature is not Base64");
            }
            if (signature) *signature = std::move(bytes);
        } else {
            refuse("unknown field \"" + key + "\"");
        }
    }
    // Archive lines never enter `seen`, so a statement without archives is valid here.
    for (const char* needed : {"version-file-sha256", "version", "issued", "not-after", "signature"})
        if (!seen.count(needed)) refuse(std::string("no field ") + needed);
    // Equal times pass, giving a statement that ends the second it is issued.
    if (s.notAfter < s.issued) refuse("it ends before it is issued");
    return s;
}

UpdateStatement UpdateStatement::open(std::span<const std::uint8_t> file, std::span<const std::uint8_t> publicKey) {
    std::string signedPart;
    std::vector<std::uint8_t> signature;
    UpdateStatement s = parse(file, &signedPart, &signature);
    // parse() does not check the signature's length; verify() refuses anything but 64 bytes.
    if (!UpdateSigning::verify(platform::Crypto::bytesOf(signedPart), signature, publicKey))
        refuse("its signature does not verify");
    return s;
}

}  // namespace com
