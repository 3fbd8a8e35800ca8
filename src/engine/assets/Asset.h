#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Object.h"

namespace Korvane {

/// Shared authored data. It lives as long as the world, so plain pointers to it may be kept.
class Asset : public Object {
public:
    static void Describe(Fields<Asset>&) {}

    /// As in its file, such as "characters/pip". An asset written inline has its type's name.
    const std::string& Id() const { return id; }
    /// The last part of the id.
    const std::string& Name() const final { return name; }
    void SetId(std::string value);

private:
    std::string id;
    std::string name;
};

}  // namespace Korvane
