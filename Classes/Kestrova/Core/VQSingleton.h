// VQSingleton<T> gives the whole process one instance of T, created with T's
// default constructor at first use and never destroyed.
//
//   VQLocalization* loc = VQSingleton<VQLocalization>::getInstance();
//
// A class may also derive from VQSingleton<T> to say it is meant to be used
// that way (class TTSModel : public VQSingleton<TTSModel>).
//
// There is no locking: every user runs on the engine's thread. Tests that need
// a fresh instance may call resetForTesting(), which deletes the old one.
#pragma once

template <typename T>
class VQSingleton {
 public:
  static T* getInstance() {
    if (_singleton == nullptr) _singleton = new T();
    return _singleton;
  }

  // Whether the instance was made already.
  static bool hasInstance() { return _singleton != nullptr; }

  // Deletes the instance so the next getInstance() builds a new one.
  static void resetForTesting() {
    delete _singleton;
    _singleton = nullptr;
  }

 protected:
  VQSingleton() = default;
  ~VQSingleton() = default;

 private:
  static inline T* _singleton = nullptr;
};
