#pragma once

#include <algorithm>
#include <vector>

#include "framework/objects/MonoSingleton.h"

namespace Korvane {

namespace Detail {
[[noreturn]] void RefuseTableChange(const std::type_info& table, const std::string& objectName);
}

/// Authored rows of the asset class `TItem`, in their authored order. The table is a range of `const TItem*`, so the
/// standard algorithms read and search it.
template <class TSingleton, class TItem>
class DataTableSingleton : public MonoSingleton<TSingleton> {
public:
    static void Describe(Fields<DataTableSingleton>& fields) {
        fields.Add("collection", &DataTableSingleton::collection);
    }

    auto begin() const { return collection.begin(); }
    auto end() const { return collection.end(); }
    int Count() const { return static_cast<int>(collection.size()); }
    /// Throws `std::out_of_range` past the end.
    const TItem* At(int index) const { return collection.at(index); }
    static constexpr bool IsReadOnly() { return true; }

    /// The first row that `accepts`, which takes a `const TItem&`; null when there is none.
    const TItem* Find(auto accepts) const {
        const auto found = std::ranges::find_if(collection, [&](const TItem* row) { return accepts(*row); });
        return found == end() ? nullptr : *found;
    }
    bool Exists(auto accepts) const { return Find(accepts) != nullptr; }

    void Sort(auto before) {
        std::ranges::stable_sort(collection, [&](const TItem* a, const TItem* b) { return before(*a, *b); });
    }
    void Reverse() { std::ranges::reverse(collection); }

    // The set of rows is fixed: each of these throws `std::logic_error`.
    void Set(int /*index*/, const TItem*) { Firewall(); }
    void Add(const TItem*) { Firewall(); }
    void Insert(int /*index*/, const TItem*) { Firewall(); }
    void Remove(const TItem*) { Firewall(); }
    void RemoveAt(int /*index*/) { Firewall(); }
    void Clear() { Firewall(); }

private:
    [[noreturn]] void Firewall() const { Detail::RefuseTableChange(typeid(TSingleton), this->Name()); }

    std::vector<const TItem*> collection;
};

}  // namespace Korvane
