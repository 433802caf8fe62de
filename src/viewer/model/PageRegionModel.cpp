/*
 * Reads one region of an article into titles, texts, images by shape and videos, and gives them
 * out one at a time. Each kind has its own cursor that moves forward only, and each image shape
 * has one too, so taking one kind does not disturb another. The text is rewritten for text fields
 * and split into words once, at the end of reading; the percentages are worked out from the word
 * cursor and the characters used so far.
 */
#include "viewer/model/PageRegionModel.h"

#include <algorithm>
#include <string_view>

#include "base/item/ItemXml.h"
#include "base/item/PropertyItem.h"
#include "base/utils/StringUtil.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

namespace {

// The length a text field sees: UTF-16 code units of the UTF-8 text. A stray byte counts as one.
int32_t utf16Length(const std::string& text) {
    int32_t n = 0;
    for (unsigned char c : text) {
        // Continuation bytes belong to a character already counted. A four-byte character takes
        // two units, so characters of one, two and four bytes give 1 + 1 + 2 = 4 from seven bytes.
        if ((c & 0xC0) == 0x80) continue;
        n += (c >= 0xF0 && c <= 0xF7) ? 2 : 1;
    }
    return n;
}

std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(' ', start);
        if (at == std::string::npos) break;
        words.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last space is added even when empty. An empty text thus gives one empty
    // word, and two spaces in a row give an empty word between them.
    words.push_back(text.substr(start));
    return words;
}

}  // namespace

void PageRegionModel::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    using X = LayoutXml;
    itemId = X::always(element, "itemID");
    for (const char* name : {"title1", "title2", "title3"}) {
        const std::string title = X::always(element, name);
        // Empty titles are left out, so title2 can be the first one handed out.
        if (!title.empty()) _titles.push_back(title);
    }
    _subTitle = X::always(element, "subTitle");
    _credits = X::always(element, "credits");
    _text = X::always(element, "text");

    // Children are read after the attributes, so a PROPERTY can replace the subtitle, credits or
    // text given there, while its titles are added to the list.
    ItemXml::forEachChild(element, [this](const pugi::xml_node& child, std::string_view name) {
        if (child.type() != pugi::node_element) return;
        if (name == "PROPERTY")
            readProperty(child);
        else if (name == "IMAGE")
            readImage(child);
        else if (name == "VIDEO") {
            auto video = std::make_shared<VideoModel>(false);
            video->setDataXML(child);
            _videos.push_back(std::move(video));
        }
    });
    // This must come last, since the text may have been set by a PROPERTY child.
    applyTextRules();
}

void PageRegionModel::readProperty(const pugi::xml_node& element) {
    auto property = std::make_shared<PropertyItem>("", "", -1, false);
    property->setDataXML(element);
    const std::string& key = property->key;
    const std::string& value = property->value;
    if (key == "text") {
        // A text property of another type does not touch the region's text, though it is still
        // kept as a property.
        if (property->type == PropertyItem::PROPERTY_TYPE_TEXTAREA) _text = value;
    } else if (key == "title1" || key == "title2" || key == "title3") {
        if (!value.empty()) _titles.push_back(value);
    } else if (key == "subTitle") {
        _subTitle = value;
    } else if (key == "credits") {
        _credits = value;
    }
    // The move stands at the end because key and value refer into the property.
    addProperty(std::move(property));
}

void PageRegionModel::readImage(const pugi::xml_node& element) {
    auto image = std::make_shared<ImageModel>(false);
    image->setDataXML(element);
    if (!image->caption().empty()) ++_numImageCaptions;
    if (!image->credits().empty()) ++_numImageCredits;
    // Square is asked first, so it wins if an image passes both tests; whatever is neither square
    // nor landscape counts as portrait.
    const Shape shape = image->isSquareFormat()      ? Shape::Square
                        : image->isLandscapeFormat() ? Shape::Landscape
                                                     : Shape::Portrait;
    _images[index(shape)].push_back(std::move(image));
}

void PageRegionModel::applyTextRules() {
    if (!_text.empty() && _text.find("<p>") == std::string::npos) _text = "<p>" + _text + "</p>";
    // Counted after the wrapping but before the rewriting. For "Hi you" that is 3 + 6 + 4 = 13
    // with its paragraph tags, while the two words finally hold 5 + 12 = 17 because of the added
    // break.
    _numCharacters = utf16Length(_text);
    // Text fields know no lists, and the entities would show as written.
    static const char* const REPLACEMENTS[][2] = {
        {"<ul>", "<p>"}, {"</ul>", "</p>"}, {"<li>", "<p>"}, {"</li>", "</p>"},
        {"&amp;", ""},   {"&nbsp;", ""},    {"nbsp;", ""},   {"</p>", "</p><br/>"},
    };
    // The order matters. The closing paragraph rule is last so that converted list ends get a
    // break too, and the full space entity goes before its bare form, which would otherwise leave
    // an ampersand behind.
    for (const auto& r : REPLACEMENTS)
        _text = StringUtil::replaceExact(_text, r[0], r[1]);
    _words = splitAtSpaces(_text);
}

int32_t PageRegionModel::numImages() const {
    // Images already handed out are included.
    return static_cast<int32_t>(_images[0].size() + _images[1].size() + _images[2].size());
}

std::optional<std::string> PageRegionModel::getNextTitle() {
    if (_titleCursor >= _titles.size()) return std::nullopt;
    return _titles[_titleCursor++];
}

std::string PageRegionModel::getNextWord() {
    if (_wordCursor >= _words.size()) return "";
    const std::string& word = _words[_wordCursor++];
    // The spaces between words are not counted as used. An empty word can occur inside the text,
    // so an empty result alone does not mark the end.
    _numCharactersUsed += utf16Length(word);
    return word;
}

double PageRegionModel::numWordsPercentLeft() const {
    // The character test covers an empty text, whose word list still holds one empty word. With
    // four words and one taken the result is 100 * 3 / 4 = 75.
    if (_words.empty() || _numCharacters == 0) return 0;
    return 100.0 * double(_words.size() - _wordCursor) / double(_words.size());
}

double PageRegionModel::numCharactersPercentLeft() const {
    if (_numCharacters == 0) return 0;
    // The words carry the rewritten tags, so more characters can be used than were counted.
    return std::max(0.0, 100.0 * double(numCharactersLeft()) / double(_numCharacters));
}

std::shared_ptr<ImageModel> PageRegionModel::getNextImage(Shape shape, Use use) {
    const auto& list = _images[index(shape)];
    size_t& cursor = _imageCursor[index(shape)];
    if (cursor >= list.size()) return nullptr;
    auto image = list[cursor++];
    // The caption and credit counts cover images this region has not yet used itself, so a loan to
    // another region does not lower them.
    if (use == Use::Own) {
        if (!image->caption().empty()) --_numImageCaptions;
        if (!image->credits().empty()) --_numImageCredits;
    }
    return image;
}

std::shared_ptr<VideoModel> PageRegionModel::getNextVideo() {
    if (_videoCursor >= _videos.size()) return nullptr;
    return _videos[_videoCursor++];
}

std::vector<std::shared_ptr<ImageModel>> PageRegionModel::getImagesLeft() const {
    std::vector<std::shared_ptr<ImageModel>> out;
    // The order is by shape, not by place in the document.
    for (Shape shape : {Shape::Square, Shape::Landscape, Shape::Portrait}) {
        const auto& list = images(shape);
        out.insert(out.end(), list.begin() + static_cast<std::ptrdiff_t>(_imageCursor[index(shape)]),
                   list.end());
    }
    return out;
}

bool PageRegionModel::hasContentLeft() const {
    // The subtitle has no cursor, so a region that has one keeps counting as having content after
    // all else is taken, and PageModel's nextRegion stops at it. Credits do not count.
    return numTitlesLeft() > 0 || !_subTitle.empty() || numImagesLeft(Shape::Square) > 0 ||
           numImagesLeft(Shape::Landscape) > 0 || numImagesLeft(Shape::Portrait) > 0 || hasMoreWords() ||
           numVideosLeft() > 0;
}

}  // namespace tarsel
