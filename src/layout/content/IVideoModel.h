// A video as the page model hands it to views; VideoModel is the one kind.
#pragma once

namespace tarsel {

class IVideoModel {
  public:
    virtual ~IVideoModel() = default;
};

}  // namespace tarsel
