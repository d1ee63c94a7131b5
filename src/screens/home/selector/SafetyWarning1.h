#pragma once

#include "screens/home/selector/SafetyWarning.h"

namespace qm {

class Preloader;

/// Asks the player to keep to the roads, while the mission loads.
class SafetyWarning1 final : public SafetyWarning {
public:
    static constexpr std::string_view PROGRESS_FLAG = "progress";

    /// From 0 to 1.
    double progress() const { return _progress; }
    void setProgress(double progress) { change(_progress, progress, PROGRESS_FLAG); }

private:
    void initialize() override;
    void draw() override;

    double _progress = 0;
    Preloader* _preloader = nullptr;
};

} // namespace qm
