/*
 * Merges the string members of JSON files into one map and looks values up in it; a later load
 * replaces keys it repeats and keeps the rest.
 */
#include "platform/Settings.h"

#include <string_view>

#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Storage.h"

namespace tv {

bool Settings::loadFile(const std::string& path) {
  auto text = Engine::get().storage().readAllText(path);
  if (!text) return false;
  // an editor may put a byte-order mark before the text
  std::string_view body = *text;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  auto json = Json::parse(std::string(body));
  if (!json || !json->isObject()) return false;
  // Members of another type are skipped without failing the load, so a number must be quoted to
  // reach get.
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
