// The look a theme gives a control in values the control has no property of its own for: skins per
// state, sizes, gaps, the style names of its parts, text formats, layouts, modes. One record per control,
// filled by the styling function when the control initialises and read by the control when it makes and
// lays out its parts, so a kind the kit adds later takes its look from the styles already registered.
// Paddings and minimum, maximum and touch sizes stay the control's own properties.
//
// A value the control's user sets outside styling wins over the theme's, as for every other property
// (`Control::setStyleValue`). A control may also set a value the style reads (a slider's "direction")
// before it initialises.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/TextFormat.h"

namespace tarsel {

class DisplayObject;
class Layout;

// Keys of the record. Skins and icons are display objects (an ImageSkin carries its per-state textures,
// its grid and its starting size); style names and modes are texts; sizes and gaps are numbers.
namespace StyleKey {
// Skins and icons
constexpr const char* DEFAULT_SKIN = "defaultSkin";
constexpr const char* UP_SKIN = "upSkin";
constexpr const char* HOVER_SKIN = "hoverSkin";
constexpr const char* DOWN_SKIN = "downSkin";
constexpr const char* DISABLED_SKIN = "disabledSkin";
constexpr const char* SELECTED_SKIN = "selectedSkin";
constexpr const char* BACKGROUND_SKIN = "backgroundSkin";
constexpr const char* PROGRESS_SKIN = "progressSkin";
constexpr const char* SELECTION_OVERLAY_SKIN = "selectionOverlaySkin";
constexpr const char* OVERLAY_SKIN = "overlaySkin";
constexpr const char* TOP_DRAWER_DIVIDER = "topDrawerDivider";
constexpr const char* RIGHT_DRAWER_DIVIDER = "rightDrawerDivider";
constexpr const char* BOTTOM_DRAWER_DIVIDER = "bottomDrawerDivider";
constexpr const char* LEFT_DRAWER_DIVIDER = "leftDrawerDivider";
constexpr const char* TOP_ARROW_SKIN = "topArrowSkin";
constexpr const char* RIGHT_ARROW_SKIN = "rightArrowSkin";
constexpr const char* BOTTOM_ARROW_SKIN = "bottomArrowSkin";
constexpr const char* LEFT_ARROW_SKIN = "leftArrowSkin";
constexpr const char* DEFAULT_ICON = "defaultIcon";
constexpr const char* SELECTED_ICON = "selectedIcon";
constexpr const char* ACCESSORY = "accessory";
// Gaps and paddings beyond the control's own paddings (numbers; infinity: as far apart as the size allows)
constexpr const char* GAP = "gap";
constexpr const char* MIN_GAP = "minGap";
constexpr const char* ACCESSORY_GAP = "accessoryGap";
constexpr const char* MIN_ACCESSORY_GAP = "minAccessoryGap";
constexpr const char* TOP_ARROW_GAP = "topArrowGap";
constexpr const char* RIGHT_ARROW_GAP = "rightArrowGap";
constexpr const char* BOTTOM_ARROW_GAP = "bottomArrowGap";
constexpr const char* LEFT_ARROW_GAP = "leftArrowGap";
constexpr const char* OUTER_PADDING = "outerPadding";
constexpr const char* REQUESTED_ROW_COUNT = "requestedRowCount";
// Placement (texts: "left", "center", "right", "top", "middle", "bottom", "justify")
constexpr const char* HORIZONTAL_ALIGN = "horizontalAlign";
constexpr const char* VERTICAL_ALIGN = "verticalAlign";
constexpr const char* ICON_POSITION = "iconPosition";
constexpr const char* ACCESSORY_POSITION = "accessoryPosition";
constexpr const char* LAYOUT_ORDER = "layoutOrder";
constexpr const char* TEXT_ALIGN = "textAlign";
constexpr const char* SKIN_HORIZONTAL_ALIGN = "skinHorizontalAlign";
// Modes (texts) and switches (booleans)
constexpr const char* DIRECTION = "direction";
constexpr const char* TRACK_LAYOUT_MODE = "trackLayoutMode";
constexpr const char* BUTTON_LAYOUT_MODE = "buttonLayoutMode";
constexpr const char* POP_UP_CONTENT_MANAGER = "popUpContentManager";
constexpr const char* POP_UP_LIST_KIND = "popUpListKind";
constexpr const char* TEXT_EDITOR_KIND = "textEditorKind";
constexpr const char* DECREMENT_BUTTON_LABEL = "decrementButtonLabel";
constexpr const char* INCREMENT_BUTTON_LABEL = "incrementButtonLabel";
constexpr const char* HAS_LABEL_TEXT_RENDERER = "hasLabelTextRenderer";
constexpr const char* SHOW_THUMB = "showThumb";
constexpr const char* SHOW_VOLUME_SLIDER_ON_HOVER = "showVolumeSliderOnHover";
constexpr const char* KEEP_DOWN_STATE_ON_ROLL_OUT = "keepDownStateOnRollOut";
constexpr const char* DISTRIBUTE_BUTTON_SIZES = "distributeButtonSizes";
constexpr const char* DISTRIBUTE_TAB_SIZES = "distributeTabSizes";
constexpr const char* ITEM_HAS_ICON = "itemHasIcon";
constexpr const char* ITEM_HAS_ACCESSORY = "itemHasAccessory";
constexpr const char* IS_EDITABLE = "isEditable";
constexpr const char* IS_SELECTABLE = "isSelectable";
constexpr const char* SKIN_SCALES_CONTENT = "skinScalesContent";
constexpr const char* USE_VIRTUAL_LAYOUT = "useVirtualLayout";
// Text and layout objects
constexpr const char* TEXT_FORMAT = "textFormat";
constexpr const char* DISABLED_TEXT_FORMAT = "disabledTextFormat";
constexpr const char* LAYOUT = "layout";
// Factories of parts (a new object at every call)
constexpr const char* HORIZONTAL_SCROLL_BAR_FACTORY = "horizontalScrollBarFactory";
constexpr const char* VERTICAL_SCROLL_BAR_FACTORY = "verticalScrollBarFactory";
// Style names the control gives its parts
constexpr const char* LABEL_STYLE_NAME = "customLabelStyleName";
constexpr const char* ICON_LABEL_STYLE_NAME = "customIconLabelStyleName";
constexpr const char* ACCESSORY_LABEL_STYLE_NAME = "customAccessoryLabelStyleName";
constexpr const char* TEXT_RENDERER_STYLE_NAME = "customTextRendererStyleName";
constexpr const char* CONTENT_LABEL_STYLE_NAME = "customContentLabelStyleName";
constexpr const char* OFF_LABEL_STYLE_NAME = "customOffLabelStyleName";
constexpr const char* ON_LABEL_STYLE_NAME = "customOnLabelStyleName";
constexpr const char* HEADER_STYLE_NAME = "customHeaderStyleName";
constexpr const char* MESSAGE_STYLE_NAME = "customMessageStyleName";
constexpr const char* BUTTON_GROUP_STYLE_NAME = "customButtonGroupStyleName";
constexpr const char* BUTTON_STYLE_NAME = "customButtonStyleName";
constexpr const char* TAB_STYLE_NAME = "customTabStyleName";
constexpr const char* THUMB_STYLE_NAME = "customThumbStyleName";
constexpr const char* MINIMUM_TRACK_STYLE_NAME = "customMinimumTrackStyleName";
constexpr const char* MAXIMUM_TRACK_STYLE_NAME = "customMaximumTrackStyleName";
constexpr const char* ON_TRACK_STYLE_NAME = "customOnTrackStyleName";
constexpr const char* DECREMENT_BUTTON_STYLE_NAME = "customDecrementButtonStyleName";
constexpr const char* INCREMENT_BUTTON_STYLE_NAME = "customIncrementButtonStyleName";
constexpr const char* TEXT_INPUT_STYLE_NAME = "customTextInputStyleName";
constexpr const char* TEXT_EDITOR_STYLE_NAME = "customTextEditorStyleName";
constexpr const char* ITEM_RENDERER_STYLE_NAME = "customItemRendererStyleName";
constexpr const char* FIRST_ITEM_RENDERER_STYLE_NAME = "customFirstItemRendererStyleName";
constexpr const char* LAST_ITEM_RENDERER_STYLE_NAME = "customLastItemRendererStyleName";
constexpr const char* SINGLE_ITEM_RENDERER_STYLE_NAME = "customSingleItemRendererStyleName";
constexpr const char* HEADER_RENDERER_STYLE_NAME = "customHeaderRendererStyleName";
constexpr const char* FOOTER_RENDERER_STYLE_NAME = "customFooterRendererStyleName";
}  // namespace StyleKey

class StyleRecord {
  public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;
    using Value = std::variant<std::monostate, bool, double, std::string, TextFormat,
                               std::shared_ptr<DisplayObject>, std::shared_ptr<Layout>, Factory>;

    bool has(const std::string& key) const { return find(key) != nullptr; }
    bool empty() const;
    // nullptr when the key holds nothing.
    const Value* find(const std::string& key) const;
    // The value when it is of type T, else nullptr.
    template <class T>
    const T* get(const std::string& key) const {
        const Value* v = find(key);
        return v ? std::get_if<T>(v) : nullptr;
    }
    double number(const std::string& key, double fallback) const;
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    bool flag(const std::string& key, bool fallback) const;
    std::shared_ptr<DisplayObject> displayObject(const std::string& key) const;
    // The keys that hold a value, in order.
    std::vector<std::string> keys() const;

    // The stored slot of `key`, made empty when missing: its address is stable for the record's life.
    Value& slot(const std::string& key) { return _values[key]; }

  private:
    std::map<std::string, Value> _values;
};

}  // namespace tarsel
