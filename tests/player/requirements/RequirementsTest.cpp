/*
 * Checks how requirements are evaluated, alone and in groups. Groups of counting stubs show both
 * the answer and how many members were asked for it, so short-circuiting is tested along with the
 * logic. A level requirement is run against a context whose state is switched between calls, and a
 * typed search is run over a tree of nested groups.
 */
#include <gmock/gmock.h>

#include "player/PlayerTest.h"
#include "player/requirements/Requirements.h"

namespace {

/// Holds or not as it is told, and counts how often it was asked.
struct Fixed final : Requirement {
    Fixed(bool holds, int& asked) : holds(holds), asked(asked) {}

    bool IsSatisfied(const IRequirementContext&) const override {
        ++asked;
        return holds;
    }
    void Check() const override {}

    bool holds;
    // A reference, so that the stubs of one group add to the same counter; the int must outlive
    // them.
    int& asked;
};

std::shared_ptr<RequirementGroup> Group(RequirementGroupType type,
                                        std::vector<std::shared_ptr<Requirement>> requirements) {
    auto group = std::make_shared<RequirementGroup>();
    group->type = type;
    group->requirements = std::move(requirements);
    return group;
}

TEST(Requirements, AGroupAsksInOrderAndNoFurtherThanItMust) {
    using enum RequirementGroupType;
    struct Case {
        RequirementGroupType type;
        std::vector<bool> holds;
        bool isSatisfied;
        int asked;
    };
    const TestRequirementContext context;
    // An empty group holds for both types, Or included, and asks nobody. Or {false, true, false}
    // stops at the first true after 2 questions, and And {true, false, true} stops at the first
    // false, also after 2.
    for (const Case& c : {Case{And, {}, true, 0}, Case{Or, {}, true, 0},
                          Case{Or, {false, true, false}, true, 2}, Case{Or, {false, false}, false, 2},
                          Case{And, {true, false, true}, false, 2}, Case{And, {true, true}, true, 2}}) {
        int asked = 0;
        std::vector<std::shared_ptr<Requirement>> requirements;
        for (const bool holds : c.holds) requirements.push_back(std::make_shared<Fixed>(holds, asked));
        EXPECT_EQ(Group(c.type, requirements)->IsSatisfied(context), c.isSatisfied);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(Requirements, ALevelRequirementCanAskForTheLevelNotYetCompleted) {
    TestLevel level;
    LevelCompletedRequirement notYet;
    notYet.levelDescription = &level;
    TestRequirementContext context;
    // isCompleted has not been set here and acts as false, so the requirement holds just while the
    // level is not completed.
    EXPECT_TRUE(notYet.IsSatisfied(context));
    context.isLevelCompleted = true;
    EXPECT_FALSE(notYet.IsSatisfied(context));
    notYet.isCompleted = true;
    EXPECT_TRUE(notYet.IsSatisfied(context));
}

TEST(Requirements, AGroupFindsARequirementOfItsOwnBeforeOneInANestedGroup) {
    int asked = 0;
    const auto nested = std::make_shared<LevelCompletedRequirement>();
    const auto own = std::make_shared<LevelCompletedRequirement>();
    const auto group = Group(RequirementGroupType::And,
                             {std::make_shared<Fixed>(true, asked),
                              Group(RequirementGroupType::Or, {std::make_shared<Fixed>(true, asked)}),
                              Group(RequirementGroupType::Or, {nested})});
    EXPECT_EQ(group->FindRequirement<LevelCompletedRequirement>(), nested.get());
    EXPECT_EQ(group->FindRequirement<TutorialCompletedRequirement>(), nullptr);
    // The requirement is appended behind the nested groups and is still the one found, so direct
    // members are searched before any group is entered.
    group->requirements.push_back(own);
    EXPECT_EQ(group->FindRequirement<LevelCompletedRequirement>(), own.get());
}

} // namespace
