/*
 * Builds closures that create a cell, a plane or a box each time they are called. A closure keeps
 * its own copy of the look, makes a root object under the given parent and hangs the pictures on
 * child objects through PictureSprite. The behaviour on the root is then given pointers to those
 * pictures, so later changes go through the behaviour. The image tables are held by pointer, so
 * they must outlive both the closures and the objects built from them.
 */
#include "board/board_prefabs.h"

#include <utility>

#include "board/base_plane_component.h"
#include "board/box_behaviour.h"
#include "board/node_grid_component.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"

namespace {

engine::SpriteRenderer& PictureSprite(engine::Engine& engine, engine::Transform& parent, const char* name,
                                      const std::string& art, engine::Vec2 at, engine::Vec2 size, int order) {
  engine::GameObject& object = engine::CreateObject(engine, name, &parent);
  object.transform().SetLocalPosition(at);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.art.Set(art);
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

}  // namespace

engine::Prefab CellPrefab(CellLook look) {
  return [look = std::move(look)](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    using Order = BoardSortingOrder;
    engine::GameObject& cell = engine::CreateObject(engine, "Cell", parent);
    engine::Transform& root = cell.transform();
    PictureSprite(engine, root, "Background", look.background, look.artOffset, look.size, Order::Cell);
    engine::SpriteRenderer& outline =
        PictureSprite(engine, root, "Outline", look.outline, look.artOffset, look.size, Order::CellMarker);
    engine::SpriteRenderer& away =
        PictureSprite(engine, root, "Away", look.iconBack, look.artOffset, look.size, Order::CellMarker);
    engine::SpriteRenderer& ghost =
        PictureSprite(engine, root, "Ghost", {}, look.artOffset, look.ghostSize, Order::Ghost);
    // The two offsets add up because the badge is a child of the root, not of the background. With
    // the scene's values, (0, 0.45) + (-0.72, 0.54) puts it at (-0.72, 0.99) from the slot
    // position.
    engine::SpriteRenderer& badge =
        PictureSprite(engine, root, "Badge", {}, look.artOffset + look.badgeOffset, look.badgeSize, Order::Badge);
    engine::GameObject& level = engine::CreateObject(engine, "Level", &badge.transform());
    auto& digits = level.AddComponent<engine::WorldText>();
    digits.SetStyle({.size = look.badgeTextSize, .weight = engine::FontWeight::Bold, .outline = 2});
    digits.sortingOrder = Order::BadgeText;
    auto& node = cell.AddComponent<NodeGridComponent>();
    node.ItemNodeImage_ = look.planeImages;
    node.NumberIcon_ = look.badges;
    node.sprite_renderer = &ghost;
    node.TransformIconBack_ = &away.gameObject();
    node.TransformOutlineSelect_ = &outline.gameObject();
    node.transform_level_group = &badge;
    node.text_level = &digits;
    // A new cell shows its background alone. The outline and the marker are switched off as whole
    // objects, the form in which the node holds them; the ghost, badge and digits are switched off
    // as components, so the digits need their own call although they hang under the badge.
    outline.gameObject().SetActive(false);
    away.gameObject().SetActive(false);
    ghost.SetEnabled(false);
    badge.SetEnabled(false);
    digits.SetEnabled(false);
    return cell;
  };
}

engine::Prefab PlanePrefab(PlaneLook look) {
  return [look = std::move(look)](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& plane = engine::CreateObject(engine, "Plane", parent);
    engine::SpriteRenderer& image = PictureSprite(engine, plane.transform(), "Image", look.art, look.artOffset,
                                                  look.size, BoardSortingOrder::Occupant);
    plane.AddComponent<BasePlaneComponent>().sprite_renderer = &image;
    return plane;
  };
}

engine::Prefab BoxPrefab(BoxLook look) {
  return [look](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& box = engine::CreateObject(engine, "Box", parent);
    // No picture is chosen here: BoxBehaviour::SetIcon sets it later from the table in BoxData_.
    engine::SpriteRenderer& image =
        PictureSprite(engine, box.transform(), "Image", {}, look.artOffset, look.size, BoardSortingOrder::Occupant);
    auto& behaviour = box.AddComponent<BoxBehaviour>();
    behaviour.SpriteBox_ = &image;
    behaviour.BoxData_ = look.boxes;
    return box;
  };
}
