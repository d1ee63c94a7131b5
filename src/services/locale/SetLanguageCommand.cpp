#include "services/locale/SetLanguageCommand.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "device/ISystem.h"
#include "services/locale/LanguageEvent.h"
#include "services/locale/Locale.h"

namespace qm {

void SetLanguageCommand::execute() {
    const auto fileOf = [this](const std::string& language) {
        return _system.directories().application / "locale" / (language + ".mo");
    };

    std::string language = _event.language;
    if (!std::filesystem::exists(fileOf(language))) {
        warning("Language file was not loaded. Default english values will be used");
        language = "en";
    }
    Locale::install("messages", language, FileUtils::readByteArrayFromFile(fileOf(language)));
    log("Language file loaded for lang", language);
    info("Language set to", language);
    dispatch(LanguageEvent::changed(language));
}

} // namespace qm
