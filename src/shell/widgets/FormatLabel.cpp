/*
 * Formats one or more values with formatString and raises formattedEvent with the text. The Format
 * overloads and FormatFloat go through Fill, which builds the whole text before the event is
 * raised, so a pattern that does not fit raises no event.
 */
#include "shell/widgets/FormatLabel.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"

namespace {

std::string Fill(const std::string& pattern, fmt::format_args values) {
    try {
        return fmt::vformat(pattern, values);
    } catch (const fmt::format_error&) {
        throw FormatException("The pattern \"" + pattern + "\" does not fit its values.",
                              std::current_exception());
    }
}

} // namespace

void FormatLabel::Describe(TypeBuilder<FormatLabel>& type) {
    type.Field("formatString", &FormatLabel::formatString)
        .Field("formattedEvent", &FormatLabel::formattedEvent)
        .Operation("Format", static_cast<void (FormatLabel::*)(const std::string&)>(&FormatLabel::Format))
        .Operation("FormatFloat", &FormatLabel::FormatFloat);
}

void FormatLabel::Format(const std::string& value) {
    Format(std::span(&value, 1));
}

void FormatLabel::Format(std::span<const std::string> values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    formattedEvent.Raise(Fill(formatString, arguments));
}

void FormatLabel::FormatFloat(float value) {
    formattedEvent.Raise(Fill(formatString, fmt::make_format_args(value)));
}
