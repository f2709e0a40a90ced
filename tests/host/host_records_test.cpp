// The host records as the library starts with them, and the menu table the
// host reads as its own FuncItem records.
#include "host/adoption_watch.h"
#include "host/host_context.h"
#include "host/menu_table.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

TEST(HostRecords, StartZeroed)
{
    EXPECT_EQ(host.mainWindow, nullptr);
    EXPECT_EQ(host.mainView, nullptr);
    EXPECT_EQ(host.secondView, nullptr);
    EXPECT_EQ(host.moduleInstance, nullptr);
    EXPECT_EQ(host.directStatusFunction, nullptr);
    EXPECT_EQ(host.directPointer, 0);
    EXPECT_EQ(host.sci.function, nullptr);
    EXPECT_EQ(host.sci.pointer, 0);
    EXPECT_EQ(host.sci.lastStatus, 0);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(pendingBufferId, 0u);
    EXPECT_FALSE(offerOnClose);
    EXPECT_TRUE(pendingBufferPath.empty());
}

TEST(HostRecords, TheWindowHandlesLeadInTheHostsOrder)
{
    // setInfo copies the host's three handles as one record onto the first three fields.
    EXPECT_EQ(offsetof(HostContext, mainWindow), offsetof(NppData, nppHandle));
    EXPECT_EQ(offsetof(HostContext, mainView), offsetof(NppData, scintillaMainHandle));
    EXPECT_EQ(offsetof(HostContext, secondView), offsetof(NppData, scintillaSecondHandle));
}

TEST(MenuTable, HoldsTheNineItemsWithTheirTexts)
{
    // The first six keep their places: the editor matches shortcuts to items by index.
    const char16_t* texts[menuItemCount] = {u"Enabled",
                                            u"Glyphon key...",
                                            u"---",
                                            u"User definitions file...",
                                            u"New user definitions file",
                                            u"Help/About...",
                                            u"---",
                                            u"Keys for this character...",
                                            u"Show sequences as they are typed"};
    for (std::size_t item = 0; item < menuItemCount; ++item) {
        EXPECT_EQ(std::u16string(menuTable[item].itemName), std::u16string(texts[item])) << "item " << item;
        EXPECT_FALSE(menuTable[item].initialCheck) << "item " << item;
        EXPECT_EQ(menuTable[item].shortcut, nullptr) << "item " << item;
        EXPECT_EQ(menuTable[item].command, nullptr) << "item " << item;
        EXPECT_EQ(menuTable[item].commandId, 0) << "item " << item;
    }
    EXPECT_EQ(menuTable[menuSeparatorItem].itemName[3], u'\0');
}

TEST(MenuTable, KeepsTheHostsRecordLayout)
{
    // Text of 64 UTF-16 units, then function, identifier, check flag, shortcut:
    // the host's offsets with 8-byte pointers (x64) and with 4-byte ones (x86).
    const struct {
        std::size_t command, commandId, initialCheck, shortcut, size;
    } layout = sizeof(void*) == 8 ? decltype(layout){128, 136, 140, 144, 152} : decltype(layout){128, 132, 136, 140, 144};
    EXPECT_EQ(sizeof(FuncItem::itemName), 128u);
    EXPECT_EQ(offsetof(FuncItem, command), layout.command);
    EXPECT_EQ(offsetof(FuncItem, commandId), layout.commandId);
    EXPECT_EQ(offsetof(FuncItem, initialCheck), layout.initialCheck);
    EXPECT_EQ(offsetof(FuncItem, shortcut), layout.shortcut);
    EXPECT_EQ(sizeof(FuncItem), layout.size);
    EXPECT_EQ(sizeof(ShortcutKey), 4u);
}

} // namespace
