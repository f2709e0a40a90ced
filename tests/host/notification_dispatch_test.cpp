// The host's notifications, delivered through beNotified as the host sends
// them: what each code does, and when a notification is dropped.
#include "host/adoption_watch.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "settings/settings.h"
#include "support/simulated_host.h"
#include "ui/configuration_messages.h"

#ifndef _WIN32
#include "platform/sim/sequence_tip_record.h"
#endif

#include <gtest/gtest.h>

#include <string>

namespace {

class NotificationDispatch : public testing::Test {
protected:
    NotificationDispatch() { simulated.load(); }

    // What the host received from the plug-in since `from`.
    std::size_t messagesSince(std::size_t from) const { return simulated.hostDouble.received.size() - from; }

    SimulatedHost simulated;
};

const std::uint32_t everyCode[] = {NPPN_READY,    NPPN_FILEBEFORECLOSE, NPPN_FILECLOSED,      NPPN_FILESAVED,
                                   NPPN_SHUTDOWN, NPPN_BEFORESHUTDOWN,  NPPN_CANCELSHUTDOWN, NPPN_DARKMODECHANGED,
                                   0,             1000,                 1002,                 1999,
                                   0xFFFFFFFFu};

TEST_F(NotificationDispatch, FromAnyOtherSenderChangesNothing)
{
    // A view's own notifications, or a window the host does not have.
    HostDouble viewDouble;
    HostWindow view{viewDouble};
    host.mainWindow = simulated.window.handle();
    const BufferId watched = simulated.hostDouble.currentBufferId();
    recordWatchEvent(WatchEvent::fileOpenedForEditing, watched);
    for (const WindowHandle sender : {view.handle(), static_cast<WindowHandle>(nullptr)}) {
        for (const std::uint32_t code : everyCode) {
            const std::size_t before = simulated.hostDouble.received.size();
            simulated.notifyFrom(sender, code, watched);
            EXPECT_EQ(messagesSince(before), 0u) << "code " << code;
            EXPECT_FALSE(host.busy) << "code " << code;
        }
    }
    EXPECT_TRUE(viewDouble.received.empty());
    EXPECT_EQ(pendingBufferId, watched);
    EXPECT_TRUE(pendingBufferPath.empty());
    EXPECT_TRUE(simulated.configurationText().empty()) << "nothing saved";
}

TEST_F(NotificationDispatch, UnknownCodesAreIgnored)
{
    for (const std::uint32_t code : {NPPN_BEFORESHUTDOWN, NPPN_CANCELSHUTDOWN, 0u, 1000u, 1002u, 1004u, 1999u,
                                     0xFFFFFFFFu}) {
        const std::size_t before = simulated.hostDouble.received.size();
        simulated.notify(code, simulated.hostDouble.currentBufferId());
        EXPECT_EQ(messagesSince(before), 0u) << "code " << code;
        EXPECT_FALSE(host.busy) << "code " << code;
    }
}

TEST_F(NotificationDispatch, WhileBusyEveryNotificationIsDropped)
{
    const BufferId watched = simulated.hostDouble.openFile(u"C:\\defs\\mine.jsonc", HostDouble::mainView);
    recordWatchEvent(WatchEvent::fileOpenedForEditing, watched);
    host.busy = true;
    for (const std::uint32_t code : everyCode) {
        const std::size_t before = simulated.hostDouble.received.size();
        simulated.notify(code, watched);
        EXPECT_EQ(messagesSince(before), 0u) << "code " << code;
        // The flag belongs to what is running.
        EXPECT_TRUE(host.busy) << "code " << code;
    }
    EXPECT_TRUE(pendingBufferPath.empty());
    EXPECT_TRUE(simulated.configurationText().empty()) << "nothing saved";
}

TEST_F(NotificationDispatch, ReadyWithoutTheDefaultFileStillSetsTheUserDefinitionsMark)
{
    simulated.writeConfiguration(R"({"*ConfigurationFor*": "Glyphon", "GlyphonEnabled": true,
                                     "UserDefinitionsEnabled": true, "UserDefinitionsFile": "C:\\none.jsonc"})");
    resetPluginRecords();
    simulated.load();
    simulated.notify(NPPN_READY);
    EXPECT_TRUE(simulated.checked(menuUserDefinitionsFileItem));
    EXPECT_FALSE(simulated.checked(menuEnabledItem));
    EXPECT_FALSE(simulated.hostDouble.menuChecks.count(simulated.commandId(menuEnabledItem)));
    EXPECT_TRUE(userDefinitionsEnabled.get()) << "the user file is not looked at";
    EXPECT_FALSE(host.busy);
}

TEST_F(NotificationDispatch, ReadyLoadsTheDefinitionsAndMirrorsTheSetting)
{
    simulated.writeDefaultFile(R"({"e'": "\u00e9"})");
    userDefinitionsEnabled.set(true); // a user file that does not exist: switched off
    simulated.notify(NPPN_READY);
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_GETPLUGINHOMEPATH), 2u);
    EXPECT_FALSE(userDefinitionsEnabled.get());
    ASSERT_TRUE(simulated.hostDouble.menuChecks.count(simulated.commandId(menuUserDefinitionsFileItem)));
    EXPECT_FALSE(simulated.checked(menuUserDefinitionsFileItem));
    EXPECT_FALSE(host.busy);
}

TEST_F(NotificationDispatch, ReadyAndASwitchOfDarkModeAskTheEditorsColours)
{
    simulated.hostDouble.darkMode = true;
    simulated.notify(NPPN_READY);
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_ISDARKMODEENABLED), 1u);
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_GETDARKMODECOLORS), 1u);

    simulated.hostDouble.darkMode = false;
    const std::size_t before = simulated.hostDouble.received.size();
    simulated.notify(NPPN_DARKMODECHANGED);
    EXPECT_EQ(messagesSince(before), 1u) << "in light mode the colours are not asked";
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_ISDARKMODEENABLED), 2u);
    EXPECT_FALSE(host.busy);
}

#ifndef _WIN32
// What the sequence window was given: only the simulated one keeps a record.
TEST_F(NotificationDispatch, TheSequenceWindowTakesTheEditorsColoursAndIsClosedAtShutdown)
{
    sequenceTipRecord = {};
    simulated.hostDouble.darkMode = true;
    simulated.notify(NPPN_READY);
    EXPECT_EQ(sequenceTipRecord.colours, (SequenceTipColours{0x202020, 0xE0E0E0, 0x646464}));
    simulated.hostDouble.darkMode = false;
    simulated.notify(NPPN_DARKMODECHANGED);
    EXPECT_EQ(sequenceTipRecord.colours, std::nullopt);
    EXPECT_EQ(sequenceTipRecord.colourChanges, 2u);
    EXPECT_FALSE(sequenceTipRecord.closed);
    simulated.shutDown();
    EXPECT_TRUE(sequenceTipRecord.closed);
    sequenceTipRecord = {};
}
#endif

TEST_F(NotificationDispatch, BeforeCloseCapturesThePathOfTheWatchedBufferOnly)
{
    const std::u16string path = u"C:\\defs\\mine \u00e9\xD83D\xDE00.jsonc";
    const BufferId watched = simulated.hostDouble.openFile(path, HostDouble::mainView);
    const BufferId other = simulated.hostDouble.openFile(u"C:\\other.txt", HostDouble::mainView);
    const BufferId unnamed = simulated.hostDouble.openFile(u"", HostDouble::mainView);

    struct Row {
        const char* what;
        BufferId watchedBuffer;
        bool offer;
        BufferId closing;
        std::u16string pathAfter;
        std::size_t messages;
    };
    const Row rows[] = {
        {"the watched buffer, offer pending", watched, true, watched, path, 2},
        {"another buffer", watched, true, other, u"earlier", 0},
        {"no offer pending", watched, false, watched, u"earlier", 0},
        {"a path of length 0", unnamed, true, unnamed, u"earlier", 1},
    };
    for (const Row& row : rows) {
        pendingBufferId = row.watchedBuffer;
        offerOnClose = row.offer;
        pendingBufferPath = u"earlier";
        const std::size_t before = simulated.hostDouble.received.size();
        simulated.notify(NPPN_FILEBEFORECLOSE, row.closing);
        EXPECT_EQ(pendingBufferPath, row.pathAfter) << row.what;
        EXPECT_EQ(messagesSince(before), row.messages) << row.what;
        EXPECT_EQ(pendingBufferId, row.watchedBuffer) << row.what;
        EXPECT_EQ(offerOnClose, row.offer) << row.what;
    }
}

TEST_F(NotificationDispatch, ClosedInOneViewOnlyKeepsTheWatch)
{
    const BufferId watched = simulated.hostDouble.openFile(u"C:\\defs\\mine.jsonc", HostDouble::mainView);
    simulated.hostDouble.openFile(u"C:\\defs\\mine.jsonc", HostDouble::secondView);
    recordWatchEvent(WatchEvent::fileOpenedForEditing, watched);
    simulated.notify(NPPN_FILEBEFORECLOSE, watched);
    simulated.hostDouble.closeBuffer(watched, HostDouble::mainView);
    simulated.notify(NPPN_FILECLOSED, watched);
    EXPECT_EQ(pendingBufferId, watched);
    EXPECT_TRUE(offerOnClose);
    EXPECT_EQ(pendingBufferPath, u"C:\\defs\\mine.jsonc");
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_GETPOSFROMBUFFERID), 1u);
    EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
}

TEST_F(NotificationDispatch, ClosedWithNoPathKnownAsksNothingAndChangesNothing)
{
    // An earlier watch captured a path; the new one must not offer it.
    const BufferId earlier = simulated.hostDouble.openFile(u"C:\\defs\\old.jsonc", HostDouble::mainView);
    struct Row {
        const char* what;
        std::u16string path; // the watched buffer's, as the host names it
        bool busyBeforeClose; // the notification before the close comes while busy, and is dropped
    };
    const Row rows[] = {
        {"the host names no path", u"", false},
        {"the path was never captured", u"C:\\defs\\mine.jsonc", true},
    };
    for (const Row& row : rows) {
        userDefinitionsFile.set(u"C:\\defs\\kept.jsonc");
        userDefinitionsEnabled.set(false);
        const nlohmann::json settingsBefore = configuration;
        recordWatchEvent(WatchEvent::fileOpenedForEditing, earlier);
        simulated.notify(NPPN_FILEBEFORECLOSE, earlier);
        ASSERT_EQ(pendingBufferPath, u"C:\\defs\\old.jsonc") << row.what;

        const BufferId watched = simulated.hostDouble.openFile(row.path, HostDouble::mainView);
        recordWatchEvent(WatchEvent::fileOpenedForEditing, watched);
        EXPECT_TRUE(pendingBufferPath.empty()) << row.what << ": a new watch keeps no old path";
        host.busy = row.busyBeforeClose;
        simulated.notify(NPPN_FILEBEFORECLOSE, watched);
        host.busy = false;
        simulated.hostDouble.closeBuffer(watched, HostDouble::mainView);
        simulated.notify(NPPN_FILECLOSED, watched);

        EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty()) << row.what;
        EXPECT_EQ(configuration, settingsBefore) << row.what;
        EXPECT_EQ(pendingBufferId, 0u) << row.what;
        EXPECT_FALSE(offerOnClose) << row.what;
        EXPECT_TRUE(pendingBufferPath.empty()) << row.what;
    }
}

TEST_F(NotificationDispatch, ClosedWithoutAnOfferEndsTheWatchSilently)
{
    const BufferId watched = simulated.hostDouble.newDocument();
    recordWatchEvent(WatchEvent::documentMadeFromModel, watched);
    simulated.notify(NPPN_FILEBEFORECLOSE, watched);
    simulated.hostDouble.closeBuffer(watched, simulated.hostDouble.currentView());
    simulated.notify(NPPN_FILECLOSED, watched);
    EXPECT_EQ(pendingBufferId, 0u);
    EXPECT_FALSE(offerOnClose);
    EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
    EXPECT_FALSE(host.busy);
}

TEST_F(NotificationDispatch, ClosedOtherBuffersLeaveTheWatch)
{
    const BufferId watched = simulated.hostDouble.openFile(u"C:\\defs\\mine.jsonc", HostDouble::mainView);
    const BufferId other = simulated.hostDouble.openFile(u"C:\\other.txt", HostDouble::mainView);
    recordWatchEvent(WatchEvent::fileOpenedForEditing, watched);
    simulated.hostDouble.closeBuffer(other, HostDouble::mainView);
    simulated.notify(NPPN_FILECLOSED, other);
    EXPECT_EQ(pendingBufferId, watched);
    EXPECT_TRUE(offerOnClose);
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_GETPOSFROMBUFFERID), 0u);
}

TEST_F(NotificationDispatch, ShutdownSavesTheConfiguration)
{
    glyphonKey.set(0x441);
    simulated.shutDown();
    const std::string saved = simulated.configurationText();
    EXPECT_NE(saved.find("\"GlyphonKey\": 1089"), std::string::npos) << saved;
    EXPECT_FALSE(host.busy);
}

TEST_F(NotificationDispatch, NotificationsDuringTheShutdownQuestionAreDropped)
{
    // A file rejected at start-up: shutdown asks before writing over it, and
    // while the question is open the host sends more notifications.
    simulated.writeConfiguration(R"({"*ConfigurationFor*": "Other"})");
    resetPluginRecords();
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    simulated.load();
    simulated.writeDefaultFile(R"({"e'": "\u00e9"})");
    std::size_t sentDuringQuestion = 0;
    scriptedUser.messageBoxes.answerWith([&](const MessageBoxRequest&) {
        const std::size_t before = simulated.hostDouble.received.size();
        for (const std::uint32_t code : everyCode) {
            simulated.notify(code);
        }
        sentDuringQuestion = messagesSince(before);
        EXPECT_TRUE(host.busy);
        return MessageBoxAnswer::no;
    });
    simulated.notify(NPPN_SHUTDOWN);
    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 2u);
    EXPECT_EQ(scriptedUser.messageBoxes.shown[1].text, saveOverIgnoredFileQuestion);
    EXPECT_EQ(sentDuringQuestion, 0u);
    EXPECT_EQ(simulated.configurationText(), R"({"*ConfigurationFor*": "Other"})");
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(scriptedUser.surprises.empty());
}

} // namespace
