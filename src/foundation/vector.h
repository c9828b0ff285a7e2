#pragma once

// A point, scale or offset with three components (the third is depth; 2D code ignores it).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr bool operator==(const Vector3&) const = default;
};

// Shared vectors.
struct Vector {
  static constexpr Vector3 Vector3One{1.0f, 1.0f, 1.0f};
  static constexpr Vector3 Vector3Zero{0.0f, 0.0f, 0.0f};
  // Marks "no position": far outside the play field.
  static constexpr Vector3 Vector3Null{10000.0f, 10000.0f, 10000.0f};
  static constexpr Vector3 Vector3PunchScale{0.1f, 0.1f, 0.1f};
  static constexpr Vector3 Vector3Right{1.0f, 0.0f, 0.0f};
  static constexpr Vector3 Vector3Up{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 Vector3Half{0.5f, 0.5f, 0.5f};
};
