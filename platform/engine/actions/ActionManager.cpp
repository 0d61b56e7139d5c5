/*
 * Steps the actions of each target node and removes them in a way that copes with call-backs
 * changing the lists mid-loop. entries_ owns the entries in stepping order, while byTarget_ finds
 * the live one for a node. While updating_ is set, a removal only nulls its slot and marks an
 * emptied entry dead, so indexes and Entry pointers stay valid. compact(), run when updating_ is
 * false, then drops the nulls and the dead entries and releases their targets.
 */
#include "platform/engine/actions/ActionManager.h"

#include <algorithm>

#include "platform/engine/2d/Node.h"
#include "platform/engine/actions/Action.h"

namespace stage {

// One target with its actions. liveCount is the number of non-null slots, and the entry is dead
// once that falls to zero. A dead entry can no longer be found through byTarget_, but it holds its
// reference to the target until compact().
struct ActionManager::Entry {
  Node* target = nullptr;          // retained while the entry lives
  std::vector<Action*> actions;    // retained; null once removed during update
  size_t liveCount = 0;
  bool paused = false;
  bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

// The paused argument counts only when the target has no live entry; an existing entry keeps its
// own state. If the target's entry died earlier in the same update, find() misses it, and a second
// entry with its own reference to the target is made.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Entry* entry = find(target);
  if (!entry) {
    auto fresh = std::make_unique<Entry>();
    entry = fresh.get();
    entry->target = target;
    entry->paused = paused;
    target->retain();
    entries_.push_back(std::move(fresh));
    byTarget_[target] = entry;
  }
  action->retain();
  entry->actions.push_back(action);
  ++entry->liveCount;
  action->startWithTarget(target);
}

// Drops the action without calling its stop(); update() does that for actions that finish. Outside
// an update this compacts, which can destroy entry, so a caller must not touch entry afterwards
// unless it set updating_ first.
void ActionManager::removeActionAt(Entry* entry, size_t index) {
  Action* action = entry->actions[index];
  if (!action) return;
  // Slot, count and map are settled before release(), because the action's destructor may call
  // back into the manager.
  entry->actions[index] = nullptr;
  --entry->liveCount;
  if (entry->liveCount == 0) {
    entry->dead = true;
    byTarget_.erase(entry->target);
  }
  action->release();
  if (!updating_) compact();
}

void ActionManager::compact() {
  // Targets are copied out because their entries are destroyed before the releases.
  std::vector<Node*> toRelease;
  for (auto& entry : entries_) {
    auto& list = entry->actions;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (entry->dead) toRelease.push_back(entry->target);
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const auto& e) { return e->dead; }),
                 entries_.end());
  // Last: releasing a target may destroy it, and its destructor calls back.
  for (Node* target : toRelease) target->release();
}

void ActionManager::removeAllActions() {
  for (auto& entry : entries_) {
    for (size_t i = 0; i < entry->actions.size(); ++i) {
      if (entry->actions[i]) {
        Action* action = entry->actions[i];
        entry->actions[i] = nullptr;
        action->release();
      }
    }
    entry->liveCount = 0;
    entry->dead = true;
  }
  byTarget_.clear();
  if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  const bool wasUpdating = updating_;
  updating_ = true;  // compact once at the end
  // With updating_ set, slots are nulled but not shifted, so the index stays right and entry
  // outlives its last action.
  for (size_t i = 0; i < entry->actions.size(); ++i) removeActionAt(entry, i);
  updating_ = wasUpdating;
  if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Entry* entry = find(action->getOriginalTarget());
  if (!entry) return;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i] == action) {
      removeActionAt(entry, i);
      return;
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry || tag == Action::INVALID_TAG) return;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
      removeActionAt(entry, i);
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry || tag == Action::INVALID_TAG) return;
  const bool wasUpdating = updating_;
  updating_ = true;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i] && entry->actions[i]->getTag() == tag) removeActionAt(entry, i);
  }
  updating_ = wasUpdating;
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Entry* entry = find(target);
  if (!entry) return nullptr;
  for (Action* action : entry->actions) {
    if (action && action->getTag() == tag) return action;
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Entry* entry = find(target);
  return entry ? entry->liveCount : 0;
}

// Entries that died during the current update are not counted, as they have left byTarget_.
size_t ActionManager::getNumberOfTargets() const { return byTarget_.size(); }

void ActionManager::pauseTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Entry* entry = find(target);
  return entry && entry->paused;
}

bool ActionManager::hasRunningActions() const {
  for (const auto& entry : entries_) {
    if (entry->dead || entry->paused) continue;
    for (const Action* action : entry->actions) {
      if (action) return true;
    }
  }
  return false;
}

void ActionManager::update(float dt) {
  const bool wasUpdating = updating_;
  updating_ = true;
  // Counts are taken up front: with 3 entries at the start, one added by a call-back lands at
  // index 3 and is not reached in this pass.
  const size_t entryCount = entries_.size();
  for (size_t e = 0; e < entryCount; ++e) {
    Entry* entry = entries_[e].get();
    if (entry->dead || entry->paused) continue;
    const size_t actionCount = entry->actions.size();
    for (size_t i = 0; i < actionCount && !entry->dead; ++i) {
      Action* action = entry->actions[i];
      if (!action) continue;
      action->retain();
      action->step(dt);
      // If the slot no longer holds the action, step() led to its removal, so it is neither
      // stopped nor removed again. stop() can have the same effect, hence the second check.
      if (entry->actions[i] == action && action->isDone()) {
        action->stop();
        if (entry->actions[i] == action) removeActionAt(entry, i);
      }
      action->release();
      // A call-back that pauses its target also holds back that target's later actions in this
      // frame.
      if (entry->paused) break;
    }
  }
  updating_ = wasUpdating;
  if (!updating_) compact();
}

}  // namespace stage
