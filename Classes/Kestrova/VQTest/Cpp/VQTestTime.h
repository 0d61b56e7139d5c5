// VQTestTime: logs what the time helpers give for the engine clock's now:
// seconds since 1970, the calendar time, its text forms in local time and
// in UTC, and the broken-down local date and time.
#pragma once

class VQTestTime {
 public:
  VQTestTime() = delete;

  static void basicTest();
};
