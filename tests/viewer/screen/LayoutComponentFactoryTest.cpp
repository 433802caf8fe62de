/*
 * Checks how placeholders and group models become display objects. The first two tests pass
 * placeholders to createComponentStatic and createComponent, which pick a view by type code, one
 * from the static set and one from the flowing set. The last two parse short GR snippets with
 * group(), lay them out with createGroup2 and split the result with createColumns2. The fixture
 * supplies the controller, and article() the page model that the component calls need.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "layout/view/LayoutComponentCanvas.h"
#include "layout/view/LayoutComponentImage.h"
#include "layout/view/LayoutComponentImageCaption.h"
#include "layout/view/LayoutComponentImageCredits.h"
#include "layout/view/LayoutComponentImageStatic.h"
#include "layout/view/LayoutComponentInfoBox.h"
#include "layout/view/LayoutComponentSubTitle.h"
#include "layout/view/LayoutComponentTextBox.h"
#include "layout/view/LayoutComponentTextBoxStatic.h"
#include "layout/view/LayoutComponentTitle.h"
#include "layout/view/LayoutComponentVideo.h"
#include "layout/view/LayoutComponentVideoStatic.h"
#include "platform/display/Image.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LayoutData.h"
#include "platform/ui/VerticalLayout.h"
#include "viewer/screen/ArticleScreenScene.h"
#include "viewer/screen/LayoutComponentFactory.h"

namespace tarsel {
namespace {

using IsView = std::function<bool(const std::shared_ptr<ILayoutComponent>&)>;

// Casting a null pointer yields null, so a view that was not made fails this check too. The cast
// also accepts a class derived from View, so a match does not prove the exact class.
template <class View>
IsView is() {
    return [](const std::shared_ptr<ILayoutComponent>& c) {
        return std::dynamic_pointer_cast<View>(c) != nullptr;
    };
}
IsView none() {
    return [](const std::shared_ptr<ILayoutComponent>& c) { return c == nullptr; };
}

class LayoutComponentFactoryTest : public test::ArticleScreenScene {};

TEST_F(LayoutComponentFactoryTest, MakesTheViewOfEachTypeCodeInBothSets) {
    // staticSet judges what createComponentStatic returns and flowingSet what createComponent
    // returns for the same placeholder. Code 47 is the one row where the static set makes a view
    // and the flowing set makes none.
    struct Case {
        int32_t type;
        IsView staticSet, flowingSet;
    } cases[] = {
        {1, is<LayoutComponentTextBoxStatic>(), is<LayoutComponentTextBox>()},
        {2, is<LayoutComponentImageStatic>(), is<LayoutComponentImage>()},
        {15, is<LayoutComponentImageStatic>(), is<LayoutComponentImage>()},
        {16, is<LayoutComponentImageStatic>(), is<LayoutComponentImage>()},
        {17, is<LayoutComponentImageStatic>(), is<LayoutComponentImage>()},
        {3, is<LayoutComponentTitle>(), is<LayoutComponentTitle>()},
        {4, is<LayoutComponentSubTitle>(), is<LayoutComponentSubTitle>()},
        {7, is<LayoutComponentVideoStatic>(), is<LayoutComponentVideo>()},
        {45, is<LayoutComponentVideoStatic>(), is<LayoutComponentVideo>()},
        {46, is<LayoutComponentVideoStatic>(), is<LayoutComponentVideo>()},
        {18, is<LayoutComponentCanvas>(), is<LayoutComponentCanvas>()},
        {21, is<LayoutComponentImageCaption>(), is<LayoutComponentImageCaption>()},
        {22, is<LayoutComponentImageCredits>(), is<LayoutComponentImageCredits>()},
        {47, is<LayoutComponentInfoBox>(), none()},
        // Codes with no view, and codes outside the table (0: a placeholder without a type).
        {5, none(), none()},
        {6, none(), none()},
        {8, none(), none()},
        {9, none(), none()},
        {10, none(), none()},
        {11, none(), none()},
        {12, none(), none()},
        {13, none(), none()},
        {14, none(), none()},
        {19, none(), none()},
        {20, none(), none()},
        {0, none(), none()},
        {23, none(), none()},
        {44, none(), none()},
        {48, none(), none()},
        {-1, none(), none()},
    };
    auto pageModel = article("<A itemID=\"A\"/>");
    for (const auto& c : cases) {
        // The checks below don't stop the loop, so the type code has to be in the message to tell
        // which row failed.
        SCOPED_TRACE(c.type);
        auto ph = std::make_shared<LayoutPlaceholder>(100, 50, c.type);
        auto made = LayoutComponentFactory::createComponentStatic(controller, ph, pageModel);
        EXPECT_TRUE(c.staticSet(made)) << "static set";
        // Codes without a view give null, which would fail the cast, so the check runs only when
        // something was made.
        if (made) {
            EXPECT_TRUE(std::dynamic_pointer_cast<DisplayObject>(made)) << "a view is a display object";
        }
        EXPECT_TRUE(c.flowingSet(LayoutComponentFactory::createComponent(controller, ph, pageModel)))
            << "flowing set";
    }
    // A null placeholder gives a null view, just as an unknown type code does.
    EXPECT_EQ(LayoutComponentFactory::createComponentStatic(controller, nullptr, pageModel), nullptr);
}

TEST_F(LayoutComponentFactoryTest, AViewIsMadeWithThePlaceholderItWasGiven) {
    auto ph = std::make_shared<LayoutPlaceholder>(100, 50, 2);
    auto made = LayoutComponentFactory::createComponentStatic(controller, ph, article("<A/>"));
    auto image = std::dynamic_pointer_cast<LayoutComponentImageStatic>(made);
    ASSERT_TRUE(image);
    // Shared pointers compare by address, so a copy of the placeholder with equal values would
    // fail here.
    EXPECT_EQ(image->placeHolder(), ph);
}

// Wraps the given attributes and children in a GR element and loads it into a model. The
// attributes go in as raw XML, so callers write the quotes themselves. The document is destroyed
// on return and its nodes with it, so the tests see only what setDataXML took over.
std::shared_ptr<LayoutGroupModel> group(const std::string& attributes, const std::string& children = "") {
    pugi::xml_document doc;
    doc.load_string(("<GR " + attributes + ">" + children + "</GR>").c_str());
    auto g = std::make_shared<LayoutGroupModel>();
    g->setDataXML(doc.first_child());
    return g;
}

TEST_F(LayoutComponentFactoryTest, CreateGroup2LaysTheGroupOutAsItsTypeSays) {
    // A scale of 2 separates scaled values from plain ones: the default vertical gap doubles,
    // while a gap from the XML stays as written.
    StageReference::appScale = 2;
    // Horizontal: the group's alignments, and gap and paddings only where they are above 0.
    auto h = LayoutComponentFactory::createGroup2(
        300, 40, *group(R"(type="1" gap="12" paddingTop="3" paddingLeft="0" horizontalAlign="right")"));
    // The first argument is the group's width in pixels, taken without the scale.
    EXPECT_EQ(h->explicitWidth(), 300);
    auto hl = std::dynamic_pointer_cast<HorizontalLayout>(h->layout());
    ASSERT_TRUE(hl);
    EXPECT_EQ(hl->gap(), 12);
    EXPECT_EQ(hl->paddingTop(), 3);
    EXPECT_EQ(hl->paddingLeft(), 0);
    EXPECT_EQ(hl->horizontalAlign(), HorizontalAlign::RIGHT);
    // The XML names no vertical alignment, so this is the value a group falls back to.
    EXPECT_EQ(hl->verticalAlign(), VerticalAlign::TOP);
    EXPECT_EQ(h->numChildren(), 0);

    // Vertical: a gap of 50 x s when none is given, the percentage width, a hairline as wide as the group.
    auto v = LayoutComponentFactory::createGroup2(300, 40, *group(R"(type="2" verticalAlign="bottom")"));
    auto vertical = std::dynamic_pointer_cast<VerticalLayout>(v->layout());
    ASSERT_TRUE(vertical);
    // With the scale at 2 the default is 50 x 2 = 100, whereas the given gap of 7 further down
    // stays 7.
    EXPECT_EQ(vertical->gap(), 100);
    EXPECT_EQ(vertical->verticalAlign(), VerticalAlign::BOTTOM);
    auto data = std::dynamic_pointer_cast<PercentLayoutData>(v->layoutData());
    ASSERT_TRUE(data);
    // The second argument travels as a percentage in the layout data and leaves the explicit width
    // at the first argument.
    EXPECT_EQ(data->percentWidth, 40);
    ASSERT_EQ(v->items().size(), 1u);
    auto line = std::dynamic_pointer_cast<Image>(v->items()[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->width(), 300);
    EXPECT_EQ(line->height(), 1);
    auto gapped = LayoutComponentFactory::createGroup2(300, 40, *group(R"(type="2" gap="7")"));
    auto gl = std::dynamic_pointer_cast<VerticalLayout>(gapped->layout());
    ASSERT_TRUE(gl);
    EXPECT_EQ(gl->gap(), 7);

    // A percentage size fills the container; any other type has no layout.
    auto full = LayoutComponentFactory::createGroup2(300, 0, *group(R"(type="0" width="50%" height="2%")"));
    // Neither the 300 passed in nor the figures 50 and 2 enter the result: the percent sizes lead
    // to the whole 768 x 1024 container.
    EXPECT_EQ(full->explicitWidth(), 768);
    EXPECT_EQ(full->explicitHeight(), 1024);
    EXPECT_EQ(full->layout(), nullptr);
}

TEST_F(LayoutComponentFactoryTest, CreateColumns2SplitsTheGroupIntoEqualColumns) {
    auto g = group(R"(type="1")", "<GR/><GR/><GR/>");
    // 302 does not divide by three, which shows the rounding: 302 / 3 = 100.67 is cut to 100, so
    // the columns cover 300 of the 302 pixels.
    auto ext = LayoutComponentFactory::createGroup2(302, 0, *g);
    // The call takes only the model, which gives the number of columns; the width to split is the
    // one ext was created with.
    ext->createColumns2(*g);
    ASSERT_EQ(ext->numChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        auto column = std::dynamic_pointer_cast<LayoutGroup>(ext->getColumn(i));
        ASSERT_TRUE(column) << i;
        EXPECT_EQ(column->explicitWidth(), 100) << "int(302 / 3)";
        auto layout = std::dynamic_pointer_cast<VerticalLayout>(column->layout());
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->gap(), 50) << "not scaled";
        auto data = std::dynamic_pointer_cast<PercentLayoutData>(column->layoutData());
        ASSERT_TRUE(data);
        // The percentage keeps its fraction, 33.33, although the pixel width of the same column is
        // cut to a whole number.
        EXPECT_DOUBLE_EQ(data->percentWidth, 100.0 / 3);
        EXPECT_EQ(data->percentHeight, 100);
        ASSERT_EQ(column->items().size(), 1u);
        // The column's single item is as wide as the column, not as the whole group.
        EXPECT_EQ(column->items()[0]->width(), 100);
    }
    // With three columns the valid indexes are 0 to 2; one past the end and a negative index both
    // give null.
    EXPECT_EQ(ext->getColumn(3), nullptr);
    EXPECT_EQ(ext->getColumn(-1), nullptr);
    // A group without groups makes no column.
    auto empty = LayoutComponentFactory::createGroup2(300, 0, *group(R"(type="1")"));
    empty->createColumns2(*group(R"(type="1")"));
    EXPECT_EQ(empty->numChildren(), 0);
}

}  // namespace
}  // namespace tarsel
