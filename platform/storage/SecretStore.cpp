/*
 * Keeps named secrets in a keyring when one is given and otherwise in files sealed with AES-GCM,
 * which also serve when the keyring fails. Reading asks the keyring first and moves a secret found
 * only in a file into it; writing puts the secret in one place and clears the older file once the
 * keyring holds it. The sealed path loads the installation key from its file on each use, and only
 * writing creates that key. The secret's name picks the file and the keyring entry and is also
 * authenticated with the cipher text.
 */
#include "platform/storage/SecretStore.h"

#include <cstring>
#include <exception>

#include "platform/codec/Crypto.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::size_t kKeySize = 32;
// Sealed file: magic, format version, nonce, then cipher text and tag.
constexpr char kMagic[4] = {'V', 'S', 'E', 'C'};
// readSealed accepts this one value, so raising it turns every existing sealed file into one that
// does not open.
constexpr std::uint8_t kVersion = 1;
// Four magic bytes and one version byte put the nonce at offset 5; the cipher text starts right
// after it.
constexpr std::size_t kHeaderSize = sizeof(kMagic) + 1 + Crypto::kGcmNonceSize;

// This text is authenticated but not stored in the file. Sealing and opening must build it alike,
// so changing the prefix would make the existing files unreadable.
std::vector<std::uint8_t> associatedData(std::string_view name) {
    static constexpr std::string_view kContext = "velmora-secret:";
    std::vector<std::uint8_t> aad(kContext.size() + name.size());
    std::memcpy(aad.data(), kContext.data(), kContext.size());
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!name.empty()) std::memcpy(aad.data() + kContext.size(), name.data(), name.size());
    return aad;
}

}  // namespace

// Separators are refused here because Storage::validate would accept "a/b" as a path. The suffix
// keeps secrets apart from the key file: the name "installation.key" gives
// "secrets/installation.key.sealed".
std::string SecretStore::pathOf(std::string_view name) {
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        throw FormatError("secrets: a secret name is a plain file name");
    std::string path(kFolder);
    path += '/';
    path += name;
    path += ".sealed";
    Storage::validate(path);
    return path;
}

// A key file of another size counts as no key, so the next sealed write puts a new key in its
// place and files sealed under the old one stay closed. Storage errors pass through to the caller.
std::optional<std::vector<std::uint8_t>> SecretStore::loadKey() const {
    // A key someone widened is narrowed again, through the descriptor read.
    auto bytes = storage_.tryRead(kKeyFile, 1024, Storage::ReadMode::NarrowToOwner);
    if (!bytes) return std::nullopt;
    if (bytes->length() != kKeySize) {
        logWarning("secrets: ignoring a key file of the wrong size");
        return std::nullopt;
    }
    return bytes->release();
}

std::vector<std::uint8_t> SecretStore::loadOrCreateKey() {
    // An existing key is always reused, since the files already sealed open only with it.
    if (auto key = loadKey()) return std::move(*key);
    storage_.mkdirs(kFolder);  // 0700, narrowed when it was wider
    std::vector<std::uint8_t> key = Crypto::randomBytes(kKeySize);
    storage_.write(kKeyFile, key, true);
    logInfo("secrets: created a new installation key");
    return key;
}

std::optional<std::string> SecretStore::read(std::string_view name) const {
    if (!keyring_) return readSealed(name);
    try {
        if (auto secret = keyring_->read(name)) return secret;
    } catch (const IoError& e) {
        logWarning("secrets: " + std::string(name) + " cannot be read from " + keyring_->describe() + " (" + e.what() +
                   "); reading its sealed file");
        return readSealed(name);
    }
    // Sealed by a run without the keyring: it moves in once.
    auto sealed = readSealed(name);
    if (!sealed) return sealed;
    try {
        // The keyring must hold the secret before the file goes; in the other order a failing
        // keyring would lose it. If only the removal fails, both places hold it and the next read
        // is answered by the keyring.
        keyring_->write(name, *sealed);
        storage_.remove(pathOf(name));
        logInfo("secrets: " + std::string(name) + " moved from its sealed file into " + keyring_->describe());
    } catch (const IoError& e) {
        logWarning("secrets: " + std::string(name) + " stays in its sealed file: " + e.what());
    }
    // A failed move is no failed read: the caller gets the secret either way.
    return sealed;
}

std::optional<std::string> SecretStore::readSealed(std::string_view name) const {
    // Outside the try, so an unacceptable name throws, while every failure after it reads as
    // nothing.
    const std::string path = pathOf(name);
    try {
        auto sealed = storage_.tryRead(path, 1u << 20);
        if (!sealed) return std::nullopt;
        const auto key = loadKey();
        if (!key) {
            logWarning("secrets: " + std::string(name) + " cannot be opened: no installation key");
            return std::nullopt;
        }
        const auto bytes = sealed->span();
        // The length is tested first, so the magic and version bytes exist when they are compared.
        if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0 ||
            bytes[sizeof(kMagic)] != kVersion)
            throw FormatError("not a sealed secret");
        const auto nonce = bytes.subspan(sizeof(kMagic) + 1, Crypto::kGcmNonceSize);
        const auto plain = Crypto::aesGcmDecrypt(*key, nonce, bytes.subspan(kHeaderSize), associatedData(name));
        return std::string(plain.begin(), plain.end());
    } catch (const std::exception& e) {
        // The message names the failure, never the secret.
        logWarning("secrets: " + std::string(name) + " cannot be opened: " + e.what());
        return std::nullopt;
    }
}

void SecretStore::write(std::string_view name, std::string_view secret) {
    if (keyring_) {
        // The flag takes the file's removal out of the try. An IoError from that removal then
        // reaches the caller instead of passing for a keyring failure and sealing the secret in a
        // file as well.
        bool kept = false;
        try {
            keyring_->write(name, secret);
            kept = true;
        } catch (const IoError& e) {
            logWarning("secrets: " + std::string(name) + " cannot be kept in " + keyring_->describe() + " (" +
                       e.what() + "); sealing it in a file instead");
        }
        if (kept) {
            // Left behind, it would bring the old secret back whenever the keyring fails or lacks
            // the entry.
            storage_.remove(pathOf(name));  // an older one sealed in a file
            return;
        }
    }
    writeSealed(name, secret);
}

void SecretStore::writeSealed(std::string_view name, std::string_view secret) {
    const std::string path = pathOf(name);
    const std::vector<std::uint8_t> key = loadOrCreateKey();
    // Each write needs a new nonce: using one twice under the same key breaks both the secrecy and
    // the authentication of GCM.
    const std::vector<std::uint8_t> nonce = Crypto::randomBytes(Crypto::kGcmNonceSize);
    const std::vector<std::uint8_t> sealed =
        Crypto::aesGcmEncrypt(key, nonce, Crypto::bytesOf(secret), associatedData(name));
    // The order magic, version, nonce, cipher text has to match the offsets that readSealed uses.
    std::vector<std::uint8_t> file(kMagic, kMagic + sizeof(kMagic));
    file.push_back(kVersion);
    file.insert(file.end(), nonce.begin(), nonce.end());
    file.insert(file.end(), sealed.begin(), sealed.end());
    storage_.write(path, file, true);
}

bool SecretStore::exists(std::string_view name) const {
    // A sealed file settles the answer without asking the keyring. It says only that the file is
    // there, not that it opens.
    if (storage_.isFile(pathOf(name))) return true;
    if (!keyring_) return false;
    try {
        return keyring_->read(name).has_value();
    } catch (const IoError& e) {
        logWarning("secrets: " + std::string(name) + " cannot be looked up in " + keyring_->describe() + ": " +
                   e.what());
        return false;
    }
}

bool SecretStore::remove(std::string_view name) {
    bool removed = false;
    if (keyring_) {
        try {
            removed = keyring_->remove(name);
        } catch (const IoError& e) {
            logWarning("secrets: " + std::string(name) + " cannot be removed from " + keyring_->describe() + ": " +
                       e.what());
        }
    }
    // The storage call stands on the left so that it runs even when the keyring has already
    // removed its copy; the other way round, || would skip it and leave the file.
    return storage_.remove(pathOf(name)) || removed;
}

}  // namespace platform
