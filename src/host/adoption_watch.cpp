#include "host/adoption_watch.h"

BufferId pendingBufferId = 0;
bool offerOnClose = false;
std::u16string pendingBufferPath;
