#include "layout/view/LayoutComponentTextBox.h"

#include "base/utils/HTMLParser.h"
#include "base/utils/StringUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace {

struct TagPair {
    const char* open;
    const char* end;
};

// Tags are told by their prefix alone, so any name that begins like one counts as it ("<img" as "<i").
constexpr TagPair TAG_PAIRS[] = {{"<font", "/font>"}, {"<span", "/span>"}, {"<p", "/p>"},   {"<b", "/b>"},
                                 {"<i", "/i>"},       {"<a", "/a>"},       {"<ul", "/ul>"}, {"<li", "/li>"}};

const char* endTagOf(const std::string& name) {
    for (const auto& pair : TAG_PAIRS) {
        if (name == pair.open + 1) return pair.end;
    }
    return nullptr;
}

}  // namespace

LayoutComponentTextBox::LayoutComponentTextBox(const std::shared_ptr<IPageController>& controller,
                                               std::shared_ptr<LayoutPlaceholder> placeHolder,
                                               std::shared_ptr<IPageModel> model)
    : LayoutComponentTextBase(controller, std::move(placeHolder), std::move(model)) {}

void LayoutComponentTextBox::init() {
    registerAsObserver();
    setUp();
    fill();
    closeOpenTags();
}

void LayoutComponentTextBox::setUp() {
    const double s = StageReference::appScale;
    const LayoutPlaceholder& ph = *placeHolder();
    setIsHTML(true);
    _fontSize = numberToInt(16 * s);
    _leading = numberToInt(3 * s);
    const std::string leading = intToString(_leading) + "px";
    StyleSheet sheet;
    sheet.setStyle("p", {{"fontFamily", "Helvetica"},
                         {"fontSize", intToString(_fontSize) + "px"},
                         {"fontWeight", "normal"},
                         {"color", "#444444"},
                         {"textAlign", "justify"},
                         {"textJustify", "newspaper"},
                         {"leading", leading}});
    sheet.setStyle("h1", {{"fontFamily", "Helvetica"},
                          {"fontSize", intToString(_fontSize + 30) + "px"},
                          {"fontWeight", "normal"},
                          {"color", "#FF4444"},
                          {"leading", leading}});
    sheet.setStyle("a", {{"color", LINK_COLOR}});
    setStyleSheet(sheet);

    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setVerticalScrollPolicy(ScrollPolicy::OFF);
    setInteractionMode(ScrollInteractionMode::MOUSE);
    setWidth(ph.width * s);
    setHeight(ph.height * s - BOTTOM_SPACE * s);
    // The theme sets the other three paddings when the box goes on the stage; the text is then laid out
    // again inside them without refilling.
    setPaddingBottom(BOTTOM_SPACE);
    applyClipContent(false);
}

void LayoutComponentTextBox::fill() {
    std::string text;
    for (const auto& tag : HTMLParser::notClosedTags)
        text += tag;
    HTMLParser::notClosedTags.clear();
    text += HTMLParser::textOverflow;

    const auto& m = model();
    if (!m) {
        setText(text);
        return;
    }
    std::string lastFit;
    for (;;) {
        text += " " + m->getNextWord();
        setText(text);
        refreshSize();
        if (!m->hasMoreWords()) {
            // The last word stays, even when it runs over.
            HTMLParser::textOverflow.clear();
            return;
        }
        if (maxVerticalScrollPosition() > OVERFLOW_LIMIT) {
            setHeight(explicitHeight() + BOTTOM_SPACE * StageReference::appScale);
            HTMLParser::textOverflow = text.substr(lastFit.size());
            setText(lastFit);
            return;
        }
        lastFit = text;
        HTMLParser::textOverflow.clear();
    }
}

void LayoutComponentTextBox::closeOpenTags() {
    std::string work = StringUtil::replaceExact(text(), "<br/>", "");
    work = StringUtil::replaceExact(work, "<br>", "");

    std::vector<std::string> prefixes;
    for (const auto& pair : TAG_PAIRS)
        prefixes.emplace_back(pair.open);
    const auto tags = HTMLParser::getTagsIndexPositions(prefixes, work);
    HTMLParser::clearEndTag();
    // From the last tag to the first, so that cutting a closed one leaves the earlier indices valid.
    for (const auto& tag : tags) {
        const char* end = endTagOf(tag.name);
        if (!end) continue;
        const std::string endTag = end;
        int32_t at = HTMLParser::findEndTag(endTag, work, tag.index, tag);
        if (at >= 0) {
            work.erase(size_t(tag.index), size_t(at) + endTag.size() - size_t(tag.index));
            // The claimed end tag is gone with the cut, and the text after it has moved: a claim left on
            // its old position would hide another end tag that now lies there.
            HTMLParser::clearEndTag();
            continue;
        }
        size_t close = work.find('>', size_t(tag.index));
        std::string opening =
            work.substr(size_t(tag.index),
                        close == std::string::npos ? std::string::npos : close - size_t(tag.index) + 1);
        // A plain bold run is closed here and not carried on.
        if (opening != "<b>") HTMLParser::notClosedTags.push_back(opening);
        _closingTags.push_back("<" + endTag);
    }
    std::string closed = text();
    for (const auto& tag : _closingTags)
        closed += tag;
    setText(closed);
}

void LayoutComponentTextBox::update(IItemObservable&) {
    trace("update observer");
}

void LayoutComponentTextBox::updateWithType(IItemObservable&, int32_t) {
    trace("updateWithType observer");
}

}  // namespace tarsel
