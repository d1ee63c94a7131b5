#pragma once

#include "device/Device.h"

namespace qm {

class AnimationClock;
class IDisplayLayers;
class NativeStage;
class Stage2D;

/// The few things that any view may need, and that no mediator could hand to all of them. They can be reached for as
/// long as the object of this class exists, which is as long as the app runs; at any other time the getters throw.
class Globals {
public:
    /// A test that needs no background layer or 3D view may leave `main` out.
    Globals(const Device& device, Stage2D& stage2D, IDisplayLayers* main = nullptr);
    ~Globals();

    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    static const Device& device();
    static NativeStage& stage();
    /// The layer of the screens, and its clock.
    static Stage2D& stage2D();
    static AnimationClock& animationClock();
    static IDisplayLayers& main();
    /// Null while no layer is shown behind the screens.
    static Stage2D* backgroundStage2D();

    /// Null on a device without one.
    static ICamera* camera();
    /// Switches the camera off, for when nothing shows its picture any more.
    static void removeCamera();

    void setBackgroundStage2D(Stage2D* layer) { _backgroundStage2D = layer; }

private:
    static Globals& current();

    Device _device;
    Stage2D& _stage2D;
    IDisplayLayers* _main;
    Stage2D* _backgroundStage2D = nullptr;
};

} // namespace qm
