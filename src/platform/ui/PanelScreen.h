// A screen with a fixed header on top of scrolling content: a Scroller in the screen role. The header
// comes from `headerFactory` (a plain Header when unset) and carries the panel's header style name: the
// child style name below, or `customHeaderStyleName` when set. Changing either makes the panel build a
// new header at its next validation. `headerProperties` run on each new header after it is made.
//
// Children: addChild / addChildAt / removeChild / removeChildAt take the panel's children into its
// scrolling content (`content()`, placed by `layout` when one is set); the other child queries of the
// display list see the panel's own parts (background skin, content, header, scroll bars).
//
// Coordinates: the children keep the panel's own space, (0, 0) at its top-left corner at scroll
// position 0; the header lies above them across the panel's width, so content that must stay visible
// starts at headerHeight(). The scrolling area is the part below the header: scroll positions, pages
// (the default page height is that area's height), scroll bars and the scroll range count from it, and
// the range ends when the content's bottom reaches the panel's bottom.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Header.h"
#include "platform/ui/IScreen.h"
#include "platform/ui/LayoutViewPort.h"
#include "platform/ui/Scroller.h"

namespace tarsel {

class PanelScreen : public Scroller, public IScreen {
  public:
    static constexpr const char* STYLE_KIND = "PanelScreen";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_HEADER = "tarsel-panel-screen-header";
    std::string styleKind() const override { return STYLE_KIND; }

    PanelScreen();
    ~PanelScreen() override;

    using HeaderFactory = std::function<std::shared_ptr<Header>()>;
    const HeaderFactory& headerFactory() const { return _headerFactory; }
    void setHeaderFactory(HeaderFactory factory);
    const std::string& customHeaderStyleName() const { return _customHeaderStyleName; }
    void setCustomHeaderStyleName(const std::string& name);
    std::vector<std::function<void(Header&)>> headerProperties;

    // nullptr before the first validation.
    const std::shared_ptr<Header>& header() const { return _header; }
    double headerHeight() const;

    const std::shared_ptr<Layout>& layout() const { return _content->layout(); }
    void setLayout(std::shared_ptr<Layout> layout);
    const std::shared_ptr<LayoutViewPort>& content() const { return _content; }

    Ptr addChild(Ptr child) override;
    Ptr addChildAt(Ptr child, int index) override;
    // The panel's own parts are removed from the panel, anything else from the content.
    Ptr removeChild(DisplayObject* child, bool dispose = false) override;
    using Scroller::removeChild;
    Ptr removeChildAt(int index, bool dispose = false) override;

    void dispose() override;

  protected:
    void initialize() override;
    void draw() override;
    double insetTop() const override { return paddingTop() + headerHeight(); }
    double viewPortCoveredTop() const override { return headerHeight(); }

  private:
    void attachContent();
    void buildHeader();
    void dropHeader();
    void sizeHeader(double width);

    std::shared_ptr<LayoutViewPort> _content;
    HeaderFactory _headerFactory;
    std::string _customHeaderStyleName;
    std::shared_ptr<Header> _header;
    Subscription _headerSub;
    bool _headerDirty = true;
};

}  // namespace tarsel
