#include "tests/support/Track.h"

#include <sys/resource.h>

using namespace support;

namespace
{

/** What the current thread has done. The linker sends the calls of all our code and JUCE's through here. */
struct Usage
{
    int heapCalls = 0, locks = 0;
    size_t bytesRequested = 0;
    size_t byteLimit = std::numeric_limits<size_t>::max();
};

thread_local Usage usage;

bool grant (size_t numBytes)
{
    ++usage.heapCalls;
    usage.bytesRequested += numBytes;
    return usage.bytesRequested <= usage.byteLimit;
}

[[maybe_unused]] long countPageFaults()
{
    rusage resources {};
    getrusage (RUSAGE_THREAD, &resources);
    return resources.ru_minflt + resources.ru_majflt;
}

} // namespace

// clang-format off
extern "C"
{
void* __real_malloc (size_t);
void* __real_calloc (size_t, size_t);
void* __real_realloc (void*, size_t);
void __real_free (void*);
int __real_pthread_mutex_lock (pthread_mutex_t*);

void* __wrap_malloc (size_t size)                   { return grant (size) ? __real_malloc (size) : nullptr; }
void* __wrap_calloc (size_t count, size_t size)     { return grant (count * size) ? __real_calloc (count, size) : nullptr; }
void* __wrap_realloc (void* block, size_t size)     { return grant (size) ? __real_realloc (block, size) : nullptr; }
void __wrap_free (void* block)                      { usage.heapCalls += block != nullptr; __real_free (block); }
int __wrap_pthread_mutex_lock (pthread_mutex_t* m)  { ++usage.locks; return __real_pthread_mutex_lock (m); }
}

// The standard library is not linked through the wrappers, so its allocations are sent there by hand.
void* operator new (size_t size)                                 { return __wrap_malloc (size); }
void* operator new (size_t size, const std::nothrow_t&) noexcept { return __wrap_malloc (size); }
void* operator new[] (size_t size)                               { return __wrap_malloc (size); }
void operator delete (void* block) noexcept                      { __wrap_free (block); }
void operator delete (void* block, size_t) noexcept              { __wrap_free (block); }
void operator delete[] (void* block) noexcept                    { __wrap_free (block); }
void operator delete[] (void* block, size_t) noexcept            { __wrap_free (block); }
// clang-format on

TEST (Realtime, ProcessingNeitherAllocatesNorLocks)
{
    Track track;
    track.useAllTypes();
    track.start();

    const std::vector<juce::uint8> dump (3000, 0x55);

    for (int block = 0; block < 100; ++block)
    {
        // Some blocks are longer than announced, and the MIDI buffer never has room to spare.
        auto audio = noise (block % 10 == 0 ? 3000 : 512);
        auto midi = midiOf ({ { 7, block, 100 } });
        midi.addEvent (juce::MidiMessage::createSysExMessage (dump.data(), (int) dump.size()), 0);
        midi.data.minimiseStorageOverheads();

        // The zone that this block strikes is first released in a bypass.
        auto bypassedMidi = midi;
        bypassedMidi.addEvents (midiOf ({ { 9, block, 0 } }), 0, -1, 0);

        if (block % 40 == 0)
            std::fill (track.plugin.zoneKeyRequest.begin(), track.plugin.zoneKeyRequest.end(), 1);

        usage = {};
        track.plugin.processBlockBypassed (audio, bypassedMidi);
        track.plugin.processBlock (audio, midi);
        const auto used = usage;

        ASSERT_EQ (used.heapCalls, 0);
        ASSERT_EQ (used.locks, 0);
        ASSERT_EQ (std::count (track.plugin.zoneActive.begin(), track.plugin.zoneActive.end(), 1), 12);
    }

    // The counters do see what JUCE does.
    usage = {};
    track.play (noise (16));
    EXPECT_GT (usage.heapCalls, 0);
    EXPECT_GT (usage.locks, 0);
}

TEST (Realtime, PreparationTakesAtMost42MegabytesAndTouchesTheirPages)
{
    Track track;
    usage = {};
    track.start();
    EXPECT_GT (usage.bytesRequested, 13u * 768000 * 4);
    EXPECT_LT (usage.bytesRequested, 42u * 1000 * 1000);

#ifndef __SANITIZE_ADDRESS__ // Whose shadow memory has page faults of its own.
    std::vector<Note> notes;

    for (size_t zone = 0; zone < 12; ++zone)
    {
        track.set (vantorell::kZoneParameterIDs[zone].sizeD, 1);
        notes.push_back ({ 0, (int) zone, 127 });
    }

    // Two seconds into thirteen buffers write some 2400 pages.
    auto audio = noise (96000);
    auto midi = midiOf (notes);
    const auto before = countPageFaults();
    track.plugin.processBlock (audio, midi);
    EXPECT_LT (countPageFaults() - before, 20);
#endif
}

TEST (Realtime, WithoutItsMemoryTheAudioPassesThroughUntilTheNextPreparation)
{
    Track track;
    track.start();
    track.play (constant (1000), { { 0, 60, 127 } });

    usage = {};
    usage.byteLimit = 20 * 1000 * 1000;
    track.host.prepare (48000.0);
    usage = {};

    EXPECT_EQ (track.plugin.zoneActive[0], 0);
    EXPECT_TRUE (same (track.play (noise (2000), { { 500, 61, 127 } }), noise (2000)));

    track.host.prepare (48000.0);
    track.play (constant (24000), { { 0, 62, 127 } });
    EXPECT_NEAR (track.play (constant (2000, 0.0f)).getSample (0, 1000), 1.0f, 1e-4);
}
