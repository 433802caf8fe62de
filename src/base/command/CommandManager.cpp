#include "base/command/CommandManager.h"

#include <charconv>

#include "platform/core/Callback.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { CommandManager::getInstance().cleanUp(); });

}  // namespace

struct CommandManager::Token {};

CommandManager& CommandManager::getInstance() {
    static CommandManager instance{Token{}};
    return instance;
}

CommandManager::CommandManager(Token) {}

void CommandManager::cleanUp() {
    _commandMap.clear();
    _comandExecuteMap.clear();
}

std::string CommandManager::registerCommand(std::shared_ptr<CommandArgs> args) {
    _commandMap.push_back(std::move(args));
    return std::to_string(_commandMap.size() - 1);
}

std::shared_ptr<CommandArgs> CommandManager::getCommand(const std::string& key) const {
    // Deliberately stricter than document number reading: " 1", "1abc", "+1" and "1.0" name no entry.
    if (key.empty()) return nullptr;
    size_t index = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, index);
    if (ec != std::errc() || ptr != end || index >= _commandMap.size()) return nullptr;
    return _commandMap[index];
}

void CommandManager::registerCommandExecuteFunc(int32_t commandType, CommandExecuteFunc execute) {
    _comandExecuteMap[commandType] = std::move(execute);
}

void CommandManager::executeCommand(const CommandArgs& args) {
    auto found = _comandExecuteMap.find(args.commandType);
    if (found == _comandExecuteMap.end()) return;
    // A copy, so a handler that replaces itself or calls cleanUp does not destroy the running function.
    CommandExecuteFunc handler = found->second;
    invokeIf(handler, args);
}

}  // namespace tarsel
