// The one edition fact that asks the model: kept apart so the other facts
// link without it.
#include "App/LocaleHelper.h"
#include "Model/TTSModel.h"

int LocaleHelper::getVoiceRateDefault() {
  switch (TTSModel::getInstance()->getSpeaker()) {
    case 3: return 170;
    case 2: return 140;
    case 22: return 160;
    default: return 135;
  }
}
