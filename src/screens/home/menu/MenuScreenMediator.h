#pragma once

#include "base/context/Mediator.h"
#include "screens/home/menu/MenuScreen.h"

namespace qm {

class ISystem;
class MissionsModel;
struct BuildSettings;

/// Opens the park's page, hands out the award, and switches the language.
class MenuScreenMediator final : public Mediator<MenuScreen> {
public:
    MenuScreenMediator(MissionsModel& missions, ISystem& system, const BuildSettings& settings)
        : _missions(missions), _system(system), _settings(settings) {}

private:
    void initialize() override;
    void view_downloadMapHandler();
    void view_getPrizeHandler();
    void view_selectLanguageHandler(std::string_view language);

    MissionsModel& _missions;
    ISystem& _system;
    const BuildSettings& _settings;
};

} // namespace qm
