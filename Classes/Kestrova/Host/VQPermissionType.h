// The permission numbers the core and the host share (an int on both sides).
#pragma once

enum VQ_Permission_Type {
  VQ_PERM_RECORD_AUDIO = 0,  // the microphone
  VQ_PERM_FILE_READ = 1,     // read external storage
  VQ_PERM_FILE_WRITE = 2,    // write external storage
};
