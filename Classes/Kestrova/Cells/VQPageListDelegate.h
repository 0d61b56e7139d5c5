// VQPageListDelegate: told the new 0-based page when a page bar changes page.
#pragma once

class VQPageListDelegate {
 public:
  virtual ~VQPageListDelegate() = default;
  virtual void pageListDidChangePage(int page) = 0;
};
