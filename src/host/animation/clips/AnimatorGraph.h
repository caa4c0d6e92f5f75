#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Asset.h"
#include "host/core/Enum.h"

class AnimationClip;

/// Stands for the name of a state or a parameter.
enum class NameHash : std::uint64_t { None };
NameHash HashName(std::string_view name);

enum class ParameterType { Bool, Int, Float, Trigger };
ENUM_NAMES(ParameterType, Bool, Int, Float, Trigger)

/// The states of an `Animator` and the ways between them. docs/content.md shows how one is written.
class AnimatorGraph final : public Asset {
public:
    struct Parameter {
        std::string name;
        NameHash nameHash;
        ParameterType type;
    };

    struct State {
        std::string name;
        NameHash nameHash;
        Ref<AnimationClip> clip;
    };

    /// Flags and triggers count as 0 or 1.
    struct Condition {
        enum class Comparison { Less, Greater, Equal, NotEqual };

        std::size_t parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        double operand = 0;

        bool HoldsFor(double value) const;
    };

    struct Transition {
        /// Empty for any state.
        std::optional<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;

        /// The normalized time that the state must have reached.
        float exitTime = 0;
        float fadeSeconds = 0;
    };

    std::vector<Parameter> parameters;

    /// The first is where an animator starts.
    std::vector<State> states;
    std::vector<Transition> transitions;

    void Load(const DataNode& data, AssetResolver& assets) override;

private:
    Transition ReadTransition(const DataNode& data) const;
    Condition ReadCondition(const DataNode& data) const;
};
