// The process-wide entry to the in-program log: any part appends a line with addText; the overlay goes on
// the GPU stage only when showDebugInfo is set.
#pragma once

#include <memory>
#include <string>

#include "base/utils/debug/DebugInfo.h"

namespace tarsel {

class DebugInfoManager {
    struct Token {};

  public:
    static DebugInfoManager& getInstance();
    explicit DebugInfoManager(Token);
    DebugInfoManager(const DebugInfoManager&) = delete;
    DebugInfoManager& operator=(const DebugInfoManager&) = delete;

    bool showDebugInfo() const { return _showDebugInfo; }
    // True puts the overlay on top of the GPU stage (again on every true); false only clears the flag.
    void setShowDebugInfo(bool value);
    // Moves the overlay to the top while it is shown.
    void sendToFront();
    const std::shared_ptr<DebugInfo>& getDebugInfo() const { return _debugInfo; }
    void addText(const std::string& txt);

    // A fresh log and overlay (tests pose as several runs in one process).
    void reset();

  private:
    bool _showDebugInfo = false;
    std::shared_ptr<DebugInfo> _debugInfo;
};

}  // namespace tarsel
