// updatepack: makes the signed sample update of the development build.
//
//   updatepack keygen  <key-dir>
//       makes (or keeps) the development key pair signing.key / signing.pub
//   updatepack version <out-file> <version> <date>
//       writes a version file "update.dat"
//   updatepack archive <source-folder> <version> <date> <key-dir> <out-dir>
//       writes <out-dir>/resource<version>.zip and its .sig
//   updatepack statement <published-dir> <valid-seconds> <key-dir>
//       writes <published-dir>/update.dat.sig: the signed statement of the
//       folder's update.dat and archives, issued now and valid for
//       <valid-seconds>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include "client/com/version/VersionFile.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

int usage() {
    std::cerr << "usage: updatepack keygen <key-dir>\n"
                 "       updatepack version <out-file> <version> <date>\n"
                 "       updatepack archive <source-folder> <version> <date> <key-dir> <out-dir>\n"
                 "       updatepack statement <published-dir> <valid-seconds> <key-dir>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string command = argc > 1 ? argv[1] : "";
        if (command == "keygen" && argc == 3) {
            updatepack::ensureKeyPair(argv[2]);
            return 0;
        }
        if (command == "version" && argc == 5) {
            updatepack::writeFile(argv[2], com::VersionFile::encode(std::stoi(argv[3]), argv[4]).release());
            return 0;
        }
        if (command == "statement" && argc == 5) {
            const std::int64_t valid = std::stoll(argv[3]);
            if (valid <= 0) throw std::runtime_error("the validity must be above 0 seconds");
            auto seed = updatepack::readBase64File(std::filesystem::path(argv[4]) / "signing.key");
            const auto now =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            const std::string text = updatepack::makeStatement(argv[2], now, valid, seed);
            updatepack::writeFile(std::filesystem::path(argv[2]) / "update.dat.sig",
                                  updatepack::Bytes(text.begin(), text.end()));
            return 0;
        }
        if (command == "archive" && argc == 7) {
            int version = std::stoi(argv[3]);
            auto seed = updatepack::readBase64File(std::filesystem::path(argv[5]) / "signing.key");
            auto zip = updatepack::writeZip(updatepack::archiveEntries(argv[2], version, argv[4]));
            std::filesystem::path out = std::filesystem::path(argv[6]) / updatepack::archiveName(version);
            updatepack::writeFile(out, zip);
            updatepack::writeFile(out.string() + ".sig", updatepack::sign(seed, zip));
            return 0;
        }
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "updatepack: " << e.what() << "\n";
        return 1;
    }
}
