#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace morvanti::plugin {

// One enumeration for each kind of plug-in. The game knows a single plug-in, for ads.
enum class AnalyticsPluginType : std::int32_t {};
enum class AdsPluginType : std::int32_t { Admob = 1 };
enum class DataPluginType : std::int32_t {};
enum class SocialPluginType : std::int32_t {};
enum class IAPPluginType : std::int32_t {};
enum class UserPluginType : std::int32_t {};
enum class BaaSPluginType : std::int32_t {};
enum class SharePluginType : std::int32_t {};

/// What is known of the kind of plug-in that `Type` enumerates.
template <class Type>
struct PluginTypes {
    static const std::string_view displayName;
    /// The name by which the host knows each type.
    static inline std::map<Type, std::string> registeredPlugins;
};

// clang-format off
template <> inline const std::string_view PluginTypes<AnalyticsPluginType>::displayName = "PLUGIN_TYPE(Analytics)";
template <> inline const std::string_view PluginTypes<AdsPluginType>::displayName = "PLUGIN_TYPE(Ads)";
template <> inline const std::string_view PluginTypes<DataPluginType>::displayName = "PLUGIN_TYPE(Data)";
template <> inline const std::string_view PluginTypes<SocialPluginType>::displayName = "PLUGIN_TYPE(Social)";
template <> inline const std::string_view PluginTypes<IAPPluginType>::displayName = "PLUGIN_TYPE(IAP)";
template <> inline const std::string_view PluginTypes<UserPluginType>::displayName = "PLUGIN_TYPE(User)";
template <> inline const std::string_view PluginTypes<BaaSPluginType>::displayName = "PLUGIN_TYPE(BaaS)";
template <> inline const std::string_view PluginTypes<SharePluginType>::displayName = "PLUGIN_TYPE(Share)";
// clang-format on

} // namespace morvanti::plugin
