/*
 * Builds an info box from the outside in: a tinted background, a layout group that wears it as its
 * skin, and an HTML text control inside the group. The text's height is known only once the
 * control has its text, style sheet and width, so a box without a fixed size gets its final height
 * near the end of onSetup. From then on getBounds answers with the group's area.
 */
#include "layout/view/InfoBoxPanel.h"

#include "base/utils/ColorUtil.h"
#include "base/utils/StringUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"

namespace tarsel {

InfoBoxPanel::InfoBoxPanel(std::shared_ptr<InfoBoxModel> model,
                           std::shared_ptr<LayoutPlaceholder> placeHolder)
    : _model(std::move(model)), _placeHolder(std::move(placeHolder)) {}

// For the title "A" and the text "<p>x</p>" the result is "<h1>A</h1><br/><p>x</p><br/>".
std::string InfoBoxPanel::panelText(const std::string& title, const std::string& text) {
    return "<h1>" + title + "</h1><br/>" + StringUtil::ReplaceAll(text, "</p>", "</p><br/>");
}

StyleSheet InfoBoxPanel::panelStyleSheet(uint32_t fontColor, double scale) {
    const std::string color = "#" + ColorUtil::convertColorToString(fontColor);
    // At a scale of 1.5 the paragraph font is 30, the heading font 45 and the leading 7, cut from
    // 7.5. The bottom padding in the block below stays at 20 whatever the scale.
    const std::string p = std::to_string(numberToInt(20 * scale));
    const std::string h = std::to_string(numberToInt(30 * scale));
    const std::string l = std::to_string(numberToInt(5 * scale));
    auto block = [&](const std::string& size) {
        return "{padding-bottom: 20px; margin-left: 0; color: " + color +
               "; font-family: 'Helvetica'; font-size: " + size +
               "px; text-align: left; indent: 0px; blockIndent: 0px; text-indent: 0px; leading: " + l +
               "px;}";
    };
    StyleSheet sheet;
    // Paragraph and heading differ only in font size; links keep their own blue whatever the font
    // colour is.
    sheet.parseCSS("p " + block(p) + " a {color: #07c;} h1 " + block(h));
    return sheet;
}

void InfoBoxPanel::onSetup() {
    if (!_model) return;
    const double s = StageReference::appScale;
    const double width = _model->width();
    const double height = _model->height();
    const uint32_t background = _model->backgroundColor();

    _backImg = std::make_shared<Image>(TextureUtil::colorableTexture());
    _backImg->setColor(background);
    _backImg->setWidth(width);
    _backImg->setHeight(height);
    _layoutGroup = std::make_shared<LayoutGroup>();
    _layoutGroup->setBackgroundSkin(_backImg);
    _layoutGroup->setSize(width, height);
    addChild(_layoutGroup);

    _text = std::make_shared<ScrollTextExt>(nullptr);
    _text->setPadding(0);
    _text->setText(panelText(_model->title(), _model->text()));
    _text->setStyleSheet(panelStyleSheet(_model->fontColor(), s));
    _text->setIsHTML(true);
    // For a box 300 wide the control runs from -5 to 305, and the left padding of 5 brings the
    // text back to the group's edge at 0.
    _text->setWidth(width + 10);
    _text->setX(-5);
    _text->setY(5);
    _text->setPaddingLeft(5);
    auto textBack = std::make_shared<Image>(TextureUtil::colorableTexture());
    textBack->setColor(background);
    textBack->setWidth(width);
    _text->setBackgroundSkin(textBack);
    _layoutGroup->addChild(_text);
    // Has to follow the text, style sheet and width set above and come before the height is read
    // below.
    _text->refreshSize();

    if (!_model->isFixedSize()) {
        const double textHeight = numberToInt(_text->height());
        // Background and group change together, so that the colour covers exactly the area
        // getBounds reports.
        _backImg->setHeight(textHeight);
        _layoutGroup->setHeight(textHeight);
    }
    _layoutGroup->validate();
}

// A union with the children would count the text control's overhang: 310 instead of 300 for a box
// 300 wide. Before set-up, or without a model, there is no group and the base answers.
Rectangle InfoBoxPanel::getBounds(DisplayObject* targetSpace) {
    if (!_layoutGroup) return SpriteBase::getBounds(targetSpace);
    // The group's own area, not the union of what it holds.
    Matrix m = _layoutGroup->getTransformationMatrix(targetSpace);
    return m.transformRect({0, 0, _layoutGroup->actualWidth(), _layoutGroup->actualHeight()});
}

}  // namespace tarsel
