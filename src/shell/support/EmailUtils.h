#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Hands a letter to the player's mail program, which sends it or not; the game never learns which.
namespace EmailUtils {

void OpenEmailComposer(const std::string& subject, const std::string& body);
void OpenEmailComposer(const std::string& subject, const std::string& body,
                       const std::filesystem::path& attachment);
void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body);

/// An empty address leaves the recipient to the player; an empty path attaches nothing.
void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body,
                       const std::filesystem::path& attachment);

/// Escapes everything but the unreserved characters, so a space is "%20", never "+".
std::string EscapeUrl(std::string_view text);

} // namespace EmailUtils
