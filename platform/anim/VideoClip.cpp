/*
 * Creates clips that carry only figures, with negative ones raised to 0, and hands each to the
 * object table, which then owns it.
 */
#include "platform/anim/VideoClip.h"

#include "platform/engine/ObjectTable.h"

#include <algorithm>
#include <cmath>

namespace engine {

VideoClip::VideoClip(std::string name, double length, int width, int height, double frameRate)
    : Object(std::move(name)), m_length(std::max(length, 0.0)), m_width(std::max(width, 0)),
      m_height(std::max(height, 0)), m_frameRate(std::max(frameRate, 0.0))
{
}

VideoClip* VideoClip::Create(std::string name, double length, int width, int height, double frameRate)
{
    auto* clip = new VideoClip(std::move(name), length, width, height, frameRate);
    ObjectTable::Instance().Adopt(*clip);
    return clip;
}

uint64_t VideoClip::frameCount() const noexcept
{
    // Rounds to the nearest frame: 2.5 seconds at 29.97 frames is 74.925, which gives 75.
    return static_cast<uint64_t>(std::llround(m_length * m_frameRate));
}

} // namespace engine
