// The files of the private storage that hold a login: the secret store's key
// and a sealed secret, and the remembered login's name, flags and a legacy
// plain password, each written into a scratch storage folder from the input
// and read back as a new run would. The input is cut into five parts at each
// "\n--\n".
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "client/Login/RememberedLogin.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::vector<std::string> parts(std::string text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (out.size() < 4) {
        const std::size_t cut = text.find("\n--\n", at);
        if (cut == std::string::npos) break;
        out.push_back(text.substr(at, cut - at));
        at = cut + 4;
    }
    out.push_back(text.substr(at));
    out.resize(5);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velmora-fuzz-secrets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto p = parts(std::string(fuzz::text(data, size)));
    try {
        platform::Storage storage(root);
        if (!p[0].empty()) storage.writeText(platform::SecretStore::kKeyFile, p[0]);
        storage.writeText("secrets/qz_userpw.txt.sealed", p[1]);
        storage.writeText("samples/qz_username.txt", p[2]);
        storage.writeText("samples/qz_selected.txt", p[3]);
        if (!p[4].empty()) storage.writeText("samples/qz_userpw.txt", p[4]);
        platform::SecretStore secrets(storage);
        (void)secrets.read("qz_userpw.txt");
        Login::RememberedLogin remembered(storage);
        const auto state = remembered.read();
        remembered.writeAccount(state.name, state.password);
        (void)remembered.read();
    } catch (const std::exception&) {}
    return 0;
}
