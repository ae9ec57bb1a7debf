#include "fresh_memory.h"

namespace toolkit {

void populate(QImage&) {}

} // namespace toolkit
