#pragma once

#include "host/core/AssetReference.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"

/// A data asset that can name other assets in every way.
struct Parcel : Asset {
    static void Describe(TypeBuilder<Parcel>& type) {
        type.Field("weight", &Parcel::weight)
            .Field("with", &Parcel::with)
            .Field("later", &Parcel::later)
            .Field("addressee", &Parcel::addressee);
    }

    /// A field that content checks against names defined elsewhere.
    struct Addressee {
        friend void ReadValue(Addressee&, const DataNode& data, ReadContext& context) {
            context.assets().Mention("addressee", data);
        }
    };

    void OnLoaded() override {
        if (isSpoiled && weight == 13) throw Exception("spoiled");
    }
    void Check() const override {
        if (weight < 0) throw Exception("expected a weight of 0 or more");
    }

    /// Makes a parcel of weight 13 fail to load, after the packer has accepted it.
    static inline bool isSpoiled = false;

    int weight = 0;
    std::vector<Ref<Asset>> with;
    AssetReference<Template> later;
    Addressee addressee;
};

/// A component that holds a parcel.
struct Porter : Component {
    static void Describe(TypeBuilder<Porter>& type) {
        type.Field("parcel", &Porter::parcel).Field("strength", &Porter::strength);
    }

    void Check() const override {
        if (parcel && parcel->weight > strength) throw Exception("expected a lighter parcel");
    }

    Ref<Parcel> parcel;
    int strength = 100;
};

inline void RegisterParcelTypes(TypeRegistry& types) {
    types.Add<Parcel, Porter>();
}
