// The sample company's accounts: e-mail, salted password hash and state, kept in a JSON file. Passwords are
// never stored; registration adds an account pending confirmation.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/PasswordHash.h"

namespace tarsel::service {

class AccountStore {
  public:
    enum class State { Confirmed, Pending };
    enum class AddResult { Added, Exists, Invalid, Failed };

    // Reads `path` when it exists; an empty path keeps the accounts in memory only. New hashes take
    // `iterations`.
    explicit AccountStore(std::string path = "", int iterations = PasswordHash::DEFAULT_ITERATIONS);

    // True for a confirmed account whose password matches. E-mail and password are taken as typed.
    bool verify(const std::string& email, const std::string& password) const;
    // Adds a pending account and writes the file.
    AddResult add(const std::string& email, const std::string& password, State state = State::Pending);
    size_t count() const;
    bool loaded() const { return _loaded; }

  private:
    struct Account {
        PasswordHash hash;
        State state = State::Pending;
    };

    bool load();
    bool save() const;

    std::string _path;
    int _iterations;
    // Hashed for an address without an account, so that its answer takes as long; made on first use.
    mutable std::once_flag _dummyMade;
    mutable std::optional<PasswordHash> _dummy;
    bool _loaded = false;
    mutable std::mutex _mutex;
    std::map<std::string, Account> _accounts;
};

}  // namespace tarsel::service
