/*
 * Builds the main panel and carries state between it and the processor. Zone controls are bound to
 * their parameters by ID when they are constructed, so value edits bypass this class. Key presses
 * travel the other way round: button state goes through setKeyDown into a request per zone, and
 * the timer brings envelopes and activity back for display. Zooming changes the scale in
 * editorInfo and leaves the coordinates used here untouched.
 */
#include "editor/Vantorell_Editor.h"

#include "core/Vantorell_Constants.h"
#include "core/Vantorell_ParameterIDs.h"
#include "editor/Vantorell_Colours.h"
#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

namespace
{

constexpr int kRefreshMilliseconds = 16;

// The pack expands member pointers against one zone's IDs, so for the Amount knobs each call
// becomes Control (parameters, zone.amount, zone.type). C++17 constructs the returned control
// directly in its array slot. That matters because the controls cannot be copied and register
// their own address as listener while being constructed.
template <typename Control, size_t... zones, typename... IDs>
PerZone<Control>
makeZoneControls (std::index_sequence<zones...>, juce::AudioProcessorValueTreeState& parameters, IDs... ids)
{
    const auto make = [&] (const ZoneParameterIDs& zone) { return Control (parameters, zone.*ids...); };
    return { make (kZoneParameterIDs[zones])... };
}

/** Makes one control per zone, in place, bound to the named parameters of that zone. */
template <typename Control, typename... IDs>
PerZone<Control> makeZoneControls (juce::AudioProcessorValueTreeState& parameters, IDs... ids)
{
    return makeZoneControls<Control> (std::make_index_sequence<kNumZones>(), parameters, ids...);
}

// The colours are stored on the control under the shared IDs, where its paint method looks them
// up. For a key they replace the defaults from its constructor.
void addControl (juce::Component& parent,
                 juce::Component& control,
                 juce::Rectangle<int> bounds,
                 juce::Colour bright,
                 juce::Colour dim)
{
    control.setBounds (bounds);
    control.setColour (brightColourId, bright);
    control.setColour (dimColourId, dim);
    parent.addAndMakeVisible (control);
}

} // namespace

//==============================================================================
Vantorell_Editor::Vantorell_Editor (VantorellTemplateAudioProcessor& processorToEdit, Vantorell_EditorInfo& info)
    : parameters (processorToEdit.parameters),
      preferenceManager (processorToEdit.preferenceManager),
      processor (processorToEdit),
      editorInfo (info),
      presetController (*this, processor.presetManager, editorInfo.width),
      gateControl (parameters, kParameter_GateTime),
      velocityControl (parameters, kParameter_VelocitySensitivity),
      mixControl (parameters, kParameter_DryWetMix),
      selectors (makeZoneControls<Vantorell_Selector> (parameters, &ZoneParameterIDs::type)),
      ratioKnobs (
          makeZoneControls<Vantorell_RatioKnob> (parameters, &ZoneParameterIDs::sizeN, &ZoneParameterIDs::sizeD)),
      knobs (makeZoneControls<Vantorell_Knob> (parameters, &ZoneParameterIDs::amount, &ZoneParameterIDs::type))
{
    zoomOutButton.addTo (*this, { 3, 3 }, Vantorell_ShapeButton::cornerTopLeft, Colours::grey, Colours::white, *this);
    zoomInButton.addTo (*this, { editorInfo.width - 23, editorInfo.height - 23 },
                        Vantorell_ShapeButton::cornerBottomRight, Colours::grey, Colours::white, *this);
    addLabels();

    for (size_t zone = 0; zone < kNumZones; ++zone)
        addZoneColumn (zone);

    addGlobalControls();
    startTimer (kRefreshMilliseconds);
}

// The members still exist in this body, so the key states can be read. Zones whose key is already
// up get no request.
Vantorell_Editor::~Vantorell_Editor()
{
    stopTimer();
    zoomInButton.removeListener (this);
    zoomOutButton.removeListener (this);

    // No mouse-up will come now, and the zone would sound until somebody played its note again.
    for (size_t zone = 0; zone < kNumZones; ++zone)
        setKeyDown (zone, false);
}

void Vantorell_Editor::addLabels()
{
    const auto add = [this] (juce::Label& label, const juce::String& text, const juce::Font& font, int x, int width)
    {
        label.setText (text, juce::dontSendNotification);
        label.setFont (font);
        label.setBounds (x, 19, width, 20);
        label.setJustificationType (juce::Justification::left);
        label.setColour (juce::Label::textColourId, Colours::darkGrey);
        addAndMakeVisible (label);
    };

    const auto name = kProductName + " " + kProductVersion;
    const auto nameWidth = (int) std::ceil (Fonts::title().getStringWidthFloat (name));

    add (nameLabel, name, Fonts::name(), 30, 100);
    add (taglineLabel, JucePlugin_Desc, Fonts::title(), nameLabel.getX() + nameWidth + 4, 200);
}

// Stacks one zone's controls, with the lower rows placed from the bottom of the one above, so
// moving the selector shifts the whole column. With the selector at 67 to 117, the canvas takes
// 119 to 189, the ratio knob 205 to 265, the Amount knob 273 to 333 and the key 349 to 439.
void Vantorell_Editor::addZoneColumn (size_t zone)
{
    // Columns are 70 wide with a gap of 6: zone 0 covers 35 to 105 and zone 1 starts at 111.
    const auto x = 35 + 76 * (int) zone;

    auto& selector = selectors[zone];
    addControl (*this, selector, { x, 67, 70, 50 }, Colours::blue, Colours::darkBlue);

    auto& canvas = canvases[zone];
    canvas.setBounds (x, selector.getBottom() + 2, 70, 70);
    canvas.setColour (lineColourId, Colours::blue);
    canvas.setColour (fillColourId, Colours::darkerBlue);
    addAndMakeVisible (canvas);

    auto& ratioKnob = ratioKnobs[zone];
    ratioKnob.label = "Size";
    addControl (*this, ratioKnob, { x + 5, canvas.getBottom() + 16, 60, 60 }, Colours::blue, Colours::darkBlue);

    auto& knob = knobs[zone];
    knob.label = "Amount";
    addControl (*this, knob, { x + 5, ratioKnob.getBottom() + 8, 60, 60 }, Colours::blue, Colours::darkBlue);

    auto& key = keyButtons[zone];
    key.keyText = juce::String ((int) zone + 1);
    // The zone index is read as a MIDI note, so zone 0 is a C. Zones 1, 3, 6, 8 and 10 come out
    // black, the first of them labelled 2.
    key.isBlackKey = juce::MidiMessage::isMidiNoteBlack ((int) zone);
    key.addListener (this);
    addControl (*this, key, { x, knob.getBottom() + 16, 70, 90 }, Colours::whiteKey, Colours::blackKey);
}

void Vantorell_Editor::addGlobalControls()
{
    releaseAllButton.addTo (*this, { editorInfo.width - 299, 21 }, Vantorell_ShapeButton::exclamation, Colours::white,
                            Colours::grey, *this);

    // Offsets count from the right edge to the control's left side. Steps of 83 leave 7 pixels
    // between controls 76 wide: at a width of 976 they start at 699, 782 and 865.
    const auto add = [this] (Vantorell_MiniControl& control, const char* label, int fromRightEdge)
    {
        control.label = label;
        addControl (*this, control, { editorInfo.width - fromRightEdge, 21, 76, 20 }, Colours::white, Colours::grey);
    };

    add (velocityControl, "Velocity", 277);
    add (gateControl, "Gate", 194);
    add (mixControl, "Mix", 111);
}

//==============================================================================
void Vantorell_Editor::buttonClicked (juce::Button* button)
{
    // The keys and the release-all button need no branch here, as they act in buttonStateChanged.
    if (button == &zoomOutButton)
        zoomBy (-editorInfo.scaleStep);
    else if (button == &zoomInButton)
        zoomBy (editorInfo.scaleStep);
}

void Vantorell_Editor::zoomBy (float change)
{
    // The preference is written from editorInfo.scale after the limit has been applied. A step up
    // from 2.0 asks for 2.2, is held at 2.0, and 2.0 is what gets stored.
    editorInfo.setScale (editorInfo.scale + change);
    preferenceManager.setPreference (kEditorScaleKey, (double) editorInfo.scale);
}

void Vantorell_Editor::buttonStateChanged (juce::Button* button)
{
    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        // Release-all writes to every zone as the loop runs, while a key matches its own zone
        // alone. Any button state other than buttonDown counts as up.
        if (button == &releaseAllButton)
            processor.zoneKeyRequest[zone].exchange (keyReleaseRequest);
        else if (button == &keyButtons[zone])
            setKeyDown (zone, button->getState() == juce::Button::buttonDown);
    }
}

void Vantorell_Editor::setKeyDown (size_t zone, bool isDown)
{
    // std::exchange records the new state and returns the old one, so a request goes out on a real
    // change alone. A hover is up to up and sends nothing; a press and its release send one
    // request each. Without this check, moving the mouse over a key could release a zone that was
    // started by other means.
    if (std::exchange (keyDown[zone], isDown) != isDown)
        processor.zoneKeyRequest[zone].exchange (isDown ? keyPressRequest : keyReleaseRequest);
}

void Vantorell_Editor::timerCallback()
{
    // The audio thread may be shifting a row meanwhile. At worst a value shows twice for one frame.
    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        // Copying the rows in a loop of their own, before any display is touched, keeps the zones'
        // snapshots close together in time.
        const auto& history = processor.zoneEnvelopeHistory[zone];
        std::copy (history.begin(), history.end(), envelopeCopies[zone].begin());
    }

    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        canvases[zone].setEnvelope (envelopeCopies[zone].data());
        // One read of zoneActive feeds both the key light and the plate, so the two cannot
        // disagree within a frame.
        canvases[zone].isActive = keyButtons[zone].isLit = processor.zoneActive[zone];
        // Setting the members does not redraw anything, so both components are repainted on each
        // tick, changed or not.
        canvases[zone].repaint();
        keyButtons[zone].repaint();
    }
}

} // namespace vantorell
