// The plain container that views build on.
#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace tarsel {

class Sprite : public DisplayObjectContainer {};

}  // namespace tarsel
