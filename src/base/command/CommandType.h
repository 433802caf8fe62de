// The command type codes. Only 3, 5 and 6 get handlers at start-up; executing any other code does nothing.
#pragma once

#include <cstdint>

namespace tarsel {

// Plain integers rather than an enum, so a code can be stored in CommandArgs and used as a handler
// key without a cast. The values must stay distinct, because CommandManager keeps one handler per
// number and two equal codes would share it. None is -1, the type of a CommandArgs built without
// arguments.
class CommandType {
  public:
    CommandType() = delete;

    static constexpr int32_t COMMAND_TYPE_SHOW_SCREEN = 1;
    static constexpr int32_t COMMAND_TYPE_SHOW_SCREEN_MENUITEM = 2;
    static constexpr int32_t COMMAND_TYPE_OPEN_WEBPAGE = 3;
    static constexpr int32_t COMMAND_TYPE_OPEN_POPUP = 4;
    static constexpr int32_t COMMAND_TYPE_PLAY_VIDEO = 5;
    static constexpr int32_t COMMAND_TYPE_STOP_VIDEO = 6;
    // The numbers have gaps, here from 6 to 100, so they do not work as array positions; the
    // handlers are kept in a map.
    static constexpr int32_t COMMAND_TYPE_APP_MAINMENU = 100;
    static constexpr int32_t COMMAND_TYPE_APP_BACK = 101;
    static constexpr int32_t COMMAND_TYPE_APP_SETTINGS = 102;
    static constexpr int32_t COMMAND_TYPE_APP_INFO = 103;
    static constexpr int32_t COMMAND_TYPE_APP_HELP = 104;
    static constexpr int32_t COMMAND_TYPE_APP_CONTACT = 105;
    static constexpr int32_t COMMAND_TYPE_WEBSITE_CORPORATE = 200;
    static constexpr int32_t COMMAND_TYPE_WEBSITE_SOCIAL_MEDIA_FACEBOOK = 201;
    static constexpr int32_t COMMAND_TYPE_WEBSITE_SOCIAL_MEDIA_TWITTER = 202;
    static constexpr int32_t COMMAND_TYPE_WEBSITE_SOCIAL_MEDIA_LINKEDIN = 203;
    static constexpr int32_t COMMAND_TYPE_WEBSITE_SOCIAL_MEDIA_PINTEREST = 204;
    static constexpr int32_t COMMAND_TYPE_COMPONENT_FORMBUTTON_SEND = 400;
    static constexpr int32_t COMMAND_TYPE_API_SEND_MESSAGE = 600;
};

}  // namespace tarsel
