#pragma once
// The bodies of the library's entry point and of its six exports, over the
// portable records; the Windows library forwards each export here unchanged.
// None of them lets an exception out.
//
// The host's order: entry point, setInfo, getName, getFuncsArray (the host
// then builds its menu and writes the command identifiers), notifications
// from NPPN_READY to NPPN_SHUTDOWN, unload.
#include <cstdint>

#include "host/host_context.h"
#include "host/host_types.h"
#include "host/menu_table.h"
#include "host/notification_record.h"

namespace hostInterface {

// Process attach: the library's instance, and nothing else.
void attachLibrary(ModuleHandle instance) noexcept;

// The host's three windows, and the main view's direct status function.
void setInfo(NppData data) noexcept;

const char16_t* getName() noexcept;

// Reads the configuration file (on the first call only), then hands the host
// the six menu items, their command functions in place.
FuncItem* getFuncsArray(int* count) noexcept;

void beNotified(const SCNotification* notification) noexcept;

// Ignores every message and answers 1.
std::intptr_t messageProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) noexcept;

// 1: the plug-in is a Unicode one.
int isUnicode() noexcept;

// Back to the state at library load: the configuration not yet read.
void resetHostInterface();

} // namespace hostInterface
