// The sample company as the app reads it over HTTP, checked against the document formats: every file a
// document names is served, device class 2 mirrors class 1 with phone image names, and the data folder
// holds what start-up loads and no copy of a network document.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/utils/crypto/Base64.h"
#include "support/ServiceFixture.h"

namespace tarsel {
namespace {

using test::ServiceFixture;
namespace fs = std::filesystem;

// Works on its own copy. The cast to unsigned char matters because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Cuts at the first dot, while extension() starts after the last: "a.b.jpg" gives "a" and "jpg".
// Without a dot the whole name is returned and the extension is empty.
std::string baseName(const std::string& file) {
    return file.substr(0, file.find('.'));
}
std::string extension(const std::string& file) {
    auto dot = file.rfind('.');
    return dot == std::string::npos ? "" : file.substr(dot + 1);
}

// Each test gets its own service and a client for that service's port, which is why the fixture is
// declared before the client. The helpers build on each other: checkMagazine() reads an index and
// hands each entry to checkArticle(), and both load documents through fetch() and probe images
// through expectServed().
class SampleContentTest : public ::testing::Test {
  protected:
    ServiceFixture fixture;
    httplib::Client client{"127.0.0.1", fixture.port()};

    // For "Mag1" and device 2 the path is /Files/, the company id, then /Mag1/assets/2/. It ends
    // in a slash, so callers append file names directly.
    std::string folder(const std::string& root, int device) {
        return std::string("/Files/") + ServiceFixture::COMPANY_ID + "/" + root + "/assets/" +
               std::to_string(device) + "/";
    }
    int status(const std::string& path) {
        auto res = client.Get(path.c_str());
        // A request without any response gives -1, so a dead connection can pass neither for a 200
        // nor for an expected 404.
        return res ? res->status : -1;
    }
    void expectServed(const std::string& path) { EXPECT_EQ(status(path), 200) << path; }

    // A plain XML document, or one inside its JSON wrapper; the document is empty when it is missing.
    pugi::xml_document fetch(const std::string& path) {
        pugi::xml_document doc;
        auto res = client.Get(path.c_str());
        if (!res || res->status != 200) {
            // A fatal assertion needs a function returning void, so the failure is recorded and an
            // empty document returned. Lookups on that yield null nodes and empty values instead
            // of crashing.
            ADD_FAILURE() << path << " not served";
            return doc;
        }
        std::string text = res->body;
        if (extension(path) == "json") {
            // With exceptions switched off, bad JSON yields a discarded value, which is not an
            // object and ends in the early return below.
            auto wrapper = nlohmann::json::parse(res->body, nullptr, false);
            EXPECT_TRUE(wrapper.is_object() && wrapper["data"].is_string()) << path;
            if (!wrapper.is_object() || !wrapper["data"].is_string()) return doc;
            auto decoded = Base64::tryDecode(wrapper["data"].get<std::string>());
            EXPECT_TRUE(decoded) << path;
            // Undecodable data becomes empty text, which then fails to load as XML as well, rather
            // than reading an empty optional.
            text = decoded.value_or("");
        }
        EXPECT_TRUE(doc.load_string(text.c_str())) << path;
        return doc;
    }

    // Checks an article of a magazine folder and gathers the placeholder kinds it uses.
    void checkArticle(const std::string& dir, int device, const std::string& id, std::set<int>& kinds,
                      int& groups) {
        auto doc = fetch(dir + id + ".json");
        auto root = doc.document_element();
        EXPECT_EQ(std::string(root.attribute("itemID").value()), id);
        int sections = 0;
        for (auto container : root.children()) {
            std::string name = container.name();
            if (name == "REGION" || name == "SECTION") {
                for (auto image : container.children("IMAGE")) {
                    std::string file = image.attribute("fileName").value();
                    // This leaves checkArticle() only; the calling loop goes on with the next
                    // entry.
                    ASSERT_FALSE(file.empty());
                    // Region images always carry the tablet name.
                    expectServed(dir + "image/" + baseName(file) + "_lod1." + extension(file));
                }
                for (auto video : container.children("VIDEO"))
                    expectServed(dir + "image/" + video.attribute("thumbFileName").value());
            }
            // Only these two containers are searched for page sections; the region and section
            // images above are already done.
            if (name != "ARTICLE" && name != "PAGE") continue;
            for (auto pt : container.children("PT")) {
                ++sections;
                for (auto gr : pt.children("GR")) {
                    ++groups;
                    // The XPath looks at any depth below the group, so placeholders nested in
                    // other elements count too.
                    for (auto ph : gr.select_nodes(".//PH")) {
                        auto node = ph.node();
                        kinds.insert(node.attribute("type").as_int());
                        // as_int() gives 0 for a missing attribute, so a placeholder without a y
                        // passes here.
                        EXPECT_LT(node.attribute("y").as_int(), 1024) << id;
                        if (auto image = node.child("IMAGE")) {
                            std::string file = image.attribute("fileName").value();
                            // The image name depends on the device class: "photo.jpg" is requested
                            // as "photo_lod1.jpg" for class 1 and "photo_lod2.jpg" for class 2.
                            expectServed(dir + "image/" + baseName(file) +
                                         (device == 1 ? "_lod1." : "_lod2.") + extension(file));
                        }
                        if (auto video = node.child("VIDEO"))
                            expectServed(dir + "image/" + video.attribute("thumbFileName").value());
                    }
                }
                // An info box is not a placeholder and has no type number, so -1 stands for it in
                // the set that the magazine test checks.
                if (pt.child("INFOBOX")) kinds.insert(-1);
            }
        }
        EXPECT_GT(sections, 0) << id << " has no stored page sections";
    }

    // An index: every entry's selector thumbnail and its article file; the gathered placeholder kinds.
    void checkMagazine(const std::string& dir, int device, const std::string& id, std::set<int>& kinds,
                       int& groups) {
        // The index file has the id in lower case, "Mag1" giving mag1.json, whereas article files
        // keep the spelling of their itemID.
        auto doc = fetch(dir + lower(id) + ".json");
        auto root = doc.document_element();
        ASSERT_TRUE(root) << id;
        EXPECT_NE(std::string(root.name()), "PAGE");
        int entries = 0;
        for (auto entry : root.children()) {
            std::string name = entry.name();
            if (name != "ARTICLE" && name != "PAGE" && name != "CONTENT") continue;
            ++entries;
            std::string entryId = entry.attribute("itemID").value();
            std::string thumb = entry.attribute("thumbnail").value();
            // The thumbnail name is derived in two steps. An entry "A1" without one gets
            // "A1_page.jpg"; "cover.jpg" becomes "cover_page.jpg"; a name that already contains
            // "page" stays as it is.
            if (thumb.empty()) thumb = entryId + "_page.jpg";
            if (thumb.find("page") == std::string::npos)
                thumb = baseName(thumb) + "_page." + extension(thumb);
            expectServed(dir + "image/" + thumb);
            // The set and the counter are passed on by reference, so they add up over all articles
            // and over each magazine the caller checks.
            checkArticle(dir, device, entryId, kinds, groups);
        }
        EXPECT_GT(entries, 0) << id;
    }
};

TEST_F(SampleContentTest, ContentListHasAMenuTypeMarketingAndSeveralPageTypes) {
    auto doc = fetch(std::string("/Files/") + ServiceFixture::COMPANY_ID + "/contentlist.xml");
    auto root = doc.document_element();
    EXPECT_EQ(std::string(root.attribute("itemID").value()), "contentListScreen");
    std::set<std::string> properties;
    for (auto p : root.children("PROPERTY"))
        properties.insert(p.attribute("name").value());
    for (const char* name : {"menutype", "marketingwebsite", "marketingfacebook", "marketingnewsletter"})
        EXPECT_TRUE(properties.count(name)) << name;
    // pugixml lookups on a null node return null again, so a missing property compares as an empty
    // string and fails without a crash.
    EXPECT_EQ(std::string(root.find_child_by_attribute("PROPERTY", "name", "marketingnewsletter")
                              .attribute("value")
                              .value()),
              "true");
    std::set<std::string> kinds;
    std::vector<std::string> contentRoots;
    for (auto entry : root.children()) {
        std::string name = entry.name();
        if (name == "CONTENT") contentRoots.push_back(entry.attribute("itemID").value());
        if (name == "CONTENT" || name == "PAGE" || name == "ARTICLE")
            kinds.insert(name + ":" + entry.attribute("pageType").value());
    }
    // The roots are a vector, so their order in the document counts too; the kinds below are a
    // set, where order and repeats do not matter.
    EXPECT_EQ(contentRoots, (std::vector<std::string>{"Mag1", "Sub1", "MagBroken"}));
    // "ARTICLE:" ends in a colon because those entries carry no page type and the attribute reads
    // as empty.
    EXPECT_EQ(kinds, (std::set<std::string>{"CONTENT:4", "CONTENT:1", "PAGE:3", "ARTICLE:"}));
    for (auto entry : root.children("CONTENT")) {
        std::string thumb = entry.attribute("thumbnail").value();
        expectServed(std::string("/Files/") + ServiceFixture::COMPANY_ID + "/image/" + thumb);
        // The same thumbnail name has to be served three times: from the company's own image
        // folder and from the folder of each device class.
        for (int device : {1, 2})
            expectServed(folder(entry.attribute("itemID").value(), device) + "image/" + thumb);
    }
}

TEST_F(SampleContentTest, MasterPagesDifferInHeaderColourAndRowHeight) {
    // Both sets gather values over all roots and devices, so their sizes at the end tell how many
    // distinct ones occur.
    std::set<std::string> colours, heights;
    for (int device : {1, 2}) {
        for (const char* root : {"Mag1", "Sub1", "MagBroken"}) {
            auto doc = fetch(folder(root, device) + "masterpage.xml");
            auto page = doc.document_element().first_child();
            // Stops on an empty document, and also when the first child is something other than an
            // element, such as text.
            ASSERT_EQ(page.type(), pugi::node_element) << root;
            auto header = page.child("HEADERBARDATA").child("ELEMENTDATA");
            ASSERT_TRUE(header) << root;
            EXPECT_TRUE(
                std::regex_match(header.attribute("backgroundColor").value(), std::regex("[0-9A-F]{6}")));
            colours.insert(header.attribute("backgroundColor").value());
            // This root adds its header colour and nothing else, so the row heights come from the
            // other two roots alone.
            if (std::string(root) == "MagBroken") continue;
            // The bottom bar's record stands inside its own HEADERBARDATA.
            EXPECT_TRUE(page.child("BOTTOMBARDATA").child("HEADERBARDATA").child("ELEMENTDATA")) << root;
            auto row = page.child("LISTITEMRENDERERDATA").child("ELEMENTDATA");
            EXPECT_GT(row.attribute("height").as_int(), 0) << root;
            EXPECT_GT(row.child("FONTDATA").attribute("positionX").as_int(), 0) << root;
            heights.insert(row.attribute("height").value());
        }
    }
    // Six master pages share three colours, and the four that reach the row check share two
    // heights.
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_EQ(heights.size(), 2u);
}

TEST_F(SampleContentTest, MagazinesUseEveryPlaceholderKindOnBothDeviceClasses) {
    for (int device : {1, 2}) {
        // Set and counter start anew for each device, so a kind found on one class cannot hide its
        // absence on the other.
        std::set<int> kinds;
        int groups = 0;
        checkMagazine(folder("Mag1", device), device, "Mag1", kinds, groups);
        // The indexes of Mag2 and Mag3 lie in the folder of Sub1, so folder and id differ here.
        checkMagazine(folder("Sub1", device), device, "Mag2", kinds, groups);
        checkMagazine(folder("Sub1", device), device, "Mag3", kinds, groups);
        // Text, image, title, subtitle, credits, video, portrait/landscape/square image, canvas, linked
        // caption and credits, the info button and a page info box.
        for (int kind : {1, 2, 3, 4, 5, 7, 15, 16, 17, 18, 21, 22, 47, -1})
            EXPECT_TRUE(kinds.count(kind)) << "kind " << kind << " on device " << device;
        EXPECT_GE(groups, 6);
    }
    auto a1 = fetch(folder("Mag1", 1) + "A1.json");
    // select_node() returns the first match, or a null node when there is none, which the
    // assertion catches.
    auto zoom = a1.select_node("//PH[@zoom='true']/IMAGE").node();
    ASSERT_TRUE(zoom);
    EXPECT_STRNE(zoom.attribute("linkUrl").value(), "");
    // The XPath asks only that both attributes are present; empty values would match as well.
    EXPECT_TRUE(a1.select_node("//PT/INFOBOX[@title and @text]"));
    auto a2 = fetch(folder("Mag1", 1) + "A2.json");
    EXPECT_TRUE(a2.select_node("//PH[@rotate='0']"));
    EXPECT_TRUE(a2.select_node("//PH[@type='15' and @width='0' and @height='0']"));
}

TEST_F(SampleContentTest, SubListHasAProgramEntryImagesBesideItAndNestedTiles) {
    const auto dir = folder("Sub1", 1);
    auto doc = fetch(dir + "sub1.json");
    auto root = doc.document_element();
    auto program = root.find_child_by_attribute("PAGE", "pageType", "7");
    ASSERT_TRUE(program);
    for (const char* name : {"begindate", "enddate", "subtitle"}) {
        auto value =
            std::string(program.find_child_by_attribute("PROPERTY", "name", name).attribute("value").value());
        EXPECT_FALSE(value.empty()) << name;
    }
    // The list's own pictures lie beside the document, not in image/.
    for (const char* name : {"topImage", "backgroundimage"})
        expectServed(dir + root.find_child_by_attribute("PROPERTY", "name", name).attribute("value").value());
    // These thumbnails are requested exactly as written, without the "_page" ending that magazine
    // entries get.
    for (auto entry : root.children("PAGE"))
        expectServed(dir + "image/" + entry.attribute("thumbnail").value());

    auto tiles = fetch(dir + "subtiles.json");
    EXPECT_STREQ(tiles.document_element()
                     .find_child_by_attribute("PROPERTY", "name", "menutype")
                     .attribute("value")
                     .value(),
                 "12");
    int magazines = 0;
    for (auto entry : tiles.document_element().children("PAGE")) {
        EXPECT_STREQ(entry.attribute("pageType").value(), "4");
        // Each tile must lead to an index in this same folder, named after its itemID in lower
        // case.
        expectServed(dir + lower(entry.attribute("itemID").value()) + ".json");
        ++magazines;
    }
    EXPECT_GE(magazines, 2);
}

TEST_F(SampleContentTest, BrokenMagazineHasAMasterPageButNoIndex) {
    for (int device : {1, 2}) {
        expectServed(folder("MagBroken", device) + "masterpage.xml");
        // The 404 shows that the server answered and has no such file; a failed request would give
        // -1.
        EXPECT_EQ(status(folder("MagBroken", device) + "magbroken.json"), 404);
    }
}

// Binary mode keeps the bytes as stored, which the checks of the leading bytes rely on. A file
// that cannot be opened gives an empty string, so those checks fail.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(DataFolder, ConfigHasBomDeclarationAndElevenAttributesInOrder) {
    auto text = readFile(fs::path(ServiceFixture::dataFolder()) / "config.xml");
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    // Position 3 means the declaration follows the three bytes of the byte order mark with nothing
    // in between.
    EXPECT_EQ(text.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), 3u);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    auto root = doc.document_element();
    EXPECT_STREQ(root.name(), "CONFIGROOT");
    EXPECT_FALSE(root.first_child());
    std::vector<std::string> names;
    for (auto a : root.attributes())
        names.push_back(a.name());
    // Comparing vectors makes the order of the attributes part of the check, not just their
    // presence.
    EXPECT_EQ(names,
              (std::vector<std::string>{"requiresLogin", "loginServerPath", "themename", "companyGuid",
                                        "appGuid", "appVersion", "cdnServerPath", "analyticsServerPath",
                                        "apiServerPath", "pushTargetingServerPath", "cdnTwitterServerPath"}));
    // regex_match must cover the whole value, so braces or blanks around a GUID fail. The theme
    // name has to be in upper case, the company and app ids in lower case.
    const std::regex upper("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    const std::regex lowerGuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(root.attribute("themename").value(), upper));
    EXPECT_TRUE(std::regex_match(root.attribute("companyGuid").value(), lowerGuid));
    EXPECT_TRUE(std::regex_match(root.attribute("appGuid").value(), lowerGuid));
    EXPECT_STREQ(root.attribute("appVersion").value(), "1.0.0");
    EXPECT_STREQ(root.attribute("analyticsServerPath").value(), "http://127.0.0.1:8765/analytics/");
    for (const char* a :
         {"cdnServerPath", "apiServerPath", "pushTargetingServerPath", "cdnTwitterServerPath"})
        EXPECT_TRUE(std::regex_match(root.attribute(a).value(), std::regex("http://.*/"))) << a;
}

TEST(DataFolder, AtlasNamesEverySubTextureInsideItsImage) {
    const fs::path icons = fs::path(ServiceFixture::dataFolder()) / "icons";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((icons / "iconsatlas.xml").c_str()));
    auto atlas = doc.document_element();
    EXPECT_STREQ(atlas.name(), "TextureAtlas");
    ASSERT_STREQ(atlas.attribute("imagePath").value(), "iconsatlas.png");
    // Width and height from the PNG header.
    auto png = readFile(icons / "iconsatlas.png");
    // The last number read starts at byte 20 and takes four bytes, so 24 bytes are the least the
    // code below needs.
    ASSERT_GE(png.size(), 24u);
    ASSERT_EQ(png.substr(1, 3), "PNG");
    // PNG stores numbers with the highest byte first: 00 00 02 00 gives 2 * 256 = 512. The casts
    // keep bytes from 0x80 up from turning negative before they are combined.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts
    // at 16 and the height at 20.
    int width = be32(16), height = be32(20);

    // The nodes are handles into the document, so it has to stay alive as long as this map is
    // used.
    std::map<std::string, pugi::xml_node> found;
    for (auto sub : atlas.children("SubTexture")) {
        int x = sub.attribute("x").as_int(), y = sub.attribute("y").as_int();
        int w = sub.attribute("width").as_int(), h = sub.attribute("height").as_int();
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height)
            << sub.attribute("name").value();
        // Each rectangle is compared with those stored before it, so every pair is looked at once.
        for (auto& [name, other] : found) {
            // Two rectangles are apart if one ends before the other begins on at least one axis.
            // Touching edges are allowed: x 0 with width 32 and a neighbour at x 32 pass, since 0
            // + 32 <= 32.
            bool apart = x + w <= other.attribute("x").as_int() ||
                         other.attribute("x").as_int() + other.attribute("width").as_int() <= x ||
                         y + h <= other.attribute("y").as_int() ||
                         other.attribute("y").as_int() + other.attribute("height").as_int() <= y;
            EXPECT_TRUE(apart) << sub.attribute("name").value() << " overlaps " << name;
        }
        found[sub.attribute("name").value()] = sub;
    }
    for (const char* name :
         {"PageDown_128x128", "TextFieldGrey", "LoadingSpinner", "closebutton_32x32", "IconAddPageElement",
          "icon_www_mul", "YoutubePlay1", "InfoButton_128x128", "backbutton_8", "website", "facebook",
          "newsletter", "IconOverview", "arrow_right", "missing_thumbnail", "SignOutWhite_96x96",
          "editbutton_32x32", "deletebutton_32x32"})
        EXPECT_TRUE(found.count(name)) << name;
    // The text field's nine-slice grid (10, 5, 190, 6) must fit inside it.
    auto field = found["TextFieldGrey"];
    // The grid's middle ends at 10 + 190 = 200 across and 5 + 6 = 11 down; being strictly larger
    // leaves at least one pixel for the right and bottom edges.
    EXPECT_GT(field.attribute("width").as_int(), 200);
    EXPECT_GT(field.attribute("height").as_int(), 11);
}

TEST(DataFolder, StartUpImagesAndNoNetworkDocuments) {
    const fs::path data = ServiceFixture::dataFolder();
    // FF D8 are the two bytes that open a JPEG file, so a missing image or another format under
    // this name fails.
    for (const char* name : {"image/loginbackground.jpg", "image/TarselTopImage.jpg"})
        EXPECT_EQ(readFile(data / name).substr(0, 2), "\xFF\xD8") << name;
    // The walk covers subfolders too, and the checks do not stop at the first hit, so one run
    // reports every stray document. The only JSON file name allowed, at any depth, is
    // services.json.
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        auto name = entry.path().filename().string();
        EXPECT_NE(name, "masterpage.xml");
        EXPECT_NE(name, "contentlist.xml");
        EXPECT_FALSE(extension(name) == "json" && name != "services.json") << name;
    }
}

}  // namespace
}  // namespace tarsel
