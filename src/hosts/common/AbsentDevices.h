/*
 * Implements device interfaces with objects that do nothing, so that a host can always hand over
 * an object. They report themselves as unsupported, ignore commands and answer queries with fixed
 * values; they keep no state, so calls may come in any order.
 */
#pragma once

#include "device/ICamera.h"
#include "device/IDialogs.h"
#include "device/ISatelliteMap.h"
#include "device/IVibrator.h"

namespace qm {

// What a host hands over for the things that its device lacks.

class NoCamera final : public ICamera {
public:
    bool isSupported() const override { return false; }
    // Stays UNKNOWN even after requestPermission(), so waiting for a decision would never end.
    Permission permission() const override { return Permission::UNKNOWN; }
    void requestPermission() override {}
    void start(int, int, int) override {}
    void stop() override {}
    // Both sizes are zero, so they must not be used as divisors.
    int width() const override { return 0; }
    int height() const override { return 0; }
    void uploadFrame() override {}
};

class NoVibrator final : public IVibrator {
public:
    bool isSupported() const override { return false; }
    void vibrateDevice() override {}
};

class NoDialogs final : public IDialogs {
public:
    bool isSupported() const override { return false; }
    std::string version() const override { return "none"; }
    // The callback is dropped without being called; false is the only answer.
    bool showAlert(const NativeAlert&, std::function<void(int)>) override { return false; }
};

class NoSatelliteMap final : public ISatelliteMap {
public:
    bool isSupported() const override { return false; }
    std::string version() const override { return "none"; }
    void create(Rectangle) override {}
    void destroy() override {}
    void setViewPort(Rectangle) override {}
    void setVisible(bool) override {}
    void setCenter(GeoPosition, double, bool) override {}
    void fitBounds(GeoBounds) override {}
    // An empty value, whatever fitBounds() was given.
    GeoBounds bounds() const override { return {}; }
    void setMarker(std::optional<GeoPosition>) override {}
    void requestSnapshot() override {}
};

} // namespace qm
