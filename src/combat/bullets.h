#pragma once

// A bullet as BulletsManager drives it: one simulation step and one draw step per manager step.
class IBullets {
 public:
  virtual ~IBullets() = default;
  // Joins the manager's list (once).
  virtual void Register() = 0;
  // Leaves it.
  virtual void UnRegister() = 0;
  // Sweeps ahead for a hit and moves one step.
  virtual void IUpdate() = 0;
  // Shows the step's pose.
  virtual void IRenderer() = 0;
};
