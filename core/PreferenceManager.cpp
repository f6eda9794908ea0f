#include "core/PreferenceManager.h"

#include "core/Platform.h"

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

    applicationProperties.setStorageParameters (options);
}

PreferenceManager::~PreferenceManager()
{
    applicationProperties.saveIfNeeded();
    applicationProperties.closeFiles();
}

double PreferenceManager::getPreference (const juce::String& key, double defaultValue)
{
    const auto* settings = applicationProperties.getUserSettings();
    return settings->isValidFile() ? settings->getDoubleValue (key, defaultValue) : defaultValue;
}

void PreferenceManager::setPreference (const juce::String& key, double value)
{
    if (auto* settings = applicationProperties.getUserSettings(); settings->isValidFile())
    {
        settings->setValue (key, value);
        settings->saveIfNeeded();
    }
}

} // namespace vantorell
