#pragma once

#include <string>

#include "foundation/Names.h"

class LocalUser;
class MainController;

/// The letter that a player sends us when something has gone wrong, with what we need to help them.
namespace QuillmarEmailUtils {

/// The player's own text comes first. Addressed to the support address of the app's configuration.
void OpenEmailComposerForSupport(const std::string& subject, const std::string& body,
                                 const MainController& mainController,
                                 IDescriptionDatabase& descriptionDatabase);

/// "Glimmerwharfs - {subject} (Ref:{user id}) ({language})". Without a user, the last user's id.
std::string CreateEmailSupportSubjectText(const std::string& subject, const LocalUser* localUser);

/// The text, then the player's name (or the last user's id), the device, its system, the game's version and
/// the device's language.
std::string CreateEmailSupportFooterText(const std::string& text, const LocalUser* localUser);

} // namespace QuillmarEmailUtils
