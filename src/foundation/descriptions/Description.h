#pragma once

#include "foundation/Names.h"
#include "host/core/Asset.h"

namespace Corvantine::Descriptions {

class IDescription {
public:
    virtual ~IDescription() = default;
};

/// A piece of balance data. Saved records name it by its id, so an id that has shipped never changes.
class Description : public Asset, public IDescription {
public:
    static void Describe(TypeBuilder<Description>& type);

    virtual int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

protected:
    Description() = default;

private:
    int id_ = 0;
};

} // namespace Corvantine::Descriptions
