#pragma once

#include "base/context/Command.h"
#include "base/progress/ProgressVO.h"
#include "device/ISystem.h"
#include "services/locale/LanguageEvent.h"
#include "services/locale/Translate.h"

namespace qm {

/// Speaks French on a French phone, and English on any other.
class SetDefaultLanguageCommand final : public Command {
public:
    SetDefaultLanguageCommand(const ISystem& system, ProgressVO& progress) : _system(system), _progress(progress) {}

private:
    void execute() override {
        _progress.startNextPart();
        dispatch(LanguageEvent::set(_system.info().language == "fr" ? "fr" : "en"));
        _progress.setCurrentPartProgress(1);
        _progress.currentPartName = _("Preparing missions, please wait...");
    }

    const ISystem& _system;
    ProgressVO& _progress;
};

} // namespace qm
