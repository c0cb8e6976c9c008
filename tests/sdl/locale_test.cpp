// The window's language, from the locale the desktop sets: Japanese for a Japanese locale, English
// for any other one, the C and POSIX locales and an empty environment included; then the order the
// game applies: the command line, else the player's pick, else the device (none headless: Japanese).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "frontends/App.h"
#include "frontends/sdl/Locale.h"
#include "platform/Engine.h"
#include "platform/Language.h"

namespace tv {
namespace {

// Sets the locale variables SDL reads for one case and puts back what was there.
class LocaleEnv {
 public:
  explicit LocaleEnv(const char* lang) {
    for (const char* v : kVars) {
      if (const char* old = std::getenv(v)) saved_.emplace_back(v, old);
      ::unsetenv(v);
    }
    if (lang) ::setenv("LANG", lang, 1);
  }
  ~LocaleEnv() {
    for (const char* v : kVars) ::unsetenv(v);
    for (const auto& [k, v] : saved_) ::setenv(k.c_str(), v.c_str(), 1);
  }

 private:
  static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(Locale, TheDesktopsLocalePicksTheLanguage) {
  struct Case {
    const char* lang;  // LANG, nullptr for none
    Lang plays;
  };
  const Case cases[] = {{"ja_JP.UTF-8", Lang::Japanese}, {"ja_JP", Lang::Japanese}, {"en_US.UTF-8", Lang::English},
                        {"fr_FR", Lang::English},        {"C", Lang::English},      {"C.UTF-8", Lang::English},
                        {"POSIX", Lang::English},        {"", Lang::English},       {nullptr, Lang::English}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(unset)");
    LocaleEnv env(c.lang);
    EXPECT_EQ(Language::fromTag(deviceLanguage()), c.plays) << "device language '" << deviceLanguage() << "'";
  }
}

TEST(Locale, CommandLineThenPickThenDevice) {
  const std::string dir = (std::filesystem::temp_directory_path() / "tv-locale-XXXXXX").string();
  std::string made = dir;
  ASSERT_NE(::mkdtemp(made.data()), nullptr);
  struct Case {
    const char* name;
    std::string lang, pick;
    std::optional<std::string> device;
    Lang plays;
  };
  const Case cases[] = {
      {"headless, no device", "", "", std::nullopt, Lang::Japanese},
      {"an empty locale", "", "", "", Lang::English},
      {"a Japanese device", "", "", "ja", Lang::Japanese},
      {"an English device", "", "", "en-US", Lang::English},
      {"the pick over the device", "", "ja", "en-US", Lang::Japanese},
      {"the pick over no device", "", "en", std::nullopt, Lang::English},
      {"the command line over the pick", "ja", "en", "en-US", Lang::Japanese},
      {"the command line over the device", "en", "", "ja", Lang::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(made + "/" + Language::kChoiceFile);
    if (!c.pick.empty()) std::ofstream(made + "/" + Language::kChoiceFile) << c.pick;
    Options opt;
    opt.headless = true;
    opt.assetsDir = TV_BINARY_DIR "/assets";
    opt.dataDir = made;
    opt.lang = c.lang;
    opt.deviceLang = c.device;
    startEngine(opt, ".");
    EXPECT_EQ(Engine::get().language().current, c.plays);
  }
  std::filesystem::remove_all(made);
}

}  // namespace
}  // namespace tv
