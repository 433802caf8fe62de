#include "platform/io/LocalStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/ProcessState.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"

namespace fs = std::filesystem;

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { LocalStore::forgetAll(); });

}  // namespace

namespace {

std::map<std::string, std::shared_ptr<LocalStore>>& stores() {
    static std::map<std::string, std::shared_ptr<LocalStore>> s;
    return s;
}

bool validName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

}  // namespace

fs::path LocalStore::directory() {
    return Files::storageDir() / Files::STORE_FOLDER;
}

std::shared_ptr<LocalStore> LocalStore::getLocal(const std::string& name) {
    if (!validName(name)) {
        trace("LocalStore - refused a store name.");
        return nullptr;
    }
    auto file = Files::safeJoin(directory(), name + ".json");
    if (!file) return nullptr;
    const std::string key = file->string();
    auto& all = stores();
    auto it = all.find(key);
    if (it != all.end()) return it->second;
    auto store = std::make_shared<LocalStore>(Token{}, name, *file);
    all.emplace(key, store);
    return store;
}

void LocalStore::forgetAll() {
    stores().clear();
}

LocalStore::LocalStore(Token, std::string name, fs::path file)
    : _name(std::move(name)), _file(std::move(file)) {
    auto text = Files::readFile(_file);
    if (!text) return;
    auto parsed = Json::parse(*text);
    if (parsed && parsed->is_object()) {
        _data = std::move(*parsed);
    } else {
        trace("LocalStore - " + _name + " could not be read; it starts empty.");
    }
}

std::optional<Json::Value> LocalStore::get(const std::string& key) const {
    const auto* value = Json::get(_data, key);
    return value ? std::optional<Json::Value>(*value) : std::nullopt;
}

void LocalStore::set(const std::string& key, Json::Value value) {
    _data[key] = std::move(value);
}

void LocalStore::remove(const std::string& key) {
    _data.erase(key);
}

void LocalStore::clear() {
    _data = Json::Value::object();
}

bool LocalStore::flush() {
    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    ::chmod(_file.parent_path().c_str(), 0700);
    if (!Files::writeFileAtomic(_file, Json::stringify(_data), 0600)) {
        trace("LocalStore - " + _name + " could not be flushed.");
        return false;
    }
    return true;
}

}  // namespace tarsel
