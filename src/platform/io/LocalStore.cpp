#include "platform/io/LocalStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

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

// Commits staged store files on a thread of its own, one after another in the order they were handed
// over. The thread lives while there is something to commit; its destructor, at the end of the process,
// waits for the last commit.
class Writer {
  public:
    ~Writer() { takeFailures(true); }

    void submit(std::string name, Files::StagedFile staged) {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back({std::move(name), std::move(staged)});
        if (_running) return;
        // A thread that has run out of work has ended, or is about to.
        if (_thread.joinable()) _thread.join();
        _running = true;
        _thread = std::thread([this] { run(); });
    }

    // Names whose commit failed since the last call; with `wait`, once nothing is left to commit and the
    // thread has ended.
    std::vector<std::string> takeFailures(bool wait) {
        std::unique_lock<std::mutex> lock(_mutex);
        if (wait) {
            _idle.wait(lock, [this] { return !_running; });
            if (_thread.joinable()) _thread.join();
        }
        std::vector<std::string> failed;
        failed.swap(_failed);
        return failed;
    }

  private:
    struct Item {
        std::string name;
        Files::StagedFile staged;
    };

    void run() {
        std::unique_lock<std::mutex> lock(_mutex);
        while (!_queue.empty()) {
            Item item = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            const bool ok = Files::commitStaged(item.staged);
            lock.lock();
            if (!ok) _failed.push_back(item.name);
        }
        _running = false;
        _idle.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _idle;
    std::deque<Item> _queue;
    std::vector<std::string> _failed;
    bool _running = false;
    std::thread _thread;
};

Writer& writer() {
    static Writer w;
    return w;
}

// Traces on the calling thread (the loop) what the writer could not commit.
bool reportFailures(bool wait) {
    const auto failed = writer().takeFailures(wait);
    for (const auto& name : failed)
        trace("LocalStore - " + name + " could not be flushed.");
    return failed.empty();
}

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
    reportFailures(true);
    stores().clear();
}

bool LocalStore::waitForWrites() {
    return reportFailures(true);
}

LocalStore::LocalStore(Token, std::string name, fs::path file)
    : _name(std::move(name)), _file(std::move(file)) {
    reportFailures(true);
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
    reportFailures(false);
    auto staged = Files::stageFile(_file, Json::stringify(_data), 0600);
    if (!staged) {
        trace("LocalStore - " + _name + " could not be flushed.");
        return false;
    }
    writer().submit(_name, std::move(*staged));
    return true;
}

}  // namespace tarsel
