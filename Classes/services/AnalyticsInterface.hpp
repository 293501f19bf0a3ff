#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesko {

/// Where the screens report what the player does. The game registers no backend, so nothing leaves the machine.
class AnalyticsInterface {
public:
    using Text = const std::string&;

    virtual ~AnalyticsInterface() = default;

    virtual void trackScreen(Text name) const = 0;
    virtual void trackEvent(Text category, Text action, Text label, float value) const = 0;
    virtual void trackEcommerce(Text product, Text name, Text currency, float price, bool completed) const = 0;
    virtual void trackGameStart(Text mode, Text level) const = 0;
    virtual void trackGameEnd(Text mode, Text level, int score) const = 0;
};

class NullAnalytics : public AnalyticsInterface {
public:
    void trackScreen(Text) const override {}
    void trackEvent(Text, Text, Text, float) const override {}
    void trackEcommerce(Text, Text, Text, float, bool) const override {}
    void trackGameStart(Text, Text) const override {}
    void trackGameEnd(Text, Text, int) const override {}
};

/// Passes every call on to each of its backends, in the order in which they were added.
class MultiAnalytics : public AnalyticsInterface {
public:
    /// The backends go in the reverse order.
    ~MultiAnalytics() override;

    void addAnalytics(std::unique_ptr<AnalyticsInterface> backend);

    void trackScreen(Text name) const override;
    void trackEvent(Text category, Text action, Text label, float value) const override;
    void trackEcommerce(Text product, Text name, Text currency, float price, bool completed) const override;
    void trackGameStart(Text mode, Text level) const override;
    void trackGameEnd(Text mode, Text level, int score) const override;

private:
    void tellAll(auto operation, const auto&... arguments) const;

    std::vector<std::unique_ptr<AnalyticsInterface>> backends_;
};

class AnalyticsFactory {
public:
    enum class Type : std::int32_t { None = 0 };

    /// A `NullAnalytics`, whatever the type.
    static std::unique_ptr<AnalyticsInterface> create(Type type);
};

} // namespace vesko
