/*
 * Carries out the app's system requests with SDL's desktop calls. The device's facts are gathered
 * once, in the constructor.
 */
#include "hosts/desktop/DesktopSystem.h"

#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "hosts/common/Secrets.h"
#include "hosts/desktop/phone/Environment.h"

#include <SDL.h>

namespace qm {

DesktopSystem::DesktopSystem(const Environment& environment, int maxTextureSize)
    : _info{.os = SDL_GetPlatform(),
            .model = "Simulated phone",
            .vendorId = Secrets::vendorId(environment.directories.storage),
            .maxTextureSize = maxTextureSize},
      _directories(environment.directories) {
    // Comes last, when _info already holds the values above.
    environment.describe(_info);
}

void DesktopSystem::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopSystem::openURL(const std::string& url) {
    // A failure is only logged; the caller is not told.
    if (SDL_OpenURL(url.c_str()) != 0) {
        warning("No browser opens", url, SDL_GetError());
    }
}

void DesktopSystem::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopSystem::requestDocumentsPermission(std::function<void(bool granted)> answer) {
    // Posted rather than called here, so that the answer does not arrive in the middle of the
    // request.
    RunLoop::current().post(*this, [answer] { answer(true); });
}

} // namespace qm
