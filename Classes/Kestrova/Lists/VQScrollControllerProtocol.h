// VQScrollControllerProtocol: the window that hosts a list controller, asked
// to close when the shown list closes (its close cross).
#pragma once

class VQScrollControllerProtocol {
 public:
  virtual ~VQScrollControllerProtocol() = default;
  virtual void scrollAskForDismiss() = 0;
};
