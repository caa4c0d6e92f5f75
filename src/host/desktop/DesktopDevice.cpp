/*
 * Gathers facts about the computer from system files, system calls and environment variables,
 * once, when the device is constructed. Each helper answers with something empty or zero where its
 * source is missing, so a strange system does not keep the game from starting. Only the network is
 * looked at afresh, on each call.
 */
#include "host/desktop/DesktopDevice.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty string, as the failed read leaves the line
// untouched.
std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string OperatingSystem() {
    utsname system = {};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Processor() {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // "model name : Fast CPU" gives "Fast CPU". The first processor listed speaks for all.
        const std::size_t colon = line.find(": ");
        if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

int MemoryMegabytes() {
    const std::int64_t pageCount = std::max(0L, sysconf(_SC_PHYS_PAGES));
    // Multiplied in 64 bits before the shift: 4,194,304 pages of 4096 bytes make 16,384 megabytes.
    // An unknown page count comes as -1 and was raised to 0 above.
    return static_cast<int>(pageCount * sysconf(_SC_PAGESIZE) >> 20);
}

int UtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    // Seconds east of UTC, with any summer time now in force: 19,800 becomes 330.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

/// "pt-BR" for a variable that holds "pt_BR.UTF-8", or a list that begins with it.
std::string LanguageIn(const char* variable) {
    const char* const value = std::getenv(variable);
    std::string language = value ? value : "";
    language = language.substr(0, language.find_first_of(".@:"));
    std::ranges::replace(language, '_', '-');
    return language;
}

/// As translated programs choose theirs: LANGUAGE wins, but only once some locale has been chosen.
std::string Language() {
    // The first variable that is not empty decides. With LANG="de_DE.UTF-8" and LANGUAGE="fr:en"
    // the answer is "fr"; with LANG="C.UTF-8" it is empty, whatever LANGUAGE says.
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = LanguageIn(variable);
        if (locale == "C" || locale == "POSIX") break;
        if (locale.empty()) continue;
        const std::string preferred = LanguageIn("LANGUAGE");
        return preferred.empty() ? locale : preferred;
    }
    return {};
}

} // namespace

DesktopDevice::DesktopDevice(const MonitorFacts& monitor)
    : facts_{.platform = RuntimePlatform::Linux,
             .deviceClass = DeviceClass::Desktop,
             .model = FirstLineOf("/sys/class/dmi/id/product_name"),
             .manufacturer = FirstLineOf("/sys/class/dmi/id/sys_vendor"),
             .operatingSystem = OperatingSystem(),
             .processor = Processor(),
             .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
             .memoryMegabytes = MemoryMegabytes(),
             .monitor = monitor,
             .utcOffsetMinutes = UtcOffsetMinutes(),
             .language = Language()} {}

bool DesktopDevice::HasNetwork() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Running but not loopback, which is up even on a computer without any connection. An
        // address is needed as well, and even then this does not prove that the internet can be
        // reached.
        const bool isConnected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isConnected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}
