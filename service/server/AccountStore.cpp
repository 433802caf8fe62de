/*
 * Keeps the accounts in a map keyed by e-mail, filled from a JSON file at construction and written
 * back as a whole after an account is added. Password hashing is slow by design, so verify and add
 * do it outside the mutex and hold the lock just for the map and the file. load and save take no
 * lock themselves: load runs inside the constructor, and add calls save with the mutex already
 * held.
 */
#include "server/AccountStore.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace tarsel::service {

AccountStore::AccountStore(std::string path, int iterations)
    : _path(std::move(path)), _iterations(iterations) {
    if (!_path.empty()) _loaded = load();
}

// False when the file cannot be read, is not JSON or has no "accounts" array. Entries that are not
// objects or have no e-mail are skipped, and for a repeated e-mail the last entry wins. A missing
// iteration count becomes 0, which PasswordHash::matches refuses.
bool AccountStore::load() {
    auto text = tarsel::Files::readFile(_path);
    auto json = text ? tarsel::Json::parse(*text) : std::nullopt;
    const auto* accounts = json ? tarsel::Json::get(*json, "accounts") : nullptr;
    if (!accounts || !accounts->is_array()) return false;
    for (const auto& a : *accounts) {
        if (!a.is_object()) continue;
        Account account;
        account.hash.saltHex = a.value("salt", "");
        account.hash.iterations = a.value("iterations", 0);
        account.hash.hashHex = a.value("hash", "");
        // Just the exact word "confirmed" lets an account log in; a missing or different state
        // counts as pending.
        account.state = a.value("state", "") == "confirmed" ? State::Confirmed : State::Pending;
        auto email = a.value("email", "");
        if (!email.empty()) _accounts[email] = account;
    }
    return true;
}

bool AccountStore::save() const {
    // With no path there is nothing to write, and that counts as success so that add works in
    // memory.
    if (_path.empty()) return true;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [email, account] : _accounts) {
        list.push_back({{"email", email},
                        {"salt", account.hash.saltHex},
                        {"iterations", account.hash.iterations},
                        {"hash", account.hash.hashHex},
                        {"state", account.state == State::Confirmed ? "confirmed" : "pending"}});
    }
    // Written beside the file and renamed, so a crash never leaves half a file.
    auto temp = _path + ".tmp";
    {
        // The inner block closes the stream before the rename, so the buffered text has gone to
        // the temporary file by then.
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return false;
        out << nlohmann::json{{"accounts", list}}.dump(2) << "\n";
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, _path, ec);
    return !ec;
}

bool AccountStore::verify(const std::string& email, const std::string& password) const {
    // Every answer costs one hash, so the time taken does not tell which addresses have an account.
    std::optional<Account> account;
    {
        // The account is copied out, so the slow hash below does not hold up other requests.
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _accounts.find(email);
        if (it != _accounts.end()) account = it->second;
    }
    if (!account) {
        // call_once keeps simultaneous first log-ins from building _dummy together. It takes the
        // iteration count used for new accounts.
        std::call_once(_dummyMade, [this] { _dummy = PasswordHash::create("no account", _iterations); });
        if (_dummy) _dummy->matches(password);
        return false;
    }
    // The hash is computed before the state is looked at, so a pending account costs as much as a
    // confirmed one.
    const bool matches = account->hash.matches(password);
    return matches && account->state == State::Confirmed;
}

AccountStore::AddResult AccountStore::add(const std::string& email, const std::string& password,
                                          State state) {
    if (email.empty() || email.find('@') == std::string::npos || password.empty()) return AddResult::Invalid;
    auto hash = PasswordHash::create(password, _iterations);
    if (!hash) return AddResult::Failed;
    std::lock_guard<std::mutex> lock(_mutex);
    // The test and the insertion share one lock, so two registrations of one address cannot both
    // succeed.
    if (_accounts.count(email)) return AddResult::Exists;
    _accounts[email] = Account{*hash, state};
    if (!save()) {
        // Undone so that memory does not hold an account that the file lacks.
        _accounts.erase(email);
        return AddResult::Failed;
    }
    return AddResult::Added;
}

size_t AccountStore::count() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _accounts.size();
}

}  // namespace tarsel::service
