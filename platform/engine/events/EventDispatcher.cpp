/*
 * Keeps the registered listeners and runs their callbacks in order for each event. Removal only
 * clears a listener's registered_ flag; finishDispatch later takes it out of the lists and
 * releases it, at once when idle or when the outermost dispatch ends. Additions made during a
 * dispatch wait in added_ until that same sweep. A dispatch raises dispatchDepth_, walks a sorted
 * and retained snapshot from sortedListeners, and checks each listener again before calling it,
 * since an earlier callback may have removed, paused or hidden it. Touches make two passes, with
 * the one-by-one pass shrinking the list that the second one receives.
 */
#include "platform/engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/Touch.h"

namespace stage {

namespace {
// Keeps a listener and its node alive for the length of a callback.
class CallGuard {
 public:
  // The node is remembered here rather than read again at the end, because the callback may remove
  // the listener and register it for another node; the release must go to the node that was
  // retained.
  explicit CallGuard(EventListener* listener) : listener_(listener), node_(listener->getAssociatedNode()) {
    listener_->retain();
    if (node_) node_->retain();
  }
  ~CallGuard() {
    // The node goes first: if this destroys it and its listeners are removed with it, this
    // listener is still held.
    if (node_) node_->release();
    listener_->release();
  }
  CallGuard(const CallGuard&) = delete;
  CallGuard& operator=(const CallGuard&) = delete;

 private:
  EventListener* listener_;
  Node* node_;
};
}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  // Each list owns one reference per entry, and a listener sits in just one of the two, so this
  // releases each once.
  for (EventListener* l : listeners_) l->release();
  for (EventListener* l : added_) l->release();
}

void EventDispatcher::addListener(EventListener* listener) {
  if (!listener || listener->registered_) {
    if (listener) log("EventDispatcher: listener already registered");
    return;
  }
  // Taken before the stale entry below gives up its reference, so the count cannot reach zero in
  // between. A listener removed and added again in one callback goes from one list reference to
  // two and back to one.
  listener->retain();
  // One removed earlier in this dispatch still waits for the sweep: it is
  // added afresh, never twice.
  for (auto* list : {&listeners_, &added_}) {
    auto stale = std::find(list->begin(), list->end(), listener);
    if (stale != list->end()) {
      list->erase(stale);
      listener->release();
    }
  }
  listener->registered_ = true;
  // A growing number that sortedListeners uses to break ties; registering again gives a new one,
  // so the listener loses its former place.
  listener->order_ = nextOrder_++;
  if (dispatchDepth_ > 0) {
    // listeners_ is left to the sweep while a dispatch runs, and sortedListeners reads only
    // listeners_, so a nested dispatch does not pick this one up either.
    added_.push_back(listener);
  } else {
    listeners_.push_back(listener);
  }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node || !listener->checkAvailable()) return;
  listener->node_ = node;
  // Zero marks a scene-graph listener and places it between the negative and the positive fixed
  // priorities when sorting.
  listener->fixedPriority_ = 0;
  // On a node that is not running yet the listener starts paused, and stays silent until
  // resumeEventListenersForTarget clears the flag.
  listener->paused_ = !node->isRunning();
  addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener || priority == 0 || !listener->checkAvailable()) return;
  // Without a node the listener skips the running and visibility checks of isAvailable, and
  // removal by target does not find it.
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->paused_ = false;
  addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
  // Priority 1 puts custom listeners after those of negative priority and those of nodes. The
  // listener can be taken off again by passing the returned pointer to removeEventListener.
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  // Removing a listener twice, or one that was never added, does nothing.
  if (!listener || !listener->registered_) return;
  listener->registered_ = false;
  if (dispatchDepth_ > 0) return;  // swept when the dispatch ends
  finishDispatch();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
  // Listeners of fixed priority have a null node_, so a null target would otherwise match every
  // one of them.
  if (!target) return;
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* l : *list) {
      if (l->node_ == target) l->registered_ = false;
    }
  }
  if (recursive) {
    for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
  }
  // When idle, each level of the recursion sweeps for itself; during a dispatch the flags alone
  // silence the listeners until the outermost one ends.
  if (dispatchDepth_ == 0) finishDispatch();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* l : *list) {
      if (l->getType() == type) l->registered_ = false;
    }
  }
  if (dispatchDepth_ == 0) finishDispatch();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* l : *list) {
      // The cast gives null for listeners of other kinds, which are passed over.
      auto* custom = dynamic_cast<EventListenerCustom*>(l);
      if (custom && custom->getEventName() == eventName) l->registered_ = false;
    }
  }
  if (dispatchDepth_ == 0) finishDispatch();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* l : *list) l->registered_ = false;
  }
  if (dispatchDepth_ == 0) finishDispatch();
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  // Waiting listeners are covered too, so one added and then paused in the same dispatch is still
  // paused when it joins listeners_.
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* l : *list) {
      if (l->node_ == target) l->paused_ = true;
    }
  }
  if (recursive && target) {
    for (Node* child : target->getChildren()) pauseEventListenersForTarget(child, true);
  }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* l : *list) {
      if (l->node_ == target) l->paused_ = false;
    }
  }
  if (recursive && target) {
    for (Node* child : target->getChildren()) resumeEventListenersForTarget(child, true);
  }
}

// Must run only at depth 0, because it rebuilds both lists and gives up the dispatcher's
// references. With listeners_ holding A and a removed B, and added_ holding C, it leaves A, C in
// listeners_ and releases B.
void EventDispatcher::finishDispatch() {
  std::vector<EventListener*> dropped;
  auto sweep = [&dropped](std::vector<EventListener*>& list) {
    // A partition rather than remove_if, which leaves the tail unspecified: the removed pointers
    // are still needed for their release. Being stable, it keeps the rest in registration order.
    auto keep = std::stable_partition(list.begin(), list.end(),
                                      [](const EventListener* l) { return l->registered_; });
    dropped.insert(dropped.end(), keep, list.end());
    list.erase(keep, list.end());
  };
  sweep(listeners_);
  sweep(added_);
  listeners_.insert(listeners_.end(), added_.begin(), added_.end());
  added_.clear();
  // Releases come last, when both lists are consistent again, since a release may destroy a
  // listener and run further code.
  for (EventListener* l : dropped) {
    // Someone else may still hold the listener, so it must not keep a pointer to a node that may
    // go away.
    l->node_ = nullptr;
    l->release();
  }
}

// Tells whether a listener may hear something new now. It is asked when the snapshot is taken and
// again before the call, as the answer can change between two callbacks.
bool EventDispatcher::isAvailable(const EventListener* listener) const {
  if (!listener->registered_ || !listener->isEnabled() || listener->paused_) return false;
  const Node* node = listener->node_;
  if (node && (!node->isRunning() || !node->isVisibleInTree())) return false;
  return true;
}

// Builds the snapshot that a dispatch walks. Each entry is retained, so the caller must release
// every one when done, including those it skipped.
std::vector<EventListener*> EventDispatcher::sortedListeners(EventListener::Type type) const {
  std::vector<EventListener*> picked;
  bool anyNode = false;
  for (EventListener* l : listeners_) {
    if (l->getType() != type) continue;
    // A listener that claimed touches follows them to their end, even when
    // its node was hidden meanwhile.
    const bool following = type == EventListener::Type::TOUCH_ONE_BY_ONE && l->registered_ &&
                           !static_cast<EventListenerTouchOneByOne*>(l)->claimedTouches.empty();
    if (!following && !isAvailable(l)) continue;
    picked.push_back(l);
    anyNode = anyNode || l->node_;
  }
  std::unordered_map<const Node*, int> order;
  // The scene is walked only when a node's listener was picked; fixed priorities need no draw
  // order.
  if (anyNode) {
    std::vector<const Node*> drawn;
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->appendInDrawOrder(drawn);
    for (size_t i = 0; i < drawn.size(); ++i) order[drawn[i]] = static_cast<int>(i);
  }
  auto rank = [&order](const EventListener* l) {
    auto it = order.find(l->node_);
    // Position in draw order, or -1 for a node that is not drawn. If a root, a panel and a button
    // are drawn in that order, they rank 0, 1 and 2, and the button's listener is called first.
    return it == order.end() ? -1 : it->second;
  };
  // Nodes outside the running scene's drawn tree hear nothing new.
  picked.erase(std::remove_if(picked.begin(), picked.end(),
                              [&](const EventListener* l) {
                                if (!l->node_ || rank(l) >= 0) return false;
                                // A one-by-one listener still following a touch stays in although
                                // its node is not drawn. Its rank of -1 then puts it behind the
                                // drawn nodes' listeners.
                                return l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE ||
                                       static_cast<const EventListenerTouchOneByOne*>(l)->claimedTouches.empty();
                              }),
               picked.end());
  std::stable_sort(picked.begin(), picked.end(), [&](const EventListener* a, const EventListener* b) {
    const int pa = a->fixedPriority_;
    const int pb = b->fixedPriority_;
    // Priorities -2, 0 and 1 run in that order, the 0 standing for all scene-graph listeners.
    if (pa != pb) return pa < pb;
    if (pa == 0) {
      const int ra = rank(a);
      const int rb = rank(b);
      if (ra != rb) return ra > rb;  // drawn last, first
      return a->order_ > b->order_;   // on one node, the latest first
    }
    // Equal fixed priorities run in order of registration, the reverse of listeners on one node:
    // numbers 4 and 7 are called as 4, 7 here but as 7, 4 there.
    return a->order_ < b->order_;
  });
  for (EventListener* l : picked) l->retain();
  return picked;
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!enabled_ || !event) return;
  if (event->getType() == Event::Type::TOUCH) {
    dispatchTouchEvent(static_cast<EventTouch*>(event));
    return;
  }
  EventListener::Type type = EventListener::Type::CUSTOM;
  if (event->getType() == Event::Type::KEYBOARD) type = EventListener::Type::KEYBOARD;
  if (event->getType() == Event::Type::ACCELERATION) type = EventListener::Type::ACCELERATION;
  // Raised before the snapshot and lowered after its release, so removals and additions from
  // callbacks are put off throughout.
  ++dispatchDepth_;
  std::vector<EventListener*> listeners = sortedListeners(type);
  for (EventListener* l : listeners) {
    if (event->isStopped()) break;
    // An earlier callback in this loop may have removed, paused or hidden this one.
    if (!isAvailable(l)) continue;
    CallGuard guard(l);
    event->setCurrentTarget(l->node_);
    if (type == EventListener::Type::KEYBOARD) {
      auto* keys = static_cast<EventListenerKeyboard*>(l);
      auto* keyEvent = static_cast<EventKeyboard*>(event);
      // The handler is copied, so a callback that replaces the listener's handler does not destroy
      // the function being run.
      auto callback = keyEvent->isPressed() ? keys->onKeyPressed : keys->onKeyReleased;
      if (callback) callback(keyEvent->getKeyCode(), event);
    } else if (type == EventListener::Type::CUSTOM) {
      auto* custom = static_cast<EventListenerCustom*>(l);
      auto* customEvent = static_cast<EventCustom*>(event);
      // The snapshot holds custom listeners of every name; the name is matched only here.
      if (custom->getEventName() == customEvent->getEventName()) custom->invoke(customEvent);
    } else {
      auto* acc = static_cast<EventListenerAcceleration*>(l);
      // A copy is made for each listener, so changes made through the pointer do not reach the
      // next one.
      Acceleration value = static_cast<EventAcceleration*>(event)->getAcceleration();
      acc->invoke(&value, event);
    }
  }
  for (EventListener* l : listeners) l->release();
  // A dispatch started inside a callback ends at depth 1 or more and leaves the sweep to the
  // outermost one, whose loop is still running.
  if (--dispatchDepth_ == 0) finishDispatch();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  // The event lives on the stack for this call only, so a listener must not keep a pointer to it.
  EventCustom event(eventName);
  event.setUserData(userData);
  dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchOneByOne(EventTouch* event, std::vector<Touch*>& remaining) {
  // One snapshot serves all touches of the event, so the order stays the same from touch to touch.
  std::vector<EventListener*> listeners = sortedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
  const auto code = event->getEventCode();
  for (Touch* touch : event->getTouches()) {
    for (EventListener* base : listeners) {
      if (event->isStopped()) break;
      auto* l = static_cast<EventListenerTouchOneByOne*>(base);
      // Only a new touch needs an available listener. Moves and ends still reach a listener that
      // was hidden or paused after claiming, so it can finish what it began.
      if (!isAvailable(l) && code == EventTouch::EventCode::BEGAN) continue;
      if (!l->registered_) continue;
      // Looked up before the callback and used only for later phases; the claim made on BEGAN goes
      // through push_back instead.
      auto claimed = std::find(l->claimedTouches.begin(), l->claimedTouches.end(), touch);
      bool isClaimed = false;
      CallGuard guard(l);
      event->setCurrentTarget(l->node_);
      if (code == EventTouch::EventCode::BEGAN) {
        if (l->onTouchBegan && l->onTouchBegan(touch, event)) {
          isClaimed = true;
          // The callback may have removed its own listener, in which case no claim is recorded,
          // though the touch still counts as claimed for swallowing below.
          if (l->registered_) l->claimedTouches.push_back(touch);
        }
      } else if (claimed != l->claimedTouches.end()) {
        isClaimed = true;
        if (code == EventTouch::EventCode::MOVED) {
          if (l->onTouchMoved) l->onTouchMoved(touch, event);
        } else {
          // Erased before the callback runs, because a callback that changes the claims would
          // invalidate the iterator. The handler therefore no longer finds the touch among them.
          l->claimedTouches.erase(claimed);
          auto callback = code == EventTouch::EventCode::ENDED ? l->onTouchEnded : l->onTouchCancelled;
          if (callback) callback(touch, event);
        }
      }
      // Swallowing applies in each phase, not just on BEGAN. With touches A and B and a swallowing
      // listener that claimed A, later one-by-one listeners miss A and the all-at-once pass gets
      // only B. A claim without swallowing leaves A in both.
      if (isClaimed && l->isSwallowTouches()) {
        remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
        break;
      }
    }
  }
  for (EventListener* l : listeners) l->release();
}

void EventDispatcher::forgetFinishedTouches(const EventTouch* event) {
  const auto code = event->getEventCode();
  // BEGAN and MOVED leave claims alone, since those touches go on.
  if (code != EventTouch::EventCode::ENDED && code != EventTouch::EventCode::CANCELLED) return;
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* base : *list) {
      if (base->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
      // A claim left behind would make sortedListeners treat the listener as following a touch for
      // good, and keep picking it while its node is hidden.
      auto& claimed = static_cast<EventListenerTouchOneByOne*>(base)->claimedTouches;
      for (Touch* touch : event->getTouches()) {
        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
      }
    }
  }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  if (!event) return;
  if (!enabled_) {
    // The end of a touch must be noted even when nobody is told, or its claims would outlast it
    // once dispatching is enabled again.
    forgetFinishedTouches(event);
    return;
  }
  ++dispatchDepth_;
  // Touches stay alive through the whole dispatch.
  std::vector<Touch*> touches = event->getTouches();
  for (Touch* t : touches) t->retain();
  std::vector<Touch*> remaining = touches;
  dispatchTouchOneByOne(event, remaining);
  if (!remaining.empty() && !event->isStopped()) {
    // Taken after the first pass, so it reflects what those callbacks removed, paused or hid.
    std::vector<EventListener*> listeners = sortedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE);
    for (EventListener* base : listeners) {
      if (event->isStopped()) break;
      if (!isAvailable(base)) continue;
      auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
      CallGuard guard(l);
      event->setCurrentTarget(l->node_);
      switch (event->getEventCode()) {
        case EventTouch::EventCode::BEGAN:
          // Each listener gets the same list of unswallowed touches in one call; nothing in this
          // pass claims or swallows.
          if (l->onTouchesBegan) l->onTouchesBegan(remaining, event);
          break;
        case EventTouch::EventCode::MOVED:
          if (l->onTouchesMoved) l->onTouchesMoved(remaining, event);
          break;
        case EventTouch::EventCode::ENDED:
          if (l->onTouchesEnded) l->onTouchesEnded(remaining, event);
          break;
        case EventTouch::EventCode::CANCELLED:
          if (l->onTouchesCancelled) l->onTouchesCancelled(remaining, event);
          break;
      }
    }
    for (EventListener* l : listeners) l->release();
  }
  // Must follow the one-by-one pass, which finds the listeners to tell about an end by their
  // claims.
  forgetFinishedTouches(event);
  for (Touch* t : touches) t->release();
  if (--dispatchDepth_ == 0) finishDispatch();
}

// The pointers are not retained here, unlike those from sortedListeners, so the caller must not
// release them. A null target gives the fixed-priority listeners.
std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* target) const {
  std::vector<EventListener*> found;
  for (auto* list : {&listeners_, &added_}) {
    for (EventListener* l : *list) {
      if (l->registered_ && l->node_ == target) found.push_back(l);
    }
  }
  return found;
}

size_t EventDispatcher::getListenerCount() const {
  size_t count = 0;
  for (auto* list : {&listeners_, &added_}) {
    // Removed listeners still waiting for the sweep are not counted, while those waiting in added_
    // are.
    for (const EventListener* l : *list) count += l->registered_ ? 1 : 0;
  }
  return count;
}

}  // namespace stage
