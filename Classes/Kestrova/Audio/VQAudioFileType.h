// VQ_Audio_File_Type: which recording of a word a recording control handles.
//   VQ_AUDIO_FILE_WORD         0  the word's own recording, spoken instead of
//                                 the app's sound of the word
//   VQ_AUDIO_FILE_DESCRIPTION  1  the word's description recording
#pragma once

#include <cstdint>

enum VQ_Audio_File_Type : int32_t {
  VQ_AUDIO_FILE_WORD = 0,
  VQ_AUDIO_FILE_DESCRIPTION = 1,
};
