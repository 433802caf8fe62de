/*
 * Fills a placeholder from its element in one pass: the box, then the attributes, then the content
 * children. The order carries meaning, because a later step may overwrite what an earlier one set.
 * Attributes taken by presence keep their default when missing, while the type is read in either
 * case. The tag name of a child picks the record class, and the new record then reads itself
 * through its virtual setDataXML.
 */
#include "layout/model/LayoutPlaceholder.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutConstants.h"
#include "layout/model/LayoutXml.h"
#include "layout/model/PHDataImage.h"
#include "layout/model/PHDataText.h"
#include "layout/model/PHDataTitle.h"
#include "layout/model/PHDataVideo.h"

namespace tarsel {

namespace {

std::shared_ptr<PHDataBase> makeRecord(std::string_view name) {
    if (name == "TEXT") return std::make_shared<PHDataText>();
    if (name == "IMAGE") return std::make_shared<PHDataImage>();
    if (name == "TITLE") return std::make_shared<PHDataTitle>();
    if (name == "VIDEO") return std::make_shared<PHDataVideo>();
    // Other tags give null, which makes the caller skip the child and keep the record it already
    // has.
    return nullptr;
}

}  // namespace

void LayoutPlaceholder::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    using X = LayoutXml;
    // Has to run before the rotate step, which shifts the x found here: 100 becomes 75.
    readBox(element);
    type = toInt(X::always(element, "type"));
    if (const char* v = X::present(element, "color")) color = toUint(v);
    if (const char* v = X::present(element, "rotate")) {
        rotate = toInt(v);
        // Rotated titles are laid out in a wide box, also at 0 degrees.
        // Wrapped like every other reading, so an extreme x cannot overflow.
        posX = static_cast<int32_t>(static_cast<uint32_t>(posX) - static_cast<uint32_t>(ROTATED_SHIFT_X));
        width = ROTATED_WIDTH;
        height = ROTATED_HEIGHT;
        // A "size" attribute read further down still replaces this 72, while the 900 x 200 box
        // stays.
        fontSize = ROTATED_FONT_SIZE;
    }
    if (const char* v = X::present(element, "zoom")) canZoom = toBoolean(v);
    if (const char* v = X::present(element, "font")) fontFamily = v;
    if (const char* v = X::present(element, "size")) fontSize = toInt(v);
    if (const char* v = X::present(element, "fontColor")) fontColor = toUint(v);
    // Counts only for types other than text, whose order is set to 10 below.
    if (const char* v = X::present(element, "sortOrder")) sortOrder = toInt(v);
    if (const char* v = X::present(element, "offsetX")) offsetX = toInt(v);
    if (const char* v = X::present(element, "offsetY")) offsetY = toInt(v);
    if (const char* v = X::present(element, "linkedID")) linkedID = toInt(v);
    // Body text always comes after the other placeholders of its subset that sort below it.
    if (type == LayoutConstants::LAYOUT_PLACEHOLDER_TYPE_TEXT) sortOrder = TEXT_SORT_ORDER;

    ItemXml::forEachChild(element, [this](const pugi::xml_node& child, std::string_view name) {
        if (child.type() != pugi::node_element) return;
        if (auto record = makeRecord(name)) {
            record->setDataXML(child);
            // Assigned once the record is filled; an earlier content child's record is released
            // here if nothing else holds it.
            data = std::move(record);
        }
    });
}

}  // namespace tarsel
