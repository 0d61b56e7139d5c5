// VQWebView: a window (modal table size, from below, dimmed) showing one web
// page on its content panel (the page node, child kPageTag at z 10): the help
// for parents, the privacy policy.
//
//   VQWebView* help = VQWebView::create(VQLocalization::getString("Help", ""), "", "",
//                                       AppMapper::localForParentUrl());
//   help->viewNodeDelegate = this;
//   addChild(help, 200);
#pragma once

#include <string>

#include "Kestrova/Windows/VQViewNode.h"

class VQWebNode;

class VQWebView : public VQViewNode {
 public:
  static constexpr int kPageTag = 100;
  static constexpr int kPageZ = 10;

  static VQWebView* create(const std::string& title, const std::string& dismissText, const std::string& pageUrl,
                           const std::string& localFileName);
  bool initWebNode(const std::string& title, const std::string& dismissText, const std::string& pageUrl,
                   const std::string& localFileName);

  // Puts a page node of the content panel's size on it.
  void onVQEnter() override;
  void loadWeb() { onVQEnter(); }
  VQWebNode* getPageNode() const;
  const std::string& getLocalFile() const { return localFile; }

 protected:
  VQWebView() = default;

  std::string pageUrl;
  std::string localFile;
};
