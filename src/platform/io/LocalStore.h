// Named shared objects kept between runs: each holds keyed JSON values in memory and writes them to a file of
// its own (mode 0600, inside the app storage directory's store folder) when flushed.
//
// A flush writes the values to a temporary file at once; waiting for the disk and moving the file into
// place happen on a writer thread of their own, in flush order, so that a flush does not hold up the loop.
// Whatever reads the files waits for those writes first: a store read from its file, `forgetAll` (a new
// run) and `waitForWrites`; so does the end of the process.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

class LocalStore {
    struct Token {};

  public:
    // The one object of that name (e.g. "DBData"), read from its file on first use; nullptr for a name that
    // is empty or holds anything but letters, digits, "_", "-" and ".".
    static std::shared_ptr<LocalStore> getLocal(const std::string& name);
    // Drops the objects in memory (unflushed changes are lost) once every flush is on disk; the next getLocal
    // reads the files again.
    static void forgetAll();
    // Blocks until every flush so far is on disk or has failed; false when one failed since the last call
    // (each failure is traced).
    static bool waitForWrites();
    // Files::storageDir() / Files::STORE_FOLDER.
    static std::filesystem::path directory();

    LocalStore(Token, std::string name, std::filesystem::path file);

    const std::string& name() const { return _name; }
    // An object of every key and value.
    const Json::Value& data() const { return _data; }
    std::optional<Json::Value> get(const std::string& key) const;
    void set(const std::string& key, Json::Value value);
    void remove(const std::string& key);
    void clear();
    // Writes every value atomically; false when the file could not be written. The last step (the disk
    // flush and the move into place) ends after this call: a failure there is traced, on the next flush or
    // wait.
    bool flush();

  private:
    std::string _name;
    std::filesystem::path _file;
    Json::Value _data = Json::Value::object();
};

}  // namespace tarsel
