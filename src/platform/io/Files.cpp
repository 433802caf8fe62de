/*
 * Reads, writes, lists and deletes files under two root folders, each worked out anew per call
 * from an override, the environment or the executable's location. Caller-supplied names pass
 * through safeJoin before the disk is touched, and storage names also through storagePath, which
 * keeps LocalStore's folder apart. Writing has two stages, a temporary file and then a rename,
 * which writeFileAtomic runs back to back. Failures come back as nullopt, false or a shorter list.
 * The overrides are shared by the whole process without a lock, so set them before other threads
 * use these calls.
 */
#include "platform/io/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Trace.h"

namespace fs = std::filesystem;

namespace tarsel {

namespace {

// An empty path means no override.
fs::path& storageOverride() {
    static fs::path p;
    return p;
}

fs::path& dataOverride() {
    static fs::path p;
    return p;
}

fs::path executableDir() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    // Falls back to the current directory when the link cannot be read.
    return ec ? fs::current_path(ec) : exe.parent_path();
}

bool isTempName(const std::string& filename) {
    // Matches the names stageFile makes, such as ".a.png.tmp-Ab12Cd"; "a.png.tmp-1" has no leading
    // dot and counts as an ordinary file.
    return !filename.empty() && filename[0] == '.' && filename.find(".tmp-") != std::string::npos;
}

// Names in the storage directory, never inside the folder LocalStore keeps.
std::optional<fs::path> storagePath(const std::string& name) {
    auto path = Files::safeJoin(Files::storageDir(), name);
    if (!path) return std::nullopt;
    // Compares the whole first component, so ".localstore/x" is refused while ".localstore2/x"
    // passes. safeJoin has already dropped "." parts, so "./.localstore/x" is refused too.
    auto rel = path->lexically_relative(Files::storageDir());
    if (!rel.empty() && *rel.begin() == Files::STORE_FOLDER) return std::nullopt;
    return path;
}

}  // namespace

std::optional<fs::path> Files::safeJoin(const fs::path& root, const std::string& name) {
    if (name.empty() || name[0] == '/') return std::nullopt;
    // The unsigned type matters: with a signed char, the bytes of UTF-8 letters would be negative
    // and fail the first test.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '\\') return std::nullopt;
    }
    fs::path result = root;
    size_t parts = 0;
    size_t start = 0;
    // Each turn takes one part, and start ends past the size, which stops the loop. "a//./b"
    // yields "a", "", "." and "b", of which only "a" and "b" are joined.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        result /= part;
        ++parts;
    }
    // Names such as "." or "./" have no real part and would otherwise return the root itself.
    if (parts == 0) return std::nullopt;
    return result;
}

fs::path Files::storageDir() {
    if (!storageOverride().empty()) return storageOverride();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "tarsel";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "tarsel";
    // Reached when neither variable holds an absolute path.
    return executableDir() / "storage";
}

fs::path Files::dataDir() {
    if (!dataOverride().empty()) return dataOverride();
    return executableDir() / "assets" / "data";
}

void Files::setStorageDir(const fs::path& dir) {
    storageOverride() = dir;
}

void Files::setDataDir(const fs::path& dir) {
    dataOverride() = dir;
}

std::optional<std::string> Files::readFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // Only a read error counts as failure; an empty file gives an empty string, not nullopt.
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool Files::writeFileAtomic(const fs::path& path, const std::string& bytes, unsigned mode) {
    auto staged = stageFile(path, bytes, mode);
    if (!staged) return false;
    if (!commitStaged(*staged)) {
        // Traced here because commitStaged stays silent; stageFile has already traced its own
        // failures.
        trace("Files - cannot write " + path.filename().string());
        return false;
    }
    return true;
}

std::optional<Files::StagedFile> Files::stageFile(const fs::path& path, const std::string& bytes,
                                                  unsigned mode) {
    std::error_code ec;
    const fs::path dir = path.parent_path();
    // The error is not checked here: if the folder is missing, mkstemp fails next and that is
    // reported.
    if (!dir.empty()) fs::create_directories(dir, ec);
    // The temporary file sits beside the target because a rename cannot cross file systems.
    // mkstemp fills in the X characters in place, so the string must be writable.
    std::string tmpl = (dir / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        trace("Files - cannot create a temporary file for " + path.filename().string());
        return std::nullopt;
    }
    // mkstemp makes the file private to its owner; fchmod then sets exactly the requested mode,
    // which the umask does not reduce.
    bool ok = fchmod(fd, static_cast<mode_t>(mode)) == 0;
    size_t written = 0;
    while (ok && written < bytes.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next turn offers the
        // remaining 6 from offset 4. An interrupted call is simply repeated.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (!ok) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        trace("Files - cannot write " + path.filename().string());
        return std::nullopt;
    }
    // The open descriptor passes to the caller, who must finish with commitStaged: StagedFile has
    // no destructor to close it or remove the temporary file.
    return StagedFile{fd, tmpl, path};
}

bool Files::commitStaged(StagedFile& staged) {
    if (staged.fd < 0) return false;
    // The bytes must reach the disk before the rename; otherwise a crash could leave the target
    // name on incomplete content.
    bool ok = fsync(staged.fd) == 0;
    // The close comes first in the expression so that it runs even after a failed fsync.
    ok = (::close(staged.fd) == 0) && ok;
    // Marks the file as used up, so a second commit returns false instead of closing a descriptor
    // number that may since belong to another file.
    staged.fd = -1;
    ok = ok && std::rename(staged.temporary.c_str(), staged.target.c_str()) == 0;
    if (!ok) ::unlink(staged.temporary.c_str());
    return ok;
}

std::vector<std::string> Files::listFiles(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    // An error while advancing ends the walk, and the names found so far are still returned.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (isTempName(it->path().filename().string())) continue;
        names.push_back(it->path().lexically_relative(dir).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Files::listStorage() {
    auto names = listFiles(storageDir());
    // The trailing slash limits the match to the folder itself, so a file in ".localstore2" stays
    // listed.
    const std::string store = std::string(STORE_FOLDER) + "/";
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& n) { return n.rfind(store, 0) == 0; }),
                names.end());
    return names;
}

bool Files::existsInStorage(const std::string& name) {
    auto path = storagePath(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> Files::readStorage(const std::string& name) {
    auto path = storagePath(name);
    if (!path) return std::nullopt;
    return readFile(*path);
}

bool Files::writeStorage(const std::string& name, const std::string& bytes) {
    auto path = storagePath(name);
    if (!path) {
        trace("Files - refused a storage name.");
        return false;
    }
    return writeFileAtomic(*path, bytes);
}

bool Files::removeStorage(const std::string& name) {
    auto path = storagePath(name);
    std::error_code ec;
    // Only regular files can be deleted; naming a folder gives false.
    if (!path || !fs::is_regular_file(*path, ec)) return false;
    return fs::remove(*path, ec);
}

std::vector<std::string> Files::listData(const std::string& folder) {
    // safeJoin refuses an empty name, so listing the whole data folder needs its own branch.
    if (folder.empty()) return listFiles(dataDir());
    auto dir = safeJoin(dataDir(), folder);
    if (!dir) return {};
    return listFiles(*dir);
}

bool Files::existsInData(const std::string& name) {
    auto path = safeJoin(dataDir(), name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> Files::readData(const std::string& name) {
    auto path = safeJoin(dataDir(), name);
    if (!path) return std::nullopt;
    return readFile(*path);
}

}  // namespace tarsel
