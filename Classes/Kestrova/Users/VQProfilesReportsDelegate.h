// VQProfilesReportsDelegate is told by the users store when a user was
// selected or created. The model implements it to switch the user's data,
// settings and reports; the store relies on none of that.
#pragma once

#include <string>

class VQProfilesReportsDelegate {
 public:
  virtual ~VQProfilesReportsDelegate() = default;

  // Another user became current (a selection, or the root user replacing a
  // deleted current user).
  virtual void userSelectedAndUserID(const std::string& name, int id) = 0;

  // A user was added. previousId is the id of the user that was current when
  // the new one was made current, -1 when it was not made current.
  virtual void newUserCreated(const std::string& name, int newId, int previousId) = 0;
};
