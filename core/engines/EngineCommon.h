#pragma once

#include <algorithm>

// What the engines share. An engine is a plain record that owns nothing: it points into its zone's capture buffer,
// starts at trigger(), and gives one output pair per renderSample() from then on. Engines know nothing of note-off;
// the zone's gate silences them.
//
// The float32 arithmetic here is the product's sound. Rearranging it changes every existing project.
namespace vantorell
{

struct StereoSample
{
    float left = 0.0f, right = 0.0f;
};

inline StereoSample operator* (float gain, StereoSample sample) noexcept
{
    return { gain * sample.left, gain * sample.right };
}

inline StereoSample operator+ (StereoSample a, StereoSample b) noexcept
{
    return { a.left + b.left, a.right + b.right };
}

/** A whole note lasts this many seconds, divided by the tempo. */
constexpr float kWholeNoteSecondsAtOneBpm = 240.0f;

/** The size of a capture or history block: eight seconds of the left channel, then eight of the right. */
inline int getCaptureBlockSize (double sampleRate) noexcept
{
    return (int) (16.0 * sampleRate);
}

/** Moves a play position on around a loop, and says whether it passed the end. */
inline bool advance (float& position, float step, int wrapLength) noexcept
{
    position += step;

    if (position < (float) wrapLength)
        return false;

    position -= (float) wrapLength;
    return true;
}

/** Slows a tape down by one sample's worth, and returns the gain for the speed it had. The last tenth fades out. */
inline float slowDown (float& speed, float speedStep) noexcept
{
    const auto gain = speed < 0.1f ? speed * 10.0f : 1.0f;
    speed = std::max (0.0f, speed - speedStep);
    return gain;
}

//==============================================================================
/** A linear rise at the start of a slice and a linear fall at its end. */
struct Fades
{
    static constexpr float kShortSeconds = 0.005f, kLongSeconds = 0.01f;

    constexpr Fades (int inLength, int outLength) noexcept
        : fadeInLength (inLength),
          fadeOutLength (outLength),
          fadeInStep (1.0f / (float) inLength),
          fadeOutStep (1.0f / (float) outLength)
    {
    }

    void prepareFades (float sampleRate, float inSeconds) noexcept
    {
        *this = { (int) (sampleRate * inSeconds), (int) (sampleRate * kShortSeconds) };
    }

    /** The gain at index n of a slice that ends at `end`. Where the two ramps overlap, the rise wins. */
    constexpr float captureGain (int n, int end) const noexcept
    {
        if (n < fadeInLength)
            return (float) n * fadeInStep;

        if (n > end - fadeOutLength)
            return (float) (end - n) * fadeOutStep;

        return 1.0f;
    }

    int fadeInLength, fadeOutLength;
    float fadeInStep, fadeOutStep;
};

//==============================================================================
/** The start of every engine record: the sample rate, and the zone's capture buffer. */
struct EngineHead
{
    /** Points the record at a block of getCaptureBlockSize() samples. Its running state is left as it is. */
    void prepare (double hostSampleRate, float* captureBlock) noexcept
    {
        sampleRate = (float) hostSampleRate;
        inverseSampleRate = 1.0f / sampleRate;
        capacity = getCaptureBlockSize (hostSampleRate) / 2;
        captureLeft = captureBlock;
        captureRight = captureBlock + capacity;
    }

    /** A duration in whole samples: from 0 to capacity, whatever the host's tempo has made of it. */
    int toLength (float seconds) const noexcept
    {
        const auto samples = seconds * sampleRate;

        if (samples >= (float) capacity)
            return capacity;

        return samples > 0.0f ? (int) samples : 0;
    }

    void store (int index, StereoSample sample) noexcept
    {
        captureLeft[index] = sample.left;
        captureRight[index] = sample.right;
    }

    /** Reads the loop of the first wrapLength samples at a position of 0 or more, by four-point Hermite
        interpolation. A whole position gives the stored sample exactly.
    */
    StereoSample hermiteRead (int wrapLength, float position) const noexcept
    {
        const auto wrapOnce = [wrapLength] (int index) { return index >= wrapLength ? index - wrapLength : index; };

        const auto i = (int) position;
        const auto t = position - (float) i;
        const auto i0 = wrapOnce (i);

        if (t <= 0.0f)
            return { captureLeft[i0], captureRight[i0] };

        const auto im1 = i <= 0 ? i - 1 + wrapLength : wrapOnce (i - 1);
        const auto i1 = wrapOnce (i + 1);
        const auto i2 = wrapOnce (i + 2);

        const auto interpolate = [=] (const float* channel)
        {
            const auto ym1 = channel[im1], y0 = channel[i0], y1 = channel[i1], y2 = channel[i2];
            const auto c1 = 0.5f * (y1 - ym1);
            const auto c2 = ym1 - 2.5f * y0 + 2.0f * y1 - 0.5f * y2;
            const auto c3 = 0.5f * (y2 - ym1) + 1.5f * (y0 - y1);
            return ((c3 * t + c2) * t + c1) * t + y0;
        };

        return { interpolate (captureLeft), interpolate (captureRight) };
    }

    float sampleRate = 0.0f;
    float inverseSampleRate = 0.0f;
    float* captureLeft = nullptr;
    float* captureRight = nullptr;
    int capacity = 0;
};

//==============================================================================
/** An engine that records a slice of the audio that follows the note, while it already plays it. */
struct CapturingEngine : EngineHead
{
    void startCapture() noexcept
    {
        writePosition = 0;
        capturing = true;
    }

    /** Stores the next sample of a slice that ends at `end`, unless that is complete. */
    void capture (StereoSample input, int end) noexcept
    {
        if (capturing)
        {
            store (writePosition, input);
            capturing = ++writePosition < end;
        }
    }

    /** The same with fades. They are stored with the samples, so every later pass has a click-free seam. */
    void capture (StereoSample input, int end, const Fades& fades) noexcept
    {
        if (capturing)
            capture (fades.captureGain (writePosition, end) * input, end);
    }

    int writePosition = 0;
    bool capturing = false;
};

/** A capturing engine with fades of 5 ms at any sample rate. */
struct FadingEngine : CapturingEngine, Fades
{
    FadingEngine() noexcept : Fades (240, 240) {}

    void prepare (double hostSampleRate, float* captureBlock) noexcept
    {
        EngineHead::prepare (hostSampleRate, captureBlock);
        prepareFades (sampleRate, kShortSeconds);
    }
};

} // namespace vantorell
