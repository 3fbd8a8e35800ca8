/*
 * Carries out creation, reading, copying and checking for a class by walking the fields and
 * operations it has described. Holders arrive as untyped pointers, so the caller must pair each
 * with the TypeInfo of its class. A CopyMap has to be filled before Remap uses it, since a
 * reference to a copy not yet added would keep pointing at the original.
 */
#include "engine/assets/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/scene/Component.h"

namespace Korvane {

Handle CopyMap::operator()(Handle original) const {
    // The map is keyed by index alone, so a handle that no longer resolves is returned unchanged
    // instead of being matched by its index.
    const auto copy = Tracked::Lookup(original) ? copies.find(original.index) : copies.end();
    return copy == copies.end() ? original : copy->second;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    // Must not be called where construct is null. The type is set only afterwards, so a
    // constructor cannot rely on it.
    std::unique_ptr<Object> object(construct());
    object->type = this;
    return object;
}

const Operation* TypeInfo::FindOperation(std::string_view operationName) const {
    const auto found = std::ranges::find(operations, operationName, &Operation::name);
    return found == operations.end() ? nullptr : found->get();
}

void TypeInfo::Read(void* holder, const Node& map, Reader& reader) const {
    // Fields are set in the order of the map, and those it leaves out are untouched. That lets
    // several maps be read into one holder, the later ones winning.
    for (const auto& [key, value] : map.Entries()) {
        const auto field = std::ranges::find(fields, key.Text(), &Field::name);
        if (field == fields.end()) {
            const auto names = fields | std::views::transform(&Field::name);
            key.FailExpecting(fmt::format("a field of {} ({})", name, fmt::join(names, ", ")));
        }
        (*field)->Read(holder, value, reader);
    }
}

void TypeInfo::Remap(void* holder, const CopyMap& copies) const {
    for (const auto& field : fields) field->Remap(holder, copies);
}

void TypeInfo::CheckRequired(const void* holder, const Node& where) const {
    for (const auto& field : fields) {
        // The value is tested, not whether this node mentions it, so a field filled from elsewhere
        // passes.
        if (field->required && field->IsUnset(holder)) where.Fail(fmt::format("{} needs \"{}\"", name, field->name));
    }
}

void TypeInfo::AddComponentBasics() {
    family = Family::Component;
    Fields<Component>(*this).Add("enabled", &Component::enabled).Bind("SetEnabled", &Component::SetEnabled);
}

}  // namespace Korvane
