/*
 * Answers configuration lookups from one map of texts. The typed setters and getters convert to
 * and from text around the string pair, so a key can be set as one type and read as another: a
 * double 2.5 is read as the long 2.
 */
#include "Classes/services/ConfigInterface.hpp"

namespace vesko {

void NullConfig::setDefaultBool(const std::string& key, bool value) {
    setDefaultString(key, value ? "true" : "false");
}

void NullConfig::setDefaultLong(const std::string& key, long value) {
    setDefaultString(key, std::to_string(value));
}

void NullConfig::setDefaultDouble(const std::string& key, double value) {
    // This writes six decimals, so finer digits are lost.
    setDefaultString(key, std::to_string(value));
}

void NullConfig::setDefaultString(const std::string& key, const std::string& value) {
    defaults_[key] = value;
}

bool NullConfig::getBool(const std::string& key) {
    // Only the exact text "true" counts; "1" gives false.
    return getString(key) == "true";
}

long NullConfig::getLong(const std::string& key) {
    return std::stol(getString(key));
}

double NullConfig::getDouble(const std::string& key) {
    return std::stod(getString(key));
}

std::string NullConfig::getString(const std::string& key) {
    return defaults_.at(key);
}

std::unique_ptr<ConfigInterface> ConfigFactory::create(Type type) {
    return type == Type::None ? std::make_unique<NullConfig>() : nullptr;
}

} // namespace vesko
