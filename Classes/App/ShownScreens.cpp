/*
 * Translates the nodes of a running scene into screen names and logs the names that have newly
 * appeared. A look walks the tree from the root, parents before children, leaving out hidden and
 * gated branches, and collects a name for the node classes it recognises. The result is compared
 * with the set kept from the previous look, which it then replaces. The log therefore depends on
 * looks being taken regularly: a screen that comes and goes between two of them leaves no line.
 */
#include "App/ShownScreens.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "App/AppMapper.h"
#include "Board/AbstractView.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Cards/VQPolicyNode.h"
#include "Kestrova/Parents/VQForParentNode.h"
#include "Kestrova/Parents/VQMarketingNode.h"
#include "Kestrova/Settings/VQSettingsScrollNode.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Sharing/VQImportNode.h"
#include "Kestrova/Sharing/VQPathChooser.h"
#include "Kestrova/Users/VQUserListNode.h"
#include "Kestrova/VQTest/Cpp/VQTestLayer.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Web/VQWebView.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Windows/VQRateAlert.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Quiz/Views/PracticeView.h"
#include "Quiz/Views/QuizView.h"
#include "Quiz/Views/ScrambledView.h"
#include "ReportViews/ProfileScrollMenu.h"
#include "Screens/Exceptions/ExceptionEditor.h"
#include "Screens/Exceptions/ExceptionsList.h"
#include "Screens/HomeLayer.h"
#include "Screens/LoadingLayer.h"
#include "Screens/SplashLayer.h"
#include "Screens/WordLists/QuizEditorTableView.h"
#include "Screens/WordLists/QuizTableViewEditable.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/base/Log.h"

namespace {

// Screens drawn by one class each, by the exact class (a look per node).
const std::unordered_map<std::type_index, const char*>& namesByClass() {
  // The key is the exact class, so an object of a derived class is not found under its base class
  // and needs a row of its own. Several classes may share a name, as the two that give "question"
  // do.
  static const std::unordered_map<std::type_index, const char*> names = {
      {typeid(SplashLayer), "splash"},
      {typeid(LoadingLayer), "loading"},
      {typeid(HomeLayer), "home"},
      {typeid(VQPolicyNode), "policy"},
      {typeid(AbstractView), "keyboard"},
      {typeid(AlphabetView), "board"},
      {typeid(QuizView), "quiz"},
      {typeid(PracticeView), "practice"},
      {typeid(ScrambledView), "scrambled"},
      {typeid(VQForParentNode), "parents"},
      {typeid(VQMarketingNode), "other-apps"},
      {typeid(VQAlertNode), "alert"},
      {typeid(VQYesNoNode), "question"},
      {typeid(VQRateAlert), "question"},
      {typeid(VQExportNode), "export"},
      {typeid(VQImportNode), "import"},
      {typeid(VQSettingsScrollNode), "settings"},
      {typeid(ExceptionsList), "exceptions"},
      {typeid(ExceptionEditor), "exception-editor"},
      {typeid(VQUserListNode), "users"},
      {typeid(ProfileScrollMenu), "reports"},
      {typeid(QuizTopViewNode), "word-lists"},
      {typeid(QuizTableViewEditable), "my-lists"},
      {typeid(QuizEditorTableView), "list-editor"},
      {typeid(VQTestLayer), "test-menu"},
  };
  return names;
}

// A vector with a linear search is used so that names keep the order in which the walk met them; a
// std::set would sort them.
void add(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// One node can add two names: an AlphabetView whose current keyboard is 1 gives "board" and then
// "keyboard". A plain AbstractView on keyboard 1 gives "keyboard" twice, and add() drops the
// second.
void nameNode(const stage::Node* node, std::vector<std::string>& names) {
  // Applied to a dereferenced pointer, typeid yields the object's real class, not stage::Node. The
  // node must not be null, as typeid would then throw.
  const std::type_index type(typeid(*node));
  const auto& byClass = namesByClass();
  if (auto it = byClass.find(type); it != byClass.end()) add(names, it->second);
  // The board and the quiz views show the keyboards screen once the switch
  // has brought another keyboard than the letters.
  if (const auto* view = dynamic_cast<const AbstractView*>(node); view && view->getCurrentKeyboard() != 0) {
    add(names, "keyboard");
  }
  // The parents' help page, as a window or as a sub list.
  if (type == typeid(VQWebView) || type == typeid(VQScrollWeb)) {
    // The static casts hold because the exact class was compared just before them.
    const std::string& shown = type == typeid(VQWebView) ? static_cast<const VQWebView*>(node)->getLocalFile()
                                                        : static_cast<const VQScrollWeb*>(node)->getLocalFile();
    // A web node that shows another local file gets no name from this step.
    if (shown == AppMapper::localForParentUrl()) add(names, "help");
  }
  // One chooser class serves two screens, so the name comes from what it is set to find and the
  // class map can not supply it.
  if (type == typeid(VQPathChooser)) {
    const bool folders = static_cast<const VQPathChooser*>(node)->getFinderType() == VQ_FINDER_FOLDER;
    add(names, folders ? "folder-chooser" : "chooser");
  }
}

// A return here cuts off the whole branch, so a visible child under a hidden parent is not named,
// although its own visible flag is still set.
void walk(const stage::Node* node, std::vector<std::string>& names) {
  if (!node->isVisible()) return;
  // Behind its gate, nothing of a window or list is shown but the gate.
  if (const auto* panel = dynamic_cast<const VQNode*>(node); panel && panel->isInParentCheckin()) return;
  nameNode(node, names);
  for (const stage::Node* child : node->getChildren()) walk(child, names);
}

}  // namespace

std::vector<std::string> ShownScreens::namesIn(const stage::Node* root) {
  std::vector<std::string> names;
  // The incoming scene may be null, and so may the root passed in; the check that follows covers
  // both and leaves the list empty.
  if (const auto* transition = dynamic_cast<const stage::TransitionScene*>(root)) root = transition->getInScene();
  if (root != nullptr) walk(root, names);
  return names;
}

void ShownScreens::look(const stage::Node* root) {
  std::set<std::string> now;
  for (const std::string& name : namesIn(root)) {
    now.insert(name);
    // During the loop shown_ still holds the previous look. If that was {home} and the scene now
    // gives home and parents, the one line logged is "screen: parents".
    if (shown_.count(name) == 0) stage::log("screen: %s", name.c_str());
  }
  // The set is replaced, not added to, so a name that has gone is forgotten and is logged again on
  // its return. A look at a null root empties it.
  shown_ = std::move(now);
}
