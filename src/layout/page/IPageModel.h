// An article as its placeholder views ask for it. The viewer's PageModel implements it; the views never
// see the viewer's classes.
//
// The current region is the one whose content is being placed: the article's first until nextRegion,
// which only the flowing layout calls. With auto region flow (on by default) a request the current
// region cannot satisfy is served from later regions. Without any region every reading gives its empty
// value: "" for texts, 0 for counts, false for tests and none for content items.
//
// An implementation over ItemRoot overrides the four observer operations with one-line forwards to the
// item base: a single override serves both bases.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/item/FileItem.h"
#include "base/item/IItemObserver.h"
#include "base/utils/platform/INativeMask.h"
#include "layout/content/IImageModel.h"
#include "layout/content/IVideoModel.h"

namespace tarsel {

class IPageModel {
  public:
    using FileItems = std::vector<std::shared_ptr<FileItem>>;
    using ImageModels = std::vector<std::shared_ptr<IImageModel>>;

    virtual ~IPageModel() = default;

    // ---- Regions
    // A region follows the current one.
    virtual bool hasMoreRegions() const = 0;
    // Moves to the next region, and on past regions with no content left while another follows;
    // nothing when none follows.
    virtual void nextRegion() = 0;
    // The page being asked of the layout service, set by whoever asks.
    virtual int32_t processingPageIdx() const = 0;
    virtual void setProcessingPageIdx(int32_t value) = 0;
    virtual int32_t pageType() const = 0;

    // ---- Titles
    virtual int32_t numTitlesLeft() const = 0;
    // The next title of the current region; nothing once none is left ("" without a current region).
    virtual std::optional<std::string> getNextTitle() = 0;
    virtual std::string subTitle() const = 0;

    // ---- Images and videos of the current region not yet taken. A getter gives the next one, or with
    // auto region flow the next one of a later region; none when none is left. Taking an image of the
    // current region with a caption or credits counts them as used.
    virtual int32_t numImagesLandscapeLeft() const = 0;
    virtual std::shared_ptr<IImageModel> getNextImageLandscape() = 0;
    virtual int32_t numImagesPortraitLeft() const = 0;
    virtual std::shared_ptr<IImageModel> getNextImagePortrait() = 0;
    virtual int32_t numImagesSquareLeft() const = 0;
    virtual std::shared_ptr<IImageModel> getNextImageSquare() = 0;
    virtual int32_t numVideosLeft() const = 0;
    virtual std::shared_ptr<IVideoModel> getNextVideo() = 0;
    // Always 0: articles carry no image titles.
    virtual int32_t numImageTitles() const = 0;
    // Non-empty captions and credits of the current region's images not yet used.
    virtual int32_t numImageCaptions() const = 0;
    virtual int32_t numImageCredits() const = 0;

    // ---- Loading
    // Images of all regions, counted when the article was read.
    virtual int32_t numImagesToLoad() const = 0;
    // Images and video thumbnails reported so far.
    virtual int32_t numImagesLoaded() const = 0;
    // Counts one loaded image or video thumbnail.
    virtual void onImageLoadCompleted() = 0;

    // ---- Body text
    virtual bool useAutoRegionFlow() const = 0;
    virtual void setUseAutoRegionFlow(bool value) = 0;
    // Words remain in the current region or, with auto region flow, in the next one; finding the current
    // one used up is what lets getNextWord go on in the next.
    virtual bool hasMoreWords() = 0;
    // "" when none is left or without a current region.
    virtual std::string getNextWord() = 0;
    virtual double numWordsPercentLeft() const = 0;
    virtual double numCharactersPercentLeft() const = 0;
    virtual int32_t numCharacters() const = 0;
    virtual int32_t numCharactersUsed() const = 0;
    virtual int32_t numCharactersLeft() const = 0;
    // Titles, subtitle, images, words or videos remain in the current region.
    virtual bool hasContentLeft() const = 0;

    // ---- Native text
    // A new mask for one native text field, already on the native stage and kept by the article so it
    // follows the top bar, the article selector and the pop-up. Every text view asks once, when made.
    virtual std::shared_ptr<INativeMask> getNewTextMask() = 0;

    // ---- Files and linked images
    // Appends the image files of every region (square, then landscape, then portrait) and returns the list.
    virtual FileItems& getFileItems(FileItems& fileItems) = 0;
    // The current region's images not yet taken: square, landscape, portrait.
    virtual ImageModels getImagesLeft() const = 0;
    // A later image of the same number replaces an earlier one.
    virtual void addLinkedImage(int32_t linkedID, std::shared_ptr<IImageModel> img) = 0;
    // None when nothing is registered under the number.
    virtual std::shared_ptr<IImageModel> getLinkedImage(int32_t linkedID) const = 0;
    // "" when nothing is registered under the number.
    virtual std::string getLinkedImageCaption(int32_t linkedID) const = 0;
    virtual std::string getLinkedImageCredits(int32_t linkedID) const = 0;

    // ---- Observers (the text boxes), called in registration order
    virtual void registerObserver(const std::shared_ptr<IItemObserver>& observer) = 0;
    virtual void unregisterObserver(const std::shared_ptr<IItemObserver>& observer) = 0;
    // Releases the observers, child items and properties.
    virtual void dispose() = 0;
    virtual void notifyObservers() = 0;
};

}  // namespace tarsel
