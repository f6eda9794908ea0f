/*
 * Carries parameter values as XML between the parameter store and two places, preset files and the
 * host's state. Both ways out start from createRootWithParameters(), and both ways in end in
 * findStateXml() and applyParameters(). The current path is shared by all of this: loading, saving
 * and restoring set it, and the displayed name, the preset list and the stepping to a neighbour
 * are derived from it. Only the path has a lock.
 */
#include "core/PresetManager.h"

#include "core/SafeXml.h"
#include "core/Vantorell_Constants.h"
#include "core/Vantorell_Parameters.h"

namespace vantorell
{
namespace
{

constexpr int kMaximumNameLength = 28;

std::unique_ptr<juce::XmlElement> readXml (const juce::File& file)
{
    juce::MemoryBlock content;
    return file.loadFileAsData (content) ? parseWellFormedXml (content.getData(), content.getSize()) : nullptr;
}

bool isOfThisProduct (const juce::XmlElement& preset)
{
    return preset.getTagName() == kManufacturer && preset.getStringAttribute ("product") == kProductName;
}

/** Ignores case, like getChildByName(), but without its assertion when the case does differ. */
const juce::XmlElement* findStateXml (const juce::XmlElement& root)
{
    for (const auto* child : root.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (kStateType))
            return child;

    return nullptr;
}

/** Reads a value as JUCE does, or as NaN if it is missing or has an exponent that would overflow JUCE's reader. */
double readValue (const juce::XmlElement& parameterXml)
{
    const auto text = parameterXml.getStringAttribute ("value", "nan");
    // For "1.5e-3" this leaves "3", as the sign is dropped. "1e-123456789" leaves nine digits, one
    // more than is let through, so it reads as NaN and findValue() falls back to the default.
    const auto exponent = text.fromFirstOccurrenceOf ("e", false, true).retainCharacters ("0123456789");
    return exponent.length() > 8 ? std::nan ("") : text.getDoubleValue();
}

/** The value that a state gives a parameter, within its range: the default if it gives none, or NaN. */
float findValue (const juce::XmlElement& stateXml, const juce::RangedAudioParameter& parameter)
{
    auto value = std::nan ("");

    // There is no break, so the last of several entries with the same id counts, even if it is
    // NaN.
    for (const auto* child : stateXml.getChildIterator())
        if (child->compareAttribute ("id", parameter.paramID))
            value = readValue (*child);

    return std::isnan (value) ? parameter.convertFrom0to1 (parameter.getDefaultValue())
                              : parameter.getNormalisableRange().snapToLegalValue ((float) value);
}

/** Ignores case on every platform. Names that differ only in case still get a fixed order. */
bool sortsBefore (const juce::File& a, const juce::File& b)
{
    const auto order = a.getFullPathName().compareIgnoreCase (b.getFullPathName());
    return order != 0 ? order < 0 : a.getFullPathName() < b.getFullPathName();
}

} // namespace

//==============================================================================
PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parametersToUse)
    : parameters (parametersToUse),
      currentPresetPath (kDefaultPresetPath)
{
}

void PresetManager::loadPreset (const juce::File& file)
{
    const auto preset = readXml (file);

    if (preset == nullptr)
        return;

    if (! isOfThisProduct (*preset))
    {
        showAlertForPreset (file.getFileNameWithoutExtension());
        return;
    }

    // The path changes only once values have been applied, so a file without a state leaves both
    // as they were.
    if (const auto* stateXml = findStateXml (*preset))
    {
        applyParameters (*stateXml);
        setCurrentPresetPath (file.getFullPathName());
    }
}

bool PresetManager::isPreset (const juce::File& file)
{
    // These must stay the same tests as in loadPreset(), but here a failure warns nobody.
    const auto preset = readXml (file);
    return preset != nullptr && isOfThisProduct (*preset) && findStateXml (*preset) != nullptr;
}

void PresetManager::savePreset (const juce::File& file)
{
    auto preset = createRootWithParameters();
    // isOfThisProduct() needs this when the file is loaded. The host's state goes without it, so
    // restoreStateXml() checks only the tag name.
    preset.setAttribute ("product", kProductName);
    preset.setAttribute ("version", kProductVersion);

    if (writeWholeOrNotAtAll (preset, file))
        setCurrentPresetPath (file.getFullPathName());
    else
        showWarning ("Unable to save preset \"" + file.getFileNameWithoutExtension()
                     + "\". Please check that its folder exists and can be written to.");
}

void PresetManager::showAlertForPreset (const juce::String& presetName)
{
    showWarning ("Unable to read data from preset \"" + presetName
                 + "\": incompatible format. Please remove this file from the preset folder.");
}

void PresetManager::showWarning (const juce::String& message)
{
    warnings.emplace_back (kManufacturer + " " + kProductName, message);
}

void PresetManager::closeWarnings()
{
    warnings.clear();
}

//==============================================================================
void PresetManager::loadNextPreset()
{
    loadNeighbour (1);
}

void PresetManager::loadPreviousPreset()
{
    loadNeighbour (-1);
}

void PresetManager::loadNeighbour (int offset)
{
    auto presets = getPresetList();
    std::sort (presets.begin(), presets.end(), sortsBefore);

    const auto index = presets.indexOf (getCurrentPresetFile());
    // Adding the size keeps the left side of % from going negative: in a folder of five, one step
    // back from index 0 gives (0 - 1 + 5) % 5 = 4, the last. An empty list gives index -1 and
    // never gets to the division.
    loadPreset (index < 0 ? juce::File (kDefaultPresetPath)
                          : presets[(index + offset + presets.size()) % presets.size()]);
}

juce::Array<juce::File> PresetManager::getPresetList() const
{
    return getCurrentPresetFile().getParentDirectory().findChildFiles (juce::File::findFiles, false, kPresetExtension);
}

//==============================================================================
juce::String PresetManager::getCurrentPresetName() const
{
    const auto name = platform::toPrecomposed (getCurrentPresetFile().getFileNameWithoutExtension());
    // A name of 28 characters is shown whole, and one of 30 becomes its first 28 and three dots.
    return name.length() > kMaximumNameLength ? name.substring (0, kMaximumNameLength) + "..." : name;
}

juce::String PresetManager::getCurrentPresetPath() const
{
    const juce::ScopedLock lock (pathLock);
    return currentPresetPath;
}

void PresetManager::setCurrentPresetPath (const juce::String& path)
{
    {
        const juce::ScopedLock lock (pathLock);
        currentPresetPath = path;
    }

    // Sent after the lock is released. JUCE calls the listeners later, on the message thread.
    sendChangeMessage();
}

juce::File PresetManager::getCurrentPresetFile() const
{
    const auto path = getCurrentPresetPath();

    if (platform::isNativeAbsolutePath (path))
        return path;

    // Either slash may separate the folders of a foreign path. In "D:\Sets\Bass.tlp" the last one
    // is at index 7, so "Bass.tlp" remains. Without a slash the index is -1 and the whole text is
    // taken as the name.
    return kProductPresetPath + "/User/" + path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

//==============================================================================
juce::XmlElement PresetManager::createStateXml()
{
    auto root = createRootWithParameters();
    root.setAttribute ("presetPath", getCurrentPresetPath());
    return root;
}

void PresetManager::restoreStateXml (const juce::XmlElement* root)
{
    if (root == nullptr || root->getTagName() != kManufacturer)
        return;

    if (const auto* stateXml = findStateXml (*root))
        applyParameters (*stateXml);

    // The preset file is not read here, so the host's values stand even if it has since been
    // edited or deleted. An empty path leaves the current one.
    if (const auto& path = root->getStringAttribute ("presetPath"); path.isNotEmpty())
        setCurrentPresetPath (path);
}

juce::XmlElement PresetManager::createRootWithParameters()
{
    // The store's own tree lags behind the parameters until its timer runs. copyState() brings it up to date.
    const auto state = parameters.copyState();

    // This is a deep copy, so turning its numbers into text doesn't touch the live tree.
    for (auto child : state)
        child.setProperty ("value", toStoredText (child["value"]), nullptr);

    juce::XmlElement root (kManufacturer);
    root.addChildElement (state.createXml().release());
    return root;
}

void PresetManager::applyParameters (const juce::XmlElement& stateXml)
{
    // Only values are taken over, so whatever else the XML holds reaches neither the store nor the next save.
    auto state = parameters.copyState();

    // The children come from the store's own tree and not from the XML, which is why
    // getParameter() is dereferenced without a test.
    for (auto child : state)
        child.setProperty ("value", findValue (stateXml, *parameters.getParameter (child["id"].toString())), nullptr);

    parameters.replaceState (state);
}

} // namespace vantorell
