#pragma once

namespace vantorell
{

/** The index of a zone's Type choice. Presets and projects store it, so the order is fixed. */
enum class ZoneType
{
    loop,
    repeat,
    pingPong,
    robotize,
    stretch,
    stop,
    reverse,
    rewind,
    scratch,
    bend,
    rollUp,
    rollDown
};

/** True for the types whose sound depends on the zone's Amount. */
constexpr bool usesAmount (ZoneType type) noexcept
{
    return type == ZoneType::repeat || type == ZoneType::robotize || type == ZoneType::stretch
           || type == ZoneType::rollUp || type == ZoneType::rollDown;
}

} // namespace vantorell
