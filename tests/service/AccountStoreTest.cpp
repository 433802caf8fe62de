/*
 * Checks an account store that keeps its records in a file, and the password hash beneath it. The
 * fixture gives each test a fresh temporary directory and removes it afterwards, so a store always
 * starts without a file. One test writes with a first store and reads with a second, the way a
 * restart would; another damages hash records, and the last compares how long refused log-ins
 * take.
 */
#include "server/AccountStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarsel::service {
namespace {

namespace fs = std::filesystem;

// The quickest of a few runs: the least disturbed by whatever else the machine does.
template <class F>
std::chrono::duration<double> quickest(F f) {
    auto best = std::chrono::duration<double>::max();
    for (int i = 0; i < 3; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        // The clock's difference has its own tick type while the best is in floating seconds, so
        // the common type is spelled out for std::min.
        best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
    }
    return best;
}

class AccountStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarsel-accounts-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string holds the real directory name
        // only after this call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
        path = (fs::path(dir) / "accounts.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string fileText() const {
        std::ifstream in(path);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string dir;
    std::string path;
};

TEST_F(AccountStoreTest, KeepsSaltedHashesAcrossRestartsAndNeverThePassword) {
    {
        // The inner scope destroys this store before the file is inspected, so the second one can
        // know the accounts from disk alone.
        AccountStore store(path);
        EXPECT_FALSE(store.loaded());
        EXPECT_EQ(store.add("a@tarsel.example", "correct horse", AccountStore::State::Confirmed),
                  AccountStore::AddResult::Added);
        EXPECT_EQ(store.add("b@tarsel.example", "correct horse"), AccountStore::AddResult::Added);
        EXPECT_EQ(store.add("a@tarsel.example", "other"), AccountStore::AddResult::Exists);
        for (auto [email, password] :
             {std::pair{"", "x"}, std::pair{"no-at", "x"}, std::pair{"c@d.example", ""}})
            EXPECT_EQ(store.add(email, password), AccountStore::AddResult::Invalid) << email;
    }
    auto text = fileText();
    EXPECT_EQ(text.find("correct horse"), std::string::npos);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    AccountStore reread(path);
    EXPECT_TRUE(reread.loaded());
    // Five of the adds were refused or repeated in part: four left no record, so just the two
    // added accounts remain.
    EXPECT_EQ(reread.count(), 2u);
    EXPECT_TRUE(reread.verify("a@tarsel.example", "correct horse"));
    EXPECT_FALSE(reread.verify("a@tarsel.example", "correct horse "));
    EXPECT_FALSE(reread.verify("A@tarsel.example", "correct horse"));
    // Pending accounts cannot log in.
    EXPECT_FALSE(reread.verify("b@tarsel.example", "correct horse"));
}

TEST(PasswordHash, SaltsDifferAndDamagedRecordsNeverMatch) {
    auto one = PasswordHash::create("pw", 1000);
    auto two = PasswordHash::create("pw", 1000);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one->saltHex, two->saltHex);
    EXPECT_NE(one->hashHex, two->hashHex);
    EXPECT_TRUE(one->matches("pw"));
    EXPECT_FALSE(one->matches("pW"));
    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // element type. The cases are a hash one digit short, a salt that is not hex, no iterations,
    // and a count one off from the 1000 used to create the record.
    for (auto damage :
         {+[](PasswordHash& h) { h.hashHex.pop_back(); }, +[](PasswordHash& h) { h.saltHex = "zz"; },
          +[](PasswordHash& h) { h.iterations = 0; }, +[](PasswordHash& h) { h.iterations = 999; }}) {
        // Damage goes to a fresh copy, so each case is tested alone.
        auto copy = *one;
        damage(copy);
        EXPECT_FALSE(copy.matches("pw"));
    }
}

TEST_F(AccountStoreTest, EveryLogInCostsAHashSoTimingTellsNoAccountApart) {
    AccountStore store(path);
    ASSERT_EQ(store.add("known@tarsel.example", "right", AccountStore::State::Confirmed),
              AccountStore::AddResult::Added);
    ASSERT_EQ(store.add("pending@tarsel.example", "right"), AccountStore::AddResult::Added);
    store.verify("warm@tarsel.example", "x");  // makes the stand-in hash
    const auto wrongPassword = quickest([&] { EXPECT_FALSE(store.verify("known@tarsel.example", "wrong")); });
    const auto unknown = quickest([&] { EXPECT_FALSE(store.verify("nobody@tarsel.example", "wrong")); });
    // The password is right here, so the refusal comes from the pending state, and it must still
    // take the time of a hash. If a wrong password takes 6 ms, this has to take more than 2 ms.
    const auto pending = quickest([&] { EXPECT_FALSE(store.verify("pending@tarsel.example", "right")); });
    EXPECT_TRUE(store.verify("known@tarsel.example", "right"));
    // Without the dummy hash an unknown address answers in microseconds, a hash takes milliseconds.
    EXPECT_GT(unknown.count(), wrongPassword.count() / 3)
        << unknown.count() << " s vs " << wrongPassword.count();
    EXPECT_GT(pending.count(), wrongPassword.count() / 3)
        << pending.count() << " s vs " << wrongPassword.count();
}

}  // namespace
}  // namespace tarsel::service
