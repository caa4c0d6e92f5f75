/*
 * Supplies a small family of nodes for the save tests, and a builder that fills one record with
 * them. A Record owns a list of Holding pointers whose concrete kinds differ, so the text has to
 * carry each item's kind. Each Describe binds the names used in the text to the members. Register
 * the types before serializing.
 */
#pragma once

#include "foundation/saves/INode.h"
#include "host/core/TypeBuilder.h"

/// A record shaped like the player's, for the tests and benchmarks of saving.
namespace SampleSave {

using Corvantine::Serialization::INode;

/// Abstract.
struct Holding : INode {
    static void Describe(TypeBuilder<Holding>& type) { type.Field("id", &Holding::id); }

    int id = 0;

protected:
    // Protected, so that code outside the family cannot create a bare Holding.
    Holding() = default;
};

struct Purse : Holding {
    // Naming the base first puts id ahead of count in the text.
    static void Describe(TypeBuilder<Purse>& type) { type.Base<Holding>().Field("count", &Purse::count); }

    // Not zero, so that a test can tell a new purse from one that was read without a count, which
    // holds 0.
    int count = 100;
};

struct Stage : INode {
    static void Describe(TypeBuilder<Stage>& type) {
        type.Field("id", &Stage::id)
            .Field("isCompleted", &Stage::isCompleted)
            .Field("attempts", &Stage::attempts);
    }

    int id = 0;
    bool isCompleted = false;
    int attempts = 0;
};

struct Voyage : Holding {
    static void Describe(TypeBuilder<Voyage>& type) { type.Base<Holding>().Field("stages", &Voyage::stages); }

    std::vector<std::shared_ptr<Stage>> stages;
};

struct Record : INode {
    static void Describe(TypeBuilder<Record>& type) {
        type.Field("name", &Record::name).Field("offset", &Record::offset).Field("items", &Record::items);
    }

    std::optional<std::string> name;
    float offset = 0;
    // An absent list is not the same as an empty one: the store tests treat a record without a
    // list as unusable.
    std::optional<std::vector<std::shared_ptr<Holding>>> items;
};

inline void RegisterTypes(TypeRegistry& types) {
    types.Add<Record, Purse, Voyage>();
}

// The purse comes first and the voyage second, an order that tests rely on. Ids count up from 1000
// and attempts run from 1 to 12 and start over, so stage 11 has 12 and stage 12 has 1 again. A
// count of 0 gives a voyage with no stages.
inline std::shared_ptr<Record> MakeRecord(std::string name, int stageCount) {
    const auto voyage = std::make_shared<Voyage>();
    for (int i = 0; i < stageCount; ++i) {
        Stage& stage = *voyage->stages.emplace_back(std::make_shared<Stage>());
        stage.id = 1000 + i;
        stage.isCompleted = true;
        stage.attempts = 1 + i % 12;
    }
    const auto record = std::make_shared<Record>();
    record->name = std::move(name);
    record->offset = 0.1f;
    record->items = {std::make_shared<Purse>(), voyage};
    return record;
}

} // namespace SampleSave
