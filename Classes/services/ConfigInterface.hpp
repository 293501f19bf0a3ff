#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace vesko {

/// Values by key that a backend could change from afar, each with a default that the game sets.
class ConfigInterface {
public:
    virtual ~ConfigInterface() = default;

    virtual void setDefaultBool(const std::string& key, bool value) = 0;
    virtual void setDefaultLong(const std::string& key, long value) = 0;
    virtual void setDefaultDouble(const std::string& key, double value) = 0;
    virtual void setDefaultString(const std::string& key, const std::string& value) = 0;

    virtual bool getBool(const std::string& key) = 0;
    virtual long getLong(const std::string& key) = 0;
    virtual double getDouble(const std::string& key) = 0;
    virtual std::string getString(const std::string& key) = 0;
};

/// Has no backend: it answers with the defaults, which it keeps as texts. Throws `std::out_of_range` for a key without
/// one or a number too large, and `std::invalid_argument` for a text that does not begin with a number.
class NullConfig : public ConfigInterface {
public:
    void setDefaultBool(const std::string& key, bool value) override;
    void setDefaultLong(const std::string& key, long value) override;
    void setDefaultDouble(const std::string& key, double value) override;
    void setDefaultString(const std::string& key, const std::string& value) override;

    bool getBool(const std::string& key) override;
    long getLong(const std::string& key) override;
    double getDouble(const std::string& key) override;
    std::string getString(const std::string& key) override;

private:
    std::unordered_map<std::string, std::string> defaults_;
};

class ConfigFactory {
public:
    enum class Type : std::int32_t { None = 0 };

    /// A `NullConfig` for `None`, and otherwise null.
    static std::unique_ptr<ConfigInterface> create(Type type);
};

} // namespace vesko
