#include "app/wiring/Stage2DConfig.h"

#include "app/ApplicationMediator.h"
#include "app/LoadFailedCommand.h"
#include "app/startup/StartupCommand.h"
#include "app/wiring/ForegroundContextCommand.h"
#include "base/BuildSettings.h"
#include "base/context/Context.h"
#include "base/context/WiringEvent.h"
#include "base/files/NamedPaths.h"
#include "base/progress/ProgressVO.h"
#include "device/Device.h"
#include "device/ICamera.h"
#include "device/IDialogs.h"
#include "device/IHeadingSensor.h"
#include "device/IHttpClient.h"
#include "device/IKeyValueStore.h"
#include "device/ILocationSensor.h"
#include "device/IMotionSensor.h"
#include "device/ISatelliteMap.h"
#include "device/ISocialNetwork.h"
#include "device/ISystem.h"
#include "device/IVibrator.h"
#include "model/map/MapModel.h"
#include "model/map/PathSignals.h"
#include "model/map/user/MapFileSignals.h"
#include "model/map/user/MapsService.h"
#include "model/map/user/RemoveMapCommand.h"
#include "model/map/user/SaveMapCommand.h"
#include "model/missions/LoadFailedEvent.h"
#include "model/missions/LoadMissionEvent.h"
#include "model/missions/LoadPrizeEvent.h"
#include "model/missions/LoadRunnerGameEvent.h"
#include "model/missions/MissionsModel.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "model/settings/UserSettingsVO.h"
#include "screens/debug/logs/DebugScreenMediator.h"
#include "screens/debug/maps/MapScreenMediator.h"
#include "screens/debug/maps/MapsScreenMediator.h"
#include "screens/debug/maps/NewMapScreenMediator.h"
#include "screens/debug/tuning/SettingsScreenMediator.h"
#include "screens/home/HomeScreenMediator.h"
#include "screens/home/information/GameHelpScreenMediator.h"
#include "screens/home/information/LegalMentionsScreenMediator.h"
#include "screens/home/information/Slides2018ScreenMediator.h"
#include "screens/home/menu/MenuScreenMediator.h"
#include "screens/home/selector/MissionSelectorScreenMediator.h"
#include "screens/loader/LoaderScreenMediator.h"
#include "screens/mission/MissionItemCollectedSignal.h"
#include "screens/mission/MissionScreenMediator.h"
#include "screens/mission/catch/CatchItemScreenMediator.h"
#include "screens/mission/compass/CompassScreenMediator.h"
#include "screens/mission/loading/LoadMissionCommand.h"
#include "screens/mission/story/MissionBeforeCatchItemScreen.h"
#include "screens/mission/story/MissionCharacterScreenMediator.h"
#include "screens/mission/story/MissionIntroScreen.h"
#include "screens/mission/story/MissionItemCollectedScreen.h"
#include "screens/prize/AllMissionsCompleteCharacterScreenMediator.h"
#include "screens/prize/LoadPrizeCommand.h"
#include "screens/prize/PrizeCharacterScreenMediator.h"
#include "screens/prize/PrizeScreenMediator.h"
#include "screens/runner/RunnerGameScreenMediator.h"
#include "screens/runner/loading/LoadRunnerGameCommand.h"
#include "screens/runner/sharing/SaveGameDataCommand.h"
#include "screens/runner/sharing/ShareGameOnFacebookCommand.h"
#include "screens/runner/sharing/ShareGameOnFacebookEvent.h"
#include "services/config/ConfigVO.h"
#include "services/geolocation/GeoLocationSignals.h"
#include "services/locale/LanguageEvent.h"
#include "services/locale/SetLanguageCommand.h"
#include "services/server/SendServerRequestSignal.h"
#include "services/storage/FileSystemStorageService.h"
#include "services/storage/SecureLocalStorageService.h"

namespace qm::Stage2DConfig {

namespace {

void mapCommands(Context& context) {
    context.mapCommand<WiringEvent, StartupCommand>(WiringEvent::STARTING_UP);
    context.mapCommand<BackgroundStage2DEvent, ForegroundContextCommand>(BackgroundStage2DEvent::EVENT);
    context.mapCommand<LanguageEvent, SetLanguageCommand>(LanguageEvent::SET);
    context.mapCommand<LoadRunnerGameEvent, LoadRunnerGameCommand>(LoadRunnerGameEvent::LOAD);
    context.mapCommand<LoadMissionEvent, LoadMissionCommand>(LoadMissionEvent::LOAD);
    context.mapCommand<LoadPrizeEvent, LoadPrizeCommand>(LoadPrizeEvent::LOAD);
    context.mapCommand<LoadFailedEvent, LoadFailedCommand>(LoadFailedEvent::LOAD_FAILED);
    context.mapCommand<ShareGameOnFacebookEvent, ShareGameOnFacebookCommand>(ShareGameOnFacebookEvent::SHARE);
    context.mapCommand<SaveGameDataEvent, SaveGameDataCommand>(SaveGameDataEvent::SAVE);
    context.mapSignalCommand<SaveMapSignal, SaveMapCommand>();
    context.mapSignalCommand<RemoveMapSignal, RemoveMapCommand>();
}

void mapDevice(Injector& injector, const Device& device) {
    injector.mapReference(device.system);
    injector.mapReference(device.location);
    injector.mapReference(device.heading);
    injector.mapReference(device.motion);
    injector.mapReference(device.camera);
    injector.mapReference(device.vibrator);
    injector.mapReference(device.dialogs);
    injector.mapReference(device.socialNetwork);
    injector.mapReference(device.satelliteMap);
    injector.mapReference(device.http);
    injector.mapReference(device.store);
}

void mapValues(Injector& injector, const Directories& directories, const BuildSettings& settings) {
    injector.mapValue(settings);
    injector.mapValue(directories);
    injector.mapValue(AssetsDir{directories.application / "assets"});
    injector.mapValue(MapsDir{directories.storage / "maps"});
    injector.mapValue(ConfigURL{"app:/data/config.json"});
}

void mapSingletons(Injector& injector) {
    injector.mapSingleton<ConfigVO>();
    injector.mapSingleton<ProgressVO>();
    injector.mapSingleton<SecureLocalStorageService>();
    injector.mapSingleton<FileSystemStorageService>();
    injector.mapSingleton<UserSettingsVO>();
    injector.mapSingleton<MapModel>();
    injector.mapSingleton<MapsService>();
    injector.mapSingleton<MissionsModel>();
    injector.mapSingleton<StatisticsModel>();
    injector.mapSingleton<CompassGameSettingsVO>();
    injector.mapSingleton<RunnerGameSettingsVO>();
}

void mapSignals(Injector& injector) {
    injector.mapSingleton<SendServerRequestSignal>();
    injector.mapSingleton<GeoLocationStartCheckingSignal>();
    injector.mapSingleton<GeoLocationStopCheckingSignal>();
    injector.mapSingleton<GeoLocationUpdatedSignal>();
    injector.mapSingleton<GeoLocationStatusChangedSignal>();
    injector.mapSingleton<CalculatePathSignal>();
    injector.mapSingleton<PathCalculatedSignal>();
    injector.mapSingleton<SaveMapSignal>();
    injector.mapSingleton<RemoveMapSignal>();
    injector.mapSingleton<MissionItemCollectedSignal>();
}

void mapMediators(Context& context) {
    context.mapMediator<Application, ApplicationMediator>();
    context.mapMediator<LoaderScreen, LoaderScreenMediator>();
    context.mapMediator<MissionScreen, MissionScreenMediator>();
    context.mapMediator<MissionIntroScreen, MissionCharacterScreenMediator>();
    context.mapMediator<CompassScreen, CompassScreenMediator>();
    context.mapMediator<MissionBeforeCatchItemScreen, MissionCharacterScreenMediator>();
    context.mapMediator<RunnerGameScreen, RunnerGameScreenMediator>();
    context.mapMediator<HomeScreen, HomeScreenMediator>();
    context.mapMediator<MissionSelectorScreen, MissionSelectorScreenMediator>();
    context.mapMediator<MenuScreen, MenuScreenMediator>();
    context.mapMediator<Slides2018Screen, Slides2018ScreenMediator>();
    context.mapMediator<GameHelpScreen, GameHelpScreenMediator>();
    context.mapMediator<LegalMentionsScreen, LegalMentionsScreenMediator>();
    context.mapMediator<CatchItemScreen, CatchItemScreenMediator>();
    context.mapMediator<MissionItemCollectedScreen, MissionCharacterScreenMediator>();
    context.mapMediator<AllMissionsCompleteCharacterScreen, AllMissionsCompleteCharacterScreenMediator>();
    context.mapMediator<PrizeCharacterScreen, PrizeCharacterScreenMediator>();
    context.mapMediator<PrizeScreen, PrizeScreenMediator>();
    context.mapMediator<DebugScreen, DebugScreenMediator>();
    context.mapMediator<SettingsScreen, SettingsScreenMediator>();
    context.mapMediator<MapsScreen, MapsScreenMediator>();
    context.mapMediator<NewMapScreen, NewMapScreenMediator>();
    context.mapMediator<MapScreen, MapScreenMediator>();
}

} // namespace

void configure(Context& context, const Device& device, const BuildSettings& settings) {
    mapDevice(context.injector(), device);
    mapValues(context.injector(), device.system.directories(), settings);
    mapSingletons(context.injector());
    mapSignals(context.injector());
    mapCommands(context);
    mapMediators(context);
}

} // namespace qm::Stage2DConfig
