#pragma once
// The simulated ad network of tests and development builds: banners and full-screen ads drawn
// as labelled plain rectangles of their real sizes (AdNetwork has the events and timings).

#include <memory>

namespace tv {

class Ads;
class Engine;

std::unique_ptr<Ads> makeSimulatedAds(Engine& engine);

}  // namespace tv
