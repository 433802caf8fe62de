// An article's controller as its placeholder views ask it to act. The viewer's PageController implements
// it.
#pragma once

#include <memory>

#include "base/command/CommandArgs.h"
#include "platform/display/Sprite.h"

namespace tarsel {

class IPageController {
  public:
    virtual ~IPageController() = default;

    // Makes the article's screen and registers it with the viewer under the article's page number.
    virtual void init() = 0;
    // The top bar's lower edge is now at (posX, posY), screen pixels: the article's text masks follow.
    virtual void updateTopBarMaskPosition(double posX, double posY) = 0;
    // The article selector's upper edge is now at (posX, posY), screen pixels: the text masks follow.
    virtual void updateMaskPosition(double posX, double posY) = 0;
    virtual bool isScrolling() const = 0;
    // Runs a command for a view; dropped while the article scrolls. A pop-up request opens `panel` (a
    // sprite offering the pop-up panel contract) in the viewer's article pop-up; any other command goes
    // to the command manager. `panel` may be null for commands that open nothing.
    virtual void executeCommand(const std::shared_ptr<CommandArgs>& args,
                                const std::shared_ptr<Sprite>& panel) = 0;
};

}  // namespace tarsel
