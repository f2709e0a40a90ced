#include "host/menu_table.h"

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"

FuncItem menuTable[menuItemCount] = {
    {u"Enabled"},
    {u"Glyphon key..."},
    {u"---"},
    {u"User definitions file..."},
    {u"New user definitions file"},
    {u"Help/About..."},
    {u"---"},
    {u"Keys for this character..."},
    {u"Show sequences as they are typed"},
};

void setMenuItemCheck(std::size_t item, bool checked)
{
    sendMessage(host.mainWindow, NPPM_SETMENUITEMCHECK, static_cast<std::uintptr_t>(menuTable[item].commandId),
                checked ? 1 : 0);
}

// The host reads the table as its own record: text, function, identifier, flag, shortcut.
static_assert(sizeof(void*) != 8 || sizeof(FuncItem) == 152, "FuncItem must keep the host's layout");
static_assert(sizeof(void*) != 4 || sizeof(FuncItem) == 144, "FuncItem must keep the host's layout");
