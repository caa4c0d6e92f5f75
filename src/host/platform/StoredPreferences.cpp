/*
 * Keeps the preferences in memory and mirrors them to one file. The constructor decodes the file
 * once; after that, reads are answered from the map, and Set and Delete change the map and raise a
 * flag. Update and Flush turn the flag into a background write of the whole map, and
 * NoteFinishedWrite raises it again after a failure.
 */
#include "host/platform/StoredPreferences.h"

#include <charconv>

#include <fmt/format.h>
#include <zlib.h>

#include "host/core/Log.h"

// The file is a line with the checksum of the rest, and then a line for each key. A text comes after its
// length, so it may hold any bytes:
//
//     11:GameQuality i2
//     12:LanguageCode s2:fr

namespace {

using Values = StoredPreferences::Values;

std::string ChecksumLine(BytesView bytes) {
    return fmt::format("{:08x}\n", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

Bytes Encode(const Values& values) {
    Bytes body;
    for (const auto& [key, value] : values) {
        const std::string* const text = std::get_if<std::string>(&value);
        body += fmt::format("{}:{} ", key.size(), key);
        body +=
            text ? fmt::format("s{}:{}\n", text->size(), *text) : fmt::format("i{}\n", std::get<int>(value));
    }
    return ChecksumLine(body) + body;
}

// Reads from the front of rest_, which shrinks with each Take. A failed check throws, so the
// caller gets all the values or none.
class Decoder {
public:
    explicit Decoder(BytesView bytes) : rest_(bytes) {}

    Values Decode() {
        // An empty input gives a line of the same length: eight hex digits and a line break, 9
        // bytes. Once it is taken, rest_ is just the part that the checksum covers.
        const BytesView checksum = Take(ChecksumLine({}).size());
        Require(checksum == ChecksumLine(rest_));
        Values values;
        while (!rest_.empty()) {
            std::string key = TakeText();
            const BytesView kind = Take(2);
            Require(kind == " i" || kind == " s");
            values[std::move(key)] = kind == " i" ? StoredPreferences::Value(TakeNumber<int>()) : TakeText();
            Require(Take(1) == "\n");
        }
        return values;
    }

private:
    static void Require(bool isSound) {
        if (!isSound) throw IOException("The file is damaged.");
    }

    BytesView Take(std::size_t size) {
        Require(size <= rest_.size());
        return std::exchange(rest_, rest_.substr(size)).substr(0, size);
    }

    template <class Number>
    Number TakeNumber() {
        Number number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        Require(error == std::errc());
        Take(end - rest_.data());
        return number;
    }

    std::string TakeText() {
        // For "2:fr" this reads 2, then the colon, then two bytes; the text is not searched for an
        // end.
        const auto size = TakeNumber<std::size_t>();
        Require(Take(1) == ":");
        return std::string(Take(size));
    }

    BytesView rest_;
};

} // namespace

StoredPreferences::StoredPreferences(Files& files, const Clock& clock) : files_(files), clock_(clock) {
    try {
        if (files_.Exists(path())) values_ = Decoder(files_.Read(path())).Decode();
    } catch (const IOException& failure) {
        Log::Warning("[StoredPreferences] Using the default preferences in place of {}. {}", path().string(),
                     failure.what());
    }
}

template <class T>
std::optional<T> StoredPreferences::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

std::optional<int> StoredPreferences::GetInt(std::string_view key) const {
    return Get<int>(key);
}

std::optional<std::string> StoredPreferences::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

void StoredPreferences::Set(std::string_view key, Value value) {
    // The type counts too: the number 2 and the text "2" differ. An equal value causes no write.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    hasChanges_ = true;
}

void StoredPreferences::Delete(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) hasChanges_ = true;
}

void StoredPreferences::Update() {
    NoteFinishedWrite();
    // One write at a time: a value that changes every frame must not queue up writes ahead of a save.
    if (!write_ && clock_.SecondsSinceStart() >= retryTime_.value_or(0)) Flush();
}

void StoredPreferences::Flush() {
    NoteFinishedWrite();
    // Cleared as the write starts, so a change made during the write raises it again and is saved
    // by a later one.
    if (!std::exchange(hasChanges_, false)) return;
    // The task encodes its own copy, so values_ may go on changing meanwhile. It holds files_ by
    // reference, which must outlive it.
    write_ = RunInBackground(
        [&files = files_, path = path(), values = values_] { files.Write(path, Encode(values)); });
}

void StoredPreferences::NoteFinishedWrite() {
    if (!write_ || !write_->isDone()) return;
    const std::exception_ptr failure = std::exchange(write_, std::nullopt)->failure();
    if (!failure) {
        retryTime_.reset();
        return;
    }
    // retryTime_ stays set until a write succeeds, so a run of failures is logged once. A failure
    // noted at 12 seconds lets Update try again from 17; Flush does not wait.
    if (!retryTime_) Log::Failure("Preferences", failure);
    retryTime_ = clock_.SecondsSinceStart() + RetrySeconds;
    hasChanges_ = true;
}
