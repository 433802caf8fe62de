#include "server/AccountStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarsel::service {
namespace {

namespace fs = std::filesystem;

class AccountStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarsel-accounts-XXXXXX").string();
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
    for (auto damage :
         {+[](PasswordHash& h) { h.hashHex.pop_back(); }, +[](PasswordHash& h) { h.saltHex = "zz"; },
          +[](PasswordHash& h) { h.iterations = 0; }, +[](PasswordHash& h) { h.iterations = 999; }}) {
        auto copy = *one;
        damage(copy);
        EXPECT_FALSE(copy.matches("pw"));
    }
}

}  // namespace
}  // namespace tarsel::service
