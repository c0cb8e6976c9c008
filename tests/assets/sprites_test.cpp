// Every picture the game names is drawn as an SVG under assets/sprites and
// rasterised into the build at the size the SVG declares.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Japanese.h"

namespace fs = std::filesystem;
using tv::test::hasCjkOrFullWidth;
using tv::test::hasJapanese;

namespace {

// Checks the picture set by comparing three places that must agree: the name lists under the
// source tree, the SVG drawings beside them and the PNGs in the build tree. Small readers turn a
// list into names and the head of an SVG or PNG into a size, and the tests then compare names with
// files, sizes with sizes and names with the string literals in the game code. The PNGs must be
// built before the tests run, since nothing here makes them. Sizes come from the file headers
// alone, so no picture is decoded.
const fs::path kSource = TV_SOURCE_DIR;
const fs::path kBinary = TV_BINARY_DIR;

// A file that cannot be opened gives an empty string, not an error: a missing list then reads as
// no names and a missing picture as no size. Binary mode matters for PNGs, whose signature
// contains line-end bytes that a text-mode read may change.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives one name per line in file order, with duplicates kept for the duplicate test to find.
// Trailing spaces and carriage returns are cut, so "F1 \r" becomes "F1" and a list with Windows
// line ends still matches the file names.
std::vector<std::string> readList(const std::string& file) {
  std::vector<std::string> out;
  std::istringstream in(readFile(kSource / "assets/art" / file));
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

// The list is read on the first call and shared by reference for the rest of the run.
const std::vector<std::string>& gameSprites() {
  static const std::vector<std::string> list = readList("sprites.txt");
  return list;
}

std::vector<std::string> allSprites() {
  // This must be a copy: appending through a reference would put the UI names into the shared game
  // list.
  auto all = gameSprites();
  for (auto& n : readList("ui_sprites.txt")) all.push_back(n);
  return all;
}

struct Size {
  int w = 0, h = 0;
  // Lets EXPECT_EQ compare sizes directly, and also inside std::optional.
  bool operator==(const Size&) const = default;
};

// With this a failed comparison prints as 578x1028 and not as raw bytes.
std::ostream& operator<<(std::ostream& os, const Size& s) { return os << s.w << "x" << s.h; }

// Wants width, height and viewBox in that order in the svg tag, as whole numbers without a unit;
// other attributes may stand between them. width="90" height="90" viewBox="0 0 90 90" gives 90x90,
// while "90px" gives nullopt.
std::optional<Size> svgSize(const std::string& text) {
  static const std::regex head(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"[^>]*\sviewBox="0 0 (\d+) (\d+)")re");
  std::smatch m;
  // Only the first 400 characters are searched, which spares the regex the whole drawing; the
  // three attributes must lie within them.
  const std::string start = text.substr(0, 400);
  if (!std::regex_search(start, m, head)) return std::nullopt;
  if (m[1] != m[3] || m[2] != m[4]) return std::nullopt;  // the picture is drawn 1:1
  return Size{std::stoi(m[1]), std::stoi(m[2])};
}

std::optional<Size> pngSize(const fs::path& p) {
  const std::string b = readFile(p);
  // A PNG opens with 8 signature bytes, a 4-byte chunk length and the type IHDR at 12, then width
  // at 16 and height at 20, so 24 bytes are needed. The length test comes first because the later
  // reads depend on it.
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    // PNG numbers have the high byte first: 00 00 02 42 builds up as 0, 0, 2, then 2 * 256 + 66 =
    // 578. Without the cast a byte of 0x80 or more could be sign-extended and overwrite the bytes
    // already gathered.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return static_cast<int>(v);
  };
  return Size{be32(16), be32(20)};
}

fs::path svgPath(const std::string& n) { return kSource / "assets/sprites" / (n + ".svg"); }
fs::path pngPath(const std::string& n) { return kBinary / "assets/sprites" / (n + ".png"); }

}  // namespace

// Names the game's views, item box, overlays and scenes look up; each
// family must be complete in the list the art is generated from.
TEST(SpriteList, HoldsEveryNamedFamily) {
  // A run of numbered names, both ends included. With twoDigits set, numbers below 10 get a
  // leading zero.
  struct Family {
    const char* prefix;
    int first, last;
    bool twoDigits;
  };
  const Family families[] = {
      {"North_00_Bg", 1, 10, false},       {"East_00_Bg", 1, 7, false},         {"South_00_Bg", 1, 13, false},
      {"West_00_Bg", 1, 2, false},         {"North_01_Rocky", 1, 2, false},     {"North_01_Beach", 1, 28, false},
      {"North_01_Isla", 1, 7, false},      {"East_01_Ship", 1, 2, false},       {"East_01_UCliff", 1, 5, false},
      {"East_01_OCliff", 1, 3, false},     {"South_01_PTree", 1, 4, false},     {"South_01_Woods", 1, 5, false},
      {"South_01_WoodsNum", 1, 3, false},  {"South_01_Pond", 1, 2, false},      {"South_01_Goza", 1, 6, false},
      {"West_01_Cave", 1, 4, false},       {"West_01_DWood", 1, 2, false},      {"North_02_Shell", 1, 3, false},
      {"North_02_Bottle", 1, 3, false},    {"North_02_BottleNum", 0, 3, false}, {"East_02_Padd", 1, 2, false},
      {"East_02_Stone", 1, 2, false},      {"East_02_Fire", 1, 4, false},       {"South_02_GozaZ", 1, 12, false},
      {"South_02_WoodsZ", 1, 2, false},    {"South_02_Wood", 1, 4, false},      {"South_02_PondZ", 1, 8, false},
      {"South_02_PondZNum", 0, 1, false},  {"South_02_Paper", 1, 2, false},     {"West_02_Chest", 1, 4, false},
      {"West_02_Bronze", 1, 3, false},     {"West_02_BronzeNum", 0, 3, false},  {"West_02_Door", 1, 5, false},
      {"North_03_RockyZZ_O", 0, 1, false}, {"North_03_TvNum", 0, 6, false},     {"East_03_DraBx", 1, 3, false},
      {"East_03_DraBxNum", 0, 1, false},   {"East_03_DraBy", 1, 3, false},      {"East_03_DraByNum", 0, 3, false},
      {"East_03_DraBz", 1, 3, false},      {"East_03_DraBzNum", 0, 2, false},   {"East_03_StoneZ", 1, 3, false},
      {"East_03_StoneZNum", 0, 2, false},  {"West_03_ChestZNum", 0, 9, false},  {"West_03_DraPx", 1, 3, false},
      {"West_03_DraPxNum", 0, 3, false},   {"West_03_DraPy", 1, 3, false},      {"West_03_DraPyNum", 0, 4, false},
      {"West_03_DraPz", 1, 3, false},      {"West_03_MBoxZ", 1, 3, false},      {"F", 1, 26, false},
      {"ItemBoxImageC", 0, 26, true},      {"ItemBoxImageZ", 1, 26, true},      {"Story_Img_Bg", 1, 11, false},
      {"Help_Img_Bg", 1, 3, false},
  };
  // Names that fit no run: those with a letter at the end, single pictures, and the Beach_O set,
  // which skips 3 and 5.
  const char* singles[] = {
      "North_01_Beach_O0", "North_01_Beach_O1", "North_01_Beach_O2", "North_01_Beach_O4", "North_01_Beach_O6",
      "North_01_Beach_O7", "East_01_Leaf1",     "West_01_Flower1",   "North_02_RockyZ1",  "North_02_IslaZ1",
      "East_02_ShipZ1",    "East_02_DraB1",     "East_02_Skillet1",  "East_02_OCliffZ1",  "East_02_LeafZ1",
      "West_02_DraP1",     "West_02_Crysta1",   "West_02_FlowerZ1",  "West_02_MBox1",     "North_03_RockyZZ1",
      "North_03_Tv1",      "South_03_PaperZ1",  "West_03_ChestZ1",   "ItemBoxImageZ02x",  "ItemBoxImageZ04x",
      "ItemBoxImageZ06x",  "ItemBoxImageZ06y",  "ItemBoxImageZ09x",  "ItemBoxImageZ10x",  "ItemBoxImageZ17x",
      "Title_Btn_New",     "Title_Btn_Load",    "Title_Btn_Apps_A",  "Title_Loading",     "Game_Loading",
      "Menu_Btn_BGM1",     "Menu_Btn_BGM2",     "Menu_Btn_SE1",      "Menu_Btn_SE2",      "South_01_WoodsNum",
  };
  const std::set<std::string> listed(gameSprites().begin(), gameSprites().end());
  for (const auto& f : families) {
    for (int i = f.first; i <= f.last; ++i) {
      std::string n = f.prefix;
      // ItemBoxImageC with 7 becomes ItemBoxImageC07, with 10 ItemBoxImageC10; F with 7 stays F7.
      if (f.twoDigits && i < 10) n += '0';
      n += std::to_string(i);
      // EXPECT rather than ASSERT, so one run reports all the missing names.
      EXPECT_TRUE(listed.count(n)) << n;
    }
  }
  for (const char* n : singles) EXPECT_TRUE(listed.count(n)) << n;
}

TEST(SpriteList, HasNoDuplicates) {
  const auto all = allSprites();
  std::set<std::string> seen;
  // insert reports false for a name already in the set. Both lists run through the same set, so a
  // name shared between them fails too.
  for (const auto& n : all) EXPECT_TRUE(seen.insert(n).second) << n << " listed twice";
}

// Each listed sprite has its source, drawn in vectors only, and its
// rasterised picture in the build at exactly the declared size.
TEST(SpriteFiles, EverySpriteHasSvgAndPngOfTheSameSize) {
  for (const auto& n : allSprites()) {
    SCOPED_TRACE(n);
    // The ASSERTs guard the reads and dereferences below them; a failure ends the whole test,
    // leaving the later sprites unchecked.
    ASSERT_TRUE(fs::exists(svgPath(n)));
    const std::string svg = readFile(svgPath(n));
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "embedded bitmap";
    const auto declared = svgSize(svg);
    ASSERT_TRUE(declared.has_value()) << "no 1:1 width/height/viewBox";
    ASSERT_TRUE(fs::exists(pngPath(n)));
    const auto raster = pngSize(pngPath(n));
    ASSERT_TRUE(raster.has_value()) << "not a PNG";
    EXPECT_EQ(*raster, *declared);
  }
}

// Pictures shown in a fixed frame of the game screen have that frame's size.
TEST(SpriteFiles, FramedPicturesHaveTheirFrameSize) {
  const Size screen{578, 1028}, slot{90, 90}, itemView{400, 400};
  const std::regex fullScreen(
      R"((North|East|South|West)_0[0-3]_.*|Story_Img_Bg\d+|Help_Img_Bg\d+|(Title|Game)_Loading)");
  // Pieces laid over a screen match the fullScreen pattern as well and are exempted here, such as
  // North_01_Beach_O1 or East_03_DraBxNum0. South_01_WoodsNum has no digit after Num, so it must
  // be screen-sized.
  const std::regex smallPieces(R"(.*(Num\d+|_O[0-9])$)");
  for (const auto& n : gameSprites()) {
    SCOPED_TRACE(n);
    const auto s = svgSize(readFile(svgPath(n)));
    ASSERT_TRUE(s.has_value());
    // rfind with position 0 is a prefix test. Names that reach none of the three branches, such as
    // F1, only need a readable size.
    if (n.rfind("ItemBoxImageC", 0) == 0) {
      EXPECT_EQ(*s, slot);
    } else if (n.rfind("ItemBoxImageZ", 0) == 0) {
      EXPECT_EQ(*s, itemView);
    } else if (std::regex_match(n, fullScreen) && !std::regex_match(n, smallPieces)) {
      EXPECT_EQ(*s, screen);
    }
  }
}

// Every picture name written in the game code is one that is drawn.
// Display objects named like their pictures are not pictures themselves.
TEST(SpriteFiles, EveryPictureNamedInTheCodeIsDrawn) {
  const std::regex pictureName(
      R"((North|East|South|West)_0[0-3]_\w+|F\d+|ItemBoxImage[CZ]\w+|(Story|Help)_Img_Bg\d+|(Title|Menu|Game)_(Btn|Loading)\w*)");
  const std::set<std::string> objects = {"East_03_DraByNum", "North_01_BeachNumM", "North_03_RockyZZ_O",
                                         "North_03_TvNum", "South_02_PondZNum"};
  const auto all = allSprites();
  const std::set<std::string> listed(all.begin(), all.end());
  // Takes only literals made wholly of letters, digits and underscores. Names joined at run time
  // go unseen: a bare "F" is no picture name, but "North_01_Beach" matches the pattern and would
  // have to be listed.
  const std::regex literal(R"re("([A-Za-z0-9_]+)")re");
  size_t seen = 0;
  for (const char* dir : {"state", "scenes", "exploration", "closeups", "inventory", "overlays", "ads"}) {
    // The iterator throws on a missing folder, so an absent one is skipped.
    if (!fs::exists(kSource / dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(kSource / dir)) {
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = readFile(e.path());
      // The iterator points into text, which must stay alive and unchanged during the loop.
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        const std::string n = (*it)[1];
        if (!std::regex_match(n, pictureName) || objects.count(n)) continue;
        ++seen;
        EXPECT_TRUE(listed.count(n) && fs::exists(svgPath(n))) << n << " used in " << e.path();
      }
    }
  }
  // Without this count the test would pass when no folder was found or the pattern matched
  // nothing.
  EXPECT_GT(seen, 0u) << "no picture names found in the game code";
}

TEST(SpriteFiles, NoStraySvgOutsideTheLists) {
  const auto all = allSprites();
  const std::set<std::string> listed(all.begin(), all.end());
  // Not recursive, so the English drawings in the en subfolder are left to their own test.
  for (const auto& e : fs::directory_iterator(kSource / "assets/sprites")) {
    if (e.path().extension() == ".svg") {
      EXPECT_TRUE(listed.count(e.path().stem().string())) << e.path();
    }
  }
}

namespace {

// The words a picture draws: the contents of its text elements.
std::vector<std::string> wordsOf(const std::string& svg) {
  // Matches text elements with plain content only; one with a nested tag yields no words.
  static const std::regex text(R"re(<text[^>]*>([^<]*)</text>)re");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

fs::path englishSvgPath(const std::string& n) { return kSource / "assets/sprites/en" / (n + ".svg"); }
fs::path englishPngPath(const std::string& n) { return kBinary / "assets/sprites/en" / (n + ".png"); }

}  // namespace

// Every picture with Japanese words has an English drawing of the same size without them, and
// every English drawing stands for a picture with words.
TEST(SpriteFiles, EveryPictureWithWordsHasAnEnglishDrawing) {
  int worded = 0;
  for (const auto& n : allSprites()) {
    SCOPED_TRACE(n);
    bool japanese = false;
    for (const std::string& w : wordsOf(readFile(svgPath(n)))) japanese = japanese || hasJapanese(w);
    // Pictures whose words are not Japanese, or that have none, need no English drawing.
    if (!japanese) continue;
    ++worded;
    ASSERT_TRUE(fs::exists(englishSvgPath(n)));
    const std::string svg = readFile(englishSvgPath(n));
    for (const std::string& w : wordsOf(svg)) EXPECT_FALSE(hasCjkOrFullWidth(w)) << w;
    ASSERT_TRUE(fs::exists(englishPngPath(n)));
    // Compares optionals: a file that is no PNG gives nullopt, which differs from a declared size.
    EXPECT_EQ(pngSize(englishPngPath(n)), svgSize(readFile(svgPath(n))));
  }
  EXPECT_GT(worded, 0);
  const auto all = allSprites();
  const std::set<std::string> listed(all.begin(), all.end());
  for (const auto& e : fs::directory_iterator(kSource / "assets/sprites/en")) {
    const std::string n = e.path().stem().string();
    EXPECT_TRUE(listed.count(n)) << "an English drawing of no picture: " << n;
    // A byte-for-byte copy of the original does not count as a translation.
    EXPECT_NE(readFile(e.path()), readFile(svgPath(n))) << "the same as the Japanese: " << n;
  }
}
