#pragma once

#include "engine/services.h"

#include <jni.h>

namespace platform {

/// The Java activity as the host: each call is one of its static, argument-less, void methods.
class JniHost final : public engine::Host {
public:
    /// To be made on the thread that loads the library, whose class loader is the app's.
    explicit JniHost(JavaVM& machine);

    /// Works from any thread, and never leaves a Java exception pending.
    void call(std::string_view method) override;

private:
    JavaVM& vm;
    jobject classLoader = nullptr; ///< a global reference, held for the life of the process
};

} // namespace platform
