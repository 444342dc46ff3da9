/*
 * Passes each warning to one process-wide handler, with standard error as the fallback.
 */
#include "norvane/platform/core/Warnings.h"

#include <cstdio>

namespace norvane {

namespace {
TWarningHandler& Handler() {
    // Built on first use, so warnings during static initialisation find it ready.
    static TWarningHandler handler;
    return handler;
}
}  // namespace

void SetWarningHandler(TWarningHandler handler) { Handler() = std::move(handler); }

void Warn(const std::string& message) {
    if (Handler()) {
        Handler()(message);
        return;
    }
    std::fprintf(stderr, "norvane: warning: %s\n", message.c_str());
}

}  // namespace norvane
