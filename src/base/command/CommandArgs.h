// What a command should do (a type code), with what (a value text) and where (free parameters). Views build
// one and hand it to CommandManager instead of opening browsers or playing videos themselves.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <utility>

namespace tarsel {

class CommandArgs {
  public:
    explicit CommandArgs(int32_t type = -1, std::string value = "")
        : commandType(type), commandValue(std::move(value)) {}
    virtual ~CommandArgs() = default;
    CommandArgs(const CommandArgs&) = default;
    CommandArgs& operator=(const CommandArgs&) = default;
    CommandArgs(CommandArgs&&) = default;
    CommandArgs& operator=(CommandArgs&&) = default;

    // One of CommandType.
    int32_t commandType;
    // A web address for code 3, a video reference id for codes 5 and 6.
    std::string commandValue;
    // Free extra argument, empty when none; code 5 carries the video viewport in stage pixels here.
    std::any parameters;
};

}  // namespace tarsel
