/*
 * Shows a web page in a window by placing a page node on the content panel. The init keeps the
 * address and file name and lays out the window; the page node is made later, in onVQEnter.
 */
#include "Kestrova/Web/VQWebView.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Web/VQWebNode.h"

VQWebView* VQWebView::create(const std::string& titleText, const std::string& dismissText, const std::string& url,
                             const std::string& localFileName) {
  auto* view = new VQWebView();
  return stage::finishCreate(view, view->initWebNode(titleText, dismissText, url, localFileName));
}

bool VQWebView::initWebNode(const std::string& titleText, const std::string& dismissText, const std::string& url,
                            const std::string& localFileName) {
  if (!initWithTitleAndDismissString(titleText, dismissText, false)) return false;
  pageUrl = url;
  localFile = localFileName;
  prepareLayoutWithSize(VQDevice::getInstance()->getModalTableSize());
  return true;
}

void VQWebView::onVQEnter() {
  stage::Node* content = getContentPanel();
  if (!content) return;
  // The earlier page goes first, so a repeated call, as through loadWeb, replaces the page and
  // does not stack a second one under the same tag.
  content->removeChildByTag(kPageTag);
  VQWebNode* page = VQWebNode::create(content->getContentSize(), pageUrl, localFile);
  if (page) content->addChild(page, kPageZ, kPageTag);
}

VQWebNode* VQWebView::getPageNode() const {
  stage::Node* content = getContentPanel();
  // Null until onVQEnter has put a page on the panel.
  return content ? content->getChildByTag<VQWebNode*>(kPageTag) : nullptr;
}
