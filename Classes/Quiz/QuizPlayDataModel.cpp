// The operations of QuizPlayData that take their store and settings from the
// model, kept apart from the run's rules.
#include "Model/TTSModel.h"
#include "Quiz/QuizPlayData.h"

void QuizPlayData::setWordList(QuizWordList* list) {
  setWordList(list, TTSModel::getInstance()->getRandomOrderForList());
}

void QuizPlayData::startRegisterActivity() {
  startRegisterActivity(TTSModel::getInstance()->getProfiles());
}

void QuizPlayData::willExitFromQuiz() { willExitFromQuiz(TTSModel::getInstance()->getProfiles()); }
