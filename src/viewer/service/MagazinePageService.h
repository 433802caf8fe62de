// Loads one magazine from the opened magazine's user-files folder: the index (the lower-cased base name
// of the model's file + ".json"), then every article file (its id's base name + ".json"), then the images
// of every article's regions under their level-of-detail names, each download after the previous one.
// An article that cannot be had is skipped and leaves a gap in the page numbers, which follow the index.
// Made once per opened magazine; the caller keeps it alive and does not start a second load meanwhile.
#pragma once

#include <memory>
#include <string>

#include "viewer/service/IPageService.h"

namespace tarsel {

class MagazinePageService : public IPageService, public std::enable_shared_from_this<MagazinePageService> {
  public:
    MagazinePageService() = default;

    // A model that is loaded already keeps its index: only the articles and images are fetched.
    void load(const std::shared_ptr<PageContainerModel>& model, Callback onCompleted,
              Callback onFailed) override;

    // The article file of one index entry ("Ab1.XML" gives "Ab1.json").
    static std::string articleFileName(const std::string& articleXmlName);

  private:
    void onIndexLoaded();
    void onIndexFailed();
    void loadArticles();
    void onArticlesLoaded();
    void onImagesLoaded();

    std::shared_ptr<PageContainerModel> _model;
    Callback _onCompleted;
    Callback _onFailed;
};

}  // namespace tarsel
