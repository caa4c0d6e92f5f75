#pragma once

#include <concepts>
#include <functional>
#include <typeinfo>
#include <vector>

#include "foundation/descriptions/Description.h"

namespace Corvantine::Descriptions {

/// Finds balance data by id or by type, loading each description when it is first asked for. A search that
/// finds nothing gives an empty `Ref` or list.
class IDescriptionDatabase {
public:
    virtual ~IDescriptionDatabase() = default;

    template <class TDescription>
    Ref<TDescription> FindDescription(int id) {
        return FindById(id).template As<TDescription>();
    }

    template <class TDescription>
    Ref<TDescription> FindDescription() {
        return FindFirst(typeid(TDescription)).template As<TDescription>();
    }

    /// Loads no further than the first match.
    template <class TDescription, std::predicate<TDescription&> Predicate>
    Ref<TDescription> FindDescription(Predicate predicate) {
        Ref<TDescription> found;
        VisitUntil(typeid(TDescription), [&](const Ref<Description>& description) {
            const Ref<TDescription> typed = description.As<TDescription>();
            if (typed && predicate(*typed)) found = typed;
            return static_cast<bool>(found);
        });
        return found;
    }

    template <class TDescription, std::predicate<TDescription&> Predicate>
    std::vector<Ref<TDescription>> FindDescriptions(Predicate predicate) {
        std::vector<Ref<TDescription>> found;
        VisitUntil(typeid(TDescription), [&](const Ref<Description>& description) {
            const Ref<TDescription> typed = description.As<TDescription>();
            if (typed && predicate(*typed)) found.push_back(typed);
            return false;
        });
        return found;
    }

    template <class TDescription>
    std::vector<Ref<TDescription>> FindDescriptions() {
        return FindDescriptions<TDescription>([](const TDescription&) { return true; });
    }

protected:
    using Visitor = std::function<bool(const Ref<Description>&)>;

private:
    virtual Ref<Description> FindById(int id) = 0;
    virtual Ref<Description> FindFirst(const std::type_info& type) = 0;
    virtual void VisitUntil(const std::type_info& type, const Visitor& isDone) = 0;
};

} // namespace Corvantine::Descriptions

/// The current database, for code that holds no locator.
namespace DescriptionDatabase {

/// Empty until start-up has set it.
Ref<IDescriptionDatabase> instance();
void SetInstance(Ref<IDescriptionDatabase> database);

} // namespace DescriptionDatabase
