#pragma once

#include <string_view>

namespace engine {

enum class SystemLanguage {
  Unknown,
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Dutch,
  Portuguese,
  Russian,
  Spanish,
  Chinese,  // with no variant given
  ChineseSimplified,
  ChineseTraditional,
};

/// The language of a locale name such as "ja_JP.UTF-8" or "zh-Hans".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The language of the desktop's locale, from the first of LC_ALL, LC_MESSAGES and LANG that is set.
SystemLanguage DesktopLanguage();

/// The user's settings outside the game; a world has one, `Global<UserLocale>()`.
struct UserLocale {
  SystemLanguage Language = DesktopLanguage();
};

}  // namespace engine
