#include "engine/bounded_json.h"

#include <string>

namespace engine {

nlohmann::json ParseBoundedJson(std::string_view text, int maxDepth) {
  using Event = nlohmann::json::parse_event_t;
  bool tooDeep = false;
  // The parser itself keeps its nesting on the heap; the callback stops the tree short of the
  // limit by discarding everything from the first container that passes it on.
  const nlohmann::json::parser_callback_t keepShallow = [&tooDeep, maxDepth](int depth, Event event, nlohmann::json&) {
    // depth counts the containers around this one, so the outermost starts at 0.
    if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json value = nlohmann::json::parse(text, keepShallow);
  if (tooDeep) throw JsonTooDeep("nested deeper than " + std::to_string(maxDepth) + " levels");
  return value;
}

}  // namespace engine
