// The game offers Java no way in but its start hook. This library gives the test one, into the real library.

#include "app/host_bridge.h"
#include "engine/application.h"

#include <jni.h>

#include <thread>

// Without one of its own, Java would find the game's start hook through this library and run it again.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

extern "C" JNIEXPORT jboolean Java_BridgeTest_applicationExists(JNIEnv*, jclass) {
    return engine::Application::current() != nullptr;
}

/// An exception left pending would be reported by -Xcheck:jni at the next call, or thrown on return.
extern "C" JNIEXPORT void Java_BridgeTest_callHost(JNIEnv*, jclass) {
    using namespace app::host;
    for (const char* method :
         {cacheInterstitial, "missing", showInterstitial, "broken", ApplovinInterstitial, showMore, "broken"}) {
        app::callHostMethod(method);
    }
    std::thread([] { app::callHostMethod(showMore); }).join();
}
