// Writes a users file and one reports file per user into the writable
// folder through the store's own writers, for the benchmarks that read them
// back: users "Pupil 0" to "Pupil <users-1>" with ids 0 up, the first one
// current, each with `runsPerUser` runs of `wordsPerRun` words a minute
// apart, in 12 lists, results cycling done, hinted, skipped.
#pragma once

#include <string>

#include "Kestrova/Users/VQProfilesReports.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/FileUtils.h"

namespace tbbench {

inline void writeUsersAndReports(const std::string& dir, int users, int runsPerUser,
                                 int wordsPerRun) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
  for (int u = 0; u < users; ++u) {
    text += "\t<User name=\"Pupil " + std::to_string(u) + "\" id=\"" + std::to_string(u) + "\"" +
            (u == 0 ? " currentUser=\"true\"" : "") + "/>\n";
  }
  stage::FileUtils::getInstance()->writeStringToFile(text + "\n</ProfilesAndReports>\n",
                                                     dir + "users.xml");
  VQProfilesReports* store = VQProfilesReports::create(nullptr);
  store->retain();
  store->loadUsers();
  const char* values[] = {"Done (no hint)", "With hints", "Skipped"};
  for (int u = 0; u < users; ++u) {
    store->setCurrentUser("Pupil " + std::to_string(u));
    store->loadActivitiesForCurrentUser();
    VQProfilesActivities* list = store->getActivities("Spelling Quiz");
    for (int r = 0; r < runsPerUser; ++r) {
      ActivityResult* run = ActivityResult::create();
      run->name = "List " + std::to_string(r % 12);
      run->date = 1767225600 + r * 60;
      run->details = std::to_string(wordsPerRun);
      run->type = "default";
      for (int w = 0; w < wordsPerRun; ++w) {
        run->addResultAndResultAndDetailsAndDuration("word" + std::to_string(w), values[(r + w) % 3],
                                                     (r + w) % 3 == 1 ? "2" : "", 4 + w);
      }
      list->addActivityResult(run);
    }
    store->saveCurrentUserActivitiesToDisk();
    stage::AutoreleasePool::getInstance().clear();
  }
  store->release();
  stage::AutoreleasePool::getInstance().clear();
}

}  // namespace tbbench
