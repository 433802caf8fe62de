// The status request's object: {"isActive": false, "itemIDs": [...]} on the wire.
#pragma once

#include <utility>

#include "platform/io/Json.h"
#include "shell/preview/IPreviewModel.h"

namespace tarsel {

class PreviewModel : public IPreviewModel {
  public:
    bool isActive() const override { return _isActive; }
    void setIsActive(bool value) override { _isActive = value; }
    const ItemIDs& itemIDs() const override { return _itemIDs; }
    void setItemIDs(ItemIDs ids) override { _itemIDs = std::move(ids); }

    // The JSON form of any preview model; ids that were never set are sent as null.
    static Json::Value toJson(const IPreviewModel& model) {
        Json::Value ids = model.itemIDs() ? Json::Value(*model.itemIDs()) : Json::Value();
        return Json::Value{{"isActive", model.isActive()}, {"itemIDs", ids}};
    }

  private:
    bool _isActive = false;
    ItemIDs _itemIDs;
};

}  // namespace tarsel
