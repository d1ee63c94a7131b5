#pragma once

#include "engine/display/Sprite.h"
#include "engine/ui/layout/LayoutTypes.h"
#include "engine/ui/layout/Placement.h"

#include <string_view>
#include <vector>

namespace qm {

/// A display object that has a size of its own, builds its children late and applies its changes once a frame.
///
/// A setter stores its value and raises a flag; the stage then validates the control before the frame is drawn:
/// `draw()` applies what the flags name, the children are laid out if need be, and `arranged()` follows.
///
///     void Badge::setCount(int count) { _count = count; invalidate(COUNT_FLAG); }
///     void Badge::draw() { if (isInvalid(COUNT_FLAG)) { _label->setText(toText(_count)); } }
///
/// Each side is the one that the parent's layout imposes, or else the one that was set, or else the content's.
class Control : public Sprite {
public:
    /// Raised when the control's size changes.
    static constexpr std::string_view SIZE_FLAG = "size";
    /// Raised when its content must be measured and placed again.
    static constexpr std::string_view LAYOUT_FLAG = "layout";

    /// Asks for a draw pass. The flag's text must be a constant.
    void invalidate(std::string_view flag);
    /// Initialises the control and applies its changes now, on or off the stage, so that its size can be read.
    void validate();

    /// The size in the parent's coordinates, rotation aside. Setting it never changes the scale.
    double width() const override { return actualWidth() * std::abs(scaleX()); }
    double height() const override { return actualHeight() * std::abs(scaleY()); }
    void setWidth(double width) override { setLength(Axis::X, width); }
    void setHeight(double height) override { setLength(Axis::Y, height); }
    /// The size in its own coordinates.
    double actualWidth() const { return actualSize().width; }
    double actualHeight() const { return actualSize().height; }
    Extent actualSize() const { return sizeLimits().resolve(_contentSize); }
    Rectangle localBounds() const override { return {0, 0, actualWidth(), actualHeight()}; }

    /// These bound a size that comes from the content or from the parent's layout.
    void setMinSize(Extent size);
    void setMaxSize(Extent size);
    /// For whoever lays the control out; in its own coordinates. A side left open is the control's own again.
    void imposeSize(PartialExtent size);

    const Placement& layoutData() const { return _layoutData; }
    /// `setLayoutData({})` lets go of all anchors, for a tween to move the control.
    void setLayoutData(const Placement& layoutData);
    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool include);

protected:
    /// Builds the children. Runs once, on joining a stage or at the first validation, whichever comes first.
    virtual void initialize() {}
    /// Applies the changes whose flags are raised. A flag that it raises itself gets a pass of its own straight after.
    virtual void draw() {}
    /// Places the content and answers the size it asks for. Runs after `draw()` on `SIZE_FLAG` or `LAYOUT_FLAG`.
    virtual Extent arrange(const SizeLimits&) { return {}; }
    /// Runs after `arrange()`: the control's size and the places of its children are final.
    virtual void arranged() {}

    /// Whether the running pass is for this flag. In the first pass all flags are raised.
    bool isInvalid(std::string_view flag) const;
    /// Stores a value and raises a flag, unless the value is the same.
    template <class T>
    void change(T& field, const T& value, std::string_view flag) {
        if (!(field == value)) {
            field = value;
            invalidate(flag);
        }
    }

    /// An override must call this one.
    void addedToStage() override;

private:
    using Flags = std::vector<std::string_view>;

    SizeLimits sizeLimits() const;
    void setLength(Axis axis, double length);
    void initializeOnce();
    void runPass();
    void enqueue();
    void invalidateParentLayout();

    Flags _raisedFlags;
    Flags _passFlags;
    SizeLimits _ownLimits;
    PartialExtent _imposedSize;
    Extent _contentSize;
    Placement _layoutData;
    bool _includeInLayout = true;
    bool _initialized = false;
    bool _queued = false;
    bool _validating = false;
    bool _arranging = false;
};

} // namespace qm
