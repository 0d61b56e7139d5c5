// VQPaneDelegate: told the pane's id and the chosen row when a single-choice
// pane's row is tapped.
#pragma once

class VQPaneDelegate {
 public:
  virtual ~VQPaneDelegate() = default;
  virtual void selectorPaneDid(unsigned long paneId, unsigned long index) = 0;
};
