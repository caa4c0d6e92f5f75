/*
 * Reads, writes and clears files for the packer, throwing when a file cannot be read or written.
 */
#include "pack/Disk.h"

#include <fstream>

#include <unistd.h>

#include "host/core/Exceptions.h"

namespace fs = std::filesystem;

Bytes ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The size is asked for only if the file opened, so a missing file ends in the IOException
    // below. An empty file reads zero bytes and succeeds.
    Bytes bytes(stream ? fs::file_size(file) : 0, 0);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw IOException(file.string() + " cannot be read");
    return bytes;
}

void WriteIfChanged(const fs::path& file, BytesView bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    // The thread id keeps two threads from sharing a draft, and staying in the same folder lets
    // the rename replace the file in one step.
    const fs::path draft = file.string() + ".draft" + std::to_string(gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream) throw IOException(file.string() + " cannot be written");
    fs::rename(draft, file);
}

void RemoveAllBut(const fs::path& folder, const std::set<std::string>& names) {
    if (!fs::exists(folder)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && !names.contains(entry.path().filename())) fs::remove(entry);
    }
}
