/*
 * Keeps numeric settings for the user in an XML file and does the writing itself, since JUCE's own
 * saving is switched off. Each accepted change goes straight to saveIfNeeded(), and a write that
 * fails leaves the change marked as unsaved for the next attempt.
 */
#include "core/PreferenceManager.h"

#include "core/Platform.h"
#include "core/SafeXml.h"

namespace vantorell
{

PreferenceManager::PreferenceManager()
{
    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    options.folderName = platform::kSettingsFolderPrefix + makerName + "/" + productName + "/";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.doNotSave = true; // See saveIfNeeded().

    applicationProperties.setStorageParameters (options);
}

PreferenceManager::~PreferenceManager()
{
    // The members still exist while this body runs, so the pointer into applicationProperties is
    // still valid.
    saveIfNeeded();
}

double PreferenceManager::getPreference (const juce::String& key, double defaultValue)
{
    const auto* settings = applicationProperties.getUserSettings();
    // A file that exists but couldn't be parsed is not valid, and the caller's default stands in
    // for it.
    return settings->isValidFile() ? settings->getDoubleValue (key, defaultValue) : defaultValue;
}

void PreferenceManager::setPreference (const juce::String& key, double value)
{
    if (auto* settings = applicationProperties.getUserSettings(); settings->isValidFile())
    {
        settings->setValue (key, toStoredText (value));
        // Set before the call below, which does nothing while this is null.
        changedSettings = settings;
        saveIfNeeded();
    }
}

void PreferenceManager::saveIfNeeded()
{
    if (changedSettings == nullptr || ! changedSettings->needsToBeSaved())
        return;

    // JUCE's own save can leave a stump on a full disk, and an unreadable file would never be written again.
    const auto& file = changedSettings->getFile();

    if (file.getParentDirectory().createDirectory()
        && writeWholeOrNotAtAll (*changedSettings->createXml ("PROPERTIES"), file))
        changedSettings->setNeedsToBeSaved (false);
}

} // namespace vantorell
