#pragma once

#include <string>
#include <string_view>

class Bitmap;

/// Hands a letter to the player's mail program, which sends it or not; the game never learns which.
namespace EmailUtils {

void OpenEmailComposer(const std::string& subject, const std::string& body);
void OpenEmailComposer(const std::string& subject, const std::string& body, const Bitmap& image);
void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body);

/// An empty address leaves the recipient to the player. The image goes along as a PNG file in the cache
/// folder, which the next letter's image replaces; it is deleted at once when no mail program could be
/// started.
void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body,
                       const Bitmap* image);

/// Escapes everything but the unreserved characters, so a space is "%20", never "+".
std::string EscapeUrl(std::string_view text);

} // namespace EmailUtils
