#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

// The mix of float and double in the coefficients is deliberate: their last bits are part of the sound.
namespace vantorell
{

constexpr double kTwoPi = 6.283185307179586;

/** Two one-pole low-passes in series, so that a gate opens and closes without a corner. */
struct TwoStageSmoother
{
    void prepare (float sampleRate) noexcept { angularStep = (float) (kTwoPi / (double) sampleRate); }

    /** Puts each stage's cut-off at 1 / gateSeconds. */
    void setGateTime (float gateSeconds) noexcept
    {
        coefficient = 1.0f - std::exp (-angularStep * (1.0f / std::max (gateSeconds, 0.0001f)));
    }

    void jumpTo (float value) noexcept { stage1 = stage2 = value; }

    float step (float target) noexcept
    {
        if (jumpPending)
        {
            jumpTo (target);
            jumpPending = false;
        }

        stage1 += (target - stage1) * coefficient;
        stage2 += (stage1 - stage2) * coefficient;
        return stage2;
    }

    float angularStep = 0.0f;
    float coefficient = 0.0f;
    float stage1 = 0.0f, stage2 = 0.0f;
    bool jumpPending = false; ///< The next step starts at its target.
};

/** A one-pole low-pass at 4 Hz, which takes the steps out of an automated value. */
struct OnePoleSmoother
{
    void prepare (float sampleRate) noexcept
    {
        coefficient = (float) (1.0 - std::exp (-kTwoPi / (double) (0.25f * sampleRate)));
    }

    void fill (float* curve, int numSamples, float target) noexcept
    {
        auto value = std::exchange (jumpPending, false) ? target : current;

        for (int s = 0; s < numSamples; ++s)
        {
            value += (target - value) * coefficient;
            curve[s] = value;
        }

        current = value;
    }

    float coefficient = 0.0f;
    float current = 0.0f;
    bool jumpPending = false; ///< The next block starts at its target.
};

/** A level meter for the display: from 10 % to 90 % in 2.5 ms, and back in 50 ms. */
struct EnvelopeFollower
{
    void prepare (float sampleRate) noexcept
    {
        constexpr auto logOfNine = 2.1972245773362196;
        attackCoefficient = std::exp ((float) (-logOfNine / (double) (0.0025f * sampleRate)));
        releaseCoefficient = std::exp ((float) (-logOfNine / (double) (0.05f * sampleRate)));
    }

    /** Returns a value from 0 to 1, whatever the input. */
    float step (float input) noexcept
    {
        const auto level = std::abs (input);
        const auto next = level + (state - level) * (state < level ? attackCoefficient : releaseCoefficient);
        state = std::min (std::max (0.0f, next), 1.0f);
        return state;
    }

    float attackCoefficient = 0.0f, releaseCoefficient = 0.0f;
    float state = 0.0f;
};

} // namespace vantorell
