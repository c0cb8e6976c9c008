// The colour clues and the lock buttons that take their answer must not rely on hue alone. Each
// colour carries a mark of its own; the pictures' mark groups say where (data-cue="COLOUR X Y R":
// a badge's centre and radius in the picture's pixels). Seen as a trichromat, a deuteranope and a
// protanope see them (the rasterised pictures passed through the simulation matrices of Machado,
// Oliveira and Fernandes 2009, full severity), every mark must stand out from its badge, look
// alike wherever its colour appears, clue or button, and differ from every other colour's mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/Png.h"

namespace fs = std::filesystem;

namespace tv::test {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
  const char* name;
  Matrix m;  // applied to linear RGB
};

const Vision kVisions[] = {
    {"trichromat", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"deuteranope",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"protanope",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
};

// Each clue with the pictures that show it and the colours each must mark. The buttons' states
// follow the answers: bottle white, yellow, orange, red; rusted box spots yellow, light blue,
// purple, brown; gem buttons white, yellow, green, blue, red.
struct Picture {
  std::string sprite;
  std::set<std::string> colours;
};
struct Clue {
  const char* name;
  std::vector<Picture> pictures;
};

std::vector<Clue> clues() {
  const std::set<std::string> flowers{"white", "orange", "red", "yellow"};
  const std::set<std::string> mushrooms{"purple", "lightblue", "brown", "yellow"};
  const std::set<std::string> crystals{"blue", "red", "yellow", "white", "green"};
  Clue bed{"the flower bed and the bottle lock",
           {{"West_01_Flower1", flowers},
            {"West_02_FlowerZ1", flowers},
            {"North_02_BottleNum0", {"white"}},
            {"North_02_BottleNum1", {"yellow"}},
            {"North_02_BottleNum2", {"orange"}},
            {"North_02_BottleNum3", {"red"}}}};
  Clue jungle{"the mushrooms and the rusted box", {{"West_03_MBoxZ1", mushrooms}}};
  for (int n = 1; n <= 13; ++n) jungle.pictures.push_back({"South_00_Bg" + std::to_string(n), mushrooms});
  Clue cave{"the cave crystals and the purple drawer",
            {{"West_01_Cave2", crystals},
             {"West_01_Cave3", crystals},
             {"West_01_Cave4", crystals},
             {"West_02_Crysta1", crystals},
             {"West_03_DraPyNum0", {"white"}},
             {"West_03_DraPyNum1", {"yellow"}},
             {"West_03_DraPyNum2", {"green"}},
             {"West_03_DraPyNum3", {"blue"}},
             {"West_03_DraPyNum4", {"red"}}}};
  return {bed, jungle, cave};
}

struct Lab {
  double L, a, b;
};

double linear(uint8_t c) {
  double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

Lab seenAs(const uint8_t* px, const Matrix& m) {
  // transparent parts of a button are seen against a neutral grey
  double alpha = px[3] / 255.0, rgb[3], sim[3];
  for (int k = 0; k < 3; ++k) rgb[k] = linear(px[k]) * alpha + 0.2 * (1 - alpha);
  for (int r = 0; r < 3; ++r) sim[r] = std::clamp(m[r][0] * rgb[0] + m[r][1] * rgb[1] + m[r][2] * rgb[2], 0.0, 1.0);
  double X = 0.4124 * sim[0] + 0.3576 * sim[1] + 0.1805 * sim[2];
  double Y = 0.2126 * sim[0] + 0.7152 * sim[1] + 0.0722 * sim[2];
  double Z = 0.0193 * sim[0] + 0.1192 * sim[1] + 0.9505 * sim[2];
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  double fx = f(X / 0.9505), fy = f(Y), fz = f(Z / 1.089);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE(const Lab& p, const Lab& q) { return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b); }

struct Mark {
  std::string sprite, colour;
  double x, y, r;
  std::vector<double> signature;  // how far each sample stands out from the badge, in delta E
};

constexpr int kGrid = 16;
constexpr double kInner = 0.82;  // the samples stay inside the badge's rim

// The mark as the viewer sees it: on a kGrid square over the badge's inner disc, the distance of
// each (bilinearly sampled) point's colour from the badge's own colour, the samples' median.
std::vector<double> signature(const Rgba& png, const Mark& mk, const Matrix& m) {
  auto lab = [&](int x, int y) { return seenAs(png.at(std::clamp(x, 0, png.w - 1), std::clamp(y, 0, png.h - 1)), m); };
  std::vector<std::array<double, 2>> at;
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j) {
      double u = (j + 0.5) / kGrid * 2 - 1, v = (i + 0.5) / kGrid * 2 - 1;
      if (u * u + v * v <= 1) at.push_back({mk.x + u * mk.r * kInner, mk.y + v * mk.r * kInner});
    }
  std::vector<double> ls, as, bs;
  for (auto [x, y] : at) {
    Lab c = lab(static_cast<int>(x), static_cast<int>(y));
    ls.push_back(c.L), as.push_back(c.a), bs.push_back(c.b);
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const Lab badge{median(ls), median(as), median(bs)};
  std::vector<double> out;
  for (auto [x, y] : at) {
    double fx = x - 0.5, fy = y - 0.5, x0 = std::floor(fx), y0 = std::floor(fy), ax = fx - x0, ay = fy - y0;
    auto d = [&](double dx, double dy) {
      return deltaE(lab(static_cast<int>(x0 + dx), static_cast<int>(y0 + dy)), badge);
    };
    out.push_back((1 - ax) * (1 - ay) * d(0, 0) + ax * (1 - ay) * d(1, 0) + (1 - ax) * ay * d(0, 1) +
                  ax * ay * d(1, 1));
  }
  return out;
}

double correlation(const std::vector<double>& p, const std::vector<double>& q) {
  double mp = 0, mq = 0;
  for (size_t i = 0; i < p.size(); ++i) mp += p[i], mq += q[i];
  mp /= static_cast<double>(p.size()), mq /= static_cast<double>(q.size());
  double num = 0, dp = 0, dq = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    num += (p[i] - mp) * (q[i] - mq);
    dp += (p[i] - mp) * (p[i] - mp);
    dq += (q[i] - mq) * (q[i] - mq);
  }
  return dp > 0 && dq > 0 ? num / std::sqrt(dp * dq) : 0;
}

std::vector<Mark> marksIn(const std::string& sprite) {
  std::ifstream in(fs::path(TV_SOURCE_DIR) / "assets/sprites" / (sprite + ".svg"));
  std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  static const std::regex cue(R"re(data-cue="([a-z]+) ([-0-9.]+) ([-0-9.]+) ([0-9.]+)")re");
  std::vector<Mark> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), cue); it != std::sregex_iterator(); ++it)
    out.push_back({sprite, (*it)[1], std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), {}});
  return out;
}

// Every two marks of a colour alike, and marks of two colours unlike, as one vision sees them.
void expectOneMarkEachColour(const std::vector<Mark>& marks) {
  for (size_t i = 0; i < marks.size(); ++i)
    for (size_t j = i + 1; j < marks.size(); ++j) {
      const Mark &p = marks[i], &q = marks[j];
      double c = correlation(p.signature, q.signature);
      if (p.colour == q.colour)
        EXPECT_GE(c, 0.9) << p.colour << " looks different in " << p.sprite << " (" << p.x << ", " << p.y << ") and "
                          << q.sprite << " (" << q.x << ", " << q.y << ")";
      else
        EXPECT_LE(c, 0.8) << p.colour << " (" << p.sprite << ") and " << q.colour << " (" << q.sprite
                          << ") carry marks too much alike";
    }
}

TEST(ColourCues, EveryColourOfEveryClueAndButtonCarriesItsOwnMarkForEveryVision) {
  for (const Clue& clue : clues()) {
    SCOPED_TRACE(clue.name);
    std::vector<Mark> marks;
    std::map<std::string, Rgba> pngs;
    for (const Picture& pic : clue.pictures) {
      std::vector<Mark> found = marksIn(pic.sprite);
      std::set<std::string> colours;
      for (const Mark& mk : found) colours.insert(mk.colour);
      EXPECT_EQ(colours, pic.colours) << pic.sprite << " marks other colours than it shows";
      auto png = loadPng((fs::path(TV_BINARY_DIR) / "assets/sprites" / (pic.sprite + ".png")).string());
      ASSERT_TRUE(png) << pic.sprite;
      for (const Mark& mk : found) {
        EXPECT_TRUE(mk.r >= 8 && mk.x - mk.r >= 0 && mk.y - mk.r >= 0 && mk.x + mk.r <= png->w && mk.y + mk.r <= png->h)
            << pic.sprite << " " << mk.colour << ": a mark too small to read or off the picture";
        marks.push_back(mk);
      }
      pngs.emplace(pic.sprite, std::move(*png));
    }
    for (const Vision& vision : kVisions) {
      SCOPED_TRACE(vision.name);
      for (Mark& mk : marks) {
        mk.signature = signature(pngs.at(mk.sprite), mk, vision.m);
        // the symbol covers part of its badge, and stands out clearly from it
        auto standsOut = std::count_if(mk.signature.begin(), mk.signature.end(), [](double d) { return d > 25; });
        double share = static_cast<double>(standsOut) / static_cast<double>(mk.signature.size());
        EXPECT_TRUE(share > 0.1 && share < 0.75) << mk.sprite << " " << mk.colour << ": mark covers " << share;
      }
      expectOneMarkEachColour(marks);
    }
  }
}

}  // namespace
}  // namespace tv::test
