#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Korvane {

/// One of up to 32 named classes of scene objects, by which casts and cameras choose what they see.
/// Asset files may use "Default" and the names that a `layers` document declares.
class Layer {
public:
    static constexpr int Limit = 32;

    Layer() = default;
    explicit Layer(std::string_view name);

    std::uint32_t Bit() const { return 1u << index; }
    friend bool operator==(Layer, Layer) = default;

private:
    std::uint8_t index = 0;
};

/// A set of layers, authored as a list of names.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }
    static LayerMask All() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }

    void Add(Layer layer) { bits |= layer.Bit(); }
    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }

private:
    std::uint32_t bits = 0;
};

}  // namespace Korvane
