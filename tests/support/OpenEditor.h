#pragma once

#include "host/EditorWindow.h"
#include "tests/support/Track.h"

namespace support
{

/** The editor in a real window, with a mouse whose events take JUCE's own road to the controls.
    Positions are those of the layout, whatever the zoom.
*/
class OpenEditor
{
public:
    using Point = juce::Point<float>;

    explicit OpenEditor (Track& track) : window (track.plugin) { runMessageLoop(); }

    // A test may leave the button down, and JUCE has only the one mouse.
    ~OpenEditor() { juce::ModifierKeys::currentModifiers = {}; }

    void move (Point newPosition)
    {
        position = window.getLocalPoint (&getPanel(), newPosition);
        send (modifiers);
    }

    /** Each press comes long after the last, unless it is to make a double-click. */
    void press (Point where, int keys = 0, int millisecondsLater = 1000)
    {
        time += millisecondsLater;
        move (where);
        send (keys | juce::ModifierKeys::leftButtonModifier);
    }

    void release() { send (0); }

    void click (Point where, int keys = 0, int millisecondsLater = 1000)
    {
        press (where, keys, millisecondsLater);
        release();
    }

    void drag (Point from, float rise)
    {
        press (from);
        move (from.translated (0, -rise));
        release();
    }

    void wheel (Point where, float deltaY, int keys = 0, bool isReversed = false)
    {
        move (where);
        send (modifiers | keys);
        window.getPeer()->handleMouseWheel (kMouse, position, ++time, { 0.0f, deltaY, isReversed, false, false });
        send (modifiers & ~keys);
    }

    juce::Component& getPanel() { return *window.getEditor().getChildComponent (0); }

    template <typename Control>
    Control& at (Point where)
    {
        return dynamic_cast<Control&> (*getPanel().getComponentAt (where));
    }

    juce::String getSize() { return juce::String (window.getWidth()) + " x " + juce::String (window.getHeight()); }

    /** Paints one pixel of the window, allowing for the rounding of blended colours. */
    testing::AssertionResult shows (int x, int y, juce::uint32 rgb)
    {
        const auto found = window.getEditor().createComponentSnapshot ({ x, y, 1, 1 }).getPixelAt (0, 0);

        for (const auto shift : { 0, 8, 16 })
            if (std::abs ((int) ((found.getARGB() >> shift) & 0xff) - (int) ((rgb >> shift) & 0xff)) > 2)
                return testing::AssertionFailure() << "the pixel is " << found.toDisplayString (false);

        return testing::AssertionSuccess();
    }

    standin::EditorWindow window;

private:
    static constexpr auto kMouse = juce::MouseInputSource::InputSourceType::mouse;

    void send (int newModifiers)
    {
        juce::ModifierKeys::currentModifiers = modifiers = newModifiers;
        window.getPeer()->handleMouseEvent (kMouse, position, modifiers, 0.0f, 0.0f, ++time);
    }

    Point position;
    int modifiers = 0;
    static inline juce::int64 time = juce::Time::currentTimeMillis();
};

} // namespace support
