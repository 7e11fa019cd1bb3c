#pragma once

#include <cstdint>

namespace engine {

// Up to four bones that move one vertex, each an index into the renderer's bone list with its weight.
struct BoneWeight
{
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
    int32_t boneIndex0 = 0;
    int32_t boneIndex1 = 0;
    int32_t boneIndex2 = 0;
    int32_t boneIndex3 = 0;

    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

} // namespace engine
