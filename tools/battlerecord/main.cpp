// battlerecord IN.json OUT.dat [--award OUT.award]: writes a battle described
// in JSON as the exact bytes of the battle record (and optionally its award).
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/battlerecord/BattleRecordBuilder.h"

namespace {
// A path that cannot be opened leaves the stream failed and turns the write into nothing, so the
// state returned at the end covers the open as well as the write.
bool write(const std::string& path, const platform::ByteArray& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.length()));
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    // The program name counts in argc, so 3 means the two paths alone and 5 means --award and its
    // path as well. A count of 4, such as --award without a path, gets the usage text and exit
    // code 2.
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--award")) {
        std::cerr << "usage: battlerecord IN.json OUT.dat [--award OUT.award]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "battlerecord: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The award is built after the record has been written, so a failure there exits with 1 but
    // leaves OUT.dat behind.
    try {
        const auto battle = platform::JsonValue::parse(text.str());
        if (!write(argv[2], battlerecord::buildRecord(battle))) {
            std::cerr << "battlerecord: cannot write " << argv[2] << "\n";
            return 1;
        }
        if (argc == 5 && !write(argv[4], battlerecord::buildAward(battle.contains("award") ? battle["award"]
                                                                                           : platform::JsonValue())))
            return 1;
    } catch (const std::exception& e) {
        std::cerr << "battlerecord: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
