// Applies a magazine's master page to the current theme: its header bar, bottom bar and list-row
// records replace those of the theme; parts it does not carry stay as an earlier magazine left them.
#pragma once

#include <pugixml.hpp>

namespace tarsel {

class MasterPageDataManager {
    struct Token;

  public:
    static MasterPageDataManager& getInstance();
    explicit MasterPageDataManager(Token);
    MasterPageDataManager(const MasterPageDataManager&) = delete;
    MasterPageDataManager& operator=(const MasterPageDataManager&) = delete;

    // The master page of a "masterpage.xml" document: the first element under its root, whatever the
    // names; a null node when there is none.
    static pugi::xml_node masterPageOf(const pugi::xml_node& root);

    // The held element (a copy: the caller's document may go); null until one is set.
    pugi::xml_node dataXML() const { return _componentsDataXML.document_element(); }
    // Only stores a copy; nothing is read until initTheme. A null node clears it.
    void setDataXML(const pugi::xml_node& element);

    // Creates a bare, unregistered current theme when there is none, then reads the held element's
    // "HEADERBARDATA", "BOTTOMBARDATA" and "LISTITEMRENDERERDATA" children into new records of id -1.
    void initTheme();
    // Replaces the held element by a "MASTERPAGE" written from the current theme's bars and list row.
    void updateData();

    // Back to no element (a new run, or a test).
    void reset() { _componentsDataXML.reset(); }

  private:
    pugi::xml_document _componentsDataXML;
};

}  // namespace tarsel
