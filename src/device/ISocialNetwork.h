#pragma once

#include "base/graphics/Bitmap.h"
#include "base/signals/Signal.h"
#include "base/value/Value.h"

#include <string>
#include <vector>

namespace qm {

struct ShareOutcome {
    enum Kind { COMPLETED, CANCELLED, FAILED };

    Kind kind = COMPLETED;
    /// May be empty even when the share is complete.
    std::string postId;
    int errorCode = 0;
};

struct GraphError {
    int code = 0;
    std::string message = {};
};

/// The social network: analytics, signing in, its graph and its share dialog.
class ISocialNetwork {
public:
    /// Gets the reply, or null and the reason why there is none.
    using GraphHandler = std::function<void(const Value* reply, const GraphError& failure)>;

    virtual ~ISocialNetwork() = default;

    virtual bool isSupported() const = 0;
    /// Which make of it this is, and its revision, for the log.
    virtual std::string version() const = 0;
    virtual void initialiseApp(const std::string& appId) = 0;

    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserProperties(const Value& properties) = 0;
    virtual void logEvent(const std::string& name, const Value& parameters) = 0;

    virtual bool isSignedIn() const = 0;
    /// The answer comes through `signInFinished`.
    virtual void signIn(const std::vector<std::string>& permissions) = 0;
    virtual void signOut() = 0;

    /// False when the request cannot be sent; otherwise the handler is called later, once.
    virtual bool requestGraph(const std::string& path, const std::vector<std::string>& fields,
                              GraphHandler handler) = 0;

    /// False when the dialog cannot be shown; otherwise its outcome comes through `shareFinished`.
    virtual bool sharePhoto(const Bitmap& photo) = 0;

    Signal<bool> signInFinished;
    Signal<const ShareOutcome&> shareFinished;
};

} // namespace qm
