// VQSingleton<T> gives the whole process one instance of T, created with T's
// default constructor at first use and never destroyed.
//
//   VQLocalization* loc = VQSingleton<VQLocalization>::getInstance();
//
// There is no locking: every user runs on the engine's thread. Tests that need
// a fresh instance may call resetForTesting(), which deletes the old one.
#pragma once

template <typename T>
class VQSingleton {
 public:
  VQSingleton() = delete;

  static T* getInstance() {
    if (_singleton == nullptr) _singleton = new T();
    return _singleton;
  }

  // Deletes the instance so the next getInstance() builds a new one.
  static void resetForTesting() {
    delete _singleton;
    _singleton = nullptr;
  }

 private:
  static inline T* _singleton = nullptr;
};
