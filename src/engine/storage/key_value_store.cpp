/*
 * Keeps saved strings in two layers: the entries as last flushed and the changes made since.
 * Lookups try the changes first, setting and deleting touch nothing else, and a flush commits the
 * changes to the file before merging them into the flushed entries. With no file opened, the flush
 * merges in memory alone.
 */
#include "engine/storage/key_value_store.h"

#include <cstdlib>
#include <utility>

namespace engine {

void KeyValueStore::Open(const std::filesystem::path& folder) {
  File_.reset();  // gives up its folder first, which may be the same one
  File_ = std::make_unique<StoreFile>(folder);
  auto entries = File_->Load();
  IsReadable_ = entries.has_value();
  Flushed_ = std::move(entries).value_or(StoreFile::Entries());
  Changes_.clear();
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find(key);
  return value ? *value : std::string(fallback);
}

void KeyValueStore::SetString(std::string key, std::string value) {
  Changes_[std::move(key)] = std::move(value);
}

void KeyValueStore::DeleteKey(std::string key) { Changes_[std::move(key)] = std::nullopt; }

bool KeyValueStore::Flush() {
  StoreFile::Changes changes = std::exchange(Changes_, {});
  if (File_ && !File_->Commit(changes, Flushed_)) return false;
  StoreFile::Apply(changes, Flushed_);
  return true;
}

const std::string* KeyValueStore::Find(std::string_view key) const {
  if (const auto change = Changes_.find(key); change != Changes_.end()) {
    // A change without a value is a deletion, so it has to hide the flushed entry instead of
    // falling through to it.
    return change->second ? &*change->second : nullptr;
  }
  const auto entry = Flushed_.find(key);
  return entry != Flushed_.end() ? &entry->second : nullptr;
}

std::filesystem::path UserDataFolder(std::string_view application) {
  // An empty or relative value is passed over, since the result would depend on the working
  // directory.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home == '/') {
    return std::filesystem::path(data_home) / application;
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share" / application;
}

}  // namespace engine
