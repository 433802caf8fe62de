// What the viewer's top bar asks of the viewer container: to pass its lower edge on to the native text
// masks of every article, and to run the commands of the web-site and social-page buttons.
#pragma once

#include "base/command/CommandArgs.h"

namespace tarsel {

class ITopBarController {
  public:
    virtual ~ITopBarController() = default;

    // Stage point of the bar's lower edge; reaches every mask of every article.
    virtual void updateTopBarMaskPosition(double x, double y) = 0;
    virtual void executeCommand(const CommandArgs& args) = 0;
};

}  // namespace tarsel
