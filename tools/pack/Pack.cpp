/*
 * Runs the steps of packing in order, from reading to checking, and writes the output only if none
 * of them has added a mistake.
 */
#include "pack/Pack.h"

#include "pack/Output.h"
#include "pack/media/RenderCache.h"

std::vector<std::string> Pack(const PackOptions& options) {
    Mistakes mistakes;
    RenderCache cache(options.cache);
    Content content = ReadContent(options.source, options.additions, cache, mistakes);
    // Generated assets must be in the content before the plan is read and the check loads it.
    for (const auto& generate : options.generators) generate(content, mistakes);

    const BundlePlan plan = ReadBundlePlan(options.source, content, mistakes);
    const ContentCheck check(content, mistakes);
    for (const auto& rule : options.rules) rule(content, check, mistakes);

    const std::vector<std::string> messages = mistakes.messages();
    if (messages.empty()) WriteOutput(options.output, content, plan, check);
    return messages;
}
