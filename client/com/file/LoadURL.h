#pragma once
// Storage-first path resolution.
//
// The client ships its resources in the packaged resource folder, addressed by
// relative paths that start with the resource base "resource/". The hot update
// writes newer copies into a mirror folder (SDCARD) of the application's private
// storage. For every path the loader is asked for, getRoot decides whether the
// storage copy or the packaged file is used.
//
// Path safety: a path built from server or archive data must stay inside its
// folder. Every relative path goes through isSafeRelativePath here: paths with
// "..", an absolute start, a drive letter or an empty component never resolve
// to storage and are refused by the loader.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "client/com/file/FileItem.h"
#include "platform/loop/RunField.h"

namespace com {

// The folders, their names and the device of one run (LoadURL's), held by
// the run.
struct RunPaths {
    static constexpr std::string_view SERVICE_NAME = "resource folders";
    // The name of the storage mirror folder in private storage.
    std::string mirrorName = "com.phone.velmora272";
    // The name of the resource base folder; also the first word of update
    // archives.
    std::string assetsName = "resource";
    std::filesystem::path storage;
    std::filesystem::path package;
    int deviceType = 0;
    FileItem fileItem;
};

class LoadURL {
public:
    // The names of the storage mirror folder and of the resource base folder
    // (RunPaths): the current run's, read like the design's class-wide fields.
    static inline platform::RunField<&RunPaths::mirrorName> SDCARD;
    static inline platform::RunField<&RunPaths::assetsName> ASSETS;
    // The run's device: 0 not yet set (storage first), 1 Android, 2 iOS, 3
    // Windows (never storage). The game root sets it on start.
    static int deviceType();
    static void setDeviceType(int type);
    // The run's manifest, which nothing in the client fills or reads yet.
    static FileItem& fileItem();

    // The folders and the device are the run's (kept by its services): each run
    // starts with none and sets them; outside a run they read empty and setting
    // them is an error (std::logic_error).

    // The application's private storage folder (native path, made absolute);
    // the mirror lies below it. Empty: no storage, every test fails.
    static void setStorageDirectory(std::filesystem::path dir);
    static const std::filesystem::path& storageDirectory();
    // The native path of the storage mirror (storage folder / SDCARD).
    static std::filesystem::path mirrorDirectory();

    // The packaged resource folder (native path, made absolute): the folder
    // that "resource/" names. A relative path "resource/X" is the packaged file <folder>/X; any
    // other relative path is taken below the same folder.
    static void setPackageDirectory(std::filesystem::path dir);
    static const std::filesystem::path& packageDirectory();
    // The packaged file of a relative path, or none when the path is not safe.
    static std::optional<std::filesystem::path> packagedFile(std::string_view relativePath);

    // True for a relative, "/"-separated path without "..", "." components,
    // empty components (a trailing "/" is allowed), a leading "/" or a drive
    // letter.
    static bool isSafeRelativePath(std::string_view path);

    // The storage root (mirror path followed by "/") when the path exists in
    // storage as a file or folder, else "". With useAssets the test is made for
    // "resource/" + url, and "resource/" is appended to the result. The query
    // part is ignored and backslashes count as "/". Windows never uses storage.
    static std::string getRoot(std::string_view url, bool useAssets = false);
    // The file a resource path ("resource/ui/a.png", or the same without the
    // resource base) is read from: the storage copy when the hot update wrote
    // one, else the packaged file; none when the path is not safe. The query
    // part is ignored.
    static std::optional<std::filesystem::path> resolvedFile(std::string_view relativePath);

    explicit LoadURL(std::string url) : _url(std::move(url)) {}
    const std::string& url() const { return _url; }
    // getRoot(url) followed by the unchanged path, computed on each read.
    std::string versionUrl() const { return getRoot(_url) + _url; }

private:
    std::string _url;
};

}  // namespace com
