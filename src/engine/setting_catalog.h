#pragma once

#include <string_view>
#include <vector>

#include "engine/setting_declaration.h"

namespace engine {

// Every setting a program accepts, by group in the order --help lists them. A name that no group
// declares is refused wherever it is written.
class SettingCatalog {
 public:
  // Declares nothing: every setting keeps its fallback.
  SettingCatalog() = default;
  // Throws std::logic_error on a name declared twice or one unfit for an option and a variable
  // (it must be lower-case letters, digits and inner '-').
  explicit SettingCatalog(std::vector<SettingGroup> groups);

  const std::vector<SettingGroup>& groups() const { return groups_; }
  bool empty() const { return groups_.empty(); }

  // The declaration named name, or nullptr.
  const SettingDeclaration* Find(std::string_view name) const;
  // True when this very declaration is in the catalog (not merely one of the same name).
  template <DeclaredSetting S>
  bool Declares(const S& setting) const {
    const SettingDeclaration* found = Find(setting.name);
    return found != nullptr && *found == SettingDeclaration(&setting);
  }

  // Every declared name, in --help order.
  std::vector<std::string_view> Names() const;

 private:
  std::vector<SettingGroup> groups_;
};

}  // namespace engine
