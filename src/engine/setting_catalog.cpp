/*
 * Holds the declared settings and checks their names once, at construction. Find and Names walk
 * the groups in the same order, so the constructor checks exactly the names a lookup can match,
 * and since duplicates throw, Find's first match is the only one.
 */
#include "engine/setting_catalog.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/format.h"

namespace engine {
namespace {

// Takes "max-speed2" but refuses "", "-x", "x-" and "Max".
bool FitForOptionAndVariable(std::string_view name) {
  const auto allowed = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
  return !name.empty() && name.front() != '-' && name.back() != '-' && std::ranges::all_of(name, allowed);
}

}  // namespace

SettingCatalog::SettingCatalog(std::vector<SettingGroup> groups) : groups_(std::move(groups)) {
  std::set<std::string_view> seen;
  // Names() reads groups_, already filled by the initialiser; the groups parameter has been moved
  // from.
  for (const std::string_view name : Names()) {
    if (!FitForOptionAndVariable(name)) throw std::logic_error(Format("setting name '{0}' is not lower-case-with-dashes", name));
    if (!seen.insert(name).second) throw std::logic_error(Format("setting {0} is declared twice", name));
  }
}

const SettingDeclaration* SettingCatalog::Find(std::string_view name) const {
  for (const SettingGroup& group : groups_) {
    for (const SettingDeclaration& setting : group.settings) {
      if (NameOf(setting) == name) return &setting;
    }
  }
  return nullptr;
}

std::vector<std::string_view> SettingCatalog::Names() const {
  std::vector<std::string_view> names;
  for (const SettingGroup& group : groups_) {
    for (const SettingDeclaration& setting : group.settings) names.push_back(NameOf(setting));
  }
  return names;
}

}  // namespace engine
