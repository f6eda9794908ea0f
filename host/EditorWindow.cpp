/*
 * Shows a processor's editor in a window and takes both apart in a fixed order.
 */
#include "host/EditorWindow.h"

namespace standin
{

EditorWindow::EditorWindow (juce::AudioProcessor& processor)
    : DocumentWindow (processor.getName(), juce::Colours::black, minimiseButton | closeButton),
      editor (processor.createEditorIfNeeded())
{
    setUsingNativeTitleBar (true);
    setContentNonOwned (editor.get(), true);
    setTopLeftPosition (60, 60);
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    // The window lets go first, then the processor is told while the editor still exists; the
    // unique_ptr deletes it last.
    clearContentComponent();
    editor->processor.editorBeingDeleted (editor.get());
}

void EditorWindow::closeButtonPressed()
{
    if (onClose != nullptr)
        onClose();
}

} // namespace standin
