#pragma once

#include "platform/engine/Object.h"

#include <cstdint>
#include <string>

namespace engine {

class TypeRegistry;

// What a video player needs to know of a video: its length, size and frame rate. Frames hold no pixels.
class VideoClip final : public Object
{
public:
    // A new clip owned by the engine until Object::Destroy. Negative figures count as 0.
    static VideoClip* Create(std::string name, double length, int width = 0, int height = 0, double frameRate = 30.0);

    // Seconds.
    double length() const noexcept { return m_length; }
    int width() const noexcept { return m_width; }
    int height() const noexcept { return m_height; }
    double frameRate() const noexcept { return m_frameRate; }
    uint64_t frameCount() const noexcept;

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    VideoClip(std::string name, double length, int width, int height, double frameRate);

    double m_length;
    int m_width;
    int m_height;
    double m_frameRate;
};

} // namespace engine
