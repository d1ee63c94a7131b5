#include "base/BuildSettings.h"

#include "BuildValues.h"

namespace qm {

BuildSettings BuildSettings::compiled() {
    return {
        .server = QUILLMONT_SERVER,
        .parkSite = QUILLMONT_PARK_SITE,
        .socialAppId = QUILLMONT_SOCIAL_APP_ID,
        .writer = {QUILLMONT_WRITER_NAME, QUILLMONT_WRITER_PASSWORD},
        .debugWriter = {QUILLMONT_DEBUG_WRITER_NAME, QUILLMONT_DEBUG_WRITER_PASSWORD},
        .debugEnabled = QUILLMONT_DEBUG_ENABLED,
        .loggingEnabled = QUILLMONT_LOGGING_ENABLED,
        .showDebugUI = QUILLMONT_SHOW_DEBUG_UI,
        .shortGame = QUILLMONT_SHORT_GAME,
    };
}

} // namespace qm
