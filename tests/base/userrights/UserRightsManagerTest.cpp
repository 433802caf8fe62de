/*
 * Checks the single shared user record and the save callback of UserRightsManager. Since both live
 * in one process-wide instance, the fixture puts them back to empty before and after each test;
 * the tests then change the record in place and count how often save() runs the callback.
 */
#include "base/userrights/UserRightsManager.h"

#include <gtest/gtest.h>

namespace tarsel {
namespace {

class UserRightsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        auto& m = UserRightsManager::getInstance();
        // Must go before the next test: the callbacks capture local variables of a finished test
        // by reference.
        m.setSaveCallback({});
        // Assigns over the record instead of replacing it, so references to it stay valid.
        m.userProperties() = UserProperties{};
    }
    UserRightsManager& rights() { return UserRightsManager::getInstance(); }
};

TEST_F(UserRightsManagerTest, FreshPropertiesAreEmptyTexts) {
    UserProperties fresh;
    for (const std::string* field :
         {&fresh.loginKey, &fresh.companyGuid, &fresh.userGuid, &fresh.contentGuid, &fresh.pageGuid}) {
        EXPECT_EQ(*field, "");
    }
    EXPECT_FALSE(fresh.isSignedIn());
}

TEST_F(UserRightsManagerTest, PropertiesAreOneRecordChangedInPlace) {
    EXPECT_EQ(&rights().userProperties(), &UserRightsManager::getInstance().userProperties());
    rights().userProperties().companyGuid = "C-1";
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().companyGuid, "C-1");
    // A company id alone is enough to count as signed in; the other fields are still empty here.
    EXPECT_TRUE(rights().userProperties().isSignedIn());
}

TEST_F(UserRightsManagerTest, SaveRunsTheLatestCallbackOncePerCall) {
    rights().save();  // no callback yet: nothing happens

    int first = 0;
    int second = 0;
    rights().setSaveCallback([&] { ++first; });
    rights().save();
    rights().save();
    EXPECT_EQ(first, 2);

    rights().setSaveCallback([&] { ++second; });
    rights().save();
    // Setting a callback replaces the former one, so the first counter stays at 2.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(UserRightsManagerTest, CallbackMayReplaceItselfWhileSaving) {
    int calls = 0;
    rights().setSaveCallback([&] {
        ++calls;
        rights().setSaveCallback({});
        ++calls;  // the running callback's captures are still valid
    });
    rights().save();
    // The callback removed itself during the first save, so this one adds nothing and both counts
    // come from one run.
    rights().save();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tarsel
