// The process-wide command dispatcher: one handler per type code, run synchronously inside
// executeCommand; a code without a handler does nothing. It also keeps a list of registered commands
// addressed by their position as decimal text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/command/CommandArgs.h"
#include "base/command/ICommandManager.h"

namespace tarsel {

using CommandExecuteFunc = std::function<void(const CommandArgs&)>;

class CommandManager : public ICommandManager {
    struct Token;

  public:
    static CommandManager& getInstance();
    explicit CommandManager(Token);
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    // Empties the command list and the handler map; positions start again at "0".
    void cleanUp();

    // Appends `args` and returns its position, counted from 0, as decimal text.
    std::string registerCommand(std::shared_ptr<CommandArgs> args);
    // The entry at the position named by `key`; nullptr unless `key` is a whole decimal number (digits
    // only) below the number of entries.
    std::shared_ptr<CommandArgs> getCommand(const std::string& key) const;

    // Stores `execute` as the handler of `commandType`, replacing an earlier one.
    void registerCommandExecuteFunc(int32_t commandType, CommandExecuteFunc execute);
    // Runs the handler of `args.commandType` with `args` before returning; does nothing without one.
    void executeCommand(const CommandArgs& args);

  private:
    std::vector<std::shared_ptr<CommandArgs>> _commandMap;
    std::unordered_map<int32_t, CommandExecuteFunc> _comandExecuteMap;
};

}  // namespace tarsel
