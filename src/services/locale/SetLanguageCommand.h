#pragma once

#include "base/context/Command.h"

namespace qm {

class ISystem;
class LanguageEvent;

/// Installs the catalogue of the language asked for, or the English one when the app has none for it.
class SetLanguageCommand final : public Command {
public:
    SetLanguageCommand(const LanguageEvent& event, const ISystem& system) : _event(event), _system(system) {}

private:
    void execute() override;

    const LanguageEvent& _event;
    const ISystem& _system;
};

} // namespace qm
