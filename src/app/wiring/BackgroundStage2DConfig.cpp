#include "app/wiring/BackgroundStage2DConfig.h"

#include "base/context/Context.h"
#include "screens/mission/catch/CatchItemGameBackgroundMediator.h"
#include "services/navigation/BackgroundStage2DEvent.h"

namespace qm::BackgroundStage2DConfig {

void configure(Context& context) {
    context.mapMediator<CatchItemGameBackground, CatchItemGameBackgroundMediator>();
    context.relayToParent(BackgroundStage2DEvent::EVENT);
}

} // namespace qm::BackgroundStage2DConfig
