// DeviceFacts describes the desktop the app runs on, for the support e-mail
// and the loading screen's error text: the system's name and release in
// place of a phone's OS version, and the distribution and machine in place
// of a phone's model. No host or user name is given out.
#pragma once

#include <string>

namespace host {

class DeviceFacts {
 public:
  // "Linux 6.1.0-18-amd64".
  static std::string systemVersion();
  // "Debian GNU/Linux 12 (bookworm) x86_64 desktop".
  static std::string deviceDescription();
};

}  // namespace host
