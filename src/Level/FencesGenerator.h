#pragma once
#include "engine/core/Node.h"

namespace qm {

class GeneratorHelpers;

// Lays wooden fences along a band of land just inside a home island's shore, never
// diagonally next to an earlier fence.
class FencesGenerator : public Node {
public:
    // The band of the noise where fences stand: land, near the shore.
    static constexpr double kBandLow = -0.2;
    static constexpr double kBandHigh = 0.0;

    FencesGenerator() : Node("FencesGenerator") {}

    void place_fences();

private:
    GeneratorHelpers* helpers() const;
};

}  // namespace qm
