/*
 * Takes the stored app-user record through its life: users.init() creates, loads or repairs the
 * APPUSERARGS entry, the save callback of the current user rewrites it, and DBStorageManager
 * carries it to DBData.json. Most checks compare three views of one record: what init() returns,
 * what appUserArgs() holds and what the file contains. LocalStore keeps stores in memory, so a
 * test calls forgetAll() wherever the next read has to come from disk. The managers are reached
 * through getInstance(), so state put into them in one test has to be undone or set again by
 * init().
 */
#include "shell/storage/AppUserManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <string>

#include "base/userrights/UserRightsManager.h"
#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"
#include "shell/storage/DBStorageManager.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

// Lower-case hex only, in groups of 8, three times 4, and 12:
// "0123abcd-0000-1111-2222-333344445555" matches, the same id with "ABCD" does not.
const std::regex GUID_FORM("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$");

// Members are built in declaration order, so the temporary folders and the trace capture exist
// before getInstance() is called, and they are destroyed after the test body has finished.
class AppUserManagerTest : public ::testing::Test {
  protected:
    // What a later process finds: only the file.
    static Json::Value storedOnDisk() {
        // Without this the value would come from the store in memory, and a save that never
        // reached the file would go unnoticed.
        LocalStore::forgetAll();
        auto value = LocalStore::getLocal(DBStorageManager::STORE_NAME)->get("APPUSERARGS");
        // An absent entry becomes a JSON null, so the callers' checks fail cleanly instead of
        // reading an empty optional.
        return value.value_or(Json::Value());
    }
    static std::filesystem::path storeFile() { return LocalStore::directory() / "DBData.json"; }

    test::TempAppFolders folders;
    test::TraceCapture traces;
    AppUserManager& users = AppUserManager::getInstance();
};

TEST_F(AppUserManagerTest, FirstRunCreatesTheRecordAndTheSecondRunKeepsIt) {
    // True means that no entry was found and a new record was made; an entry that exists, even a
    // damaged one, gives false.
    EXPECT_TRUE(users.init("", ""));
    Json::Value stored = storedOnDisk();
    ASSERT_TRUE(stored.is_object()) << stored;
    // Together with the four keys read below, the size check also catches a field added to the
    // stored record.
    EXPECT_EQ(stored.size(), 4u);
    std::string guid = Json::getString(stored, "appUserGuid");
    EXPECT_TRUE(std::regex_match(guid, GUID_FORM)) << guid;
    EXPECT_EQ(stored["deviceToken"], "");
    EXPECT_EQ(stored["companyProfileGuid"], "");
    EXPECT_EQ(stored["appGuid"], "");
    EXPECT_TRUE(traces.contains("Saved APPUSERARGS"));

    struct stat info {};
    ASSERT_EQ(::stat(storeFile().c_str(), &info), 0) << storeFile();
    // The mask drops the file type bits that st_mode also carries; 0600 leaves read and write to
    // the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second process life: the arguments are not used.
    LocalStore::forgetAll();
    EXPECT_FALSE(users.init("C9", "A9"));
    ASSERT_TRUE(users.appUserArgs());
    EXPECT_EQ(users.appUserArgs()->appUserGuid, guid);
    EXPECT_EQ(users.appUserArgs()->companyProfileGuid, "");
    EXPECT_TRUE(traces.contains("Loaded APPUSERARGS"));
    EXPECT_EQ(Json::getString(storedOnDisk(), "appUserGuid"), guid);
}

TEST_F(AppUserManagerTest, SignInAndSignOutAreSavedThroughTheCurrentUser) {
    users.init("", "");
    auto& rights = UserRightsManager::getInstance();
    // The callback reaches `users` through the fixture object, so it must not outlive this test.
    rights.setSaveCallback([&] { users.saveUserProperties(rights.userProperties()); });

    rights.userProperties().companyGuid = "C1";
    rights.save();
    // The user's companyGuid is stored under another name, companyProfileGuid.
    EXPECT_EQ(storedOnDisk()["companyProfileGuid"], "C1");

    // An empty id stands for signed out; it is stored as "" and the key stays.
    rights.userProperties().companyGuid = "";
    rights.save();
    EXPECT_EQ(storedOnDisk()["companyProfileGuid"], "");
    // Clears the callback before the fixture goes. The checks above are EXPECT, not ASSERT, so a
    // failing one cannot return early and skip this line.
    rights.setSaveCallback({});

    // The record itself never reaches a trace.
    std::string guid = *users.appUserArgs()->appUserGuid;
    for (const auto& line : traces.lines()) {
        EXPECT_EQ(line.find(guid), std::string::npos) << line;
        EXPECT_EQ(line.find("C1"), std::string::npos) << line;
    }
}

TEST_F(AppUserManagerTest, DamagedEntriesKeepWhatTheyHoldAndGetANewAppUserId) {
    // `entry` is planted in the store; the other fields are what init() must make of it, with
    // nullopt for a text that is missing or not a string.
    struct Case {
        Json::Value entry;
        AppUserArgs::Text companyProfileGuid;
        AppUserArgs::Text appGuid;
        bool keepsGuid;
    };
    const std::string goodGuid = "0123abcd-0000-1111-2222-333344445555";
    // Each field is judged on its own: in the fourth case the number 42 costs the entry its id,
    // yet "C2" survives. The fifth loses its id only for the upper-case letters and keeps "A". The
    // last has a well-formed id, so a null company does not cause a new one.
    const Case cases[] = {
        {"just a text", std::nullopt, std::nullopt, false},
        {Json::Value::object(), std::nullopt, std::nullopt, false},
        {Json::Value::array(), std::nullopt, std::nullopt, false},
        {{{"appUserGuid", 42}, {"companyProfileGuid", "C2"}}, "C2", std::nullopt, false},
        {{{"appUserGuid", "0123ABCD-0000-1111-2222-333344445555"}, {"appGuid", "A"}},
         std::nullopt,
         "A",
         false},
        {{{"appUserGuid", goodGuid}, {"companyProfileGuid", nullptr}}, std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        auto store = LocalStore::getLocal(DBStorageManager::STORE_NAME);
        store->set("APPUSERARGS", c.entry);
        // The flush has to come before forgetAll(), or init() would not find the planted entry in
        // the file.
        ASSERT_TRUE(store->flush());
        LocalStore::forgetAll();

        EXPECT_FALSE(users.init("", "")) << c.entry;
        const auto& record = *users.appUserArgs();
        EXPECT_EQ(record.companyProfileGuid, c.companyProfileGuid) << c.entry;
        EXPECT_EQ(record.appGuid, c.appGuid) << c.entry;
        ASSERT_TRUE(record.appUserGuid) << c.entry;
        EXPECT_TRUE(std::regex_match(*record.appUserGuid, GUID_FORM)) << c.entry;
        // Compares two truth values, so it also fails when a damaged id is kept or a good one is
        // replaced.
        EXPECT_EQ(*record.appUserGuid == goodGuid, c.keepsGuid) << c.entry;

        // The repaired id is stored; a missing company id is stored as null, which start-up takes as "".
        Json::Value stored = storedOnDisk();
        EXPECT_EQ(Json::getString(stored, "appUserGuid"), *record.appUserGuid);
        EXPECT_EQ(stored["companyProfileGuid"].is_null(), !c.companyProfileGuid) << c.entry;
    }
}

TEST_F(AppUserManagerTest, StorageLayer) {
    auto& db = DBStorageManager::getInstance();
    EXPECT_FALSE(db.load("MISSING"));
    EXPECT_FALSE(traces.contains("Loaded"));

    EXPECT_TRUE(db.save("TAG", Json::Value{{"k", 1}}, std::string("user7")));
    // The user id is part of the address of an entry: what was saved for "user7" is not found
    // without it.
    EXPECT_FALSE(db.load("TAG"));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(db.load("TAG", std::string("user7")), (Json::Value{{"k", 1}}));
    EXPECT_TRUE(db.Remove("TAG", std::string("user7")));
    LocalStore::forgetAll();
    EXPECT_FALSE(db.load("TAG", std::string("user7")));
}

TEST_F(AppUserManagerTest, RefusedWriteIsTracedAndTheRecordStaysForTheRun) {
    // The store folder is taken by a file, so nothing can be written below it.
    std::filesystem::create_directories(Files::storageDir());
    ASSERT_TRUE(Files::writeFileAtomic(LocalStore::directory(), "in the way"));
    LocalStore::forgetAll();
    // The result is still true, since it tells that a record was made and not that it was written.
    EXPECT_TRUE(users.init("", ""));
    EXPECT_TRUE(traces.contains("DBStorageManager - the device refused to write APPUSERARGS"));
    ASSERT_TRUE(users.appUserArgs());
    EXPECT_TRUE(AppUserArgs::isAppUserGuid(users.appUserArgs()->appUserGuid));
}

}  // namespace
}  // namespace tarsel
