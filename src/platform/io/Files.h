// The app's two folders: the app storage directory (read, write, list, delete; kept between runs) and the
// read-only data folder shipped beside the executable. Every name that comes from outside is joined to its
// folder through `safeJoin`, so no name can reach a file outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

class Files {
  public:
    Files() = delete;

    // Joins a relative name ("image/a.png") to `root`. Refuses empty names, absolute paths, "..",
    // backslashes, NUL and other control characters; the result always lies strictly under `root`.
    static std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& root,
                                                         const std::string& name);

    // $XDG_DATA_HOME/tarsel, else ~/.local/share/tarsel, unless set.
    static std::filesystem::path storageDir();
    // "assets/data" beside the executable, unless set.
    static std::filesystem::path dataDir();
    // Overrides for tests; an empty path restores the default.
    static void setStorageDir(const std::filesystem::path& dir);
    static void setDataDir(const std::filesystem::path& dir);

    // App storage directory. Names are relative, with "/" between folders.
    static std::vector<std::string> listStorage();
    static bool existsInStorage(const std::string& name);
    static std::optional<std::string> readStorage(const std::string& name);
    // Writes through a temporary file and a rename, so a reader never sees half a file.
    static bool writeStorage(const std::string& name, const std::string& bytes);
    static bool removeStorage(const std::string& name);

    // Read-only data folder.
    static std::vector<std::string> listData(const std::string& folder = "");
    static bool existsInData(const std::string& name);
    static std::optional<std::string> readData(const std::string& name);

    // Building blocks for the above and for LocalStore.
    static std::optional<std::string> readFile(const std::filesystem::path& path);
    // Atomic replace of `path` with `bytes`, the file made with `mode`; creates missing parent folders.
    static bool writeFileAtomic(const std::filesystem::path& path, const std::string& bytes,
                                unsigned mode = 0644);
    // writeFileAtomic in two halves, so that the slow one (waiting for the disk) can run on another
    // thread: `stageFile` writes the bytes to a temporary file beside `path` (none, and a trace line, when
    // that fails); `commitStaged` makes that file durable and moves it over `path`, or removes it. The
    // target keeps its old content until the commit. `commitStaged` traces nothing and may run on any
    // thread.
    struct StagedFile {
        int fd = -1;
        std::filesystem::path temporary;
        std::filesystem::path target;
    };
    static std::optional<StagedFile> stageFile(const std::filesystem::path& path, const std::string& bytes,
                                               unsigned mode = 0644);
    static bool commitStaged(StagedFile& staged);
    // Regular files under `dir`, relative to it, sorted; leftover temporary files are skipped.
    static std::vector<std::string> listFiles(const std::filesystem::path& dir);

    // The folder of the app storage directory that LocalStore keeps to itself; storage names never reach it.
    static constexpr const char* STORE_FOLDER = ".localstore";
};

}  // namespace tarsel
