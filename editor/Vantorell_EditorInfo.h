#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vantorell
{

/** The preference under which the zoom is kept. */
constexpr auto kEditorScaleKey = "EditorScale";

/** The editor's zoom. The layout is always width by height; only the window and a transform follow the scale. */
struct Vantorell_EditorInfo
{
    /** Limits the scale, taking NaN as 0, and resizes editorComponent to it. */
    void setScale (float newScale)
    {
        scale = std::isnan (newScale) ? minScale : juce::jlimit (minScale, maxScale, newScale);

        editorComponent->setVisible (false);
        editorComponent->setSize ((int) ((float) width * scale), (int) ((float) height * scale));
        editorComponent->setVisible (true);
    }

    juce::Component* const editorComponent;
    const int width = 976, height = 486;
    float scale = 1.0f;
    const float scaleStep = 0.2f, minScale = 0.8f, maxScale = 2.0f;
};

} // namespace vantorell
