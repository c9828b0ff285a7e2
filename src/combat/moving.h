#pragma once

namespace engine {
class Transform;
}

// Something on the move across the field that counts in the earnings while it flies: a plane's
// moving copy (BasePlaneMoving).
class IMoving {
 public:
  virtual ~IMoving() = default;
  // Starts counting in the earnings, leaving from point indexPoint of its path.
  virtual void Register(int indexPoint) = 0;
  // Stops on the way: it no longer counts.
  virtual void Stop() = 0;
  // Leaves the earnings for good.
  virtual void UnRegister() = 0;
  // The trail behind it, on and off.
  virtual void EnableFx() = 0;
  virtual void DisableFx() = 0;
  virtual engine::Transform& GetTransform() = 0;
};
