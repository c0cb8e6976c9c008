#pragma once
// House ads: the maker's own promotions where no ad network's SDK exists (the window and the
// browser), with the simulated network's events and timings (AdNetwork). Banners promote in
// turn the maker's other apps, its LINE account, sharing the game and reviewing it, and a tap
// opens that link from the settings; the interstitial is a full-screen promotion whose close
// button comes after 1 s; the rewarded "video" is a slideshow of the pictures named by the
// setting "ads.house.video_pictures" to the sound "ads.house.video_music" (a few seconds of the
// game's theme), with a countdown.

#include <memory>

namespace tv {

class Ads;
class Engine;

std::unique_ptr<Ads> makeHouseAds(Engine& engine);

}  // namespace tv
