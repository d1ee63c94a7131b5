/*
 * Builds alert buttons from a label, a handler and a style. The ready-made ones translate their
 * label at the moment of the call, so a button that is kept does not follow a later change of
 * language. Agreeing buttons are POSITIVE, and declining ones are CANCEL.
 */
#include "services/alerts/AlertButtonDescriptor.h"

#include "base/text/Utf8.h"
#include "services/locale/Translate.h"

namespace qm {

// Inside the brackets each name means the parameter, and outside them the member.
AlertButtonDescriptor::AlertButtonDescriptor(std::string label, Handler triggered, AlertButtonStyle style)
    : label(std::move(label)), triggered(std::move(triggered)), style(style) {}

AlertButtonDescriptor AlertButtonDescriptor::cancel(Handler triggered) {
    return AlertButtonDescriptor(_("Cancel"), std::move(triggered), AlertButtonStyle::CANCEL);
}

AlertButtonDescriptor AlertButtonDescriptor::ok(Handler triggered) {
    return AlertButtonDescriptor(_("Ok"), std::move(triggered), AlertButtonStyle::POSITIVE);
}

AlertButtonDescriptor AlertButtonDescriptor::OK(Handler triggered) {
    // Capitals are made from the translated text, so both spellings share one translation key.
    return AlertButtonDescriptor(Utf8::toUpperCase(_("Ok")), std::move(triggered), AlertButtonStyle::POSITIVE);
}

AlertButtonDescriptor AlertButtonDescriptor::yes(Handler triggered) {
    return AlertButtonDescriptor(_("Yes"), std::move(triggered), AlertButtonStyle::POSITIVE);
}

AlertButtonDescriptor AlertButtonDescriptor::no(Handler triggered) {
    return AlertButtonDescriptor(_("No"), std::move(triggered), AlertButtonStyle::CANCEL);
}

AlertButtonDescriptor& AlertButtonDescriptor::setTriggered(Handler handler) {
    triggered = std::move(handler);
    // Allows chaining on a new button, but copy the result: a reference to a temporary would
    // dangle.
    return *this;
}

std::string AlertButtonDescriptor::toString() const {
    return "AlertButtonDescriptor{label=" + label + ",style=" + style.toString() + "}";
}

} // namespace qm
