#pragma once

#include <string>

/// Facts about the machine. One that cannot be found out is empty or 0.
struct DeviceFacts {
    std::string model;
    std::string manufacturer;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int memoryMegabytes = 0;

    /// The user's language, with its region if there is one: "fr", "pt-BR", "zh-TW".
    std::string language;
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;

    /// Whether any network is up; not whether a server can be reached.
    virtual bool HasNetwork() const = 0;
};
