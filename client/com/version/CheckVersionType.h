#pragma once
// Phase codes that the hot update reports to its progress callback, with the
// ratio that goes with each report.
namespace com {

struct CheckVersionType {
    // While the installed version file is read (fraction read, two decimals).
    static constexpr int local_update_progress = 0;
    // While the published version file downloads (fraction, two decimals).
    static constexpr int server_update_progress = 1;
    // While an archive downloads (fraction, two decimals).
    static constexpr int server_resource_progress = 2;
    // While an archive is unpacked (entries begun over entries, three decimals).
    static constexpr int resource_uncompress_progress = 3;
    // Once, at the end of the whole update, whether or not anything was installed.
    static constexpr int update_complete = 4;
    // After an archive is unpacked when another archive follows.
    static constexpr int resource_single_complete = 5;
};

}  // namespace com
