/*
 * Reads the command line, packs the content folder into bundles and prints each mistake to stderr.
 * The generator and the extra rules reach Pack as callbacks in its options, so they are added
 * before it runs.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "debug/RegisterTypes.h"
#include "foundation/localization/LocalizationConstants.h"
#include "pack/DescriptionLinks.h"
#include "pack/NameCheck.h"
#include "pack/Pack.h"
#include "pack/TextCheck.h"
#include "playtest/platform/ScriptedPlatform.h"

int main(int argc, char** argv) {
    PackOptions options;
    CLI::App arguments("Checks the game's content and packs it into bundles.");
    arguments.add_option("source", options.source, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    arguments
        .add_option("output", options.output, "The folder for the bundles; other files in it are deleted")
        ->required();
    arguments.add_option("cache", options.cache, "The folder for pictures and sounds between runs; likewise")
        ->required();
    arguments.add_option("--add", options.additions, "Another folder of content to pack with it")
        ->check(CLI::ExistingDirectory);
    // Parsing writes into this and the text rule reads it by reference during Pack, so it has to
    // outlive both.
    TextCheckOptions texts;
    arguments.add_option("--code", texts.code, "The game's source, for the text ids that code passes")
        ->check(CLI::ExistingDirectory);
    // Returns from main on wrong arguments and after --help, before any packing.
    CLI11_PARSE(arguments, argc, argv);
    for (const LanguageIsoCode& language : LocalizationConstants::languageIsoCodes)
        texts.languages.emplace_back(language.code);

    options.generators.push_back(WriteDescriptionLinker);
    options.rules.push_back(CheckNames);
    options.rules.push_back([&](const Content& content, const ContentCheck&, Mistakes& mistakes) {
        CheckTexts(texts, content, mistakes);
    });
    try {
        ScriptedPlatform platform;
        const Host host(platform, WithDebugTypes(GameHostOptions()));
        const std::vector<std::string> mistakes = Pack(options);
        for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
        // Mistakes in the content and exceptions both give exit code 1, so a calling script needs
        // to test only for 0.
        return mistakes.empty() ? 0 : 1;
    } catch (...) {
        fmt::print(stderr, "pack: {}\n", MessageOf(std::current_exception()));
        return 1;
    }
}
