/*
 * Sets the four locale variables for each case and checks the language tag that a new device
 * reports.
 */
#include "host/desktop/DesktopDevice.h"
#include "support/ScopedVariable.h"

TEST(DesktopDevice, TheLanguageComesFromTheStrongestLocaleVariable) {
    struct Case {
        const char *language, *all, *messages, *lang, *expected;
    };
    // Empty variables are passed over, and de_DE@euro becomes de-DE. LANGUAGE comes first, except
    // that the C locale in LC_ALL switches it off and leaves no language.
    for (const Case& c :
         {Case{nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt-BR"},
          Case{"", "", "de_DE@euro", "fr_FR", "de-DE"},
          Case{nullptr, "zh_TW.UTF-8", "de_DE", "fr_FR", "zh-TW"},
          Case{"ja:en", nullptr, nullptr, "en_US.UTF-8", "ja"}, Case{"ja", "C.UTF-8", nullptr, "fr_FR", ""},
          Case{nullptr, nullptr, nullptr, nullptr, ""}}) {
        const ScopedVariable language("LANGUAGE", c.language), all("LC_ALL", c.all),
            messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(DesktopDevice({}).facts().language, c.expected);
    }
}
