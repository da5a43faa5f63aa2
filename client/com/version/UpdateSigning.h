#pragma once
// Integrity and authenticity of update archives.
//
// Every archive "resource<v>.zip" is published together with a detached
// Ed25519 signature over the whole archive file, "resource<v>.zip.sig" (the
// 64 raw signature bytes), and so is the published version file
// ("update.dat.sig", made with the same key). The client holds the signer's
// public key as a setting, believes no published version and unpacks nothing
// of an archive whose signature is missing or does not verify.
//
// The key comes from the settings, in this order:
//   update.signingPublicKey      the 32-byte key in Base64 (a deployment sets it);
//   update.signingPublicKeyFile  a file, relative to the resource folder, that
//                                holds the key in Base64 (the development build
//                                writes one next to the sample resources).
// Without a key every archive fails the check, so no update is installed.
// The key in use is the run's (UpdateKey, held by client::ClientRun, which
// ClientStart fills from the settings when the run starts).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/loop/RunField.h"

namespace platform {
class Settings;
}

namespace com {

// The signing key of one run's updates (empty: none configured).
struct UpdateKey {
    static constexpr std::string_view SERVICE_NAME = "update key";
    std::vector<std::uint8_t> publicKey;
};

class UpdateSigning {
public:
    static constexpr std::string_view SIGNATURE_SUFFIX = ".sig";
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t SIGNATURE_SIZE = 64;

    // The current run's key archives are checked against (empty: none
    // configured); a run is given it when it starts.
    static inline platform::RunField<&UpdateKey::publicKey> publicKey;

    // The key the settings name (see above), or an empty key when none is set
    // or it is malformed (logged).
    static std::vector<std::uint8_t> keyFromSettings(const platform::Settings& settings,
                                                     const std::filesystem::path& resourceDir);

    // True only for a 32-byte key, a 64-byte signature and a signature that
    // verifies over the whole archive.
    static bool verify(std::span<const std::uint8_t> archive, std::span<const std::uint8_t> signature,
                       std::span<const std::uint8_t> key);
};

}  // namespace com
