/*
 * Sets up the one JNI host, which then stays for the life of the process, and runs the start hook
 * when the Java VM loads the library.
 */
#include "app/game_application.h"
#include "platform/jni/jni_host.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static platform::JniHost host(*vm);
    app::nativeStartHook();
    return JNI_VERSION_1_6;
}
