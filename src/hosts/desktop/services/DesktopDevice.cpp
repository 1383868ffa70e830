/*
 * Describes the computer from SDL, uname and the files under /sys and /proc. The constructor asks
 * for the language and a first headset answer, and waits for both. After that DetectHeadset
 * collects answers from a background query, so what it returns can be a call or more behind.
 */
#include "hosts/desktop/services/DesktopDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace qv {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

SystemLanguage PreferredLanguage() {
    // SDL returns the list as one block, ended by an entry with a null language, so one free
    // releases it all and an empty list gives Other.
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? LanguageOfLocale(locales->language) : SystemLanguage::Other;
}

HeadsetType AskSoundSystem() {
    char* name = nullptr;
    SDL_AudioSpec format{};
    if (SDL_GetDefaultAudioInfo(&name, &format, 0) != 0 || !name) return HeadsetType::None;
    return HeadsetOfOutput(SdlOwned<char>(name).get());
}

HeadsetType AskOnOwnThread() {
    const HeadsetType headset = AskSoundSystem();
    // SDL keeps an error text for each thread, and frees it by itself only for the threads that it has started.
    SDL_TLSCleanup();
    return headset;
}

utsname System() {
    // Zeroed so that a failed uname leaves empty strings.
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

DesktopDevice::DesktopDevice() : language_(PreferredLanguage()), headset_(AskSoundSystem()) {}

std::string DesktopDevice::Model() const {
    std::string model;
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
    return model.empty() ? System().machine : model;
}

std::string DesktopDevice::SystemVersion() const {
    const utsname system = System();
    return std::string(system.sysname) + " " + system.release;
}

// A sound server can take longer than a frame to answer, so this gives its last answer and asks again aside.
HeadsetType DesktopDevice::DetectHeadset() {
    // No query exists before the first call, which therefore returns the constructor's answer.
    if (nextHeadset_.valid()) {
        // A wait of zero only polls. A query still running is left alone, so no second one starts
        // beside it.
        if (nextHeadset_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return headset_;
        headset_ = nextHeadset_.get();
    }
    // The async policy is needed: a deferred task would never report itself ready to the poll
    // above.
    nextHeadset_ = std::async(std::launch::async, AskOnOwnThread);
    return headset_;
}

HeadsetType HeadsetOfOutput(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto mentions = [&name](auto... words) { return ((name.find(words) != std::string::npos) || ...); };
    // Bluetooth is tested first, so that "Bluetooth Headset" is not taken for a wired one.
    if (mentions("bluetooth", "bluez", "a2dp", "hands-free")) return HeadsetType::Bluetooth;
    if (mentions("headphone", "headset", "earphone", "usb")) return HeadsetType::Wired;
    return HeadsetType::None;
}

std::string SystemProcessorName() {
    std::ifstream cpuInfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuInfo, line);) {
        const size_t colon = line.find(": ");
        // The value starts two characters after the colon's place, past the colon and its space.
        if (colon != std::string::npos && (line.starts_with("model name") || line.starts_with("Hardware")))
            return line.substr(colon + 2);
    }
    // Where no line matches, the architecture, such as x86_64, is given instead.
    return System().machine;
}

}  // namespace qv
