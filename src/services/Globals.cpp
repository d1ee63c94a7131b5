/*
 * Keeps a file-level pointer to the running Globals, set by its constructor and cleared by its
 * destructor. The static getters reach that object through current(), some of them by way of
 * stage2D() or device().
 */
#include "services/Globals.h"

#include "device/ICamera.h"
#include "engine/display/Stage2D.h"

#include <stdexcept>

namespace qm {

namespace {

Globals* running = nullptr;

} // namespace

Globals::Globals(const Device& device, Stage2D& stage2D, IDisplayLayers* main)
    : _device(device), _stage2D(stage2D), _main(main) {
    // Create one object at a time: the destructor clears this pointer whichever object it holds.
    running = this;
}

Globals::~Globals() {
    running = nullptr;
}

Globals& Globals::current() {
    if (!running) {
        throw std::logic_error("No app is running");
    }
    return *running;
}

const Device& Globals::device() {
    return current()._device;
}

NativeStage& Globals::stage() {
    return stage2D().nativeStage();
}

Stage2D& Globals::stage2D() {
    return current()._stage2D;
}

AnimationClock& Globals::animationClock() {
    return stage2D().animationClock();
}

IDisplayLayers& Globals::main() {
    if (!current()._main) {
        throw std::logic_error("The app has no layers behind its screens");
    }
    return *current()._main;
}

Stage2D* Globals::backgroundStage2D() {
    return current()._backgroundStage2D;
}

ICamera* Globals::camera() {
    // The device has a camera object even where none is supported, so support decides what callers
    // see.
    return device().camera.isSupported() ? &device().camera : nullptr;
}

void Globals::removeCamera() {
    if (ICamera* held = camera()) {
        held->stop();
    }
}

} // namespace qm
