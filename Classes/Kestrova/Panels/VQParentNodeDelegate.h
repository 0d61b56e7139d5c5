// VQParentNodeDelegate: told once, the moment an adult's typed number equals
// the parental gate's product.
#pragma once

class VQParentNodeDelegate {
 public:
  virtual ~VQParentNodeDelegate() = default;
  // The gate may be removed from inside this call.
  virtual void didParentControlSuccess() = 0;
};
