// The texts the theme and the kit agree on for the control kinds the kit does not make yet (a control of
// such a kind answers `styleKind()` with its text and reads its look from its StyleRecord), and the style
// names of the kit's alternate looks and of the parts that controls name for the theme.
#pragma once

namespace tarsel {

namespace ControlKind {
// Compare these constants by content, not by address: each source file that includes them has its
// own pointers, and equal texts need not share storage.
constexpr const char* TOGGLE_BUTTON = "ToggleButton";
constexpr const char* ALERT = "Alert";
constexpr const char* BUTTON_GROUP = "ButtonGroup";
constexpr const char* CALLOUT = "Callout";
constexpr const char* TEXT_CALLOUT = "TextCallout";
constexpr const char* CHECK = "Check";
constexpr const char* RADIO = "Radio";
constexpr const char* DRAWERS = "Drawers";
constexpr const char* GROUPED_LIST = "GroupedList";
// The text starts with "Default", which the constant's name leaves out. The text is what has to
// match between control and theme, so search for that when tracing a style.
constexpr const char* GROUPED_LIST_ITEM_RENDERER = "DefaultGroupedListItemRenderer";
constexpr const char* GROUPED_LIST_HEADER_OR_FOOTER_RENDERER = "DefaultGroupedListHeaderOrFooterRenderer";
constexpr const char* NUMERIC_STEPPER = "NumericStepper";
constexpr const char* PANEL = "Panel";
constexpr const char* PICKER_LIST = "PickerList";
constexpr const char* SCROLL_SCREEN = "ScrollScreen";
constexpr const char* SLIDER = "Slider";
constexpr const char* SPINNER_LIST = "SpinnerList";
constexpr const char* TAB_BAR = "TabBar";
constexpr const char* TEXT_AREA = "TextArea";
constexpr const char* TOGGLE_SWITCH = "ToggleSwitch";
// This text and the two after it end in "ToggleButton" but are not equal to TOGGLE_BUTTON, so an
// exact comparison keeps all four apart.
constexpr const char* PLAY_PAUSE_TOGGLE_BUTTON = "PlayPauseToggleButton";
constexpr const char* FULL_SCREEN_TOGGLE_BUTTON = "FullScreenToggleButton";
constexpr const char* MUTE_TOGGLE_BUTTON = "MuteToggleButton";
// The seek and volume sliders likewise have kinds distinct from SLIDER, and their thumbs and
// tracks have names of their own below.
constexpr const char* SEEK_SLIDER = "SeekSlider";
constexpr const char* VOLUME_SLIDER = "VolumeSlider";
// Text editors that the kit makes only for steppers and text areas.
constexpr const char* TEXT_BLOCK_TEXT_EDITOR = "TextBlockTextEditor";
constexpr const char* TEXT_FIELD_TEXT_EDITOR_VIEW_PORT = "TextFieldTextEditorViewPort";
}  // namespace ControlKind

// Values of StyleKey::DIRECTION.
namespace StyleDirection {
// Wrap this in std::string when storing it in a StyleRecord slot: with some standard libraries a
// bare const char* goes into the variant as a bool, and text() then gives its fallback.
constexpr const char* HORIZONTAL = "horizontal";
constexpr const char* VERTICAL = "vertical";
}  // namespace StyleDirection

namespace StyleName {
// ---- Alternate looks that a screen may give
constexpr const char* CALL_TO_ACTION_BUTTON = "tarsel-call-to-action-button";
// Every style name here starts with "tarsel-", as does the default thumb name of SimpleScrollBar;
// the kind texts above have no prefix.
constexpr const char* DANGER_BUTTON = "tarsel-danger-button";
constexpr const char* QUIET_BUTTON = "tarsel-quiet-button";
constexpr const char* BACK_BUTTON = "tarsel-back-button";
constexpr const char* FORWARD_BUTTON = "tarsel-forward-button";
constexpr const char* DRILL_DOWN_ITEM_RENDERER = "tarsel-drill-down-item-renderer";
// The label names of this look add "-label", "-icon-label" and "-accessory-label" to this text.
// Rename them together; CHECK_LABEL is not one of them.
constexpr const char* CHECK_ITEM_RENDERER = "tarsel-check-item-renderer";
// Not interchangeable with HEADING_TEXT, whose text is "tarsel-heading-text". DETAIL_LABEL and
// DETAIL_TEXT differ in the same way.
constexpr const char* HEADING_LABEL = "tarsel-heading-label";
constexpr const char* DETAIL_LABEL = "tarsel-detail-label";
constexpr const char* TOOLBAR = "tarsel-toolbar";
constexpr const char* SEARCH_TEXT_INPUT = "tarsel-search-text-input";
// The inset names for items, headers and footers further down all extend this text.
constexpr const char* INSET_GROUPED_LIST = "tarsel-inset-grouped-list";
constexpr const char* DATE_TIME_SPINNER_LIST = "tarsel-date-time-spinner-list";
// A style name, whereas ControlKind::PLAY_PAUSE_TOGGLE_BUTTON is a kind: the two belong to
// different lookups.
constexpr const char* OVERLAY_PLAY_PAUSE_TOGGLE_BUTTON = "tarsel-overlay-play-pause-toggle-button";

// ---- Parts that controls name
constexpr const char* QUIET_BUTTON_LABEL = "tarsel-quiet-button-label";
constexpr const char* BUTTON_GROUP_BUTTON = "tarsel-button-group-button";
constexpr const char* BUTTON_GROUP_BUTTON_LABEL = "tarsel-button-group-button-label";
constexpr const char* ALERT_BUTTON_GROUP = "tarsel-alert-button-group";
// Distinct from BUTTON_GROUP_BUTTON, so buttons of an alert's group can be named apart from those
// of other groups.
constexpr const char* ALERT_BUTTON_GROUP_BUTTON = "tarsel-alert-button-group-button";
constexpr const char* ALERT_HEADER = "tarsel-alert-header";
constexpr const char* ALERT_MESSAGE = "tarsel-alert-message";
constexpr const char* PANEL_HEADER = "tarsel-panel-header";
constexpr const char* NUMERIC_STEPPER_DECREMENT_BUTTON = "tarsel-numeric-stepper-decrement-button";
constexpr const char* NUMERIC_STEPPER_INCREMENT_BUTTON = "tarsel-numeric-stepper-increment-button";
// The input and the editor have separate names, just as StyleKey has separate
// TEXT_INPUT_STYLE_NAME and TEXT_EDITOR_STYLE_NAME keys.
constexpr const char* NUMERIC_STEPPER_TEXT_INPUT = "tarsel-numeric-stepper-text-input";
constexpr const char* NUMERIC_STEPPER_TEXT_EDITOR = "tarsel-numeric-stepper-text-editor";
constexpr const char* PICKER_LIST_BUTTON = "tarsel-picker-list-button";
constexpr const char* PICKER_LIST_POP_UP_LIST = "tarsel-picker-list-pop-up-list";
constexpr const char* SLIDER_THUMB = "tarsel-slider-thumb";
// Track names combine direction and side, so choosing one takes both: horizontal and minimum give
// this one. The thumb has a single name for both directions.
constexpr const char* HORIZONTAL_SLIDER_MINIMUM_TRACK = "tarsel-horizontal-slider-minimum-track";
constexpr const char* HORIZONTAL_SLIDER_MAXIMUM_TRACK = "tarsel-horizontal-slider-maximum-track";
constexpr const char* VERTICAL_SLIDER_MINIMUM_TRACK = "tarsel-vertical-slider-minimum-track";
constexpr const char* VERTICAL_SLIDER_MAXIMUM_TRACK = "tarsel-vertical-slider-maximum-track";
constexpr const char* TOGGLE_SWITCH_THUMB = "tarsel-toggle-switch-thumb";
constexpr const char* TOGGLE_SWITCH_TRACK = "tarsel-toggle-switch-track";
constexpr const char* TOGGLE_SWITCH_OFF_LABEL = "tarsel-toggle-switch-off-label";
constexpr const char* TOGGLE_SWITCH_ON_LABEL = "tarsel-toggle-switch-on-label";
constexpr const char* SEEK_SLIDER_THUMB = "tarsel-seek-slider-thumb";
// Unlike the plain slider's tracks, the seek and volume tracks carry no direction in their names.
constexpr const char* SEEK_SLIDER_MINIMUM_TRACK = "tarsel-seek-slider-minimum-track";
constexpr const char* SEEK_SLIDER_MAXIMUM_TRACK = "tarsel-seek-slider-maximum-track";
constexpr const char* VOLUME_SLIDER_THUMB = "tarsel-volume-slider-thumb";
constexpr const char* VOLUME_SLIDER_MINIMUM_TRACK = "tarsel-volume-slider-minimum-track";
constexpr const char* VOLUME_SLIDER_MAXIMUM_TRACK = "tarsel-volume-slider-maximum-track";
// This text is also the beginning of TAB_LABEL's, so match whole names, not prefixes.
constexpr const char* TAB = "tarsel-tab";
constexpr const char* TAB_LABEL = "tarsel-tab-label";
constexpr const char* CHECK_LABEL = "tarsel-check-label";
constexpr const char* RADIO_LABEL = "tarsel-radio-label";
constexpr const char* TEXT_CALLOUT_TEXT = "tarsel-text-callout-text";
constexpr const char* TEXT_INPUT_ERROR_CALLOUT = "tarsel-text-input-error-callout";
constexpr const char* TEXT_AREA_ERROR_CALLOUT = "tarsel-text-area-error-callout";
constexpr const char* TEXT_AREA_TEXT_EDITOR = "tarsel-text-area-text-editor";
constexpr const char* HEADING_TEXT = "tarsel-heading-text";
constexpr const char* DETAIL_TEXT = "tarsel-detail-text";
// StyleKey::ICON_LABEL_STYLE_NAME and ACCESSORY_LABEL_STYLE_NAME are the record keys for names of
// this sort.
constexpr const char* ITEM_RENDERER_ICON_LABEL = "tarsel-item-renderer-icon-label";
constexpr const char* ITEM_RENDERER_ACCESSORY_LABEL = "tarsel-item-renderer-accessory-label";
constexpr const char* CHECK_ITEM_RENDERER_LABEL = "tarsel-check-item-renderer-label";
constexpr const char* CHECK_ITEM_RENDERER_ICON_LABEL = "tarsel-check-item-renderer-icon-label";
constexpr const char* CHECK_ITEM_RENDERER_ACCESSORY_LABEL = "tarsel-check-item-renderer-accessory-label";
// The three label names below extend this text; the date-time variant after it has no label names
// of its own here.
constexpr const char* SPINNER_LIST_ITEM_RENDERER = "tarsel-spinner-list-item-renderer";
constexpr const char* DATE_TIME_SPINNER_LIST_ITEM_RENDERER = "tarsel-date-time-spinner-list-item-renderer";
constexpr const char* SPINNER_LIST_ITEM_RENDERER_LABEL = "tarsel-spinner-list-item-renderer-label";
constexpr const char* SPINNER_LIST_ITEM_RENDERER_ICON_LABEL = "tarsel-spinner-list-item-renderer-icon-label";
constexpr const char* SPINNER_LIST_ITEM_RENDERER_ACCESSORY_LABEL =
    "tarsel-spinner-list-item-renderer-accessory-label";
constexpr const char* INSET_GROUPED_LIST_ITEM_RENDERER = "tarsel-inset-grouped-list-item-renderer";
// First, last and single items each have a name besides the general one, matching the separate
// StyleKey entries for item renderers.
constexpr const char* INSET_GROUPED_LIST_FIRST_ITEM_RENDERER =
    "tarsel-inset-grouped-list-first-item-renderer";
constexpr const char* INSET_GROUPED_LIST_LAST_ITEM_RENDERER = "tarsel-inset-grouped-list-last-item-renderer";
constexpr const char* INSET_GROUPED_LIST_SINGLE_ITEM_RENDERER =
    "tarsel-inset-grouped-list-single-item-renderer";
// The plain list names only its footer renderer here, while the inset list names both header and
// footer.
constexpr const char* GROUPED_LIST_FOOTER_RENDERER = "tarsel-grouped-list-footer-renderer";
constexpr const char* INSET_GROUPED_LIST_HEADER_RENDERER = "tarsel-inset-grouped-list-header-renderer";
constexpr const char* INSET_GROUPED_LIST_FOOTER_RENDERER = "tarsel-inset-grouped-list-footer-renderer";
// Names the content, not the renderer around it, which has its own name where one is listed above.
constexpr const char* GROUPED_LIST_HEADER_CONTENT = "tarsel-grouped-list-header-content";
constexpr const char* GROUPED_LIST_FOOTER_CONTENT = "tarsel-grouped-list-footer-content";
}  // namespace StyleName

}  // namespace tarsel
