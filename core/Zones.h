#pragma once

#include <array>
#include <cstddef>

// What the processor and the editor both know about the zones.
namespace vantorell
{

/** One zone per pitch class; C is the first. */
constexpr size_t kNumZones = 12;

template <typename Type>
using PerZone = std::array<Type, kNumZones>;

/** The number of values in a zone's envelope display: about 1.1 seconds. */
constexpr size_t kEnvelopeHistoryLength = 148;

/** What an on-screen key asks of the audio thread. */
enum KeyRequest : int
{
    noKeyRequest = 0,
    keyPressRequest = 1,
    keyReleaseRequest = 2
};

} // namespace vantorell
