#pragma once

namespace qm {
class Context;
} // namespace qm

/// The wiring of the background layer's context.
namespace qm::BackgroundStage2DConfig {

void configure(Context& context);

} // namespace qm::BackgroundStage2DConfig
