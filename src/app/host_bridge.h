#pragma once

#include <string_view>

namespace app {

namespace host {
inline constexpr auto cacheInterstitial = "cacheInterstitial";       ///< preload an advertisement
inline constexpr auto showInterstitial = "showInterstitial";         ///< show it
inline constexpr auto ApplovinInterstitial = "ApplovinInterstitial"; ///< show a video that earns hints
inline constexpr auto showMore = "showMore";                         ///< show the maker's other apps
} // namespace host

/// Asks the host for one of the methods above. The game goes on the same whether or not it has it.
void callHostMethod(std::string_view method);

} // namespace app
