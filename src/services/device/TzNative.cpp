/*
 * Asks a Java class for device details through the native bridge, looking up the activity and the
 * class on first use and keeping both handles.
 */
#include "services/device/TzNative.h"

#include "platform/services/NativeBridge.h"

namespace qv::TzNative {
namespace {

std::optional<NativeBridge::Handle> currentActivity;
std::optional<NativeBridge::Handle> nativeToolsClass;

}  // namespace

void Init() {
    // If either handle is missing, both are looked up again on the next call.
    if (currentActivity && nativeToolsClass) return;
    currentActivity = NativeBridge::Get().PlayerActivityField("currentActivity");
    nativeToolsClass = NativeBridge::Get().FindClass("com.vantelo.library.android.NativeTools");
}

std::string GetCPU() {
    Init();
    if (!currentActivity || !nativeToolsClass) return {};
    return NativeBridge::Get().CallStatic(*nativeToolsClass, "GetCPU", *currentActivity).value_or("");
}

}  // namespace qv::TzNative
