#pragma once

namespace qm {
class Context;
struct BuildSettings;
struct Device;
} // namespace qm

/// The wiring of the main context: which event runs which command, what there is only one of, and which view gets which
/// mediator. The start-up sequence adds the services that depend on the settings.
namespace qm::Stage2DConfig {

void configure(Context& context, const Device& device, const BuildSettings& settings);

} // namespace qm::Stage2DConfig
