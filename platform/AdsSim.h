#pragma once
// The simulated ad network of desktop builds. Loads answer after 0.5 s: filled while the
// device is online and the network fills (Device::adNetworkFills), failed otherwise. Banners
// and full-screen ads are drawn as labelled objects above the game on "AdCanvas"; every ad
// event is traced as `ad SLOT ACTION`.

#include <memory>

namespace tv {

class Ads;
class Engine;

std::unique_ptr<Ads> makeSimulatedAds(Engine& engine);

}  // namespace tv
