#pragma once

#include "base/math/Numbers.h"
#include "engine/ui/navigation/Screen.h"

namespace qm {

class Preloader;

/// Shown while the app starts, and while the prize is loaded.
class LoaderScreen final : public Screen {
public:
    static constexpr std::string_view TITLE_FLAG = "title";
    static constexpr std::string_view PROGRESS_FLAG = "progress";

    const std::string& title() const { return _title; }
    void setTitle(const std::string& title) { change(_title, title, TITLE_FLAG); }

    /// From 0 to 1.
    double progress() const { return _progress; }
    void setProgress(double progress) { change(_progress, progress, PROGRESS_FLAG); }

private:
    void initialize() override;
    void draw() override;

    std::string _title;
    double _progress = NOT_A_NUMBER;
    Preloader* _preloader = nullptr;
};

} // namespace qm
