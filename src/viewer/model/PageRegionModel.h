// One region of an article ("REGION" or "SECTION"): its titles, subtitle, credits, body text cut into
// words, its images by shape and its videos, each list with a cursor that the flowing layout advances as
// it places the content. The live viewer reads only the subtitle and the image files.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/item/ItemRoot.h"
#include "layout/content/ImageModel.h"
#include "layout/content/VideoModel.h"

namespace tarsel {

class PageRegionModel : public ItemRoot {
  public:
    enum class Shape { Square, Landscape, Portrait };

    using Images = std::vector<std::shared_ptr<ImageModel>>;
    using Videos = std::vector<std::shared_ptr<VideoModel>>;

    // Made to be read: the id stays "" until the element gives one.
    PageRegionModel() : ItemRoot(false) {}

    // Reads the attributes, then the children in document order, then applies the body text rules.
    // A null node does nothing.
    void setDataXML(const pugi::xml_node& element) override;

    const std::string& subTitle() const { return _subTitle; }
    const std::string& credits() const { return _credits; }
    // The body as the text fields take it: wrapped in a paragraph, list tags turned into paragraphs.
    const std::string& text() const { return _text; }
    const std::vector<std::string>& titles() const { return _titles; }
    const std::vector<std::string>& words() const { return _words; }
    const Images& images(Shape shape) const { return _images[index(shape)]; }
    const Videos& videos() const { return _videos; }
    int32_t numImages() const;

    // ---- Titles
    int32_t numTitlesLeft() const { return left(_titles.size(), _titleCursor); }
    // None past the last title.
    std::optional<std::string> getNextTitle();

    // ---- Words. Lengths count UTF-16 code units, as the character count does.
    // False once the last word is taken, and always for a body of no characters.
    bool hasMoreWords() const { return _numCharacters > 0 && _wordCursor < _words.size(); }
    // "" past the last word.
    std::string getNextWord();
    int32_t numCharacters() const { return _numCharacters; }
    int32_t numCharactersUsed() const { return _numCharactersUsed; }
    int32_t numCharactersLeft() const { return _numCharacters - _numCharactersUsed; }
    // Shares still to place, times 100: 100 before the first is taken, 0 without any. The words carry the
    // rewritten tags and the count does not, so the characters left can fall below 0; their share stops
    // at 0.
    double numWordsPercentLeft() const;
    double numCharactersPercentLeft() const;

    // ---- Images and videos
    int32_t numImagesLeft(Shape shape) const {
        return left(images(shape).size(), _imageCursor[index(shape)]);
    }
    // The next image of that shape, none when none is left. Taking it for this region uses up its caption
    // and credits in the counts; lending it to another region leaves the counts alone.
    enum class Use { Own, Lent };
    std::shared_ptr<ImageModel> getNextImage(Shape shape, Use use = Use::Own);
    int32_t numVideosLeft() const { return left(_videos.size(), _videoCursor); }
    std::shared_ptr<VideoModel> getNextVideo();
    // The images not yet taken: square, landscape, portrait.
    std::vector<std::shared_ptr<ImageModel>> getImagesLeft() const;

    // Always 0: regions carry no image titles.
    int32_t numImageTitles() const { return 0; }
    int32_t numImageCaptions() const { return _numImageCaptions; }
    int32_t numImageCredits() const { return _numImageCredits; }

    // Titles, a subtitle, images, words or videos remain. A subtitle is never used up.
    bool hasContentLeft() const;

  private:
    static size_t index(Shape shape) { return static_cast<size_t>(shape); }
    static int32_t left(size_t size, size_t cursor) { return static_cast<int32_t>(size - cursor); }
    void readProperty(const pugi::xml_node& element);
    void readImage(const pugi::xml_node& element);
    void applyTextRules();

    std::vector<std::string> _titles;
    size_t _titleCursor = 0;
    std::string _subTitle;
    std::string _credits;
    std::string _text;
    std::vector<std::string> _words;
    size_t _wordCursor = 0;
    Images _images[3];
    size_t _imageCursor[3] = {0, 0, 0};
    Videos _videos;
    size_t _videoCursor = 0;
    int32_t _numCharacters = 0;
    int32_t _numCharactersUsed = 0;
    int32_t _numImageCaptions = 0;
    int32_t _numImageCredits = 0;
};

}  // namespace tarsel
