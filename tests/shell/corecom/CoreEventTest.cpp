#include "shell/corecom/CoreEvent.h"

#include <gtest/gtest.h>

#include "platform/core/EventDispatcher.h"

namespace tarsel {
namespace {

// Senders dispatch plain events; listeners must hear them by the type text alone.
TEST(CoreEventTest, ListenersMatchOnTheTypeTextOnly) {
    EventDispatcher stage;
    int heard = 0;
    int32_t page = -1;
    stage.addEventListener("COREEVENT_PAGE_PAGENUMBER_CHANGED", [&](Event& e) {
        ++heard;
        if (auto* p = e.dataAs<int32_t>()) page = *p;
    });

    stage.dispatchEventWith(CoreEvent::PAGE_PAGENUMBER_CHANGED, true, int32_t{4});
    CoreEvent typed(CoreEvent::PAGE_PAGENUMBER_CHANGED, true, int32_t{5});
    stage.dispatchEvent(typed);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(page, 5);
    EXPECT_TRUE(typed.bubbles());

    // Nobody listens for this one: no effect, no error.
    stage.dispatchEventWith(CoreEvent::LIST_ITEM_SELECTED, true);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace tarsel
