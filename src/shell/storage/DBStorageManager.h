// A small key/value layer over the local shared object "DBData", which keeps the user record between runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

class LocalStore;

class DBStorageManager {
    struct Token;

  public:
    static constexpr const char* STORE_NAME = "DBData";
    // The room asked of the device on each write; the store file here grows as it needs.
    static constexpr int32_t BufferSize = 20000;

    static DBStorageManager& getInstance();
    explicit DBStorageManager(Token);
    DBStorageManager(const DBStorageManager&) = delete;
    DBStorageManager& operator=(const DBStorageManager&) = delete;

    // Sets the entry `tag` + `userId` to `data` and writes the store at once; false (and a trace line)
    // when the device refused the write. The value is never traced.
    bool save(const std::string& tag, const Json::Value& data, const std::optional<std::string>& userId = {});
    // The entry, or none.
    std::optional<Json::Value> load(const std::string& tag, const std::optional<std::string>& userId = {});
    // Deletes the entry and writes the store at once.
    bool Remove(const std::string& tag, const std::optional<std::string>& userId = {});

  private:
    // Looked up on each use: the store keeps one object per name, so this always finds the current one.
    static std::shared_ptr<LocalStore> store();
};

}  // namespace tarsel
