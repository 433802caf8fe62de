/*
 * Draws seven covers once and hands them out in turn while it writes one image per magazine, the
 * content list and a copy of the sample's accounts. The constructor writes into its temporary
 * folder, and serviceOptions() points the fixture's options there. Failures inside write() are
 * collected into its result.
 */
#include "support/GeneratedCompany.h"

#include <fstream>
#include <vector>

#include "platform/io/ImageCodec.h"
#include "support/ServiceFixture.h"

namespace tarsel::test {

namespace fs = std::filesystem;

namespace {

// Covers in a few colours, a gradient down each and a band whose place tells neighbours apart.
std::string cover(int variant) {
    static const uint32_t colours[] = {0x3366CC, 0xAA3322, 0x557788, 0xCC7722, 0x6688AA, 0x884488, 0x5C9E4A};
    const uint32_t c = colours[variant % 7];
    RgbaImage img{384, 512, std::vector<uint8_t>(384 * 512 * 4)};
    // The band starts at row 40 for variant 0, 93 for variant 1 and 358 for variant 6. The start
    // is at most 439, so its 48 rows fit into the 512 for any variant from 0 up.
    const int band = 40 + (variant * 53) % 400;
    for (int y = 0; y < 512; ++y) {
        // Falls from 1 in the top row to just above one half in the bottom row.
        const double shade = 1 - 0.5 * y / 512.0;
        const bool inBand = y >= band && y < band + 48;
        for (int x = 0; x < 384; ++x) {
            uint8_t* p = &img.pixels[(size_t(y) * 384 + size_t(x)) * 4];
            p[0] = inBand ? 240 : uint8_t(double(c >> 16 & 0xFF) * shade);
            p[1] = inBand ? 240 : uint8_t(double(c >> 8 & 0xFF) * shade);
            p[2] = inBand ? 240 : uint8_t(double(c & 0xFF) * shade);
            p[3] = 255;
        }
    }
    // An encoder failure becomes an empty string, which write() treats as an error.
    return ImageCodec::encodeJpeg(img, 85).value_or("");
}

bool writeFile(const fs::path& path, const std::string& body) {
    // The error code keeps this from throwing; if the folder could not be made, opening the file
    // fails and the result is false.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << body;
    return bool(out);
}

}  // namespace

GeneratedCompany::GeneratedCompany(int magazines) : _magazines(magazines) {
    write(_dir.path(), magazines);
}

service::ServiceOptions GeneratedCompany::serviceOptions() const {
    service::ServiceOptions options = ServiceFixture::defaultOptions();
    options.root = _dir.path().string();
    return options;
}

bool GeneratedCompany::write(const fs::path& root, int magazines) {
    const fs::path company = root / "Files" / ServiceFixture::COMPANY_ID;
    std::vector<std::string> covers;
    for (int v = 0; v < 7; ++v) {
        covers.push_back(cover(v));
        // Gives up before anything has been written.
        if (covers.back().empty()) return false;
    }
    std::string list =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<CONTENTLIST itemID=\"contentListScreen\" title=\"Generated Company\">\n"
        "  <PROPERTY name=\"menutype\" type=\"2\" value=\"12\"/>\n";
    bool ok = true;
    for (int i = 1; i <= magazines; ++i) {
        const std::string id = "Mag" + std::to_string(i);
        const std::string name = "cover_mag" + std::to_string(i) + ".jpg";
        list += "  <CONTENT itemID=\"" + id + "\" title=\"Issue " + std::to_string(i) + "\" thumbnail=\"" +
                name + "\" pageType=\"4\"/>\n";
        // writeFile() stands before `&& ok`, so the remaining covers are still written after one
        // has failed. Magazine 1 takes cover 1, magazine 7 cover 0 and magazine 8 cover 1 again.
        ok = writeFile(company / id / "assets" / "1" / "image" / name, covers[size_t(i % 7)]) && ok;
    }
    list += "</CONTENTLIST>\n";
    ok = writeFile(company / "contentlist.xml", list) && ok;
    std::error_code ec;
    // The root exists by now, since writeFile() made the folders below it. Overwriting lets the
    // same root be written again.
    fs::copy_file(fs::path(ServiceFixture::sampleRoot()) / "accounts.json", root / "accounts.json",
                  fs::copy_options::overwrite_existing, ec);
    return ok && !ec;
}

}  // namespace tarsel::test
