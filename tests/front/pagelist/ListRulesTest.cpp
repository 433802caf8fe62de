/*
 * Checks the decisions a page list takes from its data, with no screen, controller or server
 * involved. Property fragments are parsed into a PageListModel by a small helper, and ListRules
 * reads the menu type and marketing values back from that model. Page types and site addresses are
 * passed in directly. The cases pin the fallbacks for absent, empty and unknown values as much as
 * the regular ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/item/ItemXml.h"
#include "front/pagelist/ListRules.h"
#include "front/pagelist/PageListModel.h"

namespace tarsel {
namespace {

using ListKind = ListRules::ListKind;
using OpenKind = ListRules::OpenKind;

// Wraps the fragment in a list element and reads it in. The parsed document ends with this
// function, so the tests see only what the model took from it.
std::unique_ptr<PageListModel> listOf(const std::string& properties) {
    auto model = std::make_unique<PageListModel>();
    pugi::xml_document doc;
    model->setDataXML(ItemXml::parse(doc, "<L itemID=\"L\">" + properties + "</L>"));
    return model;
}

// An absent or empty menu type counts as rows, while text that is no number becomes 0 and gets the
// kit's default renderer, just like the unknown 7.
TEST(ListRules, MenuTypeChoosesLayoutAndRenderer) {
    struct Case {
        const char* property;
        ListKind kind;
    };
    const Case cases[] = {
        {"", ListKind::Rows},
        {R"(<PROPERTY name="menutype" value=""/>)", ListKind::Rows},
        {R"(<PROPERTY name="menutype" value="1"/>)", ListKind::Rows},
        {R"(<PROPERTY name="menutype" value="9"/>)", ListKind::Tiles},
        {R"(<PROPERTY name="menutype" value="12"/>)", ListKind::Tiles},
        {R"(<PROPERTY name="menutype" value="2"/>)", ListKind::PagedTiles},
        {R"(<PROPERTY name="menutype" value="7"/>)", ListKind::KitDefault},
        {R"(<PROPERTY name="menutype" value="abc"/>)", ListKind::KitDefault},
    };
    // Goes through both steps, as in "9", which menuType() turns into 12 and listKind() into
    // tiles.
    for (const auto& c : cases)
        EXPECT_EQ(ListRules::listKind(ListRules::menuType(*listOf(c.property))), c.kind) << c.property;
    EXPECT_EQ(ListRules::menuType(*listOf(R"(<PROPERTY name="menutype" value="abc"/>)")), 0);
    EXPECT_EQ(ListRules::menuType(*listOf(R"(<PROPERTY name="menutype" value="9"/>)")), 12);
}

TEST(ListRules, PageTypeDecidesWhatOpens) {
    // Indexed by page type: 1, 6 and 8 open a sub-list, 2, 4, 5, 7 and 9 a viewer, and 0, 3 and 10
    // nothing. The loop below runs to 10 inclusive, so the table needs all eleven entries.
    const OpenKind expected[] = {OpenKind::Nothing, OpenKind::SubList, OpenKind::Viewer,  OpenKind::Nothing,
                                 OpenKind::Viewer,  OpenKind::Viewer,  OpenKind::SubList, OpenKind::Viewer,
                                 OpenKind::SubList, OpenKind::Viewer,  OpenKind::Nothing};
    for (int type = 0; type <= 10; ++type)
        EXPECT_EQ(ListRules::openKind(type), expected[type]) << type;
    EXPECT_EQ(ListRules::openKind(-1), OpenKind::Nothing);
}

// The copy returns whether the newsletter is switched on, which takes exactly "true": neither
// "TRUE" nor "yes" counts or is copied.
TEST(ListRules, MarketingPropertiesTravelOnlyWhenSet) {
    struct Case {
        const char* properties;
        const char* website;
        const char* facebook;
        bool newsletter;
    };
    // A nullptr means that the property must be absent from the target, not merely empty; an empty
    // website in the source is therefore not copied.
    const Case cases[] = {
        {R"(<PROPERTY name="marketingwebsite" value=""/><PROPERTY name="marketingnewsletter" value="TRUE"/>)",
         nullptr, nullptr, false},
        {R"(<PROPERTY name="marketingwebsite" value="w.example"/><PROPERTY name="marketingfacebook" value="fb"/>
            <PROPERTY name="marketingnewsletter" value="true"/>)",
         "w.example", "fb", true},
        {R"(<PROPERTY name="marketingnewsletter" value="yes"/>)", nullptr, nullptr, false},
        {"", nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        const auto from = listOf(c.properties);
        PageContainerModel to;
        EXPECT_EQ(ListRules::copyMarketingProperties(*from, to), c.newsletter) << c.properties;
        const auto website = to.getProperty(PageContainerModel::PROPERTY_MARKERING_WEBSITE);
        const auto facebook = to.getProperty(PageContainerModel::PROPERTY_MARKERING_FACEBOOK);
        const auto newsletter = to.getProperty(PageContainerModel::PROPERTY_MARKERING_NEWSLETTER);
        // These stop the test on a mismatch, because the values are dereferenced below.
        ASSERT_EQ(website != nullptr, c.website != nullptr) << c.properties;
        ASSERT_EQ(facebook != nullptr, c.facebook != nullptr) << c.properties;
        ASSERT_EQ(newsletter != nullptr, c.newsletter) << c.properties;
        // The table sets website and facebook together, so one check covers both reads. A case
        // with only one of them would need a check of its own.
        if (website) {
            EXPECT_EQ(website->value, c.website);
            EXPECT_EQ(website->type, 0);
            EXPECT_EQ(facebook->value, c.facebook);
        }
        if (newsletter) {
            EXPECT_EQ(newsletter->value, "true");
            EXPECT_EQ(newsletter->type, 1);
        }
    }
}

// The site address loses its scheme and its closing slash. The run of spaces inside the message is
// part of the expected text.
TEST(ListRules, NoMagazinesMessageIsExact) {
    EXPECT_EQ(ListRules::siteAddressOf("http://www.veltrano.example/"), "www.veltrano.example");
    EXPECT_EQ(
        ListRules::noMagazinesMessage("www.veltrano.example"),
        "You do not have any magazines available.        Create your magazine on www.veltrano.example it is "
        "really easy.");
}

}  // namespace
}  // namespace tarsel
