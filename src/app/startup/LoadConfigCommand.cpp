#include "app/startup/LoadConfigCommand.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"

#include <nlohmann/json.hpp>

namespace qm {

void LoadConfigCommand::execute() {
    _progress.startNextPart();
    try {
        const Value file = FileUtils::readJSONFromFile(_directories.resolve(_configURL.url).value());
        if (!file.is_object()) {
            throw std::runtime_error("It holds no JSON object");
        }
        _config.fromObject(file);
    } catch (const std::exception& exception) {
        error("The configuration file cannot be read", _configURL.url, exception.what());
    }
    _progress.setCurrentPartProgress(1);
    dispatchComplete(true);
}

} // namespace qm
