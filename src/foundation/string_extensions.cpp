/*
 * Looks texts up through ApplicationLanguage, using InstanceAwake so that a not yet registered
 * instance is found.
 */
#include "foundation/string_extensions.h"

#include "foundation/application_language.h"

std::string StringExtensions::Localize(std::string_view key) {
  const ApplicationLanguage* language = ApplicationLanguage::InstanceAwake();
  return language != nullptr ? language->Localize(key) : std::string(key);
}
