// tarsel-sample-build: turns the readable sample sources into what the stand-in service serves and what the
// app finds in its read-only data folder.
//   documents  sample/src/** -> <root>/**; "name.json.xml" is wrapped into "name.json" ({"data": Base64});
//              documents of a device class "assets/1/" are also served under "assets/2/"
//   accounts   sample/accounts.json -> <root>/accounts.json
//   images     sample/images.txt lists the pictures to paint (PNG or JPEG by extension)
//   data       assets/data/* -> <data>/, plus icons/iconsatlas.{xml,png} painted here
// Every XML document is parsed first, so a malformed source fails the build.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "base/utils/crypto/Base64.h"
#include "tools/Icons.h"
#include "tools/Painter.h"

namespace fs = std::filesystem;
using namespace tarsel::tools;

namespace {

// The size test comes first because the subtraction is unsigned: with a name shorter than the tail
// it would wrap to a huge position and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Binary mode keeps the bytes as they are on disk, which matters because the Base64 text and the
// copied data files are made from them. A file that cannot be opened gives an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Makes the missing parent folders and replaces what was there. A folder that cannot be made
// throws, while a stream that fails gives false.
bool writeAll(const fs::path& file, const std::string& body) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << body;
    return out.good();
}

// The parsed tree is dropped; only the verdict is used, and callers go on working with the
// original text. The offset in the message counts bytes from the start of the file.
bool checkXml(const fs::path& source, const std::string& text) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(text.data(), text.size());
    if (!result || !doc.document_element()) {
        std::cerr << "sample-build: " << source << ": " << result.description() << " at " << result.offset
                  << "\n";
        return false;
    }
    return true;
}

bool buildDocuments(const fs::path& src, const fs::path& root) {
    bool ok = true;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        auto rel = fs::relative(entry.path(), src).generic_string();
        auto text = readAll(entry.path());
        // Tested on the source name, before it is shortened below, so both "a.xml" and
        // "a.json.xml" are parsed. A malformed file is skipped but the walk goes on, so one run
        // reports all of them.
        if (endsWith(rel, ".xml") && !checkXml(entry.path(), text)) {
            ok = false;
            continue;
        }
        std::string body = text;
        if (endsWith(rel, ".json.xml")) {
            // Drops the four characters of ".xml": "menu.json.xml" has 13 characters and becomes
            // the 9 of "menu.json".
            rel.resize(rel.size() - 4);
            body = nlohmann::json{{"data", tarsel::Base64::encode(text)}}.dump();
        }
        // The write stands to the left of && so that it still runs when an earlier file has
        // already failed.
        ok = writeAll(root / rel, body) && ok;
        // The pattern is 10 characters long, hence the +10 below. For "Files/assets/1/a.json" it
        // is found at 5, so the copy goes to "Files" + "/assets/2/" + "a.json". The leading slash
        // means that an "assets" folder directly under the source root does not match.
        auto at = rel.find("/assets/1/");
        if (at != std::string::npos) {
            ok = writeAll(root / (rel.substr(0, at) + "/assets/2/" + rel.substr(at + 10)), body) && ok;
        }
    }
    return ok;
}

// One picture: a gradient in its colour, a frame of shapes and its label, so each one is recognisable.
void paintPicture(Painter& p, const std::string& kind, uint32_t colour, const std::string& label) {
    Rgba base = Rgba::hex(colour);
    Rgba dark = base.mix(Rgba::hex(0x000000), 0.55);
    Rgba white = Rgba::hex(0xFFFFFF);
    double w = p.width(), h = p.height();
    // Circles and text scale with the shorter side, so they keep their proportions in both wide
    // and tall pictures. A kind that matches no branch below gets just the gradient and the label.
    double unit = std::min(w, h);
    p.verticalGradient(base.mix(white, 0.25), dark);
    if (kind == "photo" || kind == "cover") {
        p.fillCircle(w * 0.78, h * 0.25, unit * 0.12, Rgba::hex(0xFFE9A0, 230));
        p.fillPolygon({{0, h}, {w * 0.3, h * 0.5}, {w * 0.55, h * 0.8}, {w * 0.75, h * 0.6}, {w, h}},
                      dark.mix(Rgba::hex(0x000000), 0.3));
    } else if (kind == "video") {
        p.fillCircle(w / 2, h / 2, unit * 0.2, Rgba::hex(0x000000, 140));
        double r = unit * 0.1;
        // A triangle pointing right, drawn after the translucent disc so that it lies on top of
        // it.
        p.fillPolygon({{w / 2 - r * 0.7, h / 2 - r}, {w / 2 - r * 0.7, h / 2 + r}, {w / 2 + r, h / 2}},
                      white);
    } else if (kind == "page") {
        p.fillRect(w * 0.1, h * 0.08, w * 0.8, h * 0.12, white);
        // Six bars start at 0.3, 0.4 and so on to 0.8 of the height; the last ends at 0.84, inside
        // the picture.
        for (int i = 0; i < 6; ++i)
            p.fillRect(w * 0.1, h * (0.3 + i * 0.1), w * 0.8, h * 0.04, Rgba::hex(0xFFFFFF, 170));
    }
    // A 640 x 360 video has a unit of 360, and 360 * 0.09 = 32.4 gives size 32. Tiny pictures stop
    // at 10.
    int size = std::max(10, static_cast<int>(unit * (kind == "page" ? 0.11 : 0.09)));
    // Photos sit behind forms (the log-in screen's fields start half way down), so their label goes higher.
    const double labelY = h * (kind == "page" ? 0.14 : kind == "photo" ? 0.36 : 0.5);
    // The dark copy, one pixel right and down, must be painted before the white one to act as its
    // shadow.
    p.text(label, w / 2 + 1, labelY + 1, size, Rgba::hex(0x000000, 120));
    p.text(label, w / 2, labelY, size, white);
    if (kind == "cover" || kind == "photo") {
        auto dims = std::to_string(p.width()) + " x " + std::to_string(p.height());
        // With size 32 the dimensions are centred 38.4 pixels below the label, at size 16.
        p.text(dims, w / 2, labelY + size * 1.2, std::max(9, size / 2), Rgba::hex(0xFFFFFF, 220), false);
    }
}

// Lines of "<root|data> <path> <width> <height> <kind> <rrggbb> <label...>"; # starts a comment.
bool buildImages(const fs::path& manifest, const fs::path& root, const fs::path& data) {
    std::ifstream in(manifest);
    if (!in) {
        std::cerr << "sample-build: no " << manifest << "\n";
        return false;
    }
    bool ok = true;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // real line of the manifest.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string where, path, kind, colour, label;
        int w = 0, h = 0;
        // After the first field that fails to parse, the rest stay empty or zero. A width of "abc"
        // therefore leaves colour empty, and the check below rejects the line.
        fields >> where >> path >> w >> h >> kind >> colour;
        // Takes the rest of the line, so a label may hold spaces. The space that separates it from
        // the colour is still there and is removed next.
        std::getline(fields, label);
        if (!label.empty() && label[0] == ' ') label.erase(0, 1);
        if ((where != "root" && where != "data") || w <= 0 || h <= 0 || colour.size() != 6) {
            std::cerr << "sample-build: " << manifest << ":" << number << ": bad line\n";
            ok = false;
            continue;
        }
        fs::path out = (where == "root" ? root : data) / path;
        fs::create_directories(out.parent_path());
        Painter p(w, h);
        paintPicture(p, kind, static_cast<uint32_t>(std::stoul(colour, nullptr, 16)), label);
        // The test is case-sensitive, and every path that does not end in ".png" is saved as JPEG
        // at the default quality.
        bool saved = endsWith(path, ".png") ? p.savePng(out.string()) : p.saveJpg(out.string());
        if (!saved) {
            std::cerr << "sample-build: cannot write " << out << ": " << IMG_GetError() << "\n";
            ok = false;
        }
    }
    return ok;
}

// Copies the tree byte for byte. Unlike in buildDocuments, a malformed XML file is still copied,
// but the result is false all the same.
bool buildData(const fs::path& dataSrc, const fs::path& data) {
    bool ok = true;
    for (const auto& entry : fs::recursive_directory_iterator(dataSrc)) {
        if (!entry.is_regular_file()) continue;
        auto rel = fs::relative(entry.path(), dataSrc);
        auto text = readAll(entry.path());
        if (endsWith(rel.string(), ".xml")) {
            // config.xml starts with a byte-order mark, which pugixml takes.
            if (!checkXml(entry.path(), text)) ok = false;
        }
        ok = writeAll(data / rel, text) && ok;
    }
    // The source tree need not have an icons folder, so it is made here before the atlas is
    // written into it.
    fs::create_directories(data / "icons");
    if (!writeIconAtlas((data / "icons").string())) {
        std::cerr << "sample-build: cannot write the icon atlas\n";
        ok = false;
    }
    return ok;
}

}  // namespace

// Returns 2 for missing arguments, 1 when start-up or a build step fails and 0 when all went well.
int main(int argc, char** argv) {
    fs::path sample, dataSrc, root, data;
    std::string fontRegular, fontBold;
    // Arguments are read in pairs. The i + 1 bound keeps argv[i + 1] valid, so a last flag without
    // a value is ignored; an unknown flag is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        std::string value = argv[i + 1];
        if (arg == "--sample")
            sample = value;
        else if (arg == "--data")
            dataSrc = value;
        else if (arg == "--root-out")
            root = value;
        else if (arg == "--data-out")
            data = value;
        else if (arg == "--font")
            fontRegular = value;
        else if (arg == "--font-bold")
            fontBold = value;
    }
    if (sample.empty() || dataSrc.empty() || root.empty() || data.empty() || fontRegular.empty()) {
        std::cerr
            << "usage: tarsel-sample-build --sample DIR --data DIR --root-out DIR --data-out DIR --font TTF "
               "[--font-bold TTF]\n";
        return 2;
    }
    // Without a bold font the regular one serves for both, which is why only --font is required.
    Painter::setFontPath(fontRegular, fontBold.empty() ? fontRegular : fontBold);
    if (TTF_Init() != 0) {
        std::cerr << "sample-build: " << TTF_GetError() << "\n";
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // A fresh tree each time, so a source removed is no longer served.
    std::error_code ec;
    // Must run before the build steps, since both documents and pictures may be written below this
    // folder. The error_code form keeps a failed removal from throwing.
    fs::remove_all(root / "Files", ec);
    bool ok = buildDocuments(sample / "src", root);
    ok = writeAll(root / "accounts.json", readAll(sample / "accounts.json")) && ok;
    // As in the other steps, the call comes before && ok, so a failure earlier on does not hide
    // the messages of this step.
    ok = buildImages(sample / "images.txt", root, data) && ok;
    ok = buildData(dataSrc, data) && ok;

    Painter::releaseFonts();
    IMG_Quit();
    TTF_Quit();
    return ok ? 0 : 1;
}
