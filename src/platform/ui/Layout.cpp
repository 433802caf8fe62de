/*
 * Accepts any display object; one that is no Control, or null, is skipped.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Control.h"

namespace tarsel {

void Layout::validateItem(DisplayObject* item) {
    if (auto* c = dynamic_cast<Control*>(item)) c->validate();
}

}  // namespace tarsel
