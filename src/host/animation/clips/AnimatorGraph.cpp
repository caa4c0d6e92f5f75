/*
 * Reads an animator's parameters, states and transitions from content. Transitions come last
 * because they refer to the others by name, and those names are turned into indices here, so that
 * a misspelt one fails on loading and playing needs no look-up. Conditions are short texts,
 * reduced to a parameter, a comparison and a number.
 */
#include "host/animation/clips/AnimatorGraph.h"

#include <sstream>

#include <fmt/format.h>

#include "host/animation/clips/AnimationClip.h"
#include "host/core/ReadContext.h"
#include "host/core/ValueTypeOf.h"

namespace {

using Comparison = AnimatorGraph::Condition::Comparison;

template <class T>
T Read(const DataNode& data, ReadContext& context) {
    T value{};
    ValueTypeOf<T>().Read(&value, data, context);
    return value;
}

// Gives the position of the first entry with that name. A failure lists the names that would have
// worked.
template <class Named>
std::size_t RequireIndex(const std::vector<Named>& all, std::string_view kind, std::string_view name,
                         const DataNode& where) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found != all.end()) return found - all.begin();
    std::vector<std::string_view> names;
    for (const Named& named : all) names.push_back(named.name);
    where.Fail(fmt::format("there is no {0} \"{1}\"; the {0}s are {2}", kind, name, fmt::join(names, ", ")));
}

// Splits at white space alone, so a comparison needs its spaces: "speed > 0" is three words, while
// "speed>0" is one and is taken for a parameter's name.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

Comparison ReadComparison(std::string_view sign, const DataNode& where) {
    if (sign == "<") return Comparison::Less;
    if (sign == ">") return Comparison::Greater;
    if (sign == "==") return Comparison::Equal;
    if (sign == "!=") return Comparison::NotEqual;
    where.FailExpecting("a comparison by <, >, == or !=");
}

} // namespace

NameHash HashName(std::string_view name) {
    // The standard promises the same `std::hash` result only within one run of the program, so
    // these hashes must not be saved or written into content.
    return NameHash{std::hash<std::string_view>()(name)};
}

// Values of all types arrive as doubles, and equality is exact.
bool AnimatorGraph::Condition::HoldsFor(double value) const {
    switch (comparison) {
        case Comparison::Less: return value < operand;
        case Comparison::Greater: return value > operand;
        case Comparison::Equal: return value == operand;
        case Comparison::NotEqual: return value != operand;
    }
    return false;
}

void AnimatorGraph::Load(const DataNode& data, AssetResolver& assets) {
    data.AllowOnly({TypeKey, "parameters", "states", "transitions"});
    ReadContext context(assets);
    if (const DataNode* const map = data.Find("parameters")) {
        for (const DataNode& entry : map->AsMap())
            parameters.push_back({entry.key, HashName(entry.key), Read<ParameterType>(entry, context)});
    }
    // The order is kept, and the first state is the one an `Animator` starts in; hence the check
    // that there is one.
    for (const DataNode& entry : data.Require("states").AsMap())
        states.push_back({entry.key, HashName(entry.key), Read<Ref<AnimationClip>>(entry, context)});
    if (states.empty()) data.Require("states").FailExpecting("at least one state");
    if (const DataNode* const list = data.Find("transitions")) {
        for (const DataNode& item : list->AsList()) transitions.push_back(ReadTransition(item));
    }
}

AnimatorGraph::Transition AnimatorGraph::ReadTransition(const DataNode& data) const {
    data.AllowOnly({"from", "to", "when", "exitTime", "fade"});
    const auto state = [this](const DataNode& name) {
        return RequireIndex(states, "state", name.AsText(), name);
    };
    Transition transition{.to = state(data.Require("to"))};
    // Without `from`, the transition may be taken from any state.
    if (const DataNode* const from = data.Find("from")) transition.from = state(*from);
    if (const DataNode* const when = data.Find("when")) {
        // A single condition may be written without a list and is read as a list of one. In a
        // list, all of them must hold.
        for (const DataNode& item : when->isList() ? when->AsList() : std::span(when, 1))
            transition.conditions.push_back(ReadCondition(item));
    }
    // Without conditions the clip plays through once before the transition is taken; with them it
    // is taken as soon as they hold. A written `exitTime` replaces either default.
    transition.exitTime = transition.conditions.empty() ? 1 : 0;
    if (const DataNode* const exitTime = data.Find("exitTime")) transition.exitTime = exitTime->AsFloat();
    if (const DataNode* const fade = data.Find("fade")) transition.fadeSeconds = fade->AsFloat();
    return transition;
}

// Takes three forms: "speed > 3" for numbers, "grounded" for a bool or trigger, and "not grounded"
// for a bool alone.
AnimatorGraph::Condition AnimatorGraph::ReadCondition(const DataNode& data) const {
    const std::vector<std::string> words = Words(data.AsText());
    if (words.empty()) data.FailExpecting("a condition");
    // Only as the first of two words is "not" special, so a parameter with that name can still be
    // used by itself.
    const bool isNegated = words.size() == 2 && words[0] == "not";
    const std::string& name = words[isNegated ? 1 : 0];
    Condition condition{.parameter = RequireIndex(parameters, "parameter", name, data)};

    const ParameterType type = parameters[condition.parameter].type;
    if (type == ParameterType::Int || type == ParameterType::Float) {
        if (words.size() != 3) data.FailExpecting(fmt::format("a comparison, such as \"{} > 0\"", name));
        // A copy with just the number as its text, so that the rest of the node goes along when it
        // is read.
        DataNode operand = data;
        operand.text = words[2];
        condition.comparison = ReadComparison(words[1], data);
        // `SetFloat` stores a float, so the operand is read as one too. Otherwise "== 0.1" would
        // compare 0.1 as a float with the slightly different 0.1 as a double, and never hold.
        condition.operand = type == ParameterType::Float ? operand.AsFloat() : operand.AsNumber();
    } else if (isNegated && type == ParameterType::Bool) {
        condition.comparison = Comparison::Equal;
    } else if (words.size() != 1) {
        data.FailExpecting(fmt::format("\"{}\" by itself", name));
    }
    return condition;
}
