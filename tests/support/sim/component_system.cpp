#include "support/component_system.h"

ComponentSystemScope::ComponentSystemScope() = default;

ComponentSystemScope::~ComponentSystemScope() = default;

std::u16string chooserDefaultFolder() { return {}; }
