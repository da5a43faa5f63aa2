// updatepack: makes the signed sample update of the development build.
//
//   updatepack keygen  <key-dir>
//       makes (or keeps) the development key pair signing.key / signing.pub
//   updatepack version <out-file> <version> <date> [<key-dir>]
//       writes a version file "update.dat"; with a key folder also its
//       detached signature <out-file>.sig (the published version file)
//   updatepack archive <source-folder> <version> <date> <key-dir> <out-dir>
//       writes <out-dir>/resource<version>.zip and its .sig
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "client/com/version/VersionFile.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

int usage() {
    std::cerr << "usage: updatepack keygen <key-dir>\n"
                 "       updatepack version <out-file> <version> <date> [<key-dir>]\n"
                 "       updatepack archive <source-folder> <version> <date> <key-dir> <out-dir>\n";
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
        if (command == "version" && (argc == 5 || argc == 6)) {
            auto file = com::VersionFile::encode(std::stoi(argv[3]), argv[4]).release();
            updatepack::writeFile(argv[2], file);
            if (argc == 6) {
                auto seed = updatepack::readBase64File(std::filesystem::path(argv[5]) / "signing.key");
                updatepack::writeFile(std::string(argv[2]) + ".sig", updatepack::sign(seed, file));
            }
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
