#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace standin
{

/** A native window, titled after the plug-in, that holds its editor and follows the editor's size.
    It must be destroyed before the processor.
*/
class EditorWindow final : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioProcessor&);
    ~EditorWindow() override;

    juce::AudioProcessorEditor& getEditor() { return *editor; }

    /** Called when the user asks to close the window. */
    std::function<void()> onClose;

private:
    void closeButtonPressed() override;

    std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorWindow)
};

} // namespace standin
