/*
 * Lays out a long and then a short text in a 200 x 60 scrolling text control and checks the
 * wrapping and the scroll range, calling refreshSize after each change before reading sizes.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScrollText.h"
#include "platform/ui/TextRenderer.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

TEST(ScrollText, WrapsWithinItsPaddingsAndScrollsLongText) {
    test::VirtualLoop vl;
    auto text = std::make_shared<ScrollText>();
    text->setSize(200, 60);
    text->setPadding(10);
    text->setIsHTML(true);
    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += "word" + std::to_string(i) + " ";
    text->setText(longText);
    text->refreshSize();

    auto& vp = text->textViewPort();
    EXPECT_TRUE(vp->isHTML());
    EXPECT_EQ(vp->text(), longText);
    auto& renderer = vp->textRenderer();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->x(), 10);
    // 200 less the padding of 10 on both sides.
    EXPECT_LE(renderer->actualWidth(), 180);
    EXPECT_GT(renderer->layout().lines.size(), 2u);
    EXPECT_GT(text->maxVerticalScrollPosition(), 0);
    // The range is what the text's height exceeds the 60 px view by.
    EXPECT_EQ(text->maxVerticalScrollPosition(), vp->actualHeight() - 60);

    // Short text: nothing to scroll.
    text->setText("short");
    text->refreshSize();
    EXPECT_EQ(text->maxVerticalScrollPosition(), 0);
}

}  // namespace
}  // namespace tarsel
