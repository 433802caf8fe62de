#include "base/theme/elements/ThemeFile.h"

#include "base/theme/elements/ElementData.h"
#include "base/utils/FileUtil.h"

namespace tarsel {

void ThemeFile::apply(ElementData& record, std::shared_ptr<FileItem>& item, const std::string& fileName) {
    if (!item) item = std::make_shared<FileItem>(true);
    item->pathType = FileItem::FILE_PATH_TYPE_THEME;
    item->fileName = fileName;
    record.setLayerTextureName(FileUtil::getNameFromFileName(fileName));
    record.subPath = SUB_PATH;
}

}  // namespace tarsel
