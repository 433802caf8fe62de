/*
 * Tests file access on a real disk, in the data and storage folders that TempAppFolders sets up.
 * Names are resolved under one of these roots, and a name that would lead elsewhere is refused.
 * LocalStore keeps its values in memory; flush() writes them out, and a writer thread moves the
 * finished file into place later. A test that looks at that file therefore calls waitForWrites()
 * first, and forgetAll() makes the next getLocal() read from disk as a new run would.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;
using test::TempAppFolders;
using test::TraceCapture;

TEST(SafeJoin, RefusesNamesThatLeaveTheRoot) {
    const fs::path root = "/srv/app";
    struct Case {
        std::string name;
        const char* expected;  // nullptr: refused
    };
    // Dots within a longer part are allowed, as in "..a/b..", but a part that is just ".." is
    // refused wherever it stands, even in "a/..", which would only lead back to the root. An empty
    // name and "." are refused because they name the root and no file in it. Backslashes and
    // control characters are refused as well; the explicit length 3 is what keeps the zero byte in
    // "a\0b".
    const Case cases[] = {
        {"config.xml", "/srv/app/config.xml"},
        {"icons/iconsatlas.xml", "/srv/app/icons/iconsatlas.xml"},
        {"./image//a.png", "/srv/app/image/a.png"},
        {"..a/b..", "/srv/app/..a/b.."},
        {"", nullptr},
        {".", nullptr},
        {"./", nullptr},
        {"/etc/passwd", nullptr},
        {"..", nullptr},
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"a/..", nullptr},
        {"a\\..\\x", nullptr},
        {std::string("a\0b", 3), nullptr},
        {"a\nb", nullptr},
        {"tab\there", nullptr},
        {"del\x7f", nullptr},
    };
    for (const auto& c : cases) {
        auto joined = Files::safeJoin(root, c.name);
        if (c.expected) {
            // ASSERT and not EXPECT, because the next line dereferences joined.
            ASSERT_TRUE(joined) << c.name;
            EXPECT_EQ(joined->string(), c.expected) << c.name;
        } else {
            EXPECT_FALSE(joined) << c.name << " -> " << (joined ? joined->string() : "");
        }
    }
}

TEST(Files, StorageWritesReadsListsAndDeletes) {
    TempAppFolders folders;
    EXPECT_TRUE(Files::listStorage().empty());
    EXPECT_TRUE(Files::writeStorage("b.xml", "<B/>"));
    // The length of 5 keeps the zero byte at the end, so the read below proves that contents are
    // binary. The test makes no image folder beforehand; the write has to see to that.
    EXPECT_TRUE(Files::writeStorage("image/a.png", std::string("\x89PNG\0", 5)));
    EXPECT_TRUE(Files::writeStorage("b.xml", "<B2/>"));  // replaces
    EXPECT_EQ(Files::listStorage(), (std::vector<std::string>{"b.xml", "image/a.png"}));
    EXPECT_EQ(Files::readStorage("b.xml"), "<B2/>");
    EXPECT_EQ(Files::readStorage("image/a.png"), std::string("\x89PNG\0", 5));
    EXPECT_TRUE(Files::existsInStorage("image/a.png"));
    EXPECT_FALSE(Files::readStorage("missing.xml"));
    EXPECT_FALSE(Files::existsInStorage("image"));  // a folder is no file

    EXPECT_TRUE(Files::removeStorage("b.xml"));
    // The second removal finds no file and says so.
    EXPECT_FALSE(Files::removeStorage("b.xml"));
    EXPECT_EQ(Files::listStorage(), (std::vector<std::string>{"image/a.png"}));
}

TEST(Files, RefusedNamesTouchNothing) {
    TempAppFolders folders;
    TraceCapture traces;
    // A real file outside the storage folder. Reading it again at the end shows that no write or
    // removal got through to it.
    std::ofstream(folders.data() / "secret.txt") << "outside";
    // The last name has a part that begins with a dot, which storage refuses too.
    for (std::string name : {"../data/secret.txt", "/tmp/x", "", "a\\b", ".localstore/DBData.json"}) {
        EXPECT_FALSE(Files::writeStorage(name, "x")) << name;
        EXPECT_FALSE(Files::readStorage(name)) << name;
        EXPECT_FALSE(Files::removeStorage(name)) << name;
    }
    EXPECT_EQ(Files::readFile(folders.data() / "secret.txt"), "outside");
    EXPECT_TRUE(Files::listStorage().empty());
}

TEST(Files, AtomicWriteLeavesNoTemporaryAndKeepsTheMode) {
    TempAppFolders folders;
    const auto file = folders.storage() / "deep" / "f.bin";
    // Neither the folder "deep" nor the file exists yet, so the write has to create both.
    ASSERT_TRUE(Files::writeFileAtomic(file, std::string(100000, 'z'), 0600));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // st_mode holds the file type as well, so the mask keeps just the permission bits; 0600 lets
    // the owner read and write and nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Files::readFile(file)->size(), 100000u);
    EXPECT_EQ(Files::listFiles(folders.storage()), (std::vector<std::string>{"deep/f.bin"}));
    // A stray temporary from an interrupted write is never listed.
    std::ofstream(folders.storage() / "deep" / ".f.bin.tmp-abc123") << "half";
    EXPECT_EQ(Files::listStorage(), (std::vector<std::string>{"deep/f.bin"}));
    // A folder standing where the file should go makes the write fail cleanly.
    fs::create_directories(folders.storage() / "taken");
    TraceCapture traces;
    EXPECT_FALSE(Files::writeStorage("taken", "x"));
    // The failed write left no temporary behind, the folder "taken" is not listed because it is no
    // file, and the stray temporary from above is skipped here too.
    EXPECT_EQ(Files::listFiles(folders.storage()), (std::vector<std::string>{"deep/f.bin"}));
}

TEST(Files, DataFolderIsReadOnlyAndListed) {
    TempAppFolders folders;
    fs::create_directories(folders.data() / "icons");
    std::ofstream(folders.data() / "config.xml") << "<CONFIGROOT/>";
    std::ofstream(folders.data() / "icons" / "iconsatlas.xml") << "<TextureAtlas/>";
    EXPECT_EQ(Files::listData(), (std::vector<std::string>{"config.xml", "icons/iconsatlas.xml"}));
    // The names are relative to the folder asked for, not to the data folder.
    EXPECT_EQ(Files::listData("icons"), (std::vector<std::string>{"iconsatlas.xml"}));
    // A folder outside the data folder gives an empty list, just as one without files would.
    EXPECT_TRUE(Files::listData("../storage").empty());
    EXPECT_EQ(Files::readData("config.xml"), "<CONFIGROOT/>");
    EXPECT_TRUE(Files::existsInData("icons/iconsatlas.xml"));
    EXPECT_FALSE(Files::readData("../data/config.xml"));
}

TEST(Files, DefaultStorageFollowsXdgDataHome) {
    // An empty path takes away any folder set earlier, so storageDir() works out the default from
    // the environment.
    Files::setStorageDir({});
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may change or free the text that getenv pointed to.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/var/tmp/xdg", 1);
    EXPECT_EQ(Files::storageDir(), fs::path("/var/tmp/xdg/tarsel"));
    // A relative XDG_DATA_HOME is ignored, and the default under HOME is used in its place.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        EXPECT_EQ(Files::storageDir(), fs::path(home) / ".local/share/tarsel");
    }
    // The environment is shared by the whole process, so later tests need it as it was, including
    // the case where the variable was not set at all. The checks above are EXPECT, which carry on
    // after a failure, so this part is reached.
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(LocalStore, KeepsKeyedValuesAcrossRunsInAPrivateFile) {
    TempAppFolders folders;
    auto store = LocalStore::getLocal("DBData");
    ASSERT_TRUE(store);
    EXPECT_EQ(LocalStore::getLocal("DBData"), store);  // one shared object per name
    EXPECT_FALSE(store->get("APPUSERARGS"));
    store->set("APPUSERARGS", {{"appUserGuid", "g-1"}, {"companyProfileGuid", ""}});
    store->set("other", 3);
    // Set and removed before the flush, so "other" must not turn up in the file.
    store->remove("other");
    ASSERT_TRUE(store->flush());
    // The file may not be in place when flush() returns, and the stat below needs it there.
    ASSERT_TRUE(LocalStore::waitForWrites());

    const auto file = LocalStore::directory() / "DBData.json";
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The store's folder is no storage name: listing and writes never reach it.
    EXPECT_TRUE(Files::listStorage().empty());

    // Without this the next getLocal would return the same shared object, and the test would prove
    // nothing about the file.
    LocalStore::forgetAll();  // as a new run
    auto again = LocalStore::getLocal("DBData");
    ASSERT_NE(again, nullptr);
    auto args = again->get("APPUSERARGS");
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)["appUserGuid"], "g-1");
    EXPECT_FALSE(again->get("other"));
}

// The disk flush and the move into place end on the writer thread: before the process ends, and in
// flush order.
TEST(LocalStore, FlushesLandBeforeTheProcessEndsAndInOrder) {
    TempAppFolders folders;
    // A child process flushes and exits at once; its write is on disk all the same.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The block runs in a child process that uses the same folders, and its exit code tells
    // whether flush() succeeded. std::exit still runs exit handlers and static destructors, which
    // _exit would skip.
    EXPECT_EXIT(
        {
            auto child = LocalStore::getLocal("DBData");
            child->set("k", "written");
            std::exit(child->flush() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // What the child set lives in the child's memory, so this process can learn of it only from
    // the file.
    LocalStore::forgetAll();
    auto store = LocalStore::getLocal("DBData");
    EXPECT_EQ(store->get("k"), Json::Value("written"));

    // Twenty flushes with no wait between them. Had they landed out of order, the file could end
    // up with an earlier number than 20.
    for (int i = 1; i <= 20; ++i) {
        store->set("n", i);
        ASSERT_TRUE(store->flush());
    }
    LocalStore::forgetAll();
    EXPECT_EQ(LocalStore::getLocal("DBData")->get("n"), Json::Value(20));
}

TEST(LocalStore, AFlushThatCannotBeMovedIntoPlaceIsTracedAndLeavesNoTemporaryFile) {
    TempAppFolders folders;
    TraceCapture traces;
    // A folder holds the store file's name, so the finished file cannot be moved there.
    fs::create_directories(LocalStore::directory() / "DBData.json" / "inside");
    auto store = LocalStore::getLocal("DBData");
    store->set("k", 1);
    EXPECT_TRUE(store->flush());  // written beside it; the move comes later
    EXPECT_FALSE(LocalStore::waitForWrites());
    EXPECT_TRUE(traces.contains("LocalStore - DBData could not be flushed."));
    EXPECT_TRUE(LocalStore::waitForWrites());  // each failure is told once
    std::vector<std::string> left;
    // The iterator lists names that begin with a dot as well, so a leftover temporary would show
    // up here.
    for (const auto& entry : fs::directory_iterator(LocalStore::directory()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"DBData.json"});
}

TEST(LocalStore, CorruptFileStartsEmptyAndBadNamesAreRefused) {
    TempAppFolders folders;
    TraceCapture traces;
    fs::create_directories(LocalStore::directory());
    // Begins as proper JSON and then breaks off, as a half-written file would.
    std::ofstream(LocalStore::directory() / "DBData.json") << "{\"APPUSERARGS\": {trunc";
    auto store = LocalStore::getLocal("DBData");
    ASSERT_TRUE(store);
    // A file that cannot be parsed costs its contents but not the store: the caller still gets one
    // to work with, and a trace tells of the loss.
    EXPECT_TRUE(store->data().empty());
    EXPECT_TRUE(traces.contains("LocalStore - DBData could not be read"));
    // The store's name becomes a file name, so an empty name, a folder separator, a leading dot
    // and a space are refused. The answer is a null pointer, which callers must check for before
    // they use it.
    for (std::string bad : {"", "../x", "a/b", ".hidden", "a b"})
        EXPECT_EQ(LocalStore::getLocal(bad), nullptr) << bad;
}

}  // namespace
}  // namespace tarsel
