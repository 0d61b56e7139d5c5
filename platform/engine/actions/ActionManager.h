// ActionManager runs the actions of every node, once per frame, from the
// scheduler (before the other updates).
//
// - A target is retained while it has actions, so a node with running
//   actions stays alive even when its parent drops it; it is released when
//   its last action ends or is removed.
// - Actions of a paused target (a node that is not running) do not advance.
// - Inside update, the target and the action being stepped are kept alive:
//   an action's call-back may remove its own target from the scene, stop its
//   actions or release it. Actions added during update first step in the
//   next frame.
// - An action that is done is stopped and removed after its last step.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace stage {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  size_t getNumberOfTargets() const;
  // Whether any action of a target that is not paused is still running.
  bool hasRunningActions() const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  void update(float dt);

 private:
  struct Entry;
  Entry* find(const Node* target) const;
  void removeActionAt(Entry* entry, size_t index);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> byTarget_;
  bool updating_ = false;
};

}  // namespace stage
