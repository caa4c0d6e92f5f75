/*
 * Registers a tutorial's data fields by name with the type builder, on top of those of
 * `Description`, and checks a tutorial by checking its requirements and then its rewards.
 */
#include "player/tutorials/TutorialDescription.h"

#include "host/core/TypeBuilder.h"

void TutorialDescription::Describe(TypeBuilder<TutorialDescription>& type) {
    type.Base<Description>()
        .Field("requirements", &TutorialDescription::requirements)
        .Field("rewards", &TutorialDescription::rewards)
        .Field("nextTutorial", &TutorialDescription::nextTutorial)
        .Field("ignoreAutoPlayTutorial", &TutorialDescription::ignoreAutoPlayTutorial)
        .Field("repeatable", &TutorialDescription::repeatable);
}

void TutorialDescription::Check() const {
    requirements.Check();
    rewards.Check();
}
