/*
 * Exercises the command manager, which maps a command code to one handler and also keeps a list of
 * commands addressed by position. A command is run by passing its arguments to the handler
 * registered for its code, inside the call itself. The manager is a single shared instance, so the
 * fixture clears it before and after each test to keep handlers and commands from leaking between
 * them.
 */
#include "base/command/CommandManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/command/CommandType.h"

namespace tarsel {
namespace {

class CommandManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { manager().cleanUp(); }
    void TearDown() override { manager().cleanUp(); }
    CommandManager& manager() { return CommandManager::getInstance(); }
};

TEST_F(CommandManagerTest, IsOneInstance) {
    EXPECT_EQ(&CommandManager::getInstance(), &manager());
}

// Neither a code without a handler nor the default code -1 may throw or fall through to the
// handler of another code.
TEST_F(CommandManagerTest, CodesWithoutHandlerDoNothing) {
    int calls = 0;
    manager().registerCommandExecuteFunc(CommandType::COMMAND_TYPE_OPEN_WEBPAGE,
                                         [&](const CommandArgs&) { ++calls; });
    manager().executeCommand(CommandArgs(CommandType::COMMAND_TYPE_APP_BACK));
    manager().executeCommand(CommandArgs());
    EXPECT_EQ(calls, 0);
}

TEST_F(CommandManagerTest, SecondHandlerReplacesFirstAndRunsSynchronouslyWithTheSameArgs) {
    std::vector<std::string> seen;
    const CommandArgs* received = nullptr;
    manager().registerCommandExecuteFunc(3, [&](const CommandArgs&) { seen.push_back("A"); });
    manager().registerCommandExecuteFunc(3, [&](const CommandArgs& args) {
        seen.push_back("B:" + args.commandValue);
        received = &args;
    });

    // The handlers are registered under the number 3 and the command uses the constant, so this
    // also pins the constant to 3.
    CommandArgs args(CommandType::COMMAND_TYPE_OPEN_WEBPAGE, "www.a.com");
    manager().executeCommand(args);

    EXPECT_EQ(seen, (std::vector<std::string>{"B:www.a.com"}));
    // Comparing addresses shows that the handler got the caller's own object and not a copy.
    EXPECT_EQ(received, &args);
}

// The running handler counts to 1, replaces itself, clears the manager and counts to 2 through its
// captured references. That works only if the manager keeps the function alive for the length of
// the call. The second command finds no handler, so the counts end at 2 and 0.
TEST_F(CommandManagerTest, HandlerMayReplaceItselfOrCleanUpWhileRunning) {
    int first = 0;
    int second = 0;
    manager().registerCommandExecuteFunc(5, [&](const CommandArgs& args) {
        ++first;
        // Touch captured state after the replacement: it must still be alive.
        manager().registerCommandExecuteFunc(5, [&](const CommandArgs&) { ++second; });
        manager().cleanUp();
        EXPECT_EQ(args.commandType, 5);
        ++first;
    });
    manager().executeCommand(CommandArgs(5));
    manager().executeCommand(CommandArgs(5));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST_F(CommandManagerTest, ParametersTravelWithTheArgs) {
    struct Rect {
        double x, y, width, height;
    };
    Rect got{};
    manager().registerCommandExecuteFunc(CommandType::COMMAND_TYPE_PLAY_VIDEO, [&](const CommandArgs& args) {
        // The pointer form of any_cast gives null for another type instead of throwing. The
        // rectangle would then stay zero and the checks below would fail.
        if (auto* r = std::any_cast<Rect>(&args.parameters)) got = *r;
    });
    CommandArgs args(CommandType::COMMAND_TYPE_PLAY_VIDEO, "abc_123");
    args.parameters = Rect{10, 20, 300, 200};
    manager().executeCommand(args);
    EXPECT_EQ(got.width, 300);
    EXPECT_EQ(got.y, 20);
}

// A command's key is its position in the list as decimal text, so the first one gets "0" and the
// second "1".
TEST_F(CommandManagerTest, RegisteredCommandsAreAddressedByPosition) {
    auto a = std::make_shared<CommandArgs>(3, "a");
    auto b = std::make_shared<CommandArgs>(5, "b");
    EXPECT_EQ(manager().registerCommand(a), "0");
    EXPECT_EQ(manager().registerCommand(b), "1");
    EXPECT_EQ(manager().getCommand("0"), a);
    EXPECT_EQ(manager().getCommand("1"), b);

    // Only plain digits within the list count as a key. "2" is one past the end, " 1" and "1abc"
    // would pass as 1 with a lenient parser, and the last key overflows the usual integer types.
    for (const char* key :
         {"2", "-1", "x", "", " 1", "1 ", "1abc", "1.0", "+1", "0x1", "99999999999999999999999"}) {
        EXPECT_EQ(manager().getCommand(key), nullptr) << "key \"" << key << "\"";
    }

    // Clearing empties the command list as well as the handlers, so positions start at "0" again
    // and old keys no longer resolve.
    manager().cleanUp();
    EXPECT_EQ(manager().getCommand("0"), nullptr);
    EXPECT_EQ(manager().registerCommand(std::make_shared<CommandArgs>()), "0");
}

TEST(CommandArgsTest, Defaults) {
    CommandArgs args;
    EXPECT_EQ(args.commandType, -1);
    EXPECT_EQ(args.commandValue, "");
    EXPECT_FALSE(args.parameters.has_value());
}

}  // namespace
}  // namespace tarsel
