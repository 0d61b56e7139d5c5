// Feeds arbitrary bytes to the users-file and reports-file readers as the
// store reads them at start: nothing may crash, every list read stays newest
// first and within its cap, and what was read can be written and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

void checkLists(VQProfilesReports* store, const std::string& userName) {
  VQProfilesActivities* list = store->getActivitiesAndUserName("Spelling Quiz", userName);
  if (!list) return;
  const auto runs = list->getResults();
  if (runs.size() > VQProfilesActivities::kMaxResults) __builtin_trap();
  for (size_t i = 1; i < runs.size(); ++i) {
    if (runs.at(i - 1)->date < runs.at(i)->date) __builtin_trap();
  }
  for (ActivityResult* run : runs) {
    for (aResult* entry : run->results) {
      run->getaResultWithHistory(entry, true);
      entry->getResultForHTML();
      entry->getMessageForCell();
    }
    run->getOverview();
    run->getResultColor();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = fuzzing::scratchFolder("talkboard-fuzz-users");
  auto* files = stage::FileUtils::getInstance();
  for (const auto& name : files->listFiles(dir)) files->removeFile(dir + name);

  // The same bytes serve as the users file and as the reports file of the
  // ids most inputs name.
  const std::string text(reinterpret_cast<const char*>(data), size);
  files->writeStringToFile(text, dir + "users.xml");
  files->writeStringToFile(text, dir + "reports0.xml");
  files->writeStringToFile(text, dir + "reports1.xml");

  VQProfilesReports* store = VQProfilesReports::create(nullptr);
  store->retain();
  store->loadUsers();
  store->loadActivitiesForCurrentUser();
  checkLists(store, store->getCurrentUser());
  store->saveCurrentUserActivitiesToDisk();
  store->loadActivitiesForCurrentUser();
  checkLists(store, store->getCurrentUser());
  store->loadActivitiesForAllUsers();
  for (const auto& name : store->getUsers()) checkLists(store, name);
  store->createUniqueName(store->getCurrentUser());
  store->usersToXML();
  store->release();
  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
