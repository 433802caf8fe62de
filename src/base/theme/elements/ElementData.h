// The base of every theme element record: the values a piece of the app's chrome is styled with (size,
// texture folder, layer texture, background colour, alpha, font, position), read from and written to
// "ELEMENTDATA". Records built on it write these values as an "ELEMENTDATA" child of their own element.
//
// Reading applies attributes in document order through the setters (so their side effects act), then the
// children; a null node changes nothing and unknown names are ignored. Writing emits every attribute in a
// fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/item/FileItem.h"
#include "base/item/ItemRoot.h"
#include "base/theme/elements/FontData.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace tarsel {

class ElementData : public ItemRoot {
  public:
    using TextureNames = std::vector<std::string>;
    using FileItems = std::vector<std::shared_ptr<FileItem>>;

    // A new GUID; the colour is left at white without the setter, so there is no layer texture yet.
    ElementData();

    std::string name;
    std::string nameLocalized;
    int32_t width = 0;
    int32_t height = 0;
    // Folder prefix of the texture files ("Themes/" for theme files).
    std::string subPath;

    // Both lists are built on the first request and kept until clearTextureNameList(), which drops only
    // this record's lists (its parts keep theirs). Empty names are never listed.
    void clearTextureNameList();
    const TextureNames& textureNameList();
    const TextureNames& textureNameListAll();

    // Not owned: normally the shared colorable texture.
    const std::shared_ptr<Texture>& layerTexture() const { return _layerTexture; }
    void setLayerTexture(std::shared_ptr<Texture> texture) { _layerTexture = std::move(texture); }
    const std::string& layerTextureName() const { return _layerTextureName; }
    virtual void setLayerTextureName(const std::string& value) { _layerTextureName = value; }
    uint32_t backgroundColor() const { return _backgroundColor; }
    // Also gives the record the shared colorable texture when it has no layer texture.
    virtual void setBackgroundColor(uint32_t value);

    FontData fontData;
    bool useBackgroundColorAsLayerColor = true;
    double alpha = 1;
    Point position;

    // Forgets the layer texture without disposing it (it is shared), then drops properties and
    // observers. Parts are not cleaned.
    void cleanUp() override;

    // Appends "ELEMENTDATA": 12 attributes, "FONTDATA", then "ITEMPROPERTIES" when there are properties.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    // Reads "ELEMENTDATA": position back to (0, 0), attributes, every "FONTDATA", the properties; an
    // empty itemId then becomes a new GUID.
    void setDataXML(const pugi::xml_node& element) override;

    // The style values (not itemId, properties or layer texture); false for a record of another kind.
    virtual bool testCaseCompare(const ElementData& element) const;
    // Copies the style values except the names; the texture name goes before the flag, through the setters.
    virtual void init(const ElementData& element);

  protected:
    // The ElementData reader and writer that the records built on this one use for their child.
    pugi::xml_node elementDataXML(pugi::xml_node parent) const;
    void setElementDataXML(const pugi::xml_node& element);

    // Adds the names of the record's parts after its own (none here); `all` takes the parts' All lists.
    virtual void addPartTextureNames(TextureNames& list, bool all);
    static void addNames(TextureNames& list, const TextureNames& names);

    // "FILEITEM" children: the item is made when there is none, then read.
    static void readFileItem(std::shared_ptr<FileItem>& item, const pugi::xml_node& element);
    // Not compared when `mine` is none; unequal when only `theirs` is none.
    static bool fileItemsEqual(const std::shared_ptr<FileItem>& mine,
                               const std::shared_ptr<FileItem>& theirs);

  private:
    TextureNames buildTextureNames(bool all);

    std::optional<TextureNames> _textureNameList;
    std::optional<TextureNames> _textureNameListAll;
    std::shared_ptr<Texture> _layerTexture;
    std::string _layerTextureName;
    uint32_t _backgroundColor = 0xFFFFFF;
};

}  // namespace tarsel
