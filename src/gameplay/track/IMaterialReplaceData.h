#pragma once

#include <vector>

namespace Korvane {

class Material;

/// How to restyle tiles and props.
class IMaterialReplaceData {
public:
    virtual const Material* Replace() const = 0;
    /// A material whose name begins with the name of one of these is left alone.
    virtual const std::vector<const Material*>& Blacklist() const = 0;

protected:
    ~IMaterialReplaceData() = default;
};

}  // namespace Korvane
