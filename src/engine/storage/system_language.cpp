/*
 * Maps a locale name to a language by its prefix, and takes the desktop's locale from the
 * environment.
 */
#include "engine/storage/system_language.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // The first match wins, so the bare "zh_" must stay behind the longer Chinese prefixes.
  static constexpr std::pair<std::string_view, SystemLanguage> Prefixes[] = {
      {"en_", English},
      {"fr_", French},
      {"de_", German},
      {"it_", Italian},
      {"ja_", Japanese},
      {"ko_", Korean},
      {"nl_", Dutch},
      {"pt_", Portuguese},
      {"ru_", Russian},
      {"es_", Spanish},
      {"zh_Hans_", ChineseSimplified},
      {"zh_CN_", ChineseSimplified},
      {"zh_SG_", ChineseSimplified},
      {"zh_Hant_", ChineseTraditional},
      {"zh_TW_", ChineseTraditional},
      {"zh_HK_", ChineseTraditional},
      {"zh_MO_", ChineseTraditional},
      {"zh_", Chinese},
  };
  // The added underscore ends the last tag, so "zh-Hans" becomes "zh_Hans_" and matches, while
  // "eng" becomes "eng_" and does not pass for "en_".
  std::string tags = std::string(locale.substr(0, locale.find_first_of(".@"))) + '_';
  std::ranges::replace(tags, '-', '_');
  for (const auto& [prefix, language] : Prefixes) {
    if (tags.starts_with(prefix)) return language;
  }
  return Unknown;
}

SystemLanguage DesktopLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // An empty variable counts as unset. The first filled one decides, even if its language is
    // unknown, as with "C".
    if (locale && *locale != '\0') return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

}  // namespace engine
