/*
 * Maps a tag and an optional user id to one entry of the local store. Changes are flushed before
 * the call returns, and the flush result tells the caller whether the device took them.
 */
#include "shell/storage/DBStorageManager.h"

#include "platform/core/Trace.h"
#include "platform/io/LocalStore.h"

namespace tarsel {

struct DBStorageManager::Token {};

namespace {

// Tag "APPUSERARGS" with user "7" gives "APPUSERARGS7". An empty user id names the same entry as
// none, and load and Remove must get the same pair as save.
std::string entryName(const std::string& tag, const std::optional<std::string>& userId) {
    return userId ? tag + *userId : tag;
}

}  // namespace

DBStorageManager& DBStorageManager::getInstance() {
    static DBStorageManager instance{Token{}};
    return instance;
}

DBStorageManager::DBStorageManager(Token) {}

std::shared_ptr<LocalStore> DBStorageManager::store() {
    return LocalStore::getLocal(STORE_NAME);
}

bool DBStorageManager::save(const std::string& tag, const Json::Value& data,
                            const std::optional<std::string>& userId) {
    auto db = store();
    db->set(entryName(tag, userId), data);
    // Setting the entry is not enough to report success; the answer comes from the flush.
    bool written = db->flush();
    if (!written) trace("DBStorageManager - the device refused to write " + tag);
    trace("Saved " + tag);
    return written;
}

std::optional<Json::Value> DBStorageManager::load(const std::string& tag,
                                                  const std::optional<std::string>& userId) {
    // A missing entry is no error: it comes back as none without a trace line, which
    // AppUserManager takes as the first run.
    auto value = store()->get(entryName(tag, userId));
    if (value) trace("Loaded " + tag);
    return value;
}

bool DBStorageManager::Remove(const std::string& tag, const std::optional<std::string>& userId) {
    auto db = store();
    db->remove(entryName(tag, userId));
    bool written = db->flush();
    if (!written) trace("DBStorageManager - the device refused to write " + tag);
    return written;
}

}  // namespace tarsel
