/*
 * Gives each status a fixed name; a value outside the enum also ends up as "UnavailableOther".
 */
#include "engine/callable_functions.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableOther: break;
  }
  return "UnavailableOther";
}

}  // namespace engine
