#pragma once

#include <string_view>

#include "game/frame/save/format/wire.h"

namespace game::save_format {

/// Every class that a saved record is made of, as we write it.
struct SavedClasses {
  /// The library that our streams name for the game's classes. Any name is accepted when reading.
  static constexpr std::string_view Library = "Lirra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  static const SavedClasses& Get();

  /// The class that a stream means by `name`, whatever libraries the name mentions; null for any class
  /// that has no place in a saved record.
  const ClassLayout* Find(std::string_view name) const;

  ClassLayout StringList;
  ClassLayout TrophyProgress;
  ClassLayout TrophyList;
  ClassLayout UserMetaData;
  ClassLayout SystemData;

  ClassLayout AreaRecord;
  ClassLayout AreaPair;
  ClassLayout Comparer;
  ClassLayout AreaDictionary;
  /// An empty dictionary is written without its member for the pairs.
  ClassLayout EmptyAreaDictionary;
  ClassLayout AreaInfo;
  ClassLayout UserData;
};

}  // namespace game::save_format
