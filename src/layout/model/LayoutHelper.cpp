/*
 * Turns template lengths into design pixels along two paths that meet in one rule. Text goes
 * through readLength, where readPercent decides between a plain integer and an N, while callers
 * that already hold N as a number enter the rule directly. Widths and heights differ only in the
 * page constant handed on. No state is kept, so calls may come in any order.
 */
#include "layout/model/LayoutHelper.h"

#include "base/utils/FileUtil.h"
#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutConstants.h"

namespace tarsel {

namespace {

int32_t percentRule(double n, int32_t page) {
    // Caught before the division, so "0%" gives 0 and not an infinite quotient; N = 4 on a page of
    // 768 gives 768 - 192 = 576.
    if (n == 0) return 0;
    // NaN and overflows come out as 0 or wrapped, never as an out-of-range cast.
    return numberToInt(page - page / n);
}

int32_t readLength(std::string_view val, int32_t page) {
    if (const auto n = LayoutHelper::readPercent(val)) return percentRule(*n, page);
    return toInt(val);
}

}  // namespace

std::optional<int32_t> LayoutHelper::readPercent(std::string_view val) {
    if (val.find('%') == std::string_view::npos) return std::nullopt;
    // The search above found a "%", so the view holds at least one character to remove.
    val.remove_suffix(1);
    return toInt(val);
}

int32_t LayoutHelper::convertPercentWidthToPixels(std::string_view val) {
    return readLength(val, LayoutConstants::PORTRAIT_FORMAT_WIDTH);
}

int32_t LayoutHelper::convertPercentHeightToPixels(std::string_view val) {
    return readLength(val, LayoutConstants::PORTRAIT_FORMAT_HEIGHT);
}

int32_t LayoutHelper::percentWidthToPixels(double n) {
    return percentRule(n, LayoutConstants::PORTRAIT_FORMAT_WIDTH);
}

int32_t LayoutHelper::percentHeightToPixels(double n) {
    return percentRule(n, LayoutConstants::PORTRAIT_FORMAT_HEIGHT);
}

std::string LayoutHelper::levelOfDetailName(const std::string& fileName, int32_t level) {
    return FileUtil::getNameFromFileName(fileName) + "_lod" + intToString(level) + "." +
           FileUtil::getFileExtension(fileName);
}

}  // namespace tarsel
