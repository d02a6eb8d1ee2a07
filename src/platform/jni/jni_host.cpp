/*
 * Calls static methods of the app's Java activity from native code. The constructor keeps the
 * class loader of the thread it runs on, and each later call uses it to find the activity,
 * whatever thread that call comes from. A Visit brackets every stay in Java, and each step checks
 * it first, so a failure turns the rest into nothing instead of calling Java with an exception
 * pending.
 */
#include "platform/jni/jni_host.h"

#include <algorithm>

namespace platform {
namespace {

constexpr auto activityClass = "com/zorvane/Brindleton/AppActivity";
constexpr auto methodSignature = "()V";

/// The calling thread's way into Java. When it ends, local references and any pending exception go with it.
class Visit : engine::Pinned {
public:
    explicit Visit(JavaVM& machine) : vm(machine) {
        void* found = nullptr;
        if (vm.GetEnv(&found, JNI_VERSION_1_6) == JNI_EDETACHED) {
            // Remembered, so that only a thread attached here is detached again; one that already
            // belonged to Java must stay attached.
            attached = vm.AttachCurrentThread(&found, nullptr) == JNI_OK;
        }
        env = static_cast<JNIEnv*>(found);
        framed = env != nullptr && env->PushLocalFrame(8) == JNI_OK;
    }

    ~Visit() override {
        if (env != nullptr) {
            // Cleared first, since few JNI functions may be called while an exception is pending.
            env->ExceptionClear();
        }
        if (framed) {
            env->PopLocalFrame(nullptr);
        }
        if (attached) {
            vm.DetachCurrentThread();
        }
    }

    /// False once anything has failed; nothing more may be asked of Java then.
    [[nodiscard]] bool isWell() const { return framed && env->ExceptionCheck() == JNI_FALSE; }

    JNIEnv* env = nullptr;

private:
    JavaVM& vm;
    bool attached = false;
    bool framed = false;
};

template <class... Arguments>
jobject ask(const Visit& java, jobject object, const char* method, const char* signature, Arguments... arguments) {
    if (!java.isWell() || object == nullptr) {
        return nullptr;
    }
    // A method that is not found gives a null id and leaves an exception pending, which the next
    // isWell() notices before the id is used.
    jmethodID id = java.env->GetMethodID(java.env->GetObjectClass(object), method, signature);
    jobject answer = java.isWell() ? java.env->CallObjectMethod(object, id, arguments...) : nullptr;
    return java.isWell() ? answer : nullptr;
}

} // namespace

JniHost::JniHost(JavaVM& machine) : vm(machine) {
    const Visit java(vm);
    jclass thread = java.isWell() ? java.env->FindClass("java/lang/Thread") : nullptr;
    jmethodID getCurrent =
        java.isWell() ? java.env->GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;") : nullptr;
    jobject current = java.isWell() ? java.env->CallStaticObjectMethod(thread, getCurrent) : nullptr;
    if (jobject loader = ask(java, current, "getContextClassLoader", "()Ljava/lang/ClassLoader;")) {
        // The local reference dies with the Visit, so only a global one can be kept. If any step
        // failed, classLoader stays null and call() does nothing.
        classLoader = java.env->NewGlobalRef(loader);
    }
}

void JniHost::call(std::string_view method) {
    const Visit java(vm);
    // JNI writes class names with slashes, but ClassLoader.loadClass wants dots.
    std::string dottedName = activityClass;
    std::ranges::replace(dottedName, '/', '.');

    // FindClass would search only the system's classes on a thread that Java did not start.
    jstring name = java.isWell() ? java.env->NewStringUTF(dottedName.c_str()) : nullptr;
    auto* activity =
        static_cast<jclass>(ask(java, classLoader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", name));
    if (activity == nullptr) {
        return;
    }
    // The copy gives the name the terminating zero that a string_view may lack. An unknown method
    // gives null here, and its exception is cleared when the Visit ends.
    if (jmethodID id = java.env->GetStaticMethodID(activity, std::string(method).c_str(), methodSignature)) {
        java.env->CallStaticVoidMethod(activity, id);
    }
}

} // namespace platform
