#pragma once

#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

class Label;
class ProgressBar;

/// How far a load has come: the park's logo over a sparkling bar, a percentage and a title.
class Preloader final : public LayoutGroup {
public:
    /// From 0 to 1.
    double percent() const { return _percent; }
    void setPercent(double percent) { change(_percent, percent, CONTENT_FLAG); }

    const std::string& title() const { return _title; }
    void setTitle(const std::string& title) { change(_title, title, CONTENT_FLAG); }

    bool logoVisible() const { return _logoVisible; }
    void setLogoVisible(bool visible) { change(_logoVisible, visible, CONTENT_FLAG); }

private:
    static constexpr std::string_view CONTENT_FLAG = "content";

    void initialize() override;
    void draw() override;

    double _percent = 0;
    std::string _title;
    bool _logoVisible = true;
    Weak<DisplayObject> _logo;
    ProgressBar* _bar = nullptr;
    Label* _percentLabel = nullptr;
    Label* _titleLabel = nullptr;
};

} // namespace qm
