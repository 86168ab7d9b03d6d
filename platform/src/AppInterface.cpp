#include "AppInterface.h"

// Out of line, so the interface's type record lives in this library and the host and
// every module share it.
CAppInterface::~CAppInterface() = default;
