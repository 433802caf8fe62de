/*
 * Puts four controls through the same steps to check how each one holds its background skin. A
 * Kind bundles construction, setter and getter as functions, because the skin accessors are
 * reached through the concrete class while the test handles a plain Control. The skin is then
 * observed through its parent, its child index and its size after validate().
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Quad.h"
#include "platform/ui/Header.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ScrollContainer.h"

namespace tarsel {
namespace {

using Ptr = std::shared_ptr<DisplayObject>;

struct Kind {
    const char* name;
    std::function<std::shared_ptr<Control>()> make;
    std::function<void(Control&, Ptr)> set;
    std::function<Ptr(Control&)> get;
};

template <class T>
Kind kind(const char* name) {
    // The casts are unchecked, so set and get may be used only on a control that came from make of
    // the same Kind.
    return {name, [] { return std::make_shared<T>(); },
            [](Control& c, Ptr skin) { static_cast<T&>(c).setBackgroundSkin(std::move(skin)); },
            [](Control& c) { return static_cast<T&>(c).backgroundSkin(); }};
}

// The panel sends added children into its content; its skin must stay its own bottom child all the same.
TEST(BackgroundSkin, StaysTheBottomUntouchableChildStretchedOverTheControlAndTheUsersSkinWins) {
    for (const Kind& k : {kind<Header>("Header"), kind<LayoutGroup>("LayoutGroup"),
                          kind<ScrollContainer>("ScrollContainer"), kind<PanelScreen>("PanelScreen")}) {
        SCOPED_TRACE(k.name);
        auto control = k.make();
        auto item = std::make_shared<Quad>(20, 20, 0x00FF00);
        control->addChild(item);
        auto users = std::make_shared<Quad>(10, 10, 0xFF0000);
        auto styled = std::make_shared<Quad>(10, 10, 0x0000FF);
        k.set(*control, users);
        // The provider offers a second skin, which must lose to the one already set by the user
        // and stay without a parent.
        control->setStyleProvider([&](Control& c) { k.set(c, styled); });
        control->setSize(120, 40);
        // The skin is stretched during validation, so sizes are read only after this call.
        control->validate();

        EXPECT_EQ(k.get(*control), users);
        EXPECT_EQ(styled->parent(), nullptr);
        EXPECT_EQ(control->getChildAt(0), users);
        EXPECT_FALSE(users->touchable());
        EXPECT_DOUBLE_EQ(users->x(), 0);
        EXPECT_DOUBLE_EQ(users->y(), 0);
        EXPECT_DOUBLE_EQ(users->width(), 120);
        EXPECT_DOUBLE_EQ(users->height(), 40);

        // Setting the same skin again leaves it in place; a new one replaces it; none removes it.
        k.set(*control, users);
        EXPECT_EQ(control->getChildAt(0), users);
        auto next = std::make_shared<Quad>(10, 10, 0xFFFFFF);
        k.set(*control, next);
        EXPECT_EQ(users->parent(), nullptr);
        EXPECT_EQ(control->getChildAt(0), next);
        control->setSize(80, 30);
        control->validate();
        EXPECT_DOUBLE_EQ(next->width(), 80);
        EXPECT_DOUBLE_EQ(next->height(), 30);
        k.set(*control, nullptr);
        EXPECT_EQ(k.get(*control), nullptr);
        EXPECT_EQ(next->parent(), nullptr);
        // Removing the skin must leave ordinary children attached. The parent is not compared with
        // the control, since a panel keeps added children in its content.
        EXPECT_NE(item->parent(), nullptr);
    }
}

}  // namespace
}  // namespace tarsel
