/*
 * Collects the string members of JSON objects in one map; a later load overwrites the keys it
 * repeats, and an unreadable or non-object file changes nothing.
 */
#include "platform/Settings.h"

#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Storage.h"

namespace tv {

bool Settings::loadFile(const std::string& path) {
  auto text = Engine::get().storage().readAllText(path);
  if (!text) return false;
  auto json = Json::parse(*text);
  if (!json || !json->isObject()) return false;
  for (const auto& [k, v] : json->members())
    if (v.isString()) values_[k] = v.asString();
  return true;
}

std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it != values_.end()) return it->second;
  return {};
}

}  // namespace tv
