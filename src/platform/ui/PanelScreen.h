// A screen with a header on top. The header comes from `headerFactory` (a plain Header when unset) and
// carries the panel's header style name: the child style name below, or `customHeaderStyleName` when set.
// Changing either makes the panel build a new header at its next validation. `headerProperties` run on
// each new header after it is made.
//
// Coordinates: the panel's other children keep the panel's own space, (0, 0) at its top-left corner; the
// header lies above them across the panel's width, so content that must stay visible starts at
// headerHeight().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Header.h"
#include "platform/ui/Screen.h"

namespace tarsel {

class PanelScreen : public Screen {
  public:
    static constexpr const char* STYLE_KIND = "PanelScreen";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_HEADER = "tarsel-panel-screen-header";
    std::string styleKind() const override { return STYLE_KIND; }

    using HeaderFactory = std::function<std::shared_ptr<Header>()>;
    const HeaderFactory& headerFactory() const { return _headerFactory; }
    void setHeaderFactory(HeaderFactory factory);
    const std::string& customHeaderStyleName() const { return _customHeaderStyleName; }
    void setCustomHeaderStyleName(const std::string& name);
    std::vector<std::function<void(Header&)>> headerProperties;

    // nullptr before the first validation.
    const std::shared_ptr<Header>& header() const { return _header; }
    double headerHeight() const;

  protected:
    void draw() override;

  private:
    void buildHeader();

    HeaderFactory _headerFactory;
    std::string _customHeaderStyleName;
    std::shared_ptr<Header> _header;
    bool _headerDirty = true;
};

}  // namespace tarsel
